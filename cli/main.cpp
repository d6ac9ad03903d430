// trimmora-cli: the calculator's companion for the terminal and for scripts.
#include <cstdio>
#include <exception>
#include <string>

#include "cli/commands.h"

int main(int argc, char** argv) {
  using namespace trimmora::cli;
  // Also keeps the range below valid: with argc 1, argv + 2 would lie beyond argv + argc.
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string command = argv[1];
  // Drops the program name and the subcommand: "trimmora-cli calc --json a.dam" passes on
  // {"--json", "a.dam"}.
  const Args args(argv + 2, argv + argc);
  try {
    if (command == "calc") return RunCalc(args);
    if (command == "airfoil") return RunAirfoil(args);
    if (command == "report") return RunReport(args);
    if (command == "vlm") return RunVlm(args);
    if (command == "plan") return RunPlan(args);
    if (command == "export") return RunExport(args);
    if (command == "balance") return RunBalance(args);
    if (command == "trim") return RunTrim(args);
    if (command == "--help" || command == "-h" || command == "help") return PrintHelp();
    if (command == "--version") return PrintVersion();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trimmora-cli: %s\n", e.what());
    return 1;
  }
  // Reached only for an unknown subcommand, since each match above returns.
  std::fputs(kUsage, stderr);
  return 2;
}
