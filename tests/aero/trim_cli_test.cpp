// trimmora-cli trim as scripts use it: the JSON contract for a glider, a
// flying wing and a model it cannot trim, the exit statuses and the table
// for a person.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/model_setup.h"
#include "modelfile/native_model_file.h"
#include "tests/companion_process.h"
#include "tests/support/worked_example.h"

namespace {

using json = nlohmann::ordered_json;
using namespace trimmora::testing;

// Each test starts the command-line program through RunCli, parses what it prints as ordered JSON
// and compares the key lists, so a key that is renamed, dropped or moved fails. Figures are mostly
// recomputed from other fields of the same answer, above all neutral_point, mac and wing_cm0,
// which ties the fields to each other and not to stored results. Failing and changed models are
// built by altering one entry of WorkedExampleLines and writing the result to a temporary folder.
// Status 0 stands for an answer, 1 for a model that cannot be read or trimmed, 2 for a wrong
// command line.
const std::vector<std::string> kTopKeys = {"open_error", "error",         "error_field", "tail_height",
                                           "target_ca",  "neutral_point", "mac",         "wing_zero_lift_angle",
                                           "wing_cm0",   "table",         "highlight",   "flying_wing"};
const std::vector<std::string> kColumnKeys = {"ca", "alpha", "cg", "ewd", "margin"};

TEST(TrimJson, Glider) {
  const CliResult r = RunCli("trim --json --tail-height 30 " + Example("thermik4.dam"));
  ASSERT_EQ(r.status, 0) << r.out;
  const json j = json::parse(r.out);
  EXPECT_EQ(Keys(j), kTopKeys);
  EXPECT_TRUE(j["open_error"].is_null());
  EXPECT_TRUE(j["error"].is_null());
  EXPECT_EQ(j["tail_height"], 30.0);
  // No --target-ca was given, so this is the default value.
  EXPECT_EQ(j["target_ca"], 0.3);
  // One airfoil, no twist: the wing's zero-lift angle and Cm0 are the sheet's
  // a0 and cm0.
  EXPECT_NEAR(j["wing_zero_lift_angle"].get<double>(), -1.806, 1e-9);
  EXPECT_NEAR(j["wing_cm0"].get<double>(), -0.0412, 1e-12);
  const double np = j["neutral_point"];
  const double mac = j["mac"];
  ASSERT_EQ(j["table"].size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    const json& c = j["table"][i];
    EXPECT_EQ(Keys(c), kColumnKeys);
    // The columns run from ca 0.1 at index 0 to 1.2 at index 11. The comparison allows a few units
    // in the last place, because tenths have no exact binary form.
    EXPECT_DOUBLE_EQ(c["ca"].get<double>(), (i + 1) / 10.0);
    ASSERT_TRUE(c["ewd"].is_number()) << i;
    // The margin is the distance from cg forward to the neutral point in percent of mac. With a
    // neutral point of 124, a mac of 200 and a cg of 108 it is 16 / 200 * 100 = 8.
    EXPECT_NEAR(c["margin"].get<double>(), (np - c["cg"].get<double>()) / mac * 100, 1e-9);
  }
  // The margin grows with ca; the highlight spans the columns from 7 % to
  // below 17 %.
  ASSERT_TRUE(j["highlight"].is_array());
  // The two highlight entries are ca values, not column indices, and both ends belong to the span.
  for (const json& c : j["table"]) {
    const double ca = c["ca"], margin = c["margin"];
    const bool inside = ca >= j["highlight"][0].get<double>() && ca <= j["highlight"][1].get<double>();
    // This is checked in both directions: a column inside the span must have a fitting margin, and
    // a column with a fitting margin must lie inside. A margin of exactly 7 counts, one of exactly
    // 17 does not.
    EXPECT_EQ(inside, margin >= 7 && margin < 17) << ca;
  }
  EXPECT_TRUE(j["flying_wing"].is_null());
}

TEST(TrimJson, FlyingWing) {
  const CliResult r = RunCli("trim --json --target-ca 0.4 " + Example("nurfluegel.dam"));
  ASSERT_EQ(r.status, 0) << r.out;
  const json j = json::parse(r.out);
  EXPECT_EQ(Keys(j), kTopKeys);
  EXPECT_EQ(j["target_ca"], 0.4);
  const double np = j["neutral_point"], mac = j["mac"], cm0 = j["wing_cm0"];
  EXPECT_NEAR(cm0, 0.0047, 1e-12);
  for (const json& c : j["table"]) {
    // A flying wing keeps the ewd key in its columns but has no number for it, unlike the glider
    // above.
    EXPECT_TRUE(c["ewd"].is_null());
    // Without a tailplane the wing's own Cm0 has to balance the lift, so the margin is Cm0 / ca as
    // a fraction of mac. At ca 0.1 that is 0.0047 / 0.1 = 0.047, which puts the cg 9.4 ahead of
    // the neutral point for a mac of 200.
    EXPECT_NEAR(c["cg"].get<double>(), np - cm0 / c["ca"].get<double>() * mac, 1e-9);
  }
  // Cm0 0.0047: margin 4.7 % at ca 0.1, 2.35 % at 0.2: the first column only.
  EXPECT_EQ(j["highlight"], json::parse("[0.1, 0.1]"));
  const json& f = j["flying_wing"];
  EXPECT_EQ(Keys(f), (std::vector<std::string>{"trim_ca", "twist_for_target", "panknin"}));
  EXPECT_EQ(Keys(f["trim_ca"][0]), (std::vector<std::string>{"margin", "ca"}));
  EXPECT_EQ(f["trim_ca"][0]["margin"], 4);
  EXPECT_EQ(f["trim_ca"][1]["margin"], 8);
  // This is the relation of the table columns solved for ca. A margin of 4 % gives 0.0047 / 0.04 =
  // 0.1175, and 8 % gives half of that, 0.05875.
  EXPECT_NEAR(f["trim_ca"][0]["ca"].get<double>(), cm0 / 0.04, 1e-12);
  EXPECT_NEAR(f["trim_ca"][1]["ca"].get<double>(), cm0 / 0.08, 1e-12);
  EXPECT_EQ(Keys(f["twist_for_target"][1]), (std::vector<std::string>{"margin", "tip_twist"}));
  // More margin at the same ca needs more washout.
  EXPECT_LT(f["twist_for_target"][1]["tip_twist"].get<double>(), f["twist_for_target"][0]["tip_twist"].get<double>());
  // Together with the comparison before it, this makes both tip twists negative, the one for 8 %
  // more so.
  EXPECT_LT(f["twist_for_target"][0]["tip_twist"].get<double>(), 0);
  EXPECT_EQ(Keys(f["panknin"][0]), (std::vector<std::string>{"margin", "total_twist", "geometric_twist"}));
  // One airfoil: no aerodynamic twist of the airfoils, so total = geometric.
  EXPECT_DOUBLE_EQ(f["panknin"][0]["total_twist"].get<double>(), f["panknin"][0]["geometric_twist"].get<double>());
}

TEST(TrimJson, FailuresSetTheirTextAndNothingElse) {
  const TempDir dir;
  auto tip_chord_missing = WorkedExampleLines();
  // Index 7 holds the chord of the wing's tip station, as the error and error_field below confirm.
  // Blanking it leaves a file that opens but cannot be calculated.
  tip_chord_missing[7] = "";
  CliResult r = RunCli("trim --json " + WriteModel(dir, "trim-chord.dam", tip_chord_missing));
  EXPECT_EQ(r.status, 1);
  json j = json::parse(r.out);
  // The key list has to be compared before the null checks below: j is not const, so looking up an
  // absent key would insert it as null and pass.
  EXPECT_EQ(Keys(j), kTopKeys);
  EXPECT_TRUE(j["open_error"].is_null());
  EXPECT_EQ(j["error"], "Flügel, Endrippe: Die Profiltiefe muss größer als 0 sein.");
  // The same fault as the message, in a form a script can use to find the entry without reading
  // German text.
  EXPECT_EQ(j["error_field"], json::parse(R"({"table": "wing", "station": "Endrippe", "column": "chord"})"));
  for (const char* key :
       {"neutral_point", "mac", "wing_zero_lift_angle", "wing_cm0", "table", "highlight", "flying_wing"}) {
    EXPECT_TRUE(j[key].is_null()) << key;
  }

  // The / binds tighter than the +, so the path is joined first and then appended to the options.
  // The file is never written, and the failure is reported in open_error, not in error.
  r = RunCli("trim --json " + dir / "fehlt.dam");
  EXPECT_EQ(r.status, 1);
  j = json::parse(r.out);
  EXPECT_EQ(j["open_error"], "Datei nicht gefunden.");
  EXPECT_TRUE(j["table"].is_null());

  r = RunCli("trim " + WriteModel(dir, "trim-chord-h.dam", tip_chord_missing));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Fehler: Flügel, Endrippe"), std::string::npos) << r.out;
}

// A ".trimmora" file brings the stations' twist and airfoils, the tail
// height and the target ca; the options win over the file.
TEST(TrimJson, NativeModelFile) {
  const TempDir dir;
  trimmora::ModelSetup setup;
  // Only the tip gets values of its own; the root keeps the sheet's cm0 of -0.05 and a0 of -2.5.
  // The bounds checked below rest on these two numbers.
  setup.wing_stations[trimmora::kTipRow] = {.twist = -2.0, .cm0 = -0.02, .a0 = -1.0};
  setup.tail_height = 40;
  const std::string glider = dir / "rechteck.trimmora";
  WriteBytes(glider, trimmora::NativeModelText(WorkedExampleLines(), setup));
  const CliResult r = RunCli("trim --json " + glider);
  ASSERT_EQ(r.status, 0) << r.out;
  const json j = json::parse(r.out);
  EXPECT_EQ(j["tail_height"], 40.0);
  // Washout and a flatter tip airfoil: no longer the sheet's a0 and cm0.
  EXPECT_GT(j["wing_zero_lift_angle"].get<double>(), -2.5);
  EXPECT_GT(j["wing_cm0"].get<double>(), -0.05);
  // A height of 0 on the command line must count as given, not as absent, or the file's 40 would
  // stay in force.
  const json flat = json::parse(RunCli("trim --json --tail-height 0 " + glider).out);
  EXPECT_EQ(flat["tail_height"], 0.0);
  // A different neutral point shows that the height enters the calculation and is not merely
  // echoed.
  EXPECT_NE(flat["neutral_point"], j["neutral_point"]);

  auto wing_only = WorkedExampleLines();
  // A zero at index 25 turns the worked example into a model without a tailplane.
  wing_only[25] = "0";
  trimmora::ModelSetup target;
  target.target_ca = 0.5;
  const std::string native = dir / "nurfluegel.trimmora";
  WriteBytes(native, trimmora::NativeModelText(wing_only, target));
  const std::string dam = WriteModel(dir, "nurfluegel.dam", wing_only);
  const json from_file = json::parse(RunCli("trim --json " + native).out);
  EXPECT_EQ(from_file["target_ca"], 0.5);
  // The whole answers are compared: a target ca stored in the native file must have the same
  // effect as the option on the plain file.
  EXPECT_EQ(from_file, json::parse(RunCli("trim --json --target-ca 0.5 " + dam).out));
  // The option overrides the stored 0.5, so at least target_ca has to differ.
  EXPECT_NE(from_file, json::parse(RunCli("trim --json --target-ca 0.3 " + native).out));
}

TEST(Trim, UsageErrorsAndThePersonsView) {
  const std::string model = Example("rechteck.dam");
  // The list covers a missing model, a value that is no number, a target ca out of range (0 and
  // 2), an option without its value, an unknown option and a second model. These must end with 2,
  // so that scripts can tell them from the 1 of an unusable model.
  for (const std::string& args :
       std::vector<std::string>{"", "--json", "--target-ca 0.3", "--target-ca abc " + model, "--target-ca 0 " + model,
                                "--target-ca 2 " + model, "--tail-height x " + model, model + " --target-ca",
                                "--bogus " + model, model + " " + model}) {
    EXPECT_EQ(RunCli("trim " + args).status, 2) << args;
  }
  CliResult r = RunCli("trim " + model);
  EXPECT_EQ(r.status, 0);
  // The texts are searched literally, so the brackets are part of what must be printed.
  for (const char* text : {"Wirbelgitter: Einstellung über ca", "Ergebnisblatt (Handformeln)", "EWD [°]",
                           "Flügelstationen", "[98.87]", "[100.00]"}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
  }
  r = RunCli("trim " + Example("nurfluegel.dam"));
  EXPECT_EQ(r.status, 0);
  for (const char* text : {"Nurflügel: Trimmung und Schränkung", "trimmt bei ca", "Panknin", "Reynoldszahlen"}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
  }
}

}  // namespace
