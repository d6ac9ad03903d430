#include "common/utf8_text.h"

namespace trimmora {

std::size_t Utf8Length(std::string_view text) {
  std::size_t chars = 0;
  for (const char c : text) chars += StartsUtf8Character(c);
  return chars;
}

std::string FirstChars(std::string_view text, std::size_t max_chars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StartsUtf8Character(text[i])) {
      if (chars == max_chars) return std::string(text.substr(0, i));
      ++chars;
    }
  }
  return std::string(text);
}

}  // namespace trimmora
