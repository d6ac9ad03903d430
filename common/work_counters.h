// How often the expensive parts of an evaluation ran: calculation runs and
// LU factorisations of a lattice's matrix (or of a block of it). Tests and
// benchmarks read them to check that one change of the model costs one
// evaluation; the program itself never looks at them.
#pragma once

#include <atomic>

namespace trimmora {

struct WorkCounters {
  std::atomic<long> calculation_runs{0};
  std::atomic<long> lattice_factorisations{0};
};

WorkCounters& Work();

}  // namespace trimmora
