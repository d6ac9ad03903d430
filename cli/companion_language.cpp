#include "cli/companion_language.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "common/translatable.h"

namespace trimmora::cli {

namespace {

struct TextPair {
  const char* german;
  const char* english;
};

// Sorted by the German text, byte by byte.
constexpr TextPair kEnglish[] = {
#include "english_text_table.inc"
    {"\377", "\377"}};  // an end no text sorts after, so that the table is never empty

Language& Current() {
  static Language language = Language::German;
  return language;
}

// The English text of a marked German text, the German one where the
// translation has none.
const char* EnglishText(const char* german) {
  const auto* it =
      std::lower_bound(std::begin(kEnglish), std::end(kEnglish), german,
                       [](const TextPair& p, const char* text) { return std::strcmp(p.german, text) < 0; });
  return it != std::end(kEnglish) && std::strcmp(it->german, german) == 0 ? it->english : german;
}

}  // namespace

Language LanguageInUse() { return Current(); }

const char* Localized(const char* german) { return Current() == Language::English ? EnglishText(german) : german; }

namespace {

void Use(Language language) {
  Current() = language;
  SetTextTranslation(language == Language::English
                         ? TextTranslation([](const char* german) { return std::string(EnglishText(german)); })
                         : TextTranslation());
}

}  // namespace

bool ChooseLanguage(Args& args) {
  // The environment's language first: a wrong --lang is said in it.
  Use(LanguageFromEnvironment());
  bool given = false;
  for (auto it = args.begin(); it != args.end();) {
    const bool joined = it->starts_with("--lang=");
    if (*it != "--lang" && !joined) {
      ++it;
      continue;
    }
    std::string value;
    if (joined) {
      value = it->substr(7);
      it = args.erase(it);
    } else {
      it = args.erase(it);
      if (it != args.end()) {
        value = *it;
        it = args.erase(it);
      }
    }
    // Like every option, at most once.
    if (given) {
      std::fprintf(stderr, "trimmora-cli: %s.\n",
                   TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 ist mehrfach angegeben"), {"--lang"}).c_str());
      return false;
    }
    given = true;
    const std::optional<Language> chosen = LanguageNamed(value);
    if (!chosen) {
      std::fprintf(
          stderr, "trimmora-cli: %s",
          TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "--lang kennt nur de und en, nicht \"%1\".\n"), {value})
              .c_str());
      return false;
    }
    Use(*chosen);
  }
  return true;
}

}  // namespace trimmora::cli
