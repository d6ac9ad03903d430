// The model as both export formats write it: the planform, each wing
// station's twist and airfoil values, the tailplane's height, the lattice's
// neutral point and CG, and how the airfoil can be named in the other program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "aero/lattice_analysis.h"
#include "aero/trim_analysis.h"
#include "calc/model_planform.h"
#include "calc/model_setup.h"

namespace trimmora::exchange {

// How the sheet's airfoil reaches the other program.
struct ExchangeAirfoil {
  enum class Kind {
    Naca,  // a NACA four-digit section the other program builds itself
    File,  // a coordinate file found beside the model
    None,  // neither: written without camber, named in a comment
  };
  Kind kind = Kind::None;
  std::string sheet_name;   // the airfoil name entry as it stands
  std::string naca_digits;  // Naca: "2412"
  std::string file_name;    // File: the name of the coordinate file beside the exported file
  std::string foil_name;    // the name the airfoil has once loaded in XFLR5
};

struct ExchangeModel {
  ModelPlanform model;
  std::vector<StationAirfoil> wing_stations;  // one per wing station, root first
  double tail_height = 0;                     // mm, tailplane above the wing plane
  std::vector<double> wing_dihedral;          // each wing trapezoid's, degrees, root first
  double tail_v_angle = 0;                    // degrees, 0 for a flat tailplane
  aero::LatticeAnalysis lattice;              // of this planform at this tail height
  // How the tailplane is set: trimmed at the target ca about the file's CG;
  // none for a flying wing or when the trim failed (then flat to the wing).
  std::optional<aero::TargetTrim> target_trim;
  std::optional<double> mass;  // g, the weighed model's, where the weighing gives it
  ExchangeAirfoil airfoil;

  double TailIncidence() const { return target_trim ? target_trim->tail_incidence : 0.0; }
};

// The tailplane's airfoil: the sheet knows none, and a tailplane is as good
// as always symmetric. XFLR5 needs a name for it; it builds this section
// itself.
inline constexpr const char* kTailFoilName = "NACA 0009";

// `value` rounded to `decimals` decimals with "." whatever the locale, and
// never as "-0.000".
std::string DecimalText(double value, int decimals);

// The model name as a file's title: its text, or "Modell" when it is empty.
std::string TitleOf(const ExchangeModel& m);

// The strips the project's own lattice puts into each trapezoid of a surface
// with `strips` strips per half span, root first.
std::vector<int> StripsPerTrapezoid(const SurfacePlanform& surface, int strips);

}  // namespace trimmora::exchange
