/*
 * Holds the one translation function of the process and fills the numbered places of the texts it
 * returns. TranslatedFormat translates first and substitutes afterwards, so an argument containing
 * "%1" is never expanded again.
 */
#include "common/translatable.h"

#include <utility>

namespace trimmora {

namespace {

TextTranslation& Current() {
  static TextTranslation translation;
  return translation;
}

}  // namespace

void SetTextTranslation(TextTranslation translation) { Current() = std::move(translation); }

std::string Translated(const char* german) { return Current() ? Current()(german) : std::string(german); }

std::string TranslatedFormat(const char* german, std::initializer_list<std::string_view> args) {
  const std::string text = Translated(german);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const auto index = static_cast<std::size_t>(next - '1');
    // "%2" gives index 1. A place without an argument, such as %3 with two arguments, stays in the
    // text.
    if (text[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      out += *(args.begin() + index);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace trimmora
