// The companion's language: German as its texts are written, or English from
// the window's translation (read at build time into a table, so that the
// companion needs no Qt). `--lang de|en` anywhere on the command line goes
// before the environment, as for the window; the JSON keys never change.
#pragma once

#include <optional>

#include "cli/commands.h"
#include "common/language.h"

namespace trimmora::cli {

// Takes `--lang de|en` (or `--lang=...`) out of `args` and puts the
// companion's texts and the core's into the language chosen by it or else
// by the environment. Returns false, after saying so, for any other value.
bool ChooseLanguage(Args& args);

// The language in use; German before ChooseLanguage.
Language LanguageInUse();

// A marked text (QT_TRANSLATE_NOOP("Trimmora", ...)) in the language in use;
// a printf format keeps its conversions in either language.
const char* Localized(const char* german);

}  // namespace trimmora::cli
