#include "airfoil/airfoil_values.h"

#include <cmath>
#include <exception>
#include <map>

#include "airfoil/airfoil_coefficients.h"
#include "airfoil/airfoil_operation.h"
#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/number_reading.h"
#include "common/translatable.h"

namespace trimmora {

namespace {

// How much more nose-down XFOIL may find a reflexed section before it is
// worth a sentence: about a tenth of a flying wing's whole trim budget.
constexpr double kReflexLoss = 0.005;

// The name as the operation writes it into the sheet.
class ScratchSheet : public AirfoilSheet {
 public:
  void SetEntryText(Entry entry, std::string_view text) override { texts[entry] = std::string(text); }
  void ShowAirfoilWarning() override {}
  std::map<Entry, std::string> texts;
};

}  // namespace

AirfoilAnswer AnswerAirfoil(const AirfoilQuestion& question, const XfoilRun& run) {
  AirfoilAnswer answer;
  ScratchSheet sheet;
  AirfoilRunInfo info;
  std::optional<AirfoilContour> contour;
  try {
    contour = ReadAirfoilFile(question.path, sheet, info);
    if (contour->LastIndex < 1) throw MessageError(Translated(kTooFewAirfoilPoints));
    // The values as the sheet holds them, so that a station's thin values
    // are those "Profildatei" writes, digit for digit.
    answer.thin = ThinValues{static_cast<double>(ReadLenientReal(ComputeMomentCoefficient(*contour))),
                             static_cast<double>(ReadLenientReal(ComputeZeroLiftAngle(*contour)))};
  } catch (const std::exception& e) {
    answer.error = ErrorBoxText(e);
  }
  answer.name = sheet.texts[Entry::AirfoilName];
  answer.contour_warning = info.Warned;
  if (!answer.thin || !contour) {
    answer.viscous.error = answer.error;
    return answer;
  }
  answer.viscous = ViscousValuesOf(*contour, question.re, question.ncrit, run);
  return answer;
}

std::optional<ThinValues> ChosenValues(const AirfoilAnswer& answer, std::optional<AirfoilTheory> theory) {
  if (theory != AirfoilTheory::Thin && answer.viscous.values) {
    // To the places of the sheet's entries, as the thin values are.
    const auto places = [](double value, double scale) { return std::round(value * scale) / scale; };
    return ThinValues{places(answer.viscous.values->cm0, 1e4), places(answer.viscous.values->a0, 1e3)};
  }
  return answer.thin;
}

std::string ReflexNote(const AirfoilAnswer& answer) {
  if (!answer.thin || !answer.viscous.values) return "";
  const double thin = answer.thin->cm0;
  const double viscous = answer.viscous.values->cm0;
  if (thin < 0 || viscous >= thin - kReflexLoss) return "";
  return TranslatedFormat(
      QT_TRANSLATE_NOOP("Trimmora",
                        "Bei Re %1 ist das S-Schlag-Profil kopflastiger, als seine Form sagt (cm0 %2 statt %3): ein "
                        "Nurflügel braucht dafür mehr Schränkung oder einen höheren Ausschlag nach oben, als die "
                        "Profilgeometrie ergibt; seine Einstellung ist ein Anfangswert für den Flug."),
      {ShortestText(answer.viscous.values->re), FormatFixed(viscous, 0, 4), FormatFixed(thin, 0, 4)});
}

std::string AirfoilValuesText(double cm0, double a0) {
  return "cm0 " + FormatFixed(cm0, 0, 4) + ", a0 " + FormatFixed(a0, 0, 2) + "°";
}

}  // namespace trimmora
