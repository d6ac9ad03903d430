/*
 * Works out what the optional values of a ModelSetup amount to for a given model.
 * ResolveWingStations starts each station from the sheet's airfoil values and lays the station's
 * own over them, finding these by table row through StationRowOf.
 */
#include "calc/model_setup.h"

#include <cmath>

#include "calc/sheet_names.h"

namespace trimmora {

bool ModelSetup::IsDefault() const {
  if (tail_height || target_ca || flight_speed || ncrit || balance || tail_v_angle || IsFolded()) return false;
  // An entry with nothing set in it equals an empty StationSetup and does not count as a
  // difference.
  for (const auto& [row, station] : wing_stations) {
    if (station != StationSetup{}) return false;
  }
  return true;
}

bool ModelSetup::IsFolded() const {
  for (const double angle : wing_dihedral) {
    if (angle != 0) return true;
  }
  return TailVAngleOrDefault() != 0;
}

std::vector<double> KeptDihedral(std::vector<double> dihedral, std::size_t trapezoids) {
  // Cutting comes before stripping: 3, 0, 5 for two trapezoids becomes 3, 0 and then 3.
  if (dihedral.size() > trapezoids) dihedral.resize(trapezoids);
  while (!dihedral.empty() && dihedral.back() == 0) dihedral.pop_back();
  return dihedral;
}

double FlightReynolds(double speed, double chord) {
  // The first division turns mm into m. At 10 m/s a chord of 200 mm gives 133333, rounded to
  // 133000.
  return std::round(speed * chord / 1000.0 / kAirKinematicViscosity / 1000.0) * 1000.0;
}

std::vector<StationAirfoil> ResolveWingStations(const ModelSetup& setup, const ModelPlanform& model) {
  const int count = model.wing.TrapezoidCount();
  std::vector<StationAirfoil> out(model.wing.stations.size());
  for (int i = 0; i <= count; ++i) {
    StationAirfoil& a = out[i];
    a.cm0 = model.cm0;
    a.a0 = model.zero_lift_angle;
    const auto it = setup.wing_stations.find(StationRowOf(i, count));
    if (it == setup.wing_stations.end()) continue;
    if (i != 0) a.twist = it->second.twist.value_or(0.0);
    if (it->second.cm0) a.cm0 = *it->second.cm0;
    if (it->second.a0) a.a0 = *it->second.a0;
  }
  return out;
}

}  // namespace trimmora
