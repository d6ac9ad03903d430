// trimmora-cli-plan MODEL.dam -o FILE [--tail-height MM]: the plan
// subcommand of trimmora-cli, as a program of its own because it needs Qt.
#include <cstdio>
#include <exception>

#include "cli/commands.h"

int main(int argc, char** argv) {
  try {
    return trimmora::cli::RunPlan(trimmora::cli::Args(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trimmora-cli plan: %s\n", e.what());
    return 1;
  }
}
