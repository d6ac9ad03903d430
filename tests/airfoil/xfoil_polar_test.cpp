// The airfoil at its Reynolds number through the real XFOIL: a Selig section
// and a reflexed one at two Reynolds numbers against the values the same
// procedure gives by hand from XFOIL's polars (a least-squares line of CL
// over α through the points with 0.2 <= CL <= 0.7, the mean of their cm),
// and the paths where XFOIL gives nothing.
#include "airfoil/xfoil_polar.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include "airfoil/airfoil_operation.h"
#include "airfoil/airfoil_reader.h"
#include "airfoil/airfoil_values.h"
#include "common/fixed_format.h"
#include "common/number_reading.h"
#include "common/text_file.h"
#include "tests/support/test_files.h"

namespace trimmora::testing {
namespace {

AirfoilContour Contour(const std::string& name) {
  return ReadAirfoilContour(ReadFileBytes(std::string(TRIMMORA_AIRFOILS) + "/" + name), "dat");
}

// A fresh cache for each test, so that XFOIL itself is asked.
class XfoilPolar : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1); }
  void TearDown() override { ::unsetenv("XDG_CACHE_HOME"); }
  XfoilRun Run() const {
    XfoilRun run;
    run.fpe_library = FindXfoilFpeLibrary();
    return run;
  }
  TempDir cache_;
};

TEST_F(XfoilPolar, SeligAndReflexedSectionsAtTwoReynoldsNumbers) {
  if (std::system("command -v xfoil >/dev/null 2>&1") != 0) GTEST_SKIP() << "XFOIL is not installed";
  ASSERT_TRUE(FindXfoilFpeLibrary());
  const struct {
    const char* file;
    double re;
    double a0;
    double cm0;
    int points;
  } cases[] = {
      // By hand from XFOIL 6.99's polars (α -4° to 8° by 0.5°, Ncrit 9).
      {"rg15.dat", 100000, -1.3114, -0.05853, 7},
      {"rg15.dat", 200000, -2.4123, -0.05872, 9},
      {"mh45.dat", 100000, -1.7602, -0.01753, 9},
      {"mh45.dat", 200000, -1.1230, -0.00787, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at Re " + std::to_string(c.re));
    const ViscousOutcome v = ViscousValuesOf(Contour(c.file), c.re, kDefaultNcrit, Run());
    ASSERT_TRUE(v.values) << v.error;
    EXPECT_NEAR(v.values->a0, c.a0, 5e-4);
    EXPECT_NEAR(v.values->cm0, c.cm0, 5e-5);
    EXPECT_EQ(v.values->points, c.points);
    EXPECT_GT(v.values->cl_alpha, 0.08);  // per degree
  }
}

TEST_F(XfoilPolar, TheCacheAnswersTheSameQuestionWithoutXfoil) {
  if (std::system("command -v xfoil >/dev/null 2>&1") != 0) GTEST_SKIP() << "XFOIL is not installed";
  const ViscousOutcome first = ViscousValuesOf(Contour("rg15.dat"), 150000, kDefaultNcrit, Run());
  ASSERT_TRUE(first.values) << first.error;
  XfoilRun missing = Run();
  missing.program = cache_ / "kein-xfoil";
  const ViscousOutcome again = ViscousValuesOf(Contour("rg15.dat"), 150000, kDefaultNcrit, missing);
  ASSERT_TRUE(again.values) << again.error;
  EXPECT_EQ(again.values->a0, first.values->a0);
  // Another Ncrit is another question.
  EXPECT_FALSE(ViscousValuesOf(Contour("rg15.dat"), 150000, 7, missing).values);
}

// The answer for a file: the thin values exactly as "Profildatei" writes them
// into the sheet, XFOIL's beside them, the builder's choice between them, and
// the sentence a reflexed section gets when XFOIL finds it nose-heavy.
TEST_F(XfoilPolar, BothAnswersForAFileAndTheChoice) {
  if (std::system("command -v xfoil >/dev/null 2>&1") != 0) GTEST_SKIP() << "XFOIL is not installed";
  struct Sheet : AirfoilSheet {
    void SetEntryText(Entry entry, std::string_view text) override { texts[entry] = std::string(text); }
    void ShowAirfoilWarning() override {}
    std::map<Entry, std::string> texts;
  };
  const struct {
    const char* file;
    bool reflex_note;
  } cases[] = {{"rg15.dat", false}, {"mh45.dat", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = std::string(TRIMMORA_AIRFOILS) + "/" + c.file;
    Sheet sheet;
    AnalyseAirfoilFile(path, sheet);
    const AirfoilAnswer a = AnswerAirfoil({path, 100000, kDefaultNcrit}, Run());
    ASSERT_TRUE(a.thin) << a.error;
    ASSERT_TRUE(a.viscous.values) << a.viscous.error;
    EXPECT_EQ(a.name, sheet.texts[Entry::AirfoilName]);
    EXPECT_EQ(FormatFixed(a.thin->cm0, 0, 4), FormatFixed(ReadLenientReal(sheet.texts[Entry::Cm0]), 0, 4));
    EXPECT_EQ(a.thin->a0, static_cast<double>(ReadLenientReal(sheet.texts[Entry::ZeroLiftAngle])));
    EXPECT_EQ(a.viscous.values->a0, ViscousValuesOf(Contour(c.file), 100000, kDefaultNcrit, Run()).values->a0);
    EXPECT_NEAR(ChosenValues(a, std::nullopt)->a0, a.viscous.values->a0, 5e-4);
    EXPECT_EQ(FormatFixed(ChosenValues(a, AirfoilTheory::Viscous)->cm0, 0, 6),
              FormatFixed(a.viscous.values->cm0, 0, 4) + "00");
    EXPECT_EQ(ChosenValues(a, AirfoilTheory::Thin)->a0, a.thin->a0);
    EXPECT_EQ(!ReflexNote(a).empty(), c.reflex_note) << ReflexNote(a);
  }
  // MH 45: +0.006 by its shape, -0.0175 at Re 100000.
  const AirfoilAnswer mh45 = AnswerAirfoil({std::string(TRIMMORA_AIRFOILS) + "/mh45.dat", 100000, 9}, Run());
  EXPECT_NE(ReflexNote(mh45).find("(cm0 -0.0175 statt 0.0062)"), std::string::npos) << ReflexNote(mh45);

  // Without XFOIL the thin values are the choice; without the file, none.
  XfoilRun missing = Run();
  missing.program = cache_ / "kein-xfoil";
  const AirfoilAnswer thin_only = AnswerAirfoil({std::string(TRIMMORA_AIRFOILS) + "/rg15.dat", 99000, 9}, missing);
  EXPECT_FALSE(thin_only.viscous.values);
  EXPECT_EQ(ChosenValues(thin_only, std::nullopt)->a0, thin_only.thin->a0);
  const AirfoilAnswer gone = AnswerAirfoil({cache_ / "fehlt.dat", 100000, 9}, Run());
  EXPECT_FALSE(gone.thin);
  EXPECT_FALSE(ChosenValues(gone, std::nullopt));
  EXPECT_FALSE(gone.error.empty());
}

TEST(XfoilRunControl, ACancelledRunEndsAtOnce) {
  const TempDir bin;
  const std::string path = bin.Write("haengt", "#!/bin/sh\nsleep 30\n");
  ::chmod(path.c_str(), 0755);
  std::atomic<bool> cancel = false;
  XfoilRun run;
  run.program = path;
  run.cancel = &cancel;
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cancel = true;
  });
  const ViscousOutcome v = ViscousValuesOf(Contour("rg15.dat"), 123458, kDefaultNcrit, run);
  later.join();
  EXPECT_EQ(v.error, kXfoilCancelledText);
}

// A program that is not there, one that hangs, one that crashes and one that
// writes no polar: the error, never a value.
TEST_F(XfoilPolar, MissingHangingAndCrashingXfoil) {
  const TempDir bin;
  const auto script = [&](const std::string& name, const std::string& body) {
    const std::string path = bin.Write(name, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
  };
  const struct {
    std::string program;
    std::string error;
  } cases[] = {
      {bin / "fehlt", "XFOIL ist nicht installiert (Debian-Paket xfoil); es bleiben die Werte der Profilgeometrie"},
      {script("haengt", "sleep 30"), "XFOIL hat nach 0.5 s nicht geantwortet und wurde beendet"},
      {script("stuerzt", "kill -SEGV $$"), "XFOIL ist abgestürzt (Signal 11)"},
      {script("schweigt", "exit 0"), NotConvergedText(123457)},
  };
  for (const auto& c : cases) {
    XfoilRun run;
    run.program = c.program;
    run.time_limit = 0.5;
    // A Re no other test asks, so that no cache answers.
    const ViscousOutcome v = ViscousValuesOf(Contour("rg15.dat"), 123457, kDefaultNcrit, run);
    EXPECT_FALSE(v.values) << c.program;
    EXPECT_EQ(v.error, c.error) << c.program;
  }
}

// The fit alone: a straight line through the range gives its zero and
// slope; points outside the range do not count; fewer than five do not fit.
TEST(XfoilFit, LineThroughTheFlownRange) {
  std::vector<PolarPoint> polar;
  for (double a = -4; a <= 8; a += 0.5) polar.push_back({a, (a + 2) / 10, -0.05 - 0.001 * a});
  polar.push_back({12, 2.5, 0.3});  // stalled, out of the range
  const ViscousOutcome v = FitViscousValues(polar, 100000, 9);
  ASSERT_TRUE(v.values);
  EXPECT_NEAR(v.values->a0, -2, 1e-12);
  EXPECT_NEAR(v.values->cl_alpha, 0.1, 1e-12);
  EXPECT_EQ(v.values->points, 11);  // CL 0.2 to 0.7: α 0 to 5
  EXPECT_NEAR(v.values->cm0, -0.05 - 0.001 * 2.5, 1e-9);
  polar.resize(10);  // α -4 to 0.5: only CL 0.2 and 0.25 in the range
  EXPECT_EQ(FitViscousValues(polar, 100000, 9).error, "XFOIL konvergiert für dieses Profil bei Re 100000 nicht");
}

TEST(XfoilFit, ReadsThePolarFile) {
  const std::string polar =
      "   alpha    CL        CD       CDp       CM     Top_Xtr  Bot_Xtr\n"
      "  ------ -------- --------- --------- -------- -------- --------\n"
      "  -1.000  -0.0175   0.01468   0.00569  -0.0209   0.9925   0.1120\n"
      "   0.500   0.1915   0.01493   0.00575  -0.0433   0.9575   0.9983\n";
  const std::vector<PolarPoint> points = ReadXfoilPolar(polar);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].alpha, 0.5);
  EXPECT_EQ(points[1].cl, 0.1915);
  EXPECT_EQ(points[1].cm, -0.0433);
}

}  // namespace
}  // namespace trimmora::testing
