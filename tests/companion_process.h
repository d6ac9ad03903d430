// Running trimmora-cli as a script does, and model files written for it.
// Used by the test programs that define TRIMMORA_CLI and TRIMMORA_EXAMPLES.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/examples.h"
#include "tests/support/test_files.h"

namespace trimmora::testing {

struct CliResult {
  int status;
  std::string out;
};

// Runs a shell command and gives its status and standard output.
inline CliResult RunShell(const std::string& cmd) {
  FILE* pipe = ::popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Runs the companion with `args` (shell words), standard error dropped.
// `env` goes before the program, e.g. "env -u DISPLAY ".
inline CliResult RunCli(const std::string& args, const std::string& env = "") {
  return RunShell(env + std::string(TRIMMORA_CLI) + " " + args + " 2>/dev/null");
}

// Runs the companion with `args` and gives its status and what it wrote to
// standard error; its standard output is dropped.
inline CliResult RunCliErrors(const std::string& args) {
  return RunShell(std::string(TRIMMORA_CLI) + " " + args + " 2>&1 >/dev/null");
}

// The keys of a JSON object in their order.
template <class Json>
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

inline std::string Example(const std::string& name) { return ExamplePath(name); }

// A model file from its 29 lines, in a folder removed after the test.
inline std::string WriteModel(const TempDir& dir, const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  WriteBytes(dir / name, bytes);
  return dir / name;
}

}  // namespace trimmora::testing
