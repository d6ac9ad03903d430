// The model as an XFLR5 plane file (".xml", <explane version="1.0">):
// lengths in millimetres, masses in grams. The wing is the main wing, the
// tailplane the elevator at the tail lever and height; there is no fin and
// no body. XFLR5 finds the airfoils by their names among those loaded.
#pragma once

#include <string>
#include <string_view>

#include "exchange/exchange_model.h"

namespace trimmora::exchange {

// The surfaces' names in the file.
inline constexpr const char* kXflr5WingName = "Flügel";
inline constexpr const char* kXflr5TailName = "Höhenleitwerk";
// Panels along the chord and their distribution, as XFLR5 gives a new wing.
inline constexpr int kXflr5Chordwise = 13;

// `text` as the text of an XML element: "&", "<" and ">" as entities,
// control characters XML 1.0 forbids left out.
std::string XmlEscaped(std::string_view text);

std::string Xflr5PlaneText(const ExchangeModel& m);

}  // namespace trimmora::exchange
