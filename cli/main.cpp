// trimmora-cli: the calculator's companion for the terminal and for scripts.
#include <cstdio>
#include <exception>
#include <string>

#include "cli/commands.h"
#include "cli/companion_language.h"
#include "common/translatable.h"

// Picks the language, takes the first remaining word as the subcommand and returns that
// subcommand's result as the exit status. A missing or unknown command prints the usage text to
// standard error and gives 2, while an exception that escapes a command gives 1.
int main(int argc, char** argv) {
  using namespace trimmora::cli;
  Args words(argv + 1, argv + argc);
  // Has to come before the usage text is printed, so that this text already appears in the chosen
  // language.
  if (!ChooseLanguage(words)) return 2;
  if (words.empty()) {
    std::fputs(trimmora::Translated(kUsage).c_str(), stderr);
    return 2;
  }
  const std::string command = words.front();
  const Args args(words.begin() + 1, words.end());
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
  // Reached only when no name matched, since each match above returns.
  std::fputs(trimmora::Translated(kUsage).c_str(), stderr);
  return 2;
}
