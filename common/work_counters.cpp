/*
 * Gives each caller the same counters, created on first use.
 */
#include "common/work_counters.h"

namespace trimmora {

WorkCounters& Work() {
  static WorkCounters counters;
  return counters;
}

}  // namespace trimmora
