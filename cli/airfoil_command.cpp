// Placeholder until the airfoil analysis is in.
#include <cstdio>

#include "cli/commands.h"

namespace trimmora::cli {
int RunAirfoil(const Args&) {
  std::fputs("trimmora-cli airfoil: noch nicht verfügbar\n", stderr);
  return 2;
}
}  // namespace trimmora::cli
