// Running trimmora-cli as a script does, and model files written for it.
// Used by the test programs that define TRIMMORA_CLI and TRIMMORA_EXAMPLES.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace trimmora::testing {

struct CliResult {
  int status;
  std::string out;
};

// Runs the companion with `args` (shell words), standard error dropped.
inline CliResult RunCli(const std::string& args) {
  const std::string cmd = std::string(TRIMMORA_CLI) + " " + args + " 2>/dev/null";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline std::string Example(const std::string& name) { return std::string(TRIMMORA_EXAMPLES) + "/" + name; }

// A model file from its 29 lines, in the temporary folder.
inline std::string WriteModel(const std::string& name, const std::vector<std::string>& lines) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("trimmora-cli-" + std::to_string(::getpid()) + "-" + name);
  std::ofstream out(path, std::ios::binary);
  for (const auto& l : lines) out << l << "\r\n";
  return path.string();
}

// The worked example: rectangular wing 2000 x 200, tailplane 600 x 120,
// lever 800.
inline std::vector<std::string> RectangularModel() {
  return {"Rechteck", "1", "2000", "", "", "", "200", "200", "", "", "", "0", "0", "", "", "",
          "1", "600", "", "120", "120", "", "0", "0", "", "800", "", "-0.05", "-2.5"};
}

}  // namespace trimmora::testing
