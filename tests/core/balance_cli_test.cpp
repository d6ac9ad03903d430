// trimmora-cli balance as scripts use it: the JSON keys, the numbers of a
// hand-worked weighing, exit statuses 0 / 1 / 2.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/model_setup.h"
#include "modelfile/native_model_file.h"
#include "tests/companion_process.h"
#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {

using nlohmann::ordered_json;

// The worked example: mean chord 200 mm.
constexpr int kLeverLine = 25;
// Counts from 0 into the vector that WorkedExampleLines gives, so 7 is the eighth line of the
// file. A line added to or taken from the model format before it would make the test below change
// another value.
constexpr int kTipChordLine = 7;

// Each reading is position:grams. The mass is 1800 + 200 = 2000 g and the CG (20 · 1800 + 700 ·
// 200) / 2000 = 88 mm. Lead at 900 mm must move it by 12 mm over a distance of 900 - 100 = 800 mm
// from the target, so 2000 · 12 / 800 = 30 g.
TEST(BalanceJson, GliderWithLeadInTheTail) {
  // 2000 g, CG 88 mm; to 100 mm with lead at 900 mm: 30 g.
  const CliResult r =
      RunCli("balance --json --front 20:1800 --rear 700:200 --target 100 --ballast-at 900 " + Example("rechteck.dam"));
  // Stops here on a failed run, since parsing an empty or broken output would throw and hide the
  // status.
  ASSERT_EQ(r.status, 0) << r.out;
  const ordered_json j = ordered_json::parse(r.out);
  // ordered_json keeps the keys as they stand in the text, so this fixes their order as well as
  // their names. A new key has to be added here at its place.
  EXPECT_EQ(Keys(j), (std::vector<std::string>{"open_error", "error", "error_field", "mass", "cg", "margins", "target",
                                               "ballast", "ballast_wrong_side", "target_is_default", "notes"}));
  EXPECT_EQ(Keys(j["margins"]), (std::vector<std::string>{"lattice", "schenk", "altenkirch", "russow", "wing"}));
  EXPECT_TRUE(j["open_error"].is_null());
  EXPECT_TRUE(j["error"].is_null());
  EXPECT_EQ(j["mass"], 2000.0);
  EXPECT_EQ(j["cg"], 88.0);
  // (NP - 88) / 200 · 100 with the calculation's 121.98 / 118.44 / 114.33
  // and the lattice's 124.2.
  EXPECT_NEAR(j["margins"]["schenk"].get<double>(), 16.99, 0.001);
  EXPECT_NEAR(j["margins"]["altenkirch"].get<double>(), 15.22, 0.001);
  EXPECT_NEAR(j["margins"]["russow"].get<double>(), 13.166, 0.001);
  EXPECT_NEAR(j["margins"]["lattice"].get<double>(), 18.1, 0.1);
  // The target is the one from the command line, so target_is_default below has to be false.
  EXPECT_EQ(j["target"], 100.0);
  EXPECT_EQ(j["ballast"], ordered_json::parse(R"({"position": 900.0, "mass": 30.0})"));
  EXPECT_EQ(j["ballast_wrong_side"], false);
  EXPECT_EQ(j["target_is_default"], false);
  EXPECT_EQ(j["notes"], ordered_json::array());

  // On the wrong side of the target: no ballast, still success.
  const ordered_json wrong = ordered_json::parse(
      RunCli("balance --json --front 20:1800 --rear 700:200 --target 100 --ballast-at -50 " + Example("rechteck.dam"))
          .out);
  // The target lies 12 mm behind the CG, while lead at -50 mm would pull the CG forward, so no
  // positive mass can reach 100 mm.
  EXPECT_TRUE(wrong["ballast"].is_null());
  // Said as a flag and as the note a person reads.
  EXPECT_EQ(wrong["ballast_wrong_side"], true);
  ASSERT_EQ(wrong["notes"].size(), 1u);
  EXPECT_NE(wrong["notes"][0].get<std::string>().find("vom Ziel weg"), std::string::npos);
}

// Target and ballast position come from the file here, not from options. The tail height is
// checked indirectly: balance and vlm read the same file, so the lattice margin must follow from
// the neutral point that vlm reports.
TEST(BalanceJson, TargetAndTailHeightFromANativeFile) {
  TempDir dir;
  ModelSetup setup;
  setup.tail_height = 150;
  // The entries have to exist before the next two lines write through them.
  setup.balance = BalanceEntries{};
  setup.balance->target = 95;
  setup.balance->ballast_position = 850;
  const std::string path = dir / "m.trimmora";
  WriteBytes(path, NativeModelText(WorkedExampleLines(), setup));
  const ordered_json j = ordered_json::parse(RunCli("balance --json --front 20:1800 --rear 700:200 " + path).out);
  EXPECT_EQ(j["target"], 95.0);
  // From 88 mm to 95 mm are 7 mm, and the lead sits 850 - 95 = 755 mm behind the target: about
  // 18.54 g.
  EXPECT_DOUBLE_EQ(j["ballast"]["mass"].get<double>(), 2000.0 * 7 / 755);
  const ordered_json vlm = ordered_json::parse(RunCli("vlm --json " + path).out);
  EXPECT_DOUBLE_EQ(j["margins"]["lattice"].get<double>(),
                   (vlm["model"]["neutral_point"].get<double>() - 88) / 200 * 100);
  // Options win; without a target the lattice's NP - 10 % of the mean chord.
  const ordered_json given =
      ordered_json::parse(RunCli("balance --json --front 20:1800 --rear 700:200 --target 90 " + path).out);
  EXPECT_EQ(given["target"], 90.0);
  const ordered_json plain =
      ordered_json::parse(RunCli("balance --json --front 20:1800 --rear 700:200 " + Example("rechteck.dam")).out);
  // On a mean chord of 200 mm one percent is 2 mm, so cg + 2 · margin gives the lattice's neutral
  // point back, and 10 % of the chord are the 20 mm taken off. The expected target thus needs no
  // fixed lattice number.
  EXPECT_NEAR(plain["target"].get<double>(),
              plain["cg"].get<double>() + 2 * plain["margins"]["lattice"].get<double>() - 20, 1e-9);
  EXPECT_TRUE(plain["ballast"].is_null());
}

TEST(BalanceJson, FlyingWingAndFailures) {
  TempDir dir;
  auto lines = WorkedExampleLines();
  // Lever 0 makes the worked example a flying wing. The three estimates that need a tailplane
  // become null, while the lattice and the wing's own margin remain numbers.
  lines[kLeverLine] = "0";
  const CliResult fw = RunCli("balance --json --front 0:600 --rear 100:400 " + WriteModel(dir, "fw.dam", lines));
  EXPECT_EQ(fw.status, 0);
  const ordered_json f = ordered_json::parse(fw.out);
  EXPECT_TRUE(f["margins"]["lattice"].is_number());
  EXPECT_TRUE(f["margins"]["schenk"].is_null() && f["margins"]["altenkirch"].is_null() &&
              f["margins"]["russow"].is_null());
  // The wing's own neutral point of the sheet, as the person's table lists it.
  EXPECT_TRUE(f["margins"]["wing"].is_number());
  EXPECT_EQ(f["target_is_default"], true);

  // A model that forms no planform: the weighing, no margins, exit 1.
  lines = WorkedExampleLines();
  // The lines are fetched anew above, so the lever is back and the tip chord is the one thing
  // wrong. error_field must name that very cell.
  lines[kTipChordLine] = "0";
  const CliResult bad = RunCli("balance --json --front 20:1800 --rear 700:200 " + WriteModel(dir, "bad.dam", lines));
  EXPECT_EQ(bad.status, 1);
  const ordered_json b = ordered_json::parse(bad.out);
  EXPECT_TRUE(b["error"].is_string());
  EXPECT_EQ(b["error_field"], ordered_json::parse(R"({"table": "wing", "station": "Endrippe", "column": "chord"})"));
  EXPECT_EQ(b["cg"], 88.0);
  EXPECT_TRUE(b["margins"]["lattice"].is_null() && b["target"].is_null());

  // Readings that give no CG.
  const ordered_json zero =
      ordered_json::parse(RunCli("balance --json --front 20:0 --rear 700:0 " + Example("rechteck.dam")).out);
  // Two readings of 0 g would mean dividing by a zero mass, so the sum is refused and the mass
  // stays null.
  EXPECT_EQ(zero["error"], "Die Summe der Anzeigen (0 g) muss mindestens 1 g sein");
  EXPECT_TRUE(zero["mass"].is_null());
  // A missing model file.
  const CliResult missing = RunCli("balance --json --front 20:1 --rear 700:1 " + (dir / "fehlt.dam"));
  // A file that can't be opened is reported in open_error, apart from error, and exits with 1, not
  // with the 2 of a wrong command line.
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(ordered_json::parse(missing.out)["open_error"], "Datei nicht gefunden.");
}

TEST(Balance, UsageErrorsAndThePersonsView) {
  const std::string model = " " + Example("rechteck.dam");
  // In turn: nothing at all, no rear, no front, a reading without its colon, a position that is no
  // number, a target without its value, front given twice, a ballast position that is no number,
  // and an unknown option.
  for (const std::string& args : std::vector<std::string>{
           "", "--front 20:1800" + model, "--rear 700:200" + model, "--front 20 --rear 700:200" + model,
           "--front a:1 --rear 700:200" + model, "--front 20:1800 --rear 700:200 --target" + model,
           "--front 20:1800 --rear 700:200 --front 1:1" + model,
           "--front 20:1800 --rear 700:200 --ballast-at x" + model, "--front 20:1800 --rear 700:200 --waage" + model}) {
    EXPECT_EQ(RunCli("balance " + args).status, 2) << args;
  }
  const CliResult r = RunCli("balance --front 20:1800 --rear 700:200 --target 100 --ballast-at 900" + model);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("  Schwerpunkt           88.0 mm\n"), std::string::npos) << r.out;
  // The same weighing as in the first test, rounded for reading: 118.44 - 88 = 30.44 mm, which is
  // 15.22 % of 200 mm.
  EXPECT_NE(r.out.find("nach Altenkirch  NP    118.4 mm      30.4 mm     15.2 %  stabil\n"), std::string::npos);
  EXPECT_NE(r.out.find("Ballast: 30.0 g bei 900.0 mm"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace trimmora::testing
