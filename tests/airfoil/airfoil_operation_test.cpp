#include "airfoil/airfoil_operation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "airfoil_test_files.h"
#include "common/errors.h"
#include "common/text_file.h"
#include "tests/support/recording_airfoil_sheet.h"
#include "tests/support/test_files.h"

namespace trimmora::testing {
namespace {

const std::string kAirfoils = TRIMMORA_AIRFOILS;

struct Outcome {
  RecordingAirfoilSheet sheet;
  AirfoilRunInfo info;
  std::string error;  // as the error box shows it; empty without one
};

Outcome Analyse(const std::string& path) {
  Outcome out;
  try {
    AnalyseAirfoilFile(path, out.sheet, out.info);
  } catch (const std::exception& e) {
    out.error = ErrorBoxText(e);
  }
  return out;
}

TEST(AirfoilOperation, FivePointFile) {
  const TempDir folder;
  const Outcome o = Analyse(folder.Write("fuenf.dat", kFivePointFile));
  EXPECT_EQ(o.error, "");
  EXPECT_EQ(o.sheet.Name(), "fuenf.dat");
  EXPECT_EQ(o.sheet.Cm0(), "-0.0099");
  EXPECT_EQ(o.sheet.A0(), "-0.361");
  EXPECT_EQ(o.sheet.warnings, 0);
  EXPECT_EQ(o.info.LastIndex, 4);
  EXPECT_EQ(o.info.SplitIndex, 2);
}

TEST(AirfoilOperation, FailuresEndTheOperationWithTheirMessage) {
  const TempDir folder;
  std::filesystem::create_directories(folder / "ordner.dat");
  struct Case {
    std::string path;
    std::string message;
    const char* name;  // the airfoil name afterwards
    int warnings;
  };
  const Case cases[] = {
      {folder / "fehlt.dat", "Datei nicht gefunden.", "alt4", 0},
      {folder / "ordner.dat", ErrorBoxText(NotAFileText(folder / "ordner.dat")), "alt4", 0},
      {folder.Write("TEST.DAT", kFivePointFile), "'' ist kein gültiger Integerwert.", "TEST.DAT", 0},
      {folder.Write("profil.txt", kFivePointFile), "'' ist kein gültiger Integerwert.", "profil.txt", 0},
      {folder.Write("kopf.koo", "test, 1 7a\r\n100 0\r\n"), "'17a' ist kein gültiger Integerwert.", "kopf.koo", 0},
      {folder.Write("name.dat", "NACA 0012\r\n"), "Die Profildatei enthält weniger als zwei Punkte.", "name.dat", 0},
      {folder.Write("eins.dat", "x\r\n1 0\r\n"), "Die Profildatei enthält weniger als zwei Punkte.", "eins.dat", 1},
      {folder.Write("gross.dat", "x\r\n1e39 0\r\n0 0\r\n"), "Gleitkommaüberlauf.", "gross.dat", 0},
      {folder.Write("senkrecht.dat", "x\r\n98.3 0\r\n98.3 1\r\n0 0\r\n50 -1\r\n100 0\r\n"),
       "Gleitkommadivision durch Null.", "senkrecht.dat", 0},
      // A header promising far more points than the file holds: the missing
      // points are (0, 0), the warning comes, and the lower walk divides 0 by 0.
      {folder.Write("riesig.koo", "x, 2147483647\r\n100 0\r\n50 1\r\n"), "Ungültige Gleitkommaoperation.", "riesig.koo",
       1},
  };
  for (const auto& c : cases) {
    const Outcome o = Analyse(c.path);
    EXPECT_EQ(o.error, c.message) << c.path;
    EXPECT_EQ(o.sheet.Name(), c.name) << c.path;
    EXPECT_EQ(o.sheet.Cm0(), "alt5") << c.path;
    EXPECT_EQ(o.sheet.A0(), "alt6") << c.path;
    EXPECT_EQ(o.sheet.warnings, c.warnings) << c.path;
  }
}

TEST(AirfoilOperation, FaultInTheZeroLiftSweepKeepsTheNewCm0) {
  // The lower side leaves the split point (1.7, 0) straight down. The cm0
  // sweep reaches 1.7 from the station 6.7 and stays on the next segment;
  // the a0 sweep comes from 14.65 and lands on the vertical one.
  const TempDir folder;
  const Outcome o = Analyse(
      folder.Write("kante.dat", "x\r\n100 0\r\n50 3\r\n5 1\r\n1.7 0\r\n1.7 -0.5\r\n10 -1\r\n50 -1.5\r\n100 0\r\n"));
  EXPECT_EQ(o.error, "Gleitkommadivision durch Null.");
  EXPECT_NE(o.sheet.Cm0(), "alt5");
  EXPECT_EQ(o.sheet.A0(), "alt6");
}

TEST(AirfoilOperation, WarningDoesNotStopTheComputation) {
  // From the nose over the upper side to the trailing edge and back.
  const TempDir folder;
  const Outcome o = Analyse(folder.Write("falsch.dat", "x\n0 0\n0.5 0.02\n1 0\n0.5 -0.01\n0 0\n"));
  EXPECT_EQ(o.sheet.warnings, 1);
  EXPECT_TRUE(o.info.Warned);
  EXPECT_EQ(o.error, "");
  EXPECT_NE(o.sheet.Cm0(), "alt5");
  EXPECT_NE(o.sheet.A0(), "alt6");
}

// NACA 2412 written from the four-digit formulas: Selig and Lednicer layout,
// CR LF and LF, and as "koo" file in percent. Thin-airfoil theory gives
// a0 = -2.08 degrees and cm0 = -0.053.
TEST(AirfoilOperation, Naca2412InEveryLayoutAgreesWithTheory) {
  const Outcome reference = Analyse(kAirfoils + "/naca2412_selig_crlf.dat");
  ASSERT_EQ(reference.error, "");
  EXPECT_NEAR(std::stod(reference.sheet.A0()), -2.08, 0.08);
  EXPECT_NEAR(std::stod(reference.sheet.Cm0()), -0.053, 0.002);
  for (const char* file :
       {"naca2412_selig_lf.dat", "naca2412_lednicer_crlf.dat", "naca2412_lednicer_lf.dat", "naca2412.koo"}) {
    const Outcome o = Analyse(kAirfoils + "/" + file);
    EXPECT_EQ(o.error, "") << file;
    EXPECT_EQ(o.sheet.warnings, 0) << file;
    EXPECT_EQ(o.sheet.Name(), file);
    EXPECT_EQ(o.sheet.Cm0(), reference.sheet.Cm0()) << file;
    EXPECT_EQ(o.sheet.A0(), reference.sheet.A0()) << file;
    EXPECT_EQ(o.info.LastIndex, 199) << file;
    EXPECT_EQ(o.info.SplitIndex, 99) << file;
  }
  // The symmetric section has neither camber moment nor zero-lift angle.
  const Outcome symmetric = Analyse(kAirfoils + "/naca0012_selig_lf.dat");
  EXPECT_EQ(std::stod(symmetric.sheet.Cm0()), 0);
  EXPECT_EQ(std::stod(symmetric.sheet.A0()), 0);
}

// Coordinate files of the public airfoil databases, Selig and Lednicer.
TEST(AirfoilOperation, RealFilesGivePlausibleValues) {
  struct Case {
    const char* file;
    const char* cm0;
    const char* a0;
  };
  const Case cases[] = {
      {"naca2412_uiuc.dat", "-0.0526", "-2.096"},  // theory -0.053, -2.08
      {"naca4412.dat", "-0.1045", "-4.170"},       // theory -0.106, -4.15
      {"naca4412_lednicer.dat", "-0.1045", "-4.170"},
      {"clarky.dat", "-0.0838", "-3.368"},
      {"clarky_lednicer.dat", "-0.0838", "-3.368"},
      {"dae31_lednicer.dat", "-0.1561", "-6.338"},  // unequal side counts 42 and 41
      {"e387.dat", "-0.0822", "-3.473"},            // lower side rises above the chord line
      {"sd7037.dat", "-0.0799", "-3.261"},
      {"rg15.dat", "-0.0688", "-2.604"},
      {"ag25.dat", "-0.0654", "-2.606"},
      {"hq3010.dat", "-0.0952", "-3.738"},  // lower side ends at 97.5 %
      {"mh45.dat", "0.0062", "-0.350"},     // reflexed
      {"eh2010.dat", "-0.0001", "-0.679"},  // reflexed, cm0 = 0 by design
  };
  for (const auto& c : cases) {
    const Outcome o = Analyse(kAirfoils + "/" + c.file);
    EXPECT_EQ(o.error, "") << c.file;
    EXPECT_EQ(o.sheet.warnings, 0) << c.file;
    EXPECT_EQ(o.sheet.Cm0(), c.cm0) << c.file;
    EXPECT_EQ(o.sheet.A0(), c.a0) << c.file;
    // Model-aircraft sections: cm0 from about -0.16 to 0.02, a0 from about
    // -7 to 0 degrees.
    EXPECT_GT(std::stod(o.sheet.Cm0()), -0.17) << c.file;
    EXPECT_LT(std::stod(o.sheet.Cm0()), 0.02) << c.file;
    EXPECT_GT(std::stod(o.sheet.A0()), -7.0) << c.file;
    EXPECT_LT(std::stod(o.sheet.A0()), 0.0) << c.file;
  }
}

}  // namespace
}  // namespace trimmora::testing
