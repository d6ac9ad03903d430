// The companion in English: its tables, messages, usage and help hold no
// German word, while its JSON keys and model files stay as they are.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/companion_process.h"
#include "tests/support/german_words.h"

namespace trimmora::testing {
namespace {

// The model's own name, which is the builder's data in either language.
std::string ModelNameOf(const std::string& example) {
  const std::string out = RunCli("calc " + Example(example), "env LC_ALL= LANGUAGE= LANG=C ").out;
  const std::string start = "Modellname: ";
  const std::size_t from = out.find(start) + start.size();
  return out.substr(from, out.find("  (", from) - from);
}

const char* const kExamples[] = {"zweitrapez.dam", "thermik4.dam", "nurfluegel.dam", "rechteck.dam"};

// Each command for a person, through --lang and through the environment.
TEST(CompanionLanguage, TablesAndNotesHoldNoGermanWord) {
  const std::string airfoil = std::string(TRIMMORA_TEST_DATA) + "/airfoils/rg15.dat";
  for (const char* example : kExamples) {
    const std::string model = Example(example);
    const std::string name = ModelNameOf(example);
    for (const std::string& command :
         {"calc " + model, "vlm " + model, "vlm --wing-dihedral 0,6 --tail-v-angle 40 " + model, "trim " + model,
          "balance --front 20:1800 --rear 700:200 --ballast-at -50 " + model}) {
      for (const std::string& how : {std::string("--lang en "), std::string("--lang=en ")}) {
        const CliResult r = RunShell(std::string(TRIMMORA_CLI) + " " + how + command + " 2>&1");
        EXPECT_EQ(GermanWordIn(r.out, name), "") << command << "\n" << r.out;
      }
      const CliResult env = RunCli(command, "env LC_ALL= LANGUAGE= LANG=en_US.UTF-8 ");
      EXPECT_EQ(GermanWordIn(env.out, name), "") << command << "\n" << env.out;
      EXPECT_NE(env.out.find("Model name:"), std::string::npos) << env.out;
    }
  }
  const CliResult r = RunCli("--lang en airfoil " + airfoil);
  EXPECT_EQ(GermanWordIn(r.out), "") << r.out;
  EXPECT_NE(r.out.find("Zero-lift angle (a0):"), std::string::npos) << r.out;
}

// C, POSIX and every other language keep the German texts scripts read.
TEST(CompanionLanguage, GermanUnlessEnglishIsAskedFor) {
  const std::string model = Example("zweitrapez.dam");
  const CliResult german = RunCli("calc " + model, "env LC_ALL= LANGUAGE= LANG=C ");
  EXPECT_NE(german.out.find("Modellname: Segler_2500"), std::string::npos) << german.out;
  for (const char* env : {"LANG=de_DE.UTF-8 ", "LANG=fr_FR.UTF-8 ", "LANG=POSIX "}) {
    EXPECT_EQ(RunCli("calc " + model, std::string("env LC_ALL= LANGUAGE= ") + env).out, german.out) << env;
  }
  EXPECT_EQ(RunCli("--lang de calc " + model, "env LANG=en_US.UTF-8 ").out, german.out);
}

// Keys never change; the message texts inside the JSON follow the language.
TEST(CompanionLanguage, JsonKeysStayAndMessagesFollowTheLanguage) {
  const std::string model = Example("thermik4.dam");
  for (const std::string& command : {"calc --json " + model, "vlm --json " + model, "trim --json " + model,
                                     "balance --json --front 20:1800 --rear 700:200 " + model}) {
    const auto de = nlohmann::json::parse(RunCli(command).out);
    const auto en = nlohmann::json::parse(RunCli("--lang en " + command).out);
    EXPECT_EQ(Keys(de), Keys(en)) << command;
  }
  // A planform with its span missing: the message names it in English.
  TempDir dir;
  std::vector<std::string> lines = {"Broken", "1", "",  "",  "", "",    "200", "200",   "",    "",
                                    "",       "0", "0", "",  "", "",    "1",   "600",   "",    "120",
                                    "120",    "",  "0", "0", "", "800", "",    "-0.05", "-2.5"};
  const CliResult r = RunCli("--lang en vlm --json " + WriteModel(dir, "broken.dam", lines));
  const auto j = nlohmann::json::parse(r.out);
  ASSERT_TRUE(j["error"].is_string()) << r.out;
  EXPECT_EQ(j["error"].get<std::string>(), "Wing, Tip: The span is missing.") << r.out;
}

TEST(CompanionLanguage, UsageHelpAndRefusalsInEnglish) {
  const CliResult help = RunCli("--lang en --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(GermanWordIn(help.out), "") << help.out;
  EXPECT_NE(help.out.find("--lang de|en"), std::string::npos) << help.out;

  const CliResult usage = RunShell(std::string(TRIMMORA_CLI) + " --lang en calc --bogus 2>&1");
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.out.find("trimmora-cli calc: unknown option \"--bogus\"."), std::string::npos) << usage.out;
  EXPECT_EQ(GermanWordIn(usage.out), "") << usage.out;

  const CliResult missing = RunShell(std::string(TRIMMORA_CLI) + " --lang en calc missing.dam 2>&1");
  EXPECT_NE(missing.out.find("Error opening: File not found."), std::string::npos) << missing.out;

  // A wrong or repeated --lang is a usage error, said in the environment's
  // language.
  const struct {
    const char* call;
    const char* env;
    const char* said;
  } refusals[] = {
      {"--lang fr calc m.dam", "LANG=C", "trimmora-cli: --lang kennt nur de und en, nicht \"fr\".\n"},
      {"calc --lang= m.dam", "LANG=en_US.UTF-8", "trimmora-cli: --lang takes only de or en, not \"\".\n"},
      {"--lang en calc --lang de m.dam", "LANG=en_US.UTF-8", "trimmora-cli: --lang is given more than once.\n"},
  };
  for (const auto& r : refusals) {
    const CliResult wrong =
        RunShell(std::string("env LC_ALL= LANGUAGE= ") + r.env + " " + TRIMMORA_CLI + " " + r.call + " 2>&1");
    EXPECT_EQ(wrong.status, 2) << r.call;
    EXPECT_EQ(wrong.out, r.said) << r.call;
  }
}

}  // namespace
}  // namespace trimmora::testing
