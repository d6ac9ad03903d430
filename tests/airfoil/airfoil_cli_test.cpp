// The companion's airfoil subcommand, run as a process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "airfoil_test_files.h"
#include "tests/support/test_files.h"

namespace trimmora::testing {
namespace {

struct CliResult {
  int status = -1;
  std::string out;
};

CliResult RunCli(const std::string& args) {
  CliResult result;
  const std::string command = std::string("'") + TRIMMORA_CLI + "' airfoil " + args + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) result.out.append(buf, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(AirfoilCli, JsonOfTheFivePointFile) {
  const TempDir folder;
  const CliResult r = RunCli("--json '" + folder.Write("fuenf.dat", kFivePointFile) + "'");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "{\n"
            "  \"name\": \"fuenf.dat\",\n"
            "  \"cm0\": \"-0.0099\",\n"
            "  \"a0\": \"-0.361\",\n"
            "  \"warning\": false,\n"
            "  \"error\": null,\n"
            "  \"last_index\": 4,\n"
            "  \"split_index\": 2\n"
            "}\n");
}

TEST(AirfoilCli, JsonOfFailures) {
  const TempDir folder;
  struct Case {
    std::string path;
    nlohmann::json expected;
  };
  const Case cases[] = {
      {folder / "fehlt.dat",
       {{"name", ""},
        {"cm0", ""},
        {"a0", ""},
        {"warning", false},
        {"error", "Datei nicht gefunden."},
        {"last_index", nullptr},
        {"split_index", nullptr}}},
      {folder.Write("TEST.DAT", kFivePointFile),
       {{"name", "TEST.DAT"},
        {"cm0", ""},
        {"a0", ""},
        {"warning", false},
        {"error", "'' ist kein gültiger Integerwert."},
        {"last_index", nullptr},
        {"split_index", nullptr}}},
      {folder.Write("eins.dat", "Name\n1 0\n"),
       {{"name", "eins.dat"},
        {"cm0", ""},
        {"a0", ""},
        {"warning", true},
        {"error", "Die Profildatei enthält weniger als zwei Punkte."},
        {"last_index", 0},
        {"split_index", 0}}},
      {folder.Write("name.dat", "Name\n"),
       {{"name", "name.dat"},
        {"cm0", ""},
        {"a0", ""},
        {"warning", false},
        {"error", "Die Profildatei enthält weniger als zwei Punkte."},
        {"last_index", -1},
        {"split_index", 0}}},
  };
  for (const auto& c : cases) {
    const CliResult r = RunCli("--json '" + c.path + "'");
    EXPECT_EQ(r.status, 1) << c.path;
    EXPECT_EQ(nlohmann::json::parse(r.out, nullptr, false), c.expected) << r.out;
  }
}

TEST(AirfoilCli, PlainOutputAndUsageErrors) {
  const CliResult r = RunCli(std::string("'") + TRIMMORA_AIRFOILS + "/naca2412_selig_lf.dat'");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("naca2412_selig_lf.dat"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("-0.0533"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("-2.121"), std::string::npos) << r.out;
  for (const char* args : {"", "--json", "--xml a.dat", "a.dat b.dat"}) {
    EXPECT_EQ(RunCli(args).status, 2) << args;
  }
}

}  // namespace
}  // namespace trimmora::testing
