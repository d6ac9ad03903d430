/*
 * Chooses between German and English from the first environment variable that has a value, and
 * converts the choice to and from its two-letter code. The variables come through a passed-in
 * reader, which the overload without arguments binds to getenv.
 */
#include "common/language.h"

#include <cstdlib>
#include <string>

namespace trimmora {

Language LanguageFromEnvironment(const EnvironmentReader& read) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = read(name);
    // An empty variable counts as unset, but any other value ends the search: LC_ALL=fr gives
    // German even with LANG=en.
    if (value == nullptr || *value == '\0') continue;
    std::string_view first(value);
    first = first.substr(0, first.find(':'));
    // "en", "en_GB", "en_US.UTF-8", "en@quot"; not "english" nor "enx".
    const bool english = first.substr(0, 2) == "en" &&
                         (first.size() == 2 || std::string_view("_.@").find(first[2]) != std::string_view::npos);
    return english ? Language::English : Language::German;
  }
  return Language::German;
}

Language LanguageFromEnvironment() {
  return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

std::optional<Language> LanguageNamed(std::string_view name) {
  if (name == "de") return Language::German;
  if (name == "en") return Language::English;
  return std::nullopt;
}

const char* LanguageCode(Language language) { return language == Language::English ? "en" : "de"; }

}  // namespace trimmora
