// Which language the person reads: the environment as gettext orders it,
// English only where it names English.
#include "common/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using trimmora::Language;

TEST(Language, FromTheEnvironment) {
  const struct {
    std::map<std::string, std::string> env;
    Language expected;
  } cases[] = {
      {{}, Language::German},
      {{{"LANG", "C"}}, Language::German},
      {{{"LANG", "POSIX"}}, Language::German},
      {{{"LANG", "de_DE.UTF-8"}}, Language::German},
      {{{"LANG", "en_US.UTF-8"}}, Language::English},
      {{{"LANG", "en"}}, Language::English},
      {{{"LANG", "en@quot"}}, Language::English},
      {{{"LANG", "eng"}}, Language::German},
      {{{"LANG", "fr_FR.UTF-8"}}, Language::German},
      // The first set and not empty wins: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
      {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, Language::English},
      {{{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, Language::German},
      {{{"LANGUAGE", ""}, {"LC_ALL", "en_GB.UTF-8"}, {"LANG", "de_DE"}}, Language::English},
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::German},
      {{{"LC_MESSAGES", "en_AU.UTF-8"}, {"LANG", "de_AT.UTF-8"}}, Language::English},
  };
  // Only the first entry of a LANGUAGE list counts, so "de:en" stays German even with an English
  // LANG. "eng" shows that starting with "en" is not enough, and LC_ALL=C hides an English LANG
  // instead of falling through to it.
  for (const auto& c : cases) {
    // Stands in for getenv: an unset variable gives nullptr, while one set to "" gives an empty
    // string, and the cases need both. The pointer stays valid because c refers to the table entry
    // itself.
    const Language got = trimmora::LanguageFromEnvironment([&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    std::string where;
    for (const auto& [k, v] : c.env) where += k + "=" + v + " ";
    EXPECT_EQ(got, c.expected) << where;
  }
  EXPECT_EQ(trimmora::LanguageNamed("en"), Language::English);
  EXPECT_EQ(trimmora::LanguageNamed("de"), Language::German);
  // The name must match exactly, and an unknown one gives nullopt where the environment lookup
  // would fall back to German.
  EXPECT_EQ(trimmora::LanguageNamed("EN"), std::nullopt);
  EXPECT_EQ(trimmora::LanguageNamed(""), std::nullopt);
}

}  // namespace
