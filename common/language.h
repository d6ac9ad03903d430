// Which language Trimmora speaks to a person: German, the language its texts
// are written in, or English. Scripts and model files never depend on it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace trimmora {

enum class Language { German, English };

// Reads an environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The person's language from the environment: the first of LANGUAGE (its
// first entry), LC_ALL, LC_MESSAGES and LANG that is set and not empty.
// English when that names English ("en", "en_GB.UTF-8", "en_US:de"), German
// for every other, C and POSIX included, so that nothing changes for those
// who never asked for English.
Language LanguageFromEnvironment(const EnvironmentReader& read);
Language LanguageFromEnvironment();

// "de" and "en", as `--lang` and the settings write them; none for any other.
std::optional<Language> LanguageNamed(std::string_view name);
const char* LanguageCode(Language language);

}  // namespace trimmora
