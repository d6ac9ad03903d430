// Errors of the system and the text the error box shows for them.
#pragma once

#include <stdexcept>
#include <string>

namespace trimmora {

// Base of every error the program raises on purpose. The message is the
// German text without the final period the error box adds.
class TrimmoraError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that is not a whole number where one is needed.
class ConversionError : public TrimmoraError {
 public:
  explicit ConversionError(const std::string& text);
};

enum class FloatFault { DivideByZero, Invalid, Overflow };

// Division by zero, 0 / 0 or a value too large for where it is stored.
class FloatError : public TrimmoraError {
 public:
  explicit FloatError(FloatFault fault);
  FloatFault fault() const { return fault_; }

 private:
  FloatFault fault_;
};

// An error that is none of the above but has a clear German text.
class MessageError : public TrimmoraError {
 public:
  using TrimmoraError::TrimmoraError;
};

// The text of the error box: the message, followed by a "." when its last
// character has a higher code than "." (so "…verweigert" gets one, "…!" and
// "…." do not).
std::string ErrorBoxText(const std::string& message);

// ErrorBoxText for any exception; unexpected ones get a German fallback.
std::string ErrorBoxText(const std::exception& error);

}  // namespace trimmora
