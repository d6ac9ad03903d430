// Hostile ".dam" files, opened and calculated as "Öffnen" and "Rechnen" do in
// a freshly started program: each gets a clear message, never a crash or a
// hang, and leaves the sheets in a state the program describes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "calc/memory_sheet.h"
#include "cli/model_run.h"
#include "common/errors.h"
#include "common/text_file.h"
#include "modelfile/model_file.h"
#include "tests/support/test_files.h"
#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {

using namespace std::string_literals;

constexpr const char* kInputError = "Fehler bei den Eingabewerten!";
constexpr const char* kCountMissing = "Anzahl der Trapeze min. 1";

// A two-trapezoid glider with a tailplane, line by line.
std::vector<std::string> GliderLines() {
  return {"Hostile", "2", "2500", "1600", "", "",    "220",        "130",     "200",   "",
          "",        "0", "40",   "8",    "", "",    "1",          "560",     "",      "130",
          "90",      "",  "0",    "25",   "", "780", "sd7037.dat", "-0.0763", "-3.012"};
}

std::string Join(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

bool ResultsEmpty(const MemorySheet& s) {
  for (const std::string& t : s.ResultTexts())
    if (!t.empty() && t != "-") return false;
  return true;
}

bool WingColumnOnly(const MemorySheet& s) {
  for (int row = 1; row <= 4; ++row) {
    if (s.Cell(Grid::Geometry, 2, row).empty() || !s.Cell(Grid::Geometry, 3, row).empty()) return false;
  }
  return true;
}

// What every run must leave, whatever the file: fixed texts untouched, one of
// the run's two messages or none, no text of a fault shown, a highlight
// inside the table.
void ExpectDescribedState(const ModelRun& run) {
  EXPECT_EQ(run.sheet.FixedTexts(), MemorySheet().FixedTexts());
  if (run.result.message) {
    EXPECT_TRUE(*run.result.message == kInputError || *run.result.message == kCountMissing) << *run.result.message;
  }
  for (const std::string& text : run.sheet.ResultTexts()) {
    EXPECT_EQ(text.find("NAN"), std::string::npos) << text;
    EXPECT_EQ(text.find("INF"), std::string::npos) << text;
  }
  if (const auto h = run.sheet.CgHighlight()) {
    EXPECT_TRUE(1 <= h->first && h->first <= h->second && h->second <= 12);
  }
  for (const Grid g : kPlanformGrids) EXPECT_TRUE(run.sheet.RowVisible(g, 0) && run.sheet.RowVisible(g, kRootRow));
  if (run.open_error) {
    EXPECT_EQ(run.open_error->back(), '.') << *run.open_error;
  }
}

class HostileModelFiles : public ::testing::Test {
 protected:
  ModelRun Open(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ / name;
    WriteBytes(path, bytes);
    return OpenPath(path);
  }
  ModelRun OpenPath(const std::string& path) {
    ModelRun run;
    cli::LoadAndRun(path, run);
    ExpectDescribedState(run);
    return run;
  }
  // The glider with line `line` (1-based) replaced.
  ModelRun OpenGliderWith(int line, const std::string& text) {
    std::vector<std::string> lines = GliderLines();
    lines.at(line - 1) = text;
    return Open("modell.dam", Join(lines));
  }

  TempDir dir_;
};

TEST_F(HostileModelFiles, TheGliderItselfCalculates) {
  const ModelRun run = Open("modell.dam", Join(GliderLines()));
  EXPECT_FALSE(run.open_error);
  EXPECT_FALSE(run.result.message);
  EXPECT_FALSE(run.sheet.Cell(Grid::CgTable, 12, 3).empty());
}

TEST_F(HostileModelFiles, FolderMissingAndUnreadableFiles) {
  std::filesystem::create_directory(dir_ / "ordner.dam");
  // A device that never ends and a FIFO that nobody writes to are no files
  // a model can be read from.
  std::filesystem::create_symlink("/dev/zero", dir_ / "null.dam");
  ASSERT_EQ(::mkfifo((dir_ / "fifo.dam").c_str(), 0600), 0);
  // A file far larger than any model is refused before it is read.
  WriteBytes(dir_ / "riesig.dam", std::string(1024 * 1024 + 1, 'x'));
  for (const std::string& path :
       {dir_ / "ordner.dam", dir_ / "null.dam", dir_ / "fifo.dam", dir_ / "fehlt.dam", dir_ / "riesig.dam"}) {
    SCOPED_TRACE(path);
    const ModelRun run = OpenPath(path);
    const std::string expected = path.ends_with("fehlt.dam")    ? "Datei nicht gefunden."
                                 : path.ends_with("riesig.dam") ? ErrorBoxText(kModelFileLimit.refusal)
                                                                : ErrorBoxText(NotAFileText(path));
    EXPECT_EQ(run.open_error, expected);
    // Nothing was loaded: the run meets the empty counts of a fresh window.
    EXPECT_EQ(run.result.message, kCountMissing);
    EXPECT_TRUE(ResultsEmpty(run.sheet));
    for (const Entry entry : kAllEntries) EXPECT_EQ(run.sheet.EntryText(entry), "");
  }

  const std::string locked = dir_ / "gesperrt.dam";
  WriteBytes(locked, Join(GliderLines()));
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
  const auto result = RunUnprivileged([&] {
    ModelRun run;
    cli::LoadAndRun(locked, run);
    return run.open_error.value_or("-") + "|" + run.result.message.value_or("-") + "|" +
           run.sheet.EntryText(Entry::ModelName);
  });
  if (!result) GTEST_SKIP() << "root could not be given up to test an unreadable file";
  EXPECT_EQ(*result, "Dateizugriff verweigert.|Anzahl der Trapeze min. 1|");
}

TEST_F(HostileModelFiles, BinaryGarbage) {
  std::mt19937 random(20261214);
  for (int round = 0; round < 20; ++round) {
    std::string bytes(1 << 16, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    const ModelRun run = Open("muell.dam", bytes);
    if (run.open_error) {
      EXPECT_TRUE(run.open_error->ends_with("' ist kein gültiger Integerwert.")) << *run.open_error;
    }
  }
  // Garbage that happens to hold no line end at all is one long model name.
  std::string one_line(1 << 16, '\0');
  for (char& b : one_line) b = static_cast<char>(0x20 + random() % 0x5F);
  const ModelRun run = Open("muell.dam", one_line);
  EXPECT_EQ(run.sheet.EntryText(Entry::ModelName), one_line);
  EXPECT_EQ(run.open_error, "'' ist kein gültiger Integerwert.");
  EXPECT_EQ(run.result.message, kCountMissing);
}

TEST_F(HostileModelFiles, LinesOfAMillionCharacters) {
  const std::string million(1000000, '7');
  {
    const ModelRun run = Open("lang.dam", million);
    EXPECT_EQ(run.sheet.EntryText(Entry::ModelName), million);
    EXPECT_EQ(run.open_error, "'' ist kein gültiger Integerwert.");
    EXPECT_EQ(run.result.message, kCountMissing);
    EXPECT_TRUE(ResultsEmpty(run.sheet));
  }
  {
    // A span of a million digits is too large for single precision.
    const ModelRun run = OpenGliderWith(3, million);
    EXPECT_FALSE(run.open_error);
    EXPECT_EQ(run.result.message, kInputError);
    EXPECT_TRUE(ResultsEmpty(run.sheet));
  }
  {
    const ModelRun run = OpenGliderWith(2, million);
    EXPECT_EQ(run.open_error, "'" + million.substr(0, 80) + "…' ist kein gültiger Integerwert.");
    EXPECT_EQ(run.result.message, kInputError);
    EXPECT_TRUE(ResultsEmpty(run.sheet));
  }
}

TEST_F(HostileModelFiles, NulBytes) {
  {
    const ModelRun run = OpenGliderWith(2, "2\0"s);
    EXPECT_EQ(run.open_error, "'2?' ist kein gültiger Integerwert.");
    EXPECT_EQ(run.result.message, kInputError);
    EXPECT_TRUE(ResultsEmpty(run.sheet));
  }
  {
    const ModelRun run = Open("nul.dam", std::string(1000, '\0'));
    EXPECT_EQ(run.sheet.EntryText(Entry::ModelName), std::string(1000, '\0'));
    EXPECT_EQ(run.open_error, "'' ist kein gültiger Integerwert.");
    EXPECT_EQ(run.result.message, kCountMissing);
  }
  {
    // A NUL after the digits of a cell ends its reading there, as any other
    // stray character does; in the name it is simply part of the name.
    std::vector<std::string> lines = GliderLines();
    lines[0] = "Hos\0tile"s;
    lines[2] = "2500\0"s;
    const ModelRun run = Open("nul.dam", Join(lines));
    const ModelRun clean = Open("sauber.dam", Join(GliderLines()));
    EXPECT_FALSE(run.open_error);
    EXPECT_FALSE(run.result.message);
    EXPECT_EQ(run.sheet.EntryText(Entry::ModelName), "Hos\0tile"s);
    EXPECT_EQ(run.sheet.ResultTexts(), clean.sheet.ResultTexts());
  }
}

TEST_F(HostileModelFiles, ExtremeNumbersInEveryField) {
  const int numeric_lines[] = {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                               16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29};
  for (const char* value : {"1e39", "1e-50", "-1e39", "3.4028236e38", "1e4933"}) {
    std::vector<std::string> lines = GliderLines();
    for (int line : numeric_lines) lines[line - 1] = value;
    const ModelRun all = Open("alle.dam", Join(lines));
    SCOPED_TRACE(value);
    EXPECT_FALSE(all.open_error);
    // Beyond single precision, or so small that every span is 0: the run
    // stops while reading or checking the wing, before anything is written.
    EXPECT_EQ(all.result.message, kInputError);
    EXPECT_TRUE(ResultsEmpty(all.sheet));

    for (int line : numeric_lines) {
      SCOPED_TRACE(line);
      const ModelRun one = OpenGliderWith(line, value);
      EXPECT_FALSE(one.open_error);
      if (!one.result.message) {
        EXPECT_FALSE(one.sheet.Cell(Grid::Geometry, 2, 1).empty());
      }
    }
  }
}

TEST_F(HostileModelFiles, CountsBeyondThirtyTwoBits) {
  for (const std::string count : {"2147483648", "$FFFFFFFF", "-2147483649", "0x100000000"}) {
    SCOPED_TRACE(count);
    {
      const ModelRun run = OpenGliderWith(2, count);
      EXPECT_EQ(run.open_error, "'" + count + "' ist kein gültiger Integerwert.");
      EXPECT_EQ(run.result.message, kInputError);
      EXPECT_TRUE(ResultsEmpty(run.sheet));
      // The step stopped at the wing count: no row of either table changed.
      for (int row = 0; row <= 5; ++row) EXPECT_TRUE(run.sheet.RowVisible(Grid::WingPlanform, row));
      for (int row = 0; row <= 3; ++row) EXPECT_TRUE(run.sheet.RowVisible(Grid::TailPlanform, row));
    }
    {
      const ModelRun run = OpenGliderWith(17, count);
      EXPECT_EQ(run.open_error, "'" + count + "' ist kein gültiger Integerwert.");
      EXPECT_EQ(run.result.message, kInputError);
      // The wing was calculated before the tailplane count failed.
      EXPECT_TRUE(WingColumnOnly(run.sheet));
      EXPECT_FALSE(run.sheet.RowVisible(Grid::WingPlanform, 4));
      EXPECT_TRUE(run.sheet.RowVisible(Grid::TailPlanform, 3));
    }
  }
  // Whole numbers that fit 32 bits but no table: the rows follow the nearest
  // count the table has, and the run refuses them before computing.
  for (const std::string count : {"$7FFFFFFF", "-2147483648", "-1", "5"}) {
    SCOPED_TRACE(count);
    const ModelRun run = OpenGliderWith(2, count);
    EXPECT_FALSE(run.open_error);
    EXPECT_EQ(run.result.message, kInputError);
    EXPECT_TRUE(ResultsEmpty(run.sheet));
    const bool negative = count[0] == '-';
    EXPECT_EQ(run.sheet.RowVisible(Grid::WingPlanform, 2), !negative);
    EXPECT_EQ(run.sheet.RowVisible(Grid::WingPlanform, 5), !negative);
  }
}

}  // namespace
}  // namespace trimmora::testing
