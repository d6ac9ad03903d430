// Counting the characters of UTF-8 text: a character starts at every byte
// that is not a continuation byte (10xxxxxx). Malformed bytes count as
// characters of their own, as the code page conversions take them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trimmora {

constexpr bool StartsUtf8Character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The number of characters of `text`.
std::size_t Utf8Length(std::string_view text);

// `text` filled with blanks to `width` characters as a terminal shows them,
// on the right (PadRight) or on the left (PadLeft); a longer text as it is.
std::string PadRight(const std::string& text, std::size_t width);
std::string PadLeft(const std::string& text, std::size_t width);

// The first `max_chars` characters of `text` (all of it when it is shorter).
std::string FirstChars(std::string_view text, std::size_t max_chars);

// `text` as a message quotes it: whole up to `max_chars` characters, else its
// first `max_chars` characters and "…".
std::string Abridged(std::string_view text, std::size_t max_chars);

// `text` abridged as above between straight double quotes, as a message
// quotes a name or a value.
std::string QuotedAbridged(std::string_view text, std::size_t max_chars);

// The offset of the first byte of `text` that does not belong to a
// well-formed UTF-8 character (overlong forms, surrogates and code points
// beyond U+10FFFF are not well-formed), or text.size() when all of it is.
std::size_t FirstInvalidUtf8(std::string_view text);

}  // namespace trimmora
