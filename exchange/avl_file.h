// The model as an AVL geometry file (".avl"): lengths in metres, angles in
// degrees, x downstream from the wing root's leading edge, y to the right,
// z up. Wing and tailplane are each one surface of sections, one per
// station, mirrored by YDUPLICATE; the reference point is the CG for the
// smaller margin ahead of the lattice's neutral point. The tailplane's
// sections are set at the incidence that trims the model at the target ca
// about that point, and carry an elevator; a flying wing's outer sections
// carry an elevon so that AVL can trim it.
#pragma once

#include <string>

#include "exchange/exchange_model.h"

namespace trimmora::exchange {

// The surfaces' names in the file.
inline constexpr const char* kAvlWingName = "Fluegel";
inline constexpr const char* kAvlTailName = "Hoehenleitwerk";
// Vortices along the chord of both surfaces and their spacing parameters
// (1.0 cosine along the chord, -2.0 closer towards the tips).
inline constexpr int kAvlChordwise = 8;
inline constexpr double kAvlChordSpacing = 1.0;
inline constexpr double kAvlSpanSpacing = -2.0;
// The elevator's hinge, as a fraction of the tailplane's chord, and a flying
// wing's elevon's, of the wing's.
inline constexpr double kElevatorHinge = 0.70;
inline constexpr double kElevonHinge = 0.75;

std::string AvlGeometryText(const ExchangeModel& m);

}  // namespace trimmora::exchange
