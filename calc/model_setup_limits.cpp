#include "calc/model_setup_limits.h"

#include "common/fixed_format.h"

namespace trimmora {

std::string OutOfRangeText(SetupValue which) {
  const SetupValueRange r = RangeOf(which);
  std::string text = "liegt nicht zwischen " + ShortestText(r.low) + " und " + ShortestText(r.high);
  if (*r.unit != '\0') text += std::string(" ") + r.unit;
  return text;
}

}  // namespace trimmora
