// The airfoil in the exported files: a NACA four-digit name built by AVL
// itself, a coordinate file beside the model as AFILE (placed beside the
// exported file), or only a comment with the name, cm0 and a0.
#include "exchange/export_airfoil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "airfoil/airfoil_reader.h"
#include "calc/sheet_names.h"
#include "tests/companion_process.h"
#include "tests/exchange/avl_reader.h"
#include "tests/exchange/export_test_model.h"

namespace {

namespace fs = std::filesystem;
using namespace trimmora;
using namespace trimmora::testing;
using exchange::ExchangeAirfoil;

std::string Airfoil(const std::string& name) { return std::string(TRIMMORA_TEST_DATA) + "/airfoils/" + name; }

TEST(ExportAirfoil, NacaFourDigitNames) {
  const struct {
    const char* name;
    std::optional<std::string> digits;
  } cases[] = {
      {"NACA 2412", "2412"},
      {"naca2412", "2412"},
      {"NACA-0012", "0012"},
      {" Naca 4415 ", "4415"},
      {"naca2412.dat", "2412"},
      {"NACA_6409.koo", "6409"},
      {"NACA 23012", {}},
      {"NACA 24", {}},
      {"naca2412x", {}},
      {"ag35.dat", {}},
      {"", {}},
      {"NACA 24a2", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(exchange::NacaDigits(c.name), c.digits) << c.name;
}

// The airfoil keyword of every wing section of an exported AVL file; they
// must all be the same.
AvlSection WingAirfoil(const std::string& avl_path) {
  const AvlFile file = ReadAvl(ReadBytes(avl_path));
  const auto& sections = file.surfaces.at(0).sections;
  for (const AvlSection& s : sections) {
    EXPECT_EQ(s.airfoil_keyword, sections.front().airfoil_keyword);
    EXPECT_EQ(s.airfoil_data, sections.front().airfoil_data);
  }
  return sections.front();
}

class AirfoilExport : public ::testing::Test {
 protected:
  // A model beside which `files` lie (each copied from the test airfoils
  // under the name given), with the airfoil name entry `name`.
  std::unique_ptr<cli::ModelRun> ModelWith(const std::string& name) {
    fs::create_directories(model_dir_);
    auto run = LoadRun(Example("thermik4.dam"));
    run->sheet.SetEntryText(Entry::AirfoilName, name);
    return run;
  }
  void Place(const std::string& source, const std::string& as) {
    fs::create_directories(model_dir_);
    fs::copy_file(Airfoil(source), model_dir_ + "/" + as);
  }
  TempDir dir_;
  const std::string model_dir_ = dir_ / "modell";
  const std::string out_dir_ = dir_ / "export";
};

TEST_F(AirfoilExport, NacaNameBecomesTheNacaKeyword) {
  Place("naca2412_selig_lf.dat", "naca2412.dat");  // the name wins over a file
  const auto run = ModelWith("naca2412.dat");
  const auto report = Export(*run, dir_ / "naca.avl", model_dir_);
  EXPECT_TRUE(report.warnings.empty());
  const AvlSection s = WingAirfoil(dir_ / "naca.avl");
  EXPECT_EQ(s.airfoil_keyword, "NACA");
  EXPECT_EQ(s.airfoil_data, "2412");
  EXPECT_EQ(ListFolder(dir_.path()), "modell naca.avl");
}

TEST_F(AirfoilExport, DatFileBesideTheModelIsCopiedBesideTheExport) {
  Place("sd7037.dat", "sd7037.dat");
  const auto run = ModelWith("sd7037.dat");
  fs::create_directories(out_dir_);
  const auto report = Export(*run, out_dir_ + "/m.avl", model_dir_);
  EXPECT_TRUE(report.warnings.empty());
  const AvlSection s = WingAirfoil(out_dir_ + "/m.avl");
  EXPECT_EQ(s.airfoil_keyword, "AFILE");
  EXPECT_EQ(s.airfoil_data, "sd7037.dat");
  EXPECT_EQ(ReadBytes(out_dir_ + "/sd7037.dat"), ReadBytes(Airfoil("sd7037.dat")));

  // Into the model's own folder: the file is already there and stays as it
  // was; a second export finds its copy unchanged.
  Export(*run, model_dir_ + "/m.avl", model_dir_);
  EXPECT_EQ(ListFolder(model_dir_), "m.avl sd7037.dat");
  EXPECT_TRUE(Export(*run, out_dir_ + "/m.avl", model_dir_).warnings.empty());
  EXPECT_EQ(ListFolder(out_dir_), "m.avl sd7037.dat");
}

TEST_F(AirfoilExport, KooFileIsWrittenInTheLayoutAvlReads) {
  Place("naca2412.koo", "profil.koo");
  const auto run = ModelWith("profil.koo");
  fs::create_directories(out_dir_);
  Export(*run, out_dir_ + "/m.avl", model_dir_);
  const AvlSection s = WingAirfoil(out_dir_ + "/m.avl");
  EXPECT_EQ(s.airfoil_keyword, "AFILE");
  EXPECT_EQ(s.airfoil_data, "profil.dat");
  // The same points, in fractions of the chord, under a name line.
  const std::string written = ReadBytes(out_dir_ + "/profil.dat");
  EXPECT_EQ(written.substr(0, written.find('\n')), "profil");
  const AirfoilContour original = ReadAirfoilContour(ReadBytes(Airfoil("naca2412.koo")), "koo");
  const AirfoilContour back = ReadAirfoilContour(written, "dat");
  ASSERT_EQ(back.X.size(), original.X.size());
  for (std::size_t k = 0; k < original.X.size(); ++k) {
    EXPECT_NEAR(back.X[k], original.X[k], 1e-4) << k;
    EXPECT_NEAR(back.Y[k], original.Y[k], 1e-4) << k;
  }
  EXPECT_LE(std::stod(written.substr(written.find('\n') + 1)), 1.01);  // fractions, not per cent
}

// AVL reads only the plain layout, and a Lednicer file without a word of
// warning as nonsense: the Lednicer twins of each Selig file go beside the
// export as their contour in the plain layout, under a name of their own, so
// that the original beside the model is never replaced; the Selig files are
// copied as they are.
TEST_F(AirfoilExport, EveryAirfoilBesideTheExportIsInThePlainLayout) {
  const struct {
    const char* file;
    const char* written_as;
  } cases[] = {
      {"naca2412_selig_lf.dat", "naca2412_selig_lf.dat"},
      {"naca2412_selig_crlf.dat", "naca2412_selig_crlf.dat"},
      {"naca2412_lednicer_lf.dat", "naca2412_lednicer_lf-avl.dat"},
      {"naca2412_lednicer_crlf.dat", "naca2412_lednicer_crlf-avl.dat"},
      {"clarky.dat", "clarky.dat"},
      {"clarky_lednicer.dat", "clarky_lednicer-avl.dat"},
  };
  fs::create_directories(out_dir_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Place(c.file, c.file);
    const auto run = ModelWith(c.file);
    EXPECT_TRUE(Export(*run, out_dir_ + "/m.avl", model_dir_).warnings.empty());
    EXPECT_EQ(WingAirfoil(out_dir_ + "/m.avl").airfoil_data, c.written_as);
    const std::string written = ReadBytes(out_dir_ + "/" + c.written_as);
    EXPECT_FALSE(IsLednicerLayout(written));
    const AirfoilContour original = ReadAirfoilContour(ReadBytes(Airfoil(c.file)), "dat");
    const AirfoilContour back = ReadAirfoilContour(written, "dat");
    ASSERT_EQ(back.X.size(), original.X.size());
    for (std::size_t k = 0; k < original.X.size(); ++k) {
      EXPECT_NEAR(back.X[k], original.X[k], 1e-4) << k;
      EXPECT_NEAR(back.Y[k], original.Y[k], 1e-4) << k;
    }
    EXPECT_EQ(ReadBytes(model_dir_ + "/" + c.file), ReadBytes(Airfoil(c.file)));  // the original as it was
  }
}

TEST_F(AirfoilExport, WithoutAFileTheNameAndCoefficientsAreACommentAndAWarning) {
  const auto run = ModelWith("ag35.dat");  // no such file anywhere
  const auto report = Export(*run, dir_ / "m.avl", model_dir_);
  // Said as well, so that the companion's standard error and the window's
  // message box tell it.
  EXPECT_EQ(report.warnings,
            std::vector<std::string>{
                "Profildatei ag35.dat liegt nicht neben dem Modell; das Profil wird ohne Wölbung exportiert."});
  const AvlFile file = ReadAvl(ReadBytes(dir_ / "m.avl"));
  for (const AvlSection& s : file.surfaces[0].sections) EXPECT_EQ(s.airfoil_keyword, "");
  int named = 0;
  for (const std::string& c : file.comments) {
    if (c.find("ag35.dat") != std::string::npos && c.find("cm0 -0.0412") != std::string::npos &&
        c.find("a0 -1.806") != std::string::npos) {
      ++named;
    }
  }
  EXPECT_EQ(named, 5);  // one per wing station
  EXPECT_EQ(ListFolder(dir_.path()), "m.avl modell");
}

TEST_F(AirfoilExport, UnusableOrConflictingFilesAreReported) {
  // A file of the name that is no airfoil: exported without camber, with a
  // warning.
  fs::create_directories(model_dir_);
  WriteBytes(model_dir_ + "/kaputt.koo", "keine Koordinaten\n");
  auto run = ModelWith("kaputt.koo");
  auto report = Export(*run, dir_ / "a.avl", model_dir_);
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_NE(report.warnings[0].find("kaputt.koo"), std::string::npos);
  EXPECT_EQ(WingAirfoil(dir_ / "a.avl").airfoil_keyword, "");

  // A different file of the same name beside the export is kept.
  Place("sd7037.dat", "sd7037.dat");
  run = ModelWith("sd7037.dat");
  fs::create_directories(out_dir_);
  WriteBytes(out_dir_ + "/sd7037.dat", "eigene Datei\n");
  report = Export(*run, out_dir_ + "/b.avl", model_dir_);
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_NE(report.warnings[0].find("sd7037.dat"), std::string::npos);
  EXPECT_EQ(ReadBytes(out_dir_ + "/sd7037.dat"), "eigene Datei\n");
  EXPECT_EQ(WingAirfoil(out_dir_ + "/b.avl").airfoil_keyword, "AFILE");
}

TEST_F(AirfoilExport, XflrFoilNames) {
  // XFLR5 names an airfoil loaded from a ".dat" file by its first line that
  // is not blank, cut at "#"; a first line of two numbers is no name.
  Place("sd7037.dat", "sd7037.dat");
  Place("naca2412.koo", "profil.koo");
  const std::string points = "1.0 0.0\n0.5 0.02\n0.0 0.0\n0.5 -0.01\n1.0 0.0\n";
  WriteBytes(model_dir_ + "/kommentar.dat", "E387 # Eppler, geglättet\n" + points);
  WriteBytes(model_dir_ + "/ohne.dat", points);
  WriteBytes(model_dir_ + "/ziffer.dat",
             "2032c Tragfl\xE4"
             "che\n" +
                 points);  // Windows-1252, as every .dat
  const struct {
    const char* entry;
    ExchangeAirfoil::Kind kind;
    const char* foil;
  } cases[] = {
      {"NACA 2412", ExchangeAirfoil::Kind::Naca, "NACA 2412"},
      {"naca0012.dat", ExchangeAirfoil::Kind::Naca, "NACA 0012"},
      {"sd7037.dat", ExchangeAirfoil::Kind::File, "SD7037-092-88"},
      {"profil.koo", ExchangeAirfoil::Kind::File, "profil"},
      {"kommentar.dat", ExchangeAirfoil::Kind::File, "E387"},
      {"ohne.dat", ExchangeAirfoil::Kind::File, "ohne"},
      {"ziffer.dat", ExchangeAirfoil::Kind::File, "2032c Tragfläche"},
      {"ag35.dat", ExchangeAirfoil::Kind::None, "ag35"},
      {"Clark Y", ExchangeAirfoil::Kind::None, "Clark Y"},
  };
  for (const auto& c : cases) {
    const exchange::ExportAirfoil found = exchange::FindExportAirfoil(c.entry, {dir_ / "leer", model_dir_});
    EXPECT_EQ(found.airfoil.kind, c.kind) << c.entry;
    EXPECT_EQ(found.airfoil.foil_name, c.foil) << c.entry;
  }
}

}  // namespace
