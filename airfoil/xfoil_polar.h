// An airfoil at the Reynolds number it flies: XFOIL (M. Drela, Debian's
// package "xfoil") run in batch on the airfoil's contour, viscous at that Re,
// and cm0 and a0 fitted from the points a model flies at.
//
// The procedure: the contour as a plain labelled coordinate file (Selig
// order, in chord fractions), XFOIL's graphics off, PANE (160 panels), Ncrit
// as given (9 by default), VISC at Re, ITER 100, α from -4° to 8° in steps of
// 0.5° (from 0° up, then from -0.5° down with the boundary layers started
// afresh). Of the points XFOIL converged on, those with 0.2 <= CL <= 0.7 count:
// a0 is where the least-squares straight line of CL over α reaches CL = 0,
// cm0 the mean of their cm (about the quarter chord), cl_alpha the line's
// slope. Fewer than five such points: no values.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airfoil/airfoil_contour.h"
#include "calc/model_setup.h"
#include "calc/model_setup_limits.h"
#include "common/translatable.h"

namespace trimmora {

// What XFOIL is asked: Re from 1000 to 10⁸, Ncrit as a model keeps it.
constexpr bool ReynoldsInRange(double re) { return re >= 1000 && re <= 1e8; }
constexpr bool NcritInRange(double ncrit) { return InRange(SetupValue::Ncrit, ncrit); }
// The lift a builder flies at, where the fit looks.
inline constexpr double kFitClLow = 0.2;
inline constexpr double kFitClHigh = 0.7;
inline constexpr int kMinFitPoints = 5;

struct ViscousValues {
  double re = 0;
  double ncrit = kDefaultNcrit;
  double a0 = 0;        // degrees
  double cm0 = 0;       // about the quarter chord
  double cl_alpha = 0;  // per degree, of the fitted line
  int points = 0;       // points in the fit
};

struct ViscousOutcome {
  std::optional<ViscousValues> values;
  std::string error;     // German, set exactly when values is not
  bool missing = false;  // XFOIL is not installed
};

// One point of XFOIL's polar file.
struct PolarPoint {
  double alpha = 0;  // degrees
  double cl = 0;
  double cm = 0;
};

// The input XFOIL reads: a name line, then "x y" in chord fractions.
std::string XfoilCoordinateText(const AirfoilContour& contour);

// The commands of one batch run, reading "profil.dat" and writing
// "polar.txt" in XFOIL's working folder.
std::string XfoilCommands(double re, double ncrit);

// The points of a polar file XFOIL wrote with PACC.
std::vector<PolarPoint> ReadXfoilPolar(std::string_view text);

// The fit of the procedure above, for Reynolds number `re` (for the
// message); the error names the Re where too few points are in the range.
ViscousOutcome FitViscousValues(const std::vector<PolarPoint>& polar, double re, double ncrit);

struct XfoilRun {
  std::string program = "xfoil";  // looked for on PATH unless a path
  // The library that keeps the floating-point exceptions masked in XFOIL
  // (see README); none: XFOIL runs as installed.
  std::optional<std::string> fpe_library;
  double time_limit = 20;  // seconds; then the run is ended
  // Set from elsewhere to end a run at once (the window's "Abbrechen").
  const std::atomic<bool>* cancel = nullptr;
};

inline constexpr const char* kXfoilCancelledText = QT_TRANSLATE_NOOP("Trimmora", "XFOIL wurde abgebrochen");

// The library beside the program or installed with it, if there is one.
std::optional<std::string> FindXfoilFpeLibrary();

// XFOIL from PATH with that library: how the window and the companion run it.
XfoilRun InstalledXfoil();

// Runs XFOIL on `contour` at `re` in a temporary folder of its own, with the
// time limit, and fits the values. Never throws: a missing XFOIL, a crash, a
// hang or too few converged points is the error text. Results are cached
// per contour, Re and Ncrit (in memory and under $XDG_CACHE_HOME/trimmora),
// so the same question costs nothing the second time.
ViscousOutcome ViscousValuesOf(const AirfoilContour& contour, double re, double ncrit = kDefaultNcrit,
                               const XfoilRun& run = {});

// "XFOIL konvergiert für dieses Profil bei Re 100000 nicht".
std::string NotConvergedText(double re);

}  // namespace trimmora
