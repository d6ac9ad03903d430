// A number typed into an entry of the windows beside the sheet: blanks
// around it are ignored, and "," serves as the decimal point as well as ".",
// as in the sheet's own entries.
#pragma once

#include <QString>
#include <optional>

namespace trimmora::app {

// None for an empty entry; `valid` is false for a text that is no number.
std::optional<double> ReadTypedNumber(const QString& text, bool& valid);

}  // namespace trimmora::app
