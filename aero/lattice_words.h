// The lattice in words, written once for the companion's output and the
// trim's tables: the lattice's size and where the tailplane stands.
#pragma once

#include <optional>
#include <string>

#include "aero/lattice_analysis.h"

namespace trimmora::aero {

// "Höhenleitwerk 150 mm über der Flügelebene" (`decimals` of the height).
std::string TailHeightWords(double height, int decimals);

// "Wirbelgitter (Flügel 24 x 4, Höhenleitwerk 12 x 4, 150.0 mm über der
// Flügelebene)"; without a tailplane only the wing's size.
std::string LatticeSizeWords(const LatticeSize& wing, const std::optional<LatticeSize>& tailplane, double tail_height);

}  // namespace trimmora::aero
