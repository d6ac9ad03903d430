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

}  // namespace

const char* EnglishText(const char* german) {
  const auto* it =
      std::lower_bound(std::begin(kEnglish), std::end(kEnglish), german,
                       [](const TextPair& p, const char* text) { return std::strcmp(p.german, text) < 0; });
  return it != std::end(kEnglish) && std::strcmp(it->german, german) == 0 ? it->english : german;
}

Language LanguageInUse() { return Current(); }

const char* Localized(const char* german) { return Current() == Language::English ? EnglishText(german) : german; }

bool ChooseLanguage(Args& args) {
  std::optional<Language> chosen;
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
    chosen = LanguageNamed(value);
    if (!chosen) {
      // Said in the language of the environment, as no other was chosen.
      if (LanguageFromEnvironment() == Language::English) {
        std::fputs("trimmora-cli: --lang takes only de or en.\n", stderr);
      } else {
        std::fputs("trimmora-cli: --lang kennt nur de und en.\n", stderr);
      }
      return false;
    }
  }
  Current() = chosen ? *chosen : LanguageFromEnvironment();
  SetTextTranslation(Current() == Language::English
                         ? TextTranslation([](const char* german) { return std::string(EnglishText(german)); })
                         : TextTranslation());
  return true;
}

}  // namespace trimmora::cli
