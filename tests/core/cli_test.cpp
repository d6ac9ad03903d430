// The companion as scripts use it: its JSON texts and exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/companion_process.h"
#include "tests/support/test_files.h"
#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Lines of the worked example's file (0-based).
constexpr int kTailCountLine = 16;
constexpr int kTailSpanLine = 17;
// Two tests steer the calculation through this line: "0" turns the sheet into a flying wing, and
// "20" makes it fail after the tailplane has been worked out.
constexpr int kLeverLine = 25;

// The numbers hang together and can be checked by hand. 7.20 of 40.00 is 18.0% tail area. The
// centre of gravity lies 8% or 16% of the mean chord of 200.00 ahead of the neutral point, so
// 122.0 - 16 gives 106.0 and 122.0 - 32 gives 90.0.
TEST(CompanionJson, FullExample) {
  const CliResult r = RunCli("calc --json " + Example("rechteck.dam"));
  ASSERT_EQ(r.status, 0) << r.out;
  const json j = json::parse(r.out);
  const json expected = json::parse(R"({
    "open_error": null, "message": null,
    "wing": {"area": " 40.00", "mean_chord": "200.00", "aspect_ratio": " 10.00", "neutral_point": " 50.00"},
    "tailplane": {"area": "  7.20", "mean_chord": "120.00", "aspect_ratio": "  5.00", "neutral_point": " 30.00"},
    "relative_tail_area": "Relative Fläche HLW = 18.0%", "flying_wing": "",
    "cg_headings": ["Schwerpkt bei 8%", "Schwerpkt bei 16%"],
    "neutral_points": [" 122.0", " 118.4", " 114.3"],
    "cg_first": [" 106.0", " 102.4", "  98.3"],
    "cg_second": ["  90.0", "  86.4", "  82.3"],
    "table": {
      "sp": ["150.00", "100.00", " 83.33", " 75.00", " 70.00", " 66.67", " 64.29", " 62.50", " 61.11", " 60.00", " 59.09", " 58.33"],
      "ewd": [" -1.90", " -1.30", " -0.70", " -0.10", "  0.50", "  1.10", "  1.70", "  2.29", "  2.89", "  3.49", "  4.09", "  4.69"],
      "stabi": ["-17.83", "  7.17", " 15.50", " 19.67", " 22.17", " 23.83", " 25.02", " 25.92", " 26.61", " 27.17", " 27.62", " 28.00"]},
    "highlight": [2, 3]})");
  // Parsed objects compare without regard to key order or line layout, but the padding inside the
  // strings counts: " 40.00" and "40.00" differ. That is why the order is checked on the raw text
  // below.
  EXPECT_EQ(j, expected);
  // The keys come in the documented order.
  EXPECT_LT(r.out.find("\"open_error\""), r.out.find("\"message\""));
  // A missing second key would give npos and still pass the less-than, so these checks rely on the
  // full comparison above to prove that the keys are there.
  EXPECT_LT(r.out.find("\"cg_second\""), r.out.find("\"table\""));
}

TEST(CompanionJson, FlyingWing) {
  TempDir dir;
  auto lines = WorkedExampleLines();
  lines[kLeverLine] = "0";
  const CliResult r = RunCli("calc --json " + WriteModel(dir, "fw.dam", lines));
  ASSERT_EQ(r.status, 0);
  const json j = json::parse(r.out);
  EXPECT_EQ(j["flying_wing"], "( Nurflügel )");
  // Without a tailplane the first entry is the wing's own neutral point, and the other two hold a
  // single space, unlike the empty strings of the tailplane and table fields. The margins are 4%
  // and 8% of 200.00 here, hence 50 - 8 = 42.0 and 50 - 16 = 34.0.
  EXPECT_EQ(j["neutral_points"], json::parse(R"([" 50.00", " ", " "])"));
  EXPECT_EQ(j["cg_first"], json::parse(R"(["  42.0", " ", " "])"));
  EXPECT_EQ(j["cg_second"], json::parse(R"(["  34.0", " ", " "])"));
  EXPECT_EQ(j["cg_headings"], json::parse(R"(["Schwerpkt bei 4%", "Schwerpkt bei 8%"])"));
  EXPECT_EQ(j["tailplane"]["area"], "");
  EXPECT_EQ(j["table"]["sp"][0], "");
  EXPECT_TRUE(j["highlight"].is_null());
}

TEST(CompanionJson, FailuresReportWhatWasWrittenBefore) {
  TempDir dir;
  auto tail_span_zero = WorkedExampleLines();
  tail_span_zero[kTailSpanLine] = "0";
  CliResult r = RunCli("calc --json " + WriteModel(dir, "t0.dam", tail_span_zero));
  // A failed calculation still prints a complete JSON text, so scripts can read both the status
  // and the fields filled before the stop.
  EXPECT_EQ(r.status, 1);
  json j = json::parse(r.out);
  EXPECT_EQ(j["message"], "Fehler bei den Eingabewerten!");
  EXPECT_TRUE(j["open_error"].is_null());
  EXPECT_EQ(j["wing"]["area"], " 40.00");
  EXPECT_EQ(j["tailplane"]["area"], "");
  EXPECT_EQ(j["cg_headings"], json::parse(R"(["", ""])"));

  auto zero_distance = WorkedExampleLines();
  // 20 plus the tail's neutral point of 30.00 equals the wing's 50.00, which leaves no distance
  // between the two. The run stops later than with a zero tail span: the tailplane and the
  // relative area are already written, the neutral points are not.
  zero_distance[kLeverLine] = "20";
  j = json::parse(RunCli("calc --json " + WriteModel(dir, "d0.dam", zero_distance)).out);
  EXPECT_EQ(j["message"], "Fehler bei den Eingabewerten!");
  EXPECT_EQ(j["tailplane"]["area"], "  7.20");
  EXPECT_EQ(j["relative_tail_area"], "Relative Fläche HLW = 18.0%");
  EXPECT_EQ(j["neutral_points"][0], "");

  auto no_count = WorkedExampleLines();
  // An unreadable number is reported as the open error, yet the calculation still runs and adds
  // its own message about the count, so both fields are set at once.
  no_count[kTailCountLine] = "";
  r = RunCli("calc --json " + WriteModel(dir, "nc.dam", no_count));
  EXPECT_EQ(r.status, 1);
  j = json::parse(r.out);
  EXPECT_EQ(j["open_error"], "'' ist kein gültiger Integerwert.");
  EXPECT_EQ(j["message"], "Anzahl der Trapeze min. 1");
}

TEST(CompanionJson, MissingFileRunsOnTheFreshSheet) {
  const CliResult r = RunCli("calc --json " + (fs::temp_directory_path() / "trimmora-fehlt.dam").string());
  EXPECT_EQ(r.status, 1);
  const json j = json::parse(r.out);
  EXPECT_EQ(j["open_error"], "Datei nicht gefunden.");
  // The folder is missing here, not just the file, and that has its own text.
  EXPECT_EQ(json::parse(RunCli("calc --json /nonexistent/model.dam").out)["open_error"], "Ungültiger Dateiname.");
  EXPECT_EQ(j["message"], "Anzahl der Trapeze min. 1");
  EXPECT_EQ(j["wing"]["area"], "");
}

TEST(Companion, UsageErrorsAndThePersonsView) {
  // Status 2 is for a wrong call, status 1 for a run that failed. The named files need not exist,
  // because the call is refused first.
  EXPECT_EQ(RunCli("").status, 2);
  EXPECT_EQ(RunCli("calc").status, 2);
  EXPECT_EQ(RunCli("calc --bogus x.dam").status, 2);
  EXPECT_EQ(RunCli("calc a.dam b.dam").status, 2);
  EXPECT_EQ(RunCli("rechne x.dam").status, 2);
  const CliResult r = RunCli("calc " + Example("zweitrapez.dam"));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Mittl. Flächentiefe"), std::string::npos);
  EXPECT_NE(r.out.find("nach Altenkirch"), std::string::npos);
  EXPECT_NE(r.out.find("["), std::string::npos);  // the highlighted range is marked
}

// --help and --version answer on standard output without a display, and a
// text that could not be written is no success.
TEST(Companion, HelpAndVersion) {
  const std::string headless = "env -u DISPLAY -u WAYLAND_DISPLAY ";
  const CliResult version = RunCli("--version", headless);
  EXPECT_EQ(version.status, 0);
  // "trimmora-cli 1.0" and a line end.
  const std::string prefix = "trimmora-cli ";
  // This has to be an ASSERT: the substr below needs the prefix and the line end to be present.
  // The prefix test also comes first so that back() is not reached on empty output.
  ASSERT_TRUE(version.out.rfind(prefix, 0) == 0 && version.out.back() == '\n') << version.out;
  // For "trimmora-cli 1.0" with its line end, 17 - 13 - 1 leaves the 3 characters "1.0".
  const std::string number = version.out.substr(prefix.size(), version.out.size() - prefix.size() - 1);
  EXPECT_TRUE(!number.empty() && number.find('.') != std::string::npos &&
              number.find_first_not_of("0123456789.") == std::string::npos)
      << version.out;
  for (const char* flag : {"--help", "-h"}) {
    const CliResult help = RunCli(flag, headless);
    EXPECT_EQ(help.status, 0) << flag;
    for (const char* line : {"trimmora-cli calc [--json]", "trimmora-cli airfoil [--json]", "trimmora-cli report",
                             "--version", "Rückgabewert"}) {
      EXPECT_NE(help.out.find(line), std::string::npos) << flag << ": " << line;
    }
  }
  // On Linux every write to /dev/full fails as if the disk were full, so success may be reported
  // only once the text has really gone out.
  EXPECT_EQ(RunCli("--help >/dev/full").status, 1);
  EXPECT_EQ(RunCli("--version >/dev/full").status, 1);
}

TEST(Companion, EveryExampleCalculatesCleanly) {
  for (const char* name : {"rechteck.dam", "zweitrapez.dam", "thermik4.dam", "nurfluegel.dam"}) {
    const CliResult r = RunCli("calc --json " + Example(name));
    EXPECT_EQ(r.status, 0) << name << r.out;
  }
}

}  // namespace
}  // namespace trimmora::testing
