// The subcommands of trimmora-cli. Each gets the arguments after its name and
// returns the exit status: 0 success, 1 a failure of the model or file,
// 2 a usage error.
#pragma once

#include <string>
#include <vector>

namespace trimmora::cli {

using Args = std::vector<std::string>;

int RunCalc(const Args& args);
int RunAirfoil(const Args& args);
int RunReport(const Args& args);
int RunVlm(const Args& args);
int RunPlan(const Args& args);
int RunExport(const Args& args);
int RunBalance(const Args& args);
int RunTrim(const Args& args);

// --help and --version: print to standard output; the exit status.
int PrintHelp();
int PrintVersion();

// Printed for usage errors, to standard error.
extern const char* const kUsage;

}  // namespace trimmora::cli
