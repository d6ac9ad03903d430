// trimmora-cli vlm as scripts use it: the JSON contract and exit statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "tests/companion_process.h"
#include "tests/support/worked_example.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using namespace trimmora::testing;

// The lattice analysis is run as a separate process and its JSON answer checked in key order, in
// value and in how the parts agree with each other. The model without a tailplane and the failing
// one come from the worked example by changing a single line. Where a closed relation exists, such
// as the cg positions derived from the neutral point, the expected value is computed from the
// answer itself. The V-tail test goes further and compares two independent methods, the lattice
// and the hand estimates, by how far each one shifts from a flat tail.
const std::vector<std::string> kTopKeys = {"open_error", "error",     "error_field", "tail_height", "lattice",
                                           "wing",       "tailplane", "model",       "estimates",   "v_tail"};

TEST(VlmJson, TailedModel) {
  const CliResult r = RunCli("vlm --json " + Example("rechteck.dam"));
  // This check stops the test, since output that is not JSON would make the parse below throw.
  ASSERT_EQ(r.status, 0) << r.out;
  const json j = json::parse(r.out);
  EXPECT_EQ(Keys(j), kTopKeys);
  // The documented order is kept in the text itself.
  EXPECT_LT(r.out.find("\"open_error\""), r.out.find("\"error\""));
  EXPECT_LT(r.out.find("\"model\""), r.out.find("\"estimates\""));
  EXPECT_TRUE(j["open_error"].is_null());
  EXPECT_TRUE(j["error"].is_null());
  // No --tail-height was given, so the height is 0.
  EXPECT_EQ(j["tail_height"], 0.0);
  EXPECT_EQ(j["lattice"], json::parse(R"({"wing": [24, 4], "tailplane": [12, 4]})"));
  EXPECT_EQ(Keys(j["wing"]), (std::vector<std::string>{"area", "mac", "cl_alpha", "aerodynamic_centre"}));
  EXPECT_EQ(j["wing"]["area"], 40.0);
  EXPECT_EQ(j["wing"]["mac"], 200.0);
  EXPECT_NEAR(j["tailplane"]["area"].get<double>(), 7.2, 1e-12);
  EXPECT_NEAR(j["tailplane"]["aerodynamic_centre"].get<double>(), 830, 3);
  const json& m = j["model"];
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"neutral_point", "cl_alpha", "downwash_gradient", "cg"}));
  const double np = m["neutral_point"];
  EXPECT_NEAR(np, 124, 1);
  EXPECT_GT(m["downwash_gradient"].get<double>(), 0);
  EXPECT_EQ(m["cg"][0]["margin"], 8);
  // The position is the neutral point less the margin's share of the mac of 200: 8 % is 16, and
  // the 16 % below is 32. With the neutral point near 124 that gives about 108 and 92.
  EXPECT_DOUBLE_EQ(m["cg"][0]["position"].get<double>(), np - 16);
  EXPECT_EQ(m["cg"][1]["margin"], 16);
  EXPECT_DOUBLE_EQ(m["cg"][1]["position"].get<double>(), np - 32);
  EXPECT_EQ(Keys(j["estimates"]), (std::vector<std::string>{"wing", "schenk", "altenkirch", "russow"}));
  // A quarter of the 200 chord, taken from the wing alone; it stays the same in the flying wing
  // test below.
  EXPECT_EQ(j["estimates"]["wing"], 50.0);
  // The tolerance of 0.05 matches the single decimal with which the table for a person shows these
  // three estimates.
  EXPECT_NEAR(j["estimates"]["schenk"].get<double>(), 122.0, 0.05);
  EXPECT_NEAR(j["estimates"]["altenkirch"].get<double>(), 118.4, 0.05);
  EXPECT_NEAR(j["estimates"]["russow"].get<double>(), 114.3, 0.05);

  // A raised tailplane is passed through and moves the neutral point aft.
  const json high = json::parse(RunCli("vlm --json --tail-height 150 " + Example("rechteck.dam")).out);
  EXPECT_EQ(high["tail_height"], 150.0);
  EXPECT_GT(high["model"]["neutral_point"].get<double>(), np);
  // The estimates do not take the tail height into account, so they must be identical and not just
  // close.
  EXPECT_EQ(high["estimates"], j["estimates"]);
}

TEST(VlmJson, FlyingWing) {
  const TempDir dir;
  auto lines = WorkedExampleLines();
  // A zero at index 25 means that there is no tailplane at all, which is a valid model. The zero
  // tail span in the failure test below is an error instead.
  lines[25] = "0";
  const CliResult r = RunCli("vlm --json " + WriteModel(dir, "vlm-fw.dam", lines));
  ASSERT_EQ(r.status, 0) << r.out;
  const json j = json::parse(r.out);
  EXPECT_EQ(Keys(j), kTopKeys);
  // Comparing with nullptr tests for JSON null. The parts that need a tailplane become null, while
  // their keys stay in place.
  EXPECT_EQ(j["lattice"]["tailplane"], nullptr);
  EXPECT_EQ(j["tailplane"], nullptr);
  // The downwash gradient is a plain 0 here, not null, so a script can read it as a number for
  // both kinds of model.
  EXPECT_EQ(j["model"]["downwash_gradient"], 0.0);
  // With no tail to shift it, the model's neutral point is exactly the wing's aerodynamic centre.
  EXPECT_EQ(j["model"]["neutral_point"], j["wing"]["aerodynamic_centre"]);
  // A flying wing gets margins of 4 and 8 %, half those of the tailed model.
  EXPECT_EQ(j["model"]["cg"][0]["margin"], 4);
  EXPECT_EQ(j["model"]["cg"][1]["margin"], 8);
  EXPECT_EQ(j["estimates"], json::parse(R"({"wing": 50.0, "schenk": null, "altenkirch": null, "russow": null})"));
}

TEST(VlmJson, FailuresSetTheirTextAndNothingElse) {
  const TempDir dir;
  auto tail_span_zero = WorkedExampleLines();
  // Index 17 is the span of the tailplane's tip station. The tailplane still exists, so a span of
  // 0 counts as a missing entry and does not make a flying wing.
  tail_span_zero[17] = "0";
  CliResult r = RunCli("vlm --json " + WriteModel(dir, "vlm-t0.dam", tail_span_zero));
  EXPECT_EQ(r.status, 1);
  json j = json::parse(r.out);
  EXPECT_EQ(Keys(j), kTopKeys);
  EXPECT_TRUE(j["open_error"].is_null());
  EXPECT_EQ(j["error"], "Höhenleitwerk, Endrippe: Die Spannweite fehlt.");
  EXPECT_EQ(j["error_field"], json::parse(R"({"table": "tailplane", "station": "Endrippe", "column": "span"})"));
  // Only the calculated parts are listed; tail_height is left out because it is an input.
  for (const char* key : {"lattice", "wing", "tailplane", "model", "estimates"}) EXPECT_TRUE(j[key].is_null()) << key;

  r = RunCli("vlm --json " + dir / "fehlt.dam");
  EXPECT_EQ(r.status, 1);
  j = json::parse(r.out);
  EXPECT_EQ(j["open_error"], "Datei nicht gefunden.");
  EXPECT_TRUE(j["model"].is_null());

  // The person's view says the same in words.
  r = RunCli("vlm " + WriteModel(dir, "vlm-t0h.dam", tail_span_zero));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Fehler: Höhenleitwerk, Endrippe"), std::string::npos) << r.out;
}

TEST(Vlm, UsageErrorsAndThePersonsView) {
  const std::string model = Example("rechteck.dam");
  // Besides missing and unknown arguments the list has "nan" and "1e999". Both look like numbers
  // to common parsers, but one is not a number and the other overflows a double, and neither may
  // get through as a height.
  for (const std::string& args : std::vector<std::string>{
           "", "--json", "--tail-height", "--tail-height 10", model + " --tail-height", "--tail-height abc " + model,
           "--tail-height nan " + model, "--tail-height 1e999 " + model, "--bogus " + model, model + " " + model}) {
    EXPECT_EQ(RunCli("vlm " + args).status, 2) << args;
  }
  const CliResult r = RunCli("vlm " + model);
  EXPECT_EQ(r.status, 0);
  for (const char* text : {"Wirbelgitter", "nach Schenk", "nach Altenkirch", "nach Russow", "122.0", "118.4", "114.3",
                           "Schwerpunkt bei 8%"}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
  }
}

// The estimates take a V-tail as its effective horizontal tailplane, area
// times cos²Γ. The lattice, which sees the V as it is, is the check: the
// estimates' neutral point moves forward about as far as the lattice's.
TEST(VlmJson, VTailEstimatesFollowTheLattice) {
  // The status is checked with EXPECT because the ASSERT macros return without a value, which a
  // lambda returning JSON does not allow.
  const auto vlm = [](const std::string& name, const std::string& angle) {
    const CliResult r = RunCli("vlm --json --tail-v-angle " + angle + " " + Example(name));
    EXPECT_EQ(r.status, 0) << r.out;
    return json::parse(r.out);
  };
  for (const char* name : {"rechteck.dam", "zweitrapez.dam", "thermik4.dam"}) {
    // An angle of 0 is an ordinary flat tail: v_tail is null, and this answer is the baseline for
    // the shifts below.
    const json flat = vlm(name, "0");
    EXPECT_EQ(flat["v_tail"], nullptr);
    // The negative angle makes sure that the sign does not matter to the effective area, since the
    // cosine is squared.
    for (const char* angle : {"20", "40", "-30"}) {
      SCOPED_TRACE(std::string(name) + " at " + angle + "°");
      const json v = vlm(name, angle);
      // At 40° the cosine is 0.766 and its square 0.587, so a flat area of 7.2 would count as
      // about 4.23.
      const double cos_v = std::cos(std::stod(angle) * std::numbers::pi / 180);
      EXPECT_EQ(v["v_tail"]["angle"], std::stod(angle));
      EXPECT_NEAR(v["v_tail"]["effective_tail_area"].get<double>(),
                  flat["tailplane"]["area"].get<double>() * cos_v * cos_v, 1e-5);
      // Flat minus V, so a move forward is positive.
      const double lattice_shift =
          flat["model"]["neutral_point"].get<double>() - v["model"]["neutral_point"].get<double>();
      // Without a real shift the next check would prove little, because its tolerance always
      // allows a difference of 1.
      EXPECT_GT(lattice_shift, 3);
      for (const char* estimate : {"schenk", "altenkirch", "russow"}) {
        const double shift = flat["estimates"][estimate].get<double>() - v["estimates"][estimate].get<double>();
        // The tolerance is a quarter of the lattice's shift plus 1. If the lattice moves by 20, an
        // estimate may move by 14 to 26.
        EXPECT_NEAR(shift, lattice_shift, 0.25 * lattice_shift + 1) << estimate;
      }
      // The wing's own estimate knows nothing of the tail and must not change at all.
      EXPECT_EQ(v["estimates"]["wing"], flat["estimates"]["wing"]);
    }
  }
  const CliResult person = RunCli("vlm --tail-v-angle 40 " + Example("thermik4.dam"));
  EXPECT_NE(person.out.find("V-Leitwerk 40°: wirksame Höhenleitwerksfläche 4.72 dm²"), std::string::npos) << person.out;
}

// Only the status is checked, so this catches an example that no longer runs, the flying wing
// among them, and says nothing about its figures.
TEST(Vlm, EveryExampleAnalyses) {
  for (const char* name : {"rechteck.dam", "zweitrapez.dam", "thermik4.dam", "nurfluegel.dam"}) {
    EXPECT_EQ(RunCli("vlm --json " + Example(name)).status, 0) << name;
  }
}

}  // namespace
