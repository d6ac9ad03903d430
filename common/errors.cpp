#include "common/errors.h"

#include <new>

#include "common/translatable.h"
#include "common/utf8_text.h"

namespace trimmora {

namespace {
// The text as the message quotes it. A NUL byte would end the message where
// the error box takes it as a C string and leave only "'" of it; it is shown
// as "?", as a character the code page lacks is saved. A text of thousands of
// characters (a damaged file) would make a box nobody can read and that takes
// seconds to lay out; it is quoted by its first characters and "…".
std::string Printable(std::string text) {
  constexpr std::size_t kMaxQuoted = 80;
  text = Abridged(text, kMaxQuoted);
  for (char& c : text) {
    if (c == '\0') c = '?';
  }
  return text;
}
}  // namespace

ConversionError::ConversionError(const std::string& text)
    : TrimmoraError(
          TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "'%1' ist kein gültiger Integerwert"), {Printable(text)})) {}

namespace {
const char* FloatFaultText(FloatFault fault) {
  switch (fault) {
    case FloatFault::DivideByZero:
      return QT_TRANSLATE_NOOP("Trimmora", "Gleitkommadivision durch Null");
    case FloatFault::Invalid:
      return QT_TRANSLATE_NOOP("Trimmora", "Ungültige Gleitkommaoperation");
    case FloatFault::Overflow:
      return QT_TRANSLATE_NOOP("Trimmora", "Gleitkommaüberlauf");
  }
  return QT_TRANSLATE_NOOP("Trimmora", "Ungültige Gleitkommaoperation");
}
}  // namespace

FloatError::FloatError(FloatFault fault) : TrimmoraError(Translated(FloatFaultText(fault))), fault_(fault) {}

std::string ErrorBoxText(const std::string& message) {
  if (message.empty()) return message;
  // The message is UTF-8: a multi-byte last character (an umlaut) has a lead
  // byte of 0x80 or more and so sorts after "." as its code point does.
  const unsigned char last = static_cast<unsigned char>(message.back());
  if (last > static_cast<unsigned char>('.')) return message + ".";
  return message;
}

std::string ErrorBoxText(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    return ErrorBoxText(Translated(QT_TRANSLATE_NOOP("Trimmora", "Zu wenig Arbeitsspeicher")));
  }
  if (dynamic_cast<const TrimmoraError*>(&error) != nullptr) {
    return ErrorBoxText(std::string(error.what()));
  }
  return ErrorBoxText(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Unerwarteter Fehler: %1"), {error.what()}));
}

}  // namespace trimmora
