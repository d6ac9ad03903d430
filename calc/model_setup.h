// What a model holds beyond the sheet's 29 entries: each wing station's twist
// and airfoil, the tailplane's height above the wing plane, the lift
// coefficient a flying wing's washout is sized for, and the weighing of the
// built model. The native model file keeps these; the ".dam" file cannot.
// Every value is optional: an unset one takes its default.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/model_planform.h"

namespace trimmora {

inline constexpr double kDefaultTargetCa = 0.3;
// The speed a model glider flies at, m/s, for the Reynolds number of its
// airfoils, and XFOIL's default amplification factor of transition.
inline constexpr double kDefaultFlightSpeed = 10;
inline constexpr double kDefaultNcrit = 9;
// Of air at about 15 °C, m²/s.
inline constexpr double kAirKinematicViscosity = 1.5e-5;

// Which of an airfoil file's values a station takes: the thin-airfoil
// integrals of "Profildatei" or XFOIL's at the station's Reynolds number.
enum class AirfoilTheory { Thin, Viscous };

// One wing station's own values. Unset: twist 0, the sheet's cm0 and a0.
struct StationSetup {
  std::optional<double> twist{};  // degrees against the root chord; negative = leading edge down (washout)
  std::optional<double> cm0{};
  std::optional<double> a0{};  // zero-lift angle, degrees
  // The coordinate file cm0 and a0 were taken from (absolute in memory; the
  // model file keeps it relative to itself), and which of its values; unset:
  // XFOIL's where it gives them. cm0 and a0 above hold the values taken, so
  // that the trim stands without the file and without XFOIL.
  std::optional<std::string> airfoil_file{};
  std::optional<AirfoilTheory> airfoil_theory{};
  bool operator==(const StationSetup&) const = default;
};

// The weighing on two scales (positions in mm behind the wing root's leading
// edge, negative ahead of it; readings in g) and what the lead is sized for.
struct BalanceEntries {
  std::optional<double> front_position;
  std::optional<double> front_mass;
  std::optional<double> rear_position;
  std::optional<double> rear_mass;
  std::optional<double> target;            // CG wanted, mm; unset: from the lattice neutral point
  std::optional<double> ballast_position;  // where the lead goes, mm
  bool operator==(const BalanceEntries&) const = default;
};

struct ModelSetup {
  // Keyed by the row of the wing planform table (kRootRow, kKink1Row, ...,
  // kTipRow), so a station keeps its values when the count changes.
  std::map<int, StationSetup> wing_stations;
  std::optional<double> tail_height;  // mm, tailplane above the wing plane
  // The model as built: each wing trapezoid's dihedral from the root outward
  // (degrees, each turned up about its inner rib; missing ones 0), and the
  // tail's V angle (each half turned up about its root chord; 0 = flat).
  std::vector<double> wing_dihedral;
  std::optional<double> tail_v_angle;
  std::optional<double> target_ca;     // flying wing: the ca the washout is sized for
  std::optional<double> flight_speed;  // m/s, for the stations' Reynolds numbers
  std::optional<double> ncrit;         // XFOIL's Ncrit
  std::optional<BalanceEntries> balance;

  // True when nothing differs from the defaults; such a model loses nothing
  // in a ".dam" file.
  bool IsDefault() const;
  double TailHeightOrDefault() const { return tail_height.value_or(0.0); }
  double TailVAngleOrDefault() const { return tail_v_angle.value_or(0.0); }
  // Whether the model is other than flat: a dihedral or a V angle not 0.
  bool IsFolded() const;
  double TargetCaOrDefault() const { return target_ca.value_or(kDefaultTargetCa); }
  double FlightSpeedOrDefault() const { return flight_speed.value_or(kDefaultFlightSpeed); }
  double NcritOrDefault() const { return ncrit.value_or(kDefaultNcrit); }
  bool operator==(const ModelSetup&) const = default;
};

// A wing station's values with the defaults filled in.
struct StationAirfoil {
  double twist = 0;  // degrees
  double cm0 = 0;
  double a0 = 0;  // degrees
};

// The values of the planform's wing stations from the root (first) to the
// tip (last), one per station of model.wing: set values, else twist 0 and
// the sheet's cm0 and a0 (model.cm0, model.zero_lift_angle). The root's
// twist is 0 whatever is set.
// The dihedral as a model keeps it: the first `trapezoids` angles at most,
// without trailing zeros (a trapezoid without an angle is flat).
std::vector<double> KeptDihedral(std::vector<double> dihedral, std::size_t trapezoids);

// The Reynolds number of a chord of `chord` mm at `speed` m/s, V·c/ν,
// rounded to a thousand.
double FlightReynolds(double speed, double chord);

std::vector<StationAirfoil> ResolveWingStations(const ModelSetup& setup, const ModelPlanform& model);

}  // namespace trimmora
