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

std::string Abridged(std::string_view text, std::size_t max_chars) {
  if (Utf8Length(text) <= max_chars) return std::string(text);
  return FirstChars(text, max_chars) + "…";
}

std::size_t FirstInvalidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The length of the sequence and the range its second byte may take
    // (narrower than 80..BF where it would otherwise allow an overlong form,
    // a surrogate or a code point beyond U+10FFFF).
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    if (i + length > text.size()) return i;
    if (byte(i + 1) < low || byte(i + 1) > high) return i;
    for (std::size_t k = 2; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return i;
    }
    i += length;
  }
  return text.size();
}

std::string QuotedAbridged(std::string_view text, std::size_t max_chars) {
  // Appended piece by piece: GCC 12 warns wrongly about a literal joined to a
  // temporary string (-Wrestrict).
  std::string quoted = "\"";
  quoted += Abridged(text, max_chars);
  quoted += '"';
  return quoted;
}

std::string PadRight(const std::string& text, std::size_t width) {
  const std::size_t chars = Utf8Length(text);
  return chars >= width ? text : text + std::string(width - chars, ' ');
}

std::string PadLeft(const std::string& text, std::size_t width) {
  const std::size_t chars = Utf8Length(text);
  return chars >= width ? text : std::string(width - chars, ' ') + text;
}

}  // namespace trimmora
