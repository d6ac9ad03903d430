// The subcommands of trimmora-cli. Each gets the arguments after its name and
// returns the exit status: 0 success, 1 a failure of the model or file,
// 2 a usage error.
#pragma once

#include <optional>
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

// Arguments of the form "[--json] FILE". Prints the usage and returns false
// for anything else.
bool ParseFileArgs(const Args& args, bool& json, std::string& path);

// Arguments of the form "MODEL.dam -o FILE", in any order.
struct ModelOutputArgs {
  std::string model;
  std::string output;
};
// Prints the usage and returns false for anything else.
bool ParseModelOutputArgs(const Args& args, ModelOutputArgs& out);

// The number after the option at args[i] into `value`, moving i onto it;
// false (with the usage printed) when it is missing or no number.
bool ReadOptionValue(const Args& args, std::size_t& i, std::optional<double>& value);

// Takes "--tail-height MM" out of the arguments into `height`; false for a
// missing, unreadable or repeated value.
bool TakeTailHeight(Args& args, std::optional<double>& height);

}  // namespace trimmora::cli
