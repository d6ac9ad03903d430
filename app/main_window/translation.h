// The language the window speaks: German, the texts as written, or English
// from the translation built into the program. Chosen once at start: by
// `--lang`, else by the choice made in the menu (kept in the settings), else
// by the environment (common/language.h).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "common/language.h"

namespace trimmora::app {

// A text of the program (marked with QT_TRANSLATE_NOOP("Trimmora", ...)) in
// the language in use.
QString Tr(const char* german);

Language ChosenLanguage(std::optional<Language> option);
// Keeps the menu's choice for the next start.
void RememberLanguage(Language language);

// Installs the translations of `language`: Qt's own (its dialogs and
// command-line texts) and, for English, the program's. Replaces those of a
// language installed before.
void UseLanguage(QCoreApplication& app, Language language);
// The language UseLanguage installed last; German before.
Language LanguageInUse();

// The user document in `language` where it is installed beside the program
// (PREFIX/share/doc/trimmora/ReadMe.md, ReadMe.en.md); empty where not.
QString ReadMePath(Language language);

}  // namespace trimmora::app
