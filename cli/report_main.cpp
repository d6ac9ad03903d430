// trimmora-cli-report MODEL.dam -o REPORT.pdf: the report subcommand of
// trimmora-cli, as a program of its own because it needs Qt.
#include <cstdio>
#include <exception>

#include "cli/commands.h"

int main(int argc, char** argv) {
  try {
    return trimmora::cli::RunReport(trimmora::cli::Args(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trimmora-cli report: %s\n", e.what());
    return 1;
  }
}
