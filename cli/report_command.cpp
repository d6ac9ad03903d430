// Placeholder until the printed report is in.
#include <cstdio>

#include "cli/commands.h"

namespace trimmora::cli {
int RunReport(const Args&) {
  std::fputs("trimmora-cli report: noch nicht verfügbar\n", stderr);
  return 2;
}
}  // namespace trimmora::cli
