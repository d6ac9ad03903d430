/*
 * Builds the message for a value outside its range from the limits and unit that RangeOf holds, so
 * a changed range changes the text too.
 */
#include "calc/model_setup_limits.h"

#include <string_view>

#include "common/fixed_format.h"

namespace trimmora {

std::string OutOfRangeText(SetupValue which) {
  const SetupValueRange r = RangeOf(which);
  std::string text = TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "liegt nicht zwischen %1 und %2"),
                                      {ShortestText(r.low), ShortestText(r.high)});
  // Only "Grad" has another word in another language.
  if (*r.unit != '\0')
    text += " " + (std::string_view(r.unit) == "Grad" ? Translated(QT_TRANSLATE_NOOP("Trimmora", "Grad"))
                                                      : std::string(r.unit));
  return text;
}

}  // namespace trimmora
