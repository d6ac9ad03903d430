// Both answers for an airfoil file at one Reynolds number: the thin-airfoil
// values "Profildatei" writes into the sheet, and XFOIL's viscous values of
// the same contour. The window asks this for the sheet's airfoil and for
// each wing station's, in the background; the builder takes either.
#pragma once

#include <optional>
#include <string>

#include "airfoil/xfoil_polar.h"
#include "calc/model_setup.h"

namespace trimmora {

struct AirfoilQuestion {
  std::string path;
  double re = 0;
  double ncrit = kDefaultNcrit;
  bool operator==(const AirfoilQuestion&) const = default;
};

struct ThinValues {
  double cm0 = 0;
  double a0 = 0;  // degrees
};

struct AirfoilAnswer {
  // The airfoil's name and thin values as "Profildatei" gives them; none
  // with `error` saying why (the file cannot be read, holds no contour).
  std::string name;
  std::optional<ThinValues> thin;
  std::string error;
  bool contour_warning = false;  // the contour's split point is its last point
  // XFOIL's values at the question's Re; none with its error text.
  ViscousOutcome viscous;
};

// Reads the file and runs XFOIL on its contour (see ViscousValuesOf). Never
// throws. Blocks for as long as XFOIL runs: call it off the window's thread.
AirfoilAnswer AnswerAirfoil(const AirfoilQuestion& question, const XfoilRun& run);

// The values the choice gives: XFOIL's where chosen (or nothing chosen) and
// there, to the places of the sheet's entries (cm0 to 4, a0 to 3), else the
// thin ones; none when the file gave none.
std::optional<ThinValues> ChosenValues(const AirfoilAnswer& answer, std::optional<AirfoilTheory> theory);

// A reflexed section (thin cm0 at or above 0) that XFOIL finds more nose-down
// than its shape says, by more than 0.005: what that means for a flying
// wing, in one German sentence; "" otherwise.
std::string ReflexNote(const AirfoilAnswer& answer);

// "cm0 -0.0105, a0 -2.60°": a pair of values as the windows show them.
std::string AirfoilValuesText(double cm0, double a0);

}  // namespace trimmora
