// The companion as a hostile but realistic user meets it: every usage error
// names the option and what it expects, one rule for repeats and for
// "--name=VALUE", ranges applied to the options, no output written over the
// file it is made from, and nothing written by a run that cannot succeed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/companion_process.h"

namespace trimmora::testing {
namespace {

using nlohmann::json;

TEST(HostileCompanion, UsageErrorsNameTheOptionAndWhatItExpects) {
  const std::string m = std::string(" ").append(Example("rechteck.dam"));
  const std::string o = " -o /tmp/x.avl";
  const struct {
    std::string args;
    std::string says;
  } cases[] = {
      {"trim --target-ca 0,3" + m, "--target-ca erwartet das Ziel-ca des Nurflügels mit Dezimalpunkt, nicht \"0,3\""},
      {"trim --target-ca nan" + m, "--target-ca erwartet das Ziel-ca des Nurflügels mit Dezimalpunkt, nicht \"nan\""},
      {"trim --target-ca 1e309" + m, "nicht \"1e309\""},
      {"trim --target-ca ''" + m, "--target-ca erwartet das Ziel-ca des Nurflügels mit Dezimalpunkt, nicht \"\""},
      {"trim --target-ca=3" + m, "--target-ca 3 liegt nicht zwischen 0.05 und 1.5"},
      {"trim" + m + " --target-ca", "--target-ca ohne Wert: erwartet das Ziel-ca des Nurflügels"},
      {"trim --tail-height 1000000" + m, "--tail-height 1000000 liegt nicht zwischen -2000 und 2000 mm"},
      {"vlm --tail-height=-2000.5" + m, "--tail-height -2000.5 liegt nicht zwischen -2000 und 2000 mm"},
      {"export" + m + o + " --tail-height 1e6", "--tail-height 1000000 liegt nicht zwischen -2000 und 2000 mm"},
      {"plan" + m + " -o /tmp/x.svg --tail-height 1e308", "--tail-height 1e+308 liegt nicht zwischen"},
      {"vlm --tail-height 1 --tail-height 2" + m, "--tail-height ist mehrfach angegeben"},
      {"trim --json --json" + m, "--json ist mehrfach angegeben"},
      {"export" + m + o + " -o /tmp/y.avl", "-o ist mehrfach angegeben"},
      {"balance --front 30,5:1900 --rear 700:200" + m,
       "--front erwartet LAGE:GRAMM mit Dezimalpunkt, etwa 20:850.5 (Lage in mm hinter der Nase der Wurzelrippe), "
       "nicht \"30,5:1900\""},
      {"balance --front 20:1800" + m, "--rear LAGE:GRAMM fehlt"},
      {"balance --front 20:1 --rear 700:1 --target 1,5" + m,
       "--target erwartet den Ziel-Schwerpunkt in mm mit Dezimalpunkt"},
      {"calc --json=ja" + m, "--json nimmt keinen Wert"},
      {"vlm --bogus" + m, "unbekannte Option \"--bogus\""},
      {"calc", "die Modelldatei fehlt"},
      {"airfoil", "die Profildatei fehlt"},
      {"calc" + m + m, "nur eine Datei, nicht auch"},
      {"export" + m, "-o DATEI fehlt"},
      {"plan" + m + " -o /tmp/x.pdf --scale 1:2", "--scale kennt nur 1:1 (Originalgröße), nicht \"1:2\""},
      {"plan" + m + " -o /tmp/x.pdf --scale 1:1 --paper A5", "--paper erwartet A4, A3 oder Letter, nicht \"A5\""},
  };
  for (const auto& c : cases) {
    const CliResult r = RunCliErrors(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find("Aufruf:"), std::string::npos) << c.args;
  }
}

// "--name=VALUE" is the same as "--name VALUE", and every number option
// reads the sheet's grammar ("+20" included) in every command.
TEST(HostileCompanion, EqualsFormAndTheSheetsNumbers) {
  const std::string m = std::string(" ").append(Example("rechteck.dam"));
  const struct {
    std::string spaced;
    std::string joined;
  } cases[] = {
      {"vlm --json --tail-height 20" + m, "vlm --json --tail-height=+20" + m},
      {"trim --json --target-ca 0.3 --tail-height 20" + m, "trim --json --target-ca=.3 --tail-height=2e1" + m},
      {"balance --json --front 20:1800 --rear 700:200 --target 90" + m,
       "balance --json --front=+20:1800. --rear=700:+200 --target=90" + m},
  };
  for (const auto& c : cases) {
    const CliResult spaced = RunCli(c.spaced);
    const CliResult joined = RunCli(c.joined);
    EXPECT_EQ(spaced.status, 0) << c.spaced;
    EXPECT_EQ(joined.status, 0) << c.joined;
    EXPECT_EQ(json::parse(spaced.out), json::parse(joined.out)) << c.joined;
  }
}

TEST(HostileCompanion, WhatIsNoModelFileOrNoTargetFolder) {
  const TempDir dir;
  std::filesystem::create_directory(dir / "ordner.dam");
  ASSERT_EQ(::mkfifo((dir / "fifo.dam").c_str(), 0600), 0);
  for (const std::string& path : {dir / "ordner.dam", dir / "fifo.dam", std::string("/dev/zero")}) {
    const CliResult r = RunCli("calc --json " + path);
    EXPECT_EQ(r.status, 1) << path;
    EXPECT_EQ(json::parse(r.out)["open_error"], "\"" + path + "\" ist keine Datei.") << path;
  }
  const std::string model = Example("thermik4.dam");
  for (const std::string& args :
       {"export " + model + " -o " + (dir / "fehlt/m.avl"), "plan " + model + " -o " + (dir / "fehlt/m.svg"),
        "plan " + model + " -o " + (dir / "fehlt/m.pdf") + " --scale 1:1"}) {
    const CliResult r = RunCliErrors(args);
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_NE(r.out.find("Den Ordner \"" + (dir / "fehlt") + "\" gibt es nicht."), std::string::npos) << r.out;
  }
}

// An output that is the model file itself, by a symbolic or a hard link, is
// refused before anything is written, in every format.
TEST(HostileCompanion, NoOutputOverItsOwnInput) {
  const TempDir dir;
  const std::string model = dir.Write("modell.dam", ReadBytes(Example("thermik4.dam")));
  const std::vector<std::string> targets = {"m.avl", "m.xml", "m.pdf", "m.svg", "m.png", "m.dxf"};
  for (const std::string& name : targets) {
    for (const bool hard : {false, true}) {
      const std::string link = dir / name;
      std::filesystem::remove(link);
      if (hard) {
        std::filesystem::create_hard_link(model, link);
      } else {
        std::filesystem::create_symlink(model, link);
      }
      const std::string command = name.ends_with(".avl") || name.ends_with(".xml") ? "export " : "plan ";
      for (const std::string& extra : {std::string(), std::string(" --scale 1:1")}) {
        if (!extra.empty() && !name.ends_with(".pdf")) continue;
        const std::string args = command + link + " -o " + link + extra;
        const CliResult r = RunCliErrors(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_NE(r.out.find("wird nicht überschrieben"), std::string::npos) << args << "\n" << r.out;
        EXPECT_EQ(ReadBytes(model), ReadBytes(Example("thermik4.dam"))) << args;
      }
    }
  }
  const CliResult report = RunCliErrors("report " + (dir / "m.pdf") + " -o " + model);
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(ReadBytes(model), ReadBytes(Example("thermik4.dam")));
}

// A run that cannot write its target writes nothing else either: no copy of
// the airfoil beside an export that fails, no drawing replaced by a run
// whose option is out of range.
TEST(HostileCompanion, NothingWrittenOnAFailedRun) {
  const TempDir dir;
  const std::string model = dir.Write("modell.dam", ReadBytes(Example("thermik4.dam")));
  // The model's airfoil "ag35.dat" beside it, which an AVL export copies.
  dir.Write("ag35.dat", ReadBytes(std::string(TRIMMORA_TEST_DATA) + "/airfoils/ag25.dat"));
  const TempDir out;
  std::filesystem::create_directory(out / "m.avl");  // a folder where the file should go
  const std::string args = "export " + model + " -o " + (out / "m.avl");
  EXPECT_EQ(RunCli(args).status, 1);
  EXPECT_EQ(ListFolder(out.path()), "m.avl");

  const std::string drawing = out.Write("alt.svg", "alt");
  EXPECT_EQ(RunCli("plan " + model + " -o " + drawing + " --tail-height 1e308").status, 2);
  EXPECT_EQ(ReadBytes(drawing), "alt");
}

}  // namespace
}  // namespace trimmora::testing
