// trimmora-cli-plan MODEL.dam -o FILE [--tail-height MM]: the plan
// subcommand of trimmora-cli, as a program of its own because it needs Qt.
#include <cstdio>
#include <exception>

#include "cli/commands.h"
#include "cli/companion_language.h"

int main(int argc, char** argv) {
  try {
    trimmora::cli::Args args(argv + 1, argv + argc);
    if (!trimmora::cli::ChooseLanguage(args)) return 2;
    return trimmora::cli::RunPlan(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trimmora-cli plan: %s\n", e.what());
    return 1;
  }
}
