#include "airfoil/airfoil_operation.h"

#include <utility>

#include "airfoil/airfoil_coefficients.h"
#include "airfoil/airfoil_reader.h"
#include "common/errors.h"
#include "common/text_file.h"
#include "common/translatable.h"

namespace trimmora {

AirfoilContour ReadAirfoilFile(const std::string& path, AirfoilSheet& sheet, AirfoilRunInfo& info) {
  // A file that cannot be opened leaves the name entry as it was.
  std::string bytes = ReadFileBytes(path);
  const AirfoilFileName name = SplitAirfoilFileName(path);
  sheet.SetEntryText(Entry::AirfoilName, name.edit_text);
  AirfoilContour contour = ReadAirfoilContour(std::move(bytes), name.kind);
  info.LastIndex = contour.LastIndex;
  info.SplitIndex = contour.SplitIndex;
  if (AirfoilWarningDue(contour)) {
    info.Warned = true;
    sheet.ShowAirfoilWarning();
  }
  return contour;
}

void AnalyseAirfoilFile(const std::string& path, AirfoilSheet& sheet, AirfoilRunInfo& info) {
  const AirfoilContour contour = ReadAirfoilFile(path, sheet, info);
  // Too few points end the operation here, after the warning, with both
  // coefficient fields unchanged.
  if (contour.LastIndex < 1) throw MessageError(Translated(kTooFewAirfoilPoints));
  // cm0 is written before the a0 sweep starts: a fault in that sweep leaves
  // the new cm0 and the old a0.
  sheet.SetEntryText(Entry::Cm0, ComputeMomentCoefficient(contour));
  sheet.SetEntryText(Entry::ZeroLiftAngle, ComputeZeroLiftAngle(contour));
}

void AnalyseAirfoilFile(const std::string& path, AirfoilSheet& sheet) {
  AirfoilRunInfo info;
  AnalyseAirfoilFile(path, sheet, info);
}

}  // namespace trimmora
