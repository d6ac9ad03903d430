// The airfoil operation behind "Profildatei", after the file dialog: reads the
// chosen coordinate file, shows its name in the airfoil name entry, warns
// about a contour in the wrong order, and writes cm0 and a0 into their
// entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "airfoil/airfoil_contour.h"
#include "calc/sheet_names.h"

namespace trimmora {

// What the airfoil operation needs of the window.
class AirfoilSheet {
 public:
  virtual ~AirfoilSheet() = default;
  // entry: AirfoilName, Cm0 or ZeroLiftAngle.
  virtual void SetEntryText(Entry entry, std::string_view text) = 0;
  // The box captioned "Problem" with the warning icon and the three lines
  // "Fehlerhafte Profildaten !", "Bitte Konventionen für",
  // "Profildateien beachten."; returns when it is closed.
  virtual void ShowAirfoilWarning() = 0;
};

// Runs the operation on `path` (the name the dialog gave). Errors end the
// operation and are thrown as TrimmoraError (FileError, ConversionError,
// FloatError, MessageError) for the error box; what was set before stays.
void AnalyseAirfoilFile(const std::string& path, AirfoilSheet& sheet);

// What one operation found out about the contour, for the companion. Filled
// as far as the operation got: the indices stay empty when it ended before
// the contour was read.
struct AirfoilRunInfo {
  std::optional<std::int32_t> LastIndex;
  std::optional<std::int32_t> SplitIndex;
  bool Warned = false;
};

// The same operation, reporting into `info` also when it ends in an error.
void AnalyseAirfoilFile(const std::string& path, AirfoilSheet& sheet, AirfoilRunInfo& info);

// The reading part of the operation: opens the file, sets the name, reads the
// contour and shows the warning when its split point is its last point.
AirfoilContour ReadAirfoilFile(const std::string& path, AirfoilSheet& sheet, AirfoilRunInfo& info);

}  // namespace trimmora
