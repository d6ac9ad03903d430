// The companion's airfoil subcommand, run as a process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "airfoil_test_files.h"
#include "tests/support/test_files.h"

namespace trimmora::testing {
namespace {

// The program is started through the shell, and its standard output and exit status are collected
// in one result that the tests compare with expected JSON or text. One test pins the exact text of
// a successful answer, another the values of several failures, so formatting and content are
// covered separately. The viscous test steers the child through environment variables, giving it a
// private cache and, in one call, a PATH without XFOIL. Status 0 means an answer, 1 a file that
// gives no values and 2 a wrong command line.
struct CliResult {
  int status = -1;
  std::string out;
};

// The command is one shell line: env goes in front and must end with a space, and args goes in as
// it is, so callers quote their own paths. Standard error is discarded, which leaves only standard
// output to compare. If the pipe cannot be opened, the result keeps its -1 and empty text.
CliResult RunCli(const std::string& args, const std::string& env = "") {
  CliResult result;
  const std::string command = env + "'" + TRIMMORA_CLI + "' airfoil " + args + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) result.out.append(buf, n);
  // All output has been read to its end before the pipe is closed; closing earlier could cut the
  // child off while it still writes. The call also waits for the child and returns its wait
  // status.
  const int status = ::pclose(pipe);
  // The wait status has to be unpacked to get the exit code. An end by signal becomes -1, which
  // matches none of the expected 0, 1 and 2.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(AirfoilCli, JsonOfTheFivePointFile) {
  const TempDir folder;
  const CliResult r = RunCli("--json '" + folder.Write("fuenf.dat", kFivePointFile) + "'");
  EXPECT_EQ(r.status, 0);
  // Comparing the raw text also fixes key order, indentation and the fact that cm0 and a0 are
  // strings with a set number of decimals. Five points give a last_index of 4.
  EXPECT_EQ(r.out,
            "{\n"
            "  \"name\": \"fuenf.dat\",\n"
            "  \"cm0\": \"-0.0099\",\n"
            "  \"a0\": \"-0.361\",\n"
            "  \"warning\": false,\n"
            "  \"error\": null,\n"
            "  \"last_index\": 4,\n"
            "  \"split_index\": 2,\n"
            "  \"viscous\": null\n"
            "}\n");
}

TEST(AirfoilCli, JsonOfFailures) {
  const TempDir folder;
  // The expected value is a plain nlohmann::json, so key order plays no part here.
  struct Case {
    std::string path;
    nlohmann::json expected;
  };
  // TEST.DAT has the same content as the file that succeeds above and differs only in its name,
  // yet it must fail. The last two cases differ in last_index: one point gives 0, none gives -1,
  // while a file that could not be read gives null.
  const Case cases[] = {
      {folder / "fehlt.dat",
       {{"name", ""},
        {"cm0", ""},
        {"a0", ""},
        {"warning", false},
        {"error", "Datei nicht gefunden."},
        {"last_index", nullptr},
        {"split_index", nullptr},
        {"viscous", nullptr}}},
      {folder.Write("TEST.DAT", kFivePointFile),
       {{"name", "TEST.DAT"},
        {"cm0", ""},
        {"a0", ""},
        {"warning", false},
        {"error", "'' ist kein gültiger Integerwert."},
        {"last_index", nullptr},
        {"split_index", nullptr},
        {"viscous", nullptr}}},
      {folder.Write("eins.dat", "Name\n1 0\n"),
       {{"name", "eins.dat"},
        {"cm0", ""},
        {"a0", ""},
        {"warning", true},
        {"error", "Die Profildatei enthält weniger als zwei Punkte."},
        {"last_index", 0},
        {"split_index", 0},
        {"viscous", nullptr}}},
      {folder.Write("name.dat", "Name\n"),
       {{"name", "name.dat"},
        {"cm0", ""},
        {"a0", ""},
        {"warning", false},
        {"error", "Die Profildatei enthält weniger als zwei Punkte."},
        {"last_index", -1},
        {"split_index", 0},
        {"viscous", nullptr}}},
  };
  for (const auto& c : cases) {
    const CliResult r = RunCli("--json '" + c.path + "'");
    EXPECT_EQ(r.status, 1) << c.path;
    // With these arguments the parser returns a discarded value on bad input instead of throwing,
    // so output that is not JSON fails the comparison and is printed.
    EXPECT_EQ(nlohmann::json::parse(r.out, nullptr, false), c.expected) << r.out;
  }
}

// With --re the viscous values from XFOIL beside the thin ones; without
// XFOIL on the PATH the error inside, the thin values as before.
TEST(AirfoilCli, ViscousValuesAtAReynoldsNumber) {
  const std::string file = std::string("'") + TRIMMORA_AIRFOILS + "/rg15.dat'";
  // A cache of this test's own, so that XFOIL (or its absence) answers.
  const TempDir cache;
  // The trailing space separates the assignment from the program, or from a further assignment
  // appended below.
  const std::string env = "env XDG_CACHE_HOME='" + cache.path() + "' ";
  const CliResult r = RunCli("--json --re 100000 " + file, env);
  ASSERT_EQ(r.status, 0) << r.out;
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(r.out);
  EXPECT_EQ(j["cm0"], "-0.0688");  // the thin value stays
  const nlohmann::ordered_json& v = j["viscous"];
  std::vector<std::string> keys;
  for (const auto& item : v.items()) keys.push_back(item.key());
  // The ordered type keeps the keys as printed, so this compares their order too.
  EXPECT_EQ(keys, (std::vector<std::string>{"re", "ncrit", "a0", "cm0", "cl_alpha", "points", "error"}));
  EXPECT_EQ(v["re"], 100000.0);
  // The default when --ncrit is not given.
  EXPECT_EQ(v["ncrit"], 9.0);
  // The figure is only checked where XFOIL is installed; the key and input checks above hold
  // either way.
  if (std::system("command -v xfoil >/dev/null 2>&1") == 0) {
    EXPECT_NEAR(v["a0"].get<double>(), -1.3114, 5e-4);
    EXPECT_TRUE(v["error"].is_null());
  }
  // The changed PATH hides an installed XFOIL from the child. The ncrit of 7 also differs from the
  // first call's 9, so the two calls do not ask for the same values.
  const CliResult missing = RunCli("--json --re 100000 --ncrit 7 " + file, env + "PATH=/nonexistent ");
  const nlohmann::ordered_json m = nlohmann::ordered_json::parse(missing.out);
  EXPECT_TRUE(m["viscous"]["a0"].is_null());
  EXPECT_EQ(m["viscous"]["ncrit"], 7.0);
  EXPECT_EQ(m["viscous"]["error"],
            "XFOIL ist nicht installiert (Debian-Paket xfoil); es bleiben die Werte der Profilgeometrie");
  // Rejected are a Reynolds number that is too small or no number, --ncrit without --re, and an
  // ncrit of 0.
  for (const std::string& args :
       {"--re 5 " + file, "--re abc " + file, "--ncrit 9 " + file, "--re 1e5 --ncrit 0 " + file}) {
    EXPECT_EQ(RunCli(args).status, 2) << args;
  }
}

TEST(AirfoilCli, PlainOutputAndUsageErrors) {
  const CliResult r = RunCli(std::string("'") + TRIMMORA_AIRFOILS + "/naca2412_selig_lf.dat'");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("naca2412_selig_lf.dat"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("-0.0533"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("-2.121"), std::string::npos) << r.out;
  // The files named here need not exist: the arguments are already wrong, so the status is 2 and
  // not the 1 of a missing file.
  for (const char* args : {"", "--json", "--xml a.dat", "a.dat b.dat"}) {
    EXPECT_EQ(RunCli(args).status, 2) << args;
  }
}

}  // namespace
}  // namespace trimmora::testing
