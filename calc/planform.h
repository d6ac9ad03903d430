// One lifting surface as stations 0 (root) to N (tip); slots 1 to N-1 are the
// kinks from the root outwards. Lengths in mm; spans across both halves.
#pragma once

namespace trimmora {

constexpr int kPlanformSlots = 5;
constexpr int kMaxWingTrapezoids = 4;
constexpr int kMaxTailTrapezoids = 2;

// The Planform itself is held in CalcState (TrapezoidCount, StationSpan,
// StationChord, StationSweep): wing and tailplane are read one after the
// other into the same slots, and the geometry step consumes each before the
// next reading overwrites it.

}  // namespace trimmora
