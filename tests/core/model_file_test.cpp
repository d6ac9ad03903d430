/*
 * Drives the text model file through a MemorySheet and real files in a temporary directory,
 * comparing raw bytes on one side and sheet entries on the other. The fixture's byte helpers go
 * round the loader, so a mistake made alike in saving and loading still shows. Loading fills the
 * sheet from blocks of 29 lines and then shows or hides planform rows by the two counts; tests
 * call both steps on their own as well. The order matters, since a count that is no number stops
 * the second step after the first has changed the sheet.
 */
#include "modelfile/model_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/memory_sheet.h"
#include "calc/sheet_layout.h"
#include "common/errors.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "tests/support/test_files.h"

namespace trimmora::testing {
namespace {

namespace fs = std::filesystem;

class ModelFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_ / name; }
  void Write(const std::string& name, const std::string& bytes) const { WriteBytes(Path(name), bytes); }
  std::string Read(const std::string& name) const { return ReadBytes(Path(name)); }
  // `count` lines "v1", "v2", ... each ended by `eol`.
  static std::string Lines(int first, int count, const std::string& eol = "\r\n") {
    std::string s;
    // Numbering starts at `first`, so Lines(30, 29) gives v30 to v58 and a second block can be
    // told from the first by its values.
    for (int i = first; i < first + count; ++i) s.append("v").append(std::to_string(i)).append(eol);
    return s;
  }
  static std::vector<std::string> Entries(const MemorySheet& sheet) { return ModelFileLines(sheet); }

  // Made anew for each test, since the framework builds one fixture object per test; no file is
  // carried over.
  TempDir dir_;
};

TEST_F(ModelFileTest, SaveWritesTheEntriesInFileOrderAndOpenRestoresThem) {
  MemorySheet sheet;
  // Each line gets its own text, index 3 giving "e4" and index 5 "e6", so two entries swapped in
  // the file would show. Index 4 stays empty to prove that an empty entry still takes up a line.
  for (int i = 0; i < kModelFileLines; ++i) {
    const ModelEntry& e = ModelFileEntry(i);
    const std::string text = i == 4 ? "" : std::string("e").append(std::to_string(i + 1));
    if (e.entry) {
      sheet.SetEntryText(*e.entry, text);
    } else {
      sheet.SetInputCell(e.grid, e.col, e.row, text);
    }
  }
  sheet.SetEntryText(Entry::ModelName, "Flügel mit ß");
  // The counts must be numbers because loading converts them; "e2" would throw. With 4 and 2 all
  // rows are in use, so the load empties no cell and the sheets can be compared whole.
  sheet.SetEntryText(Entry::WingCount, "4");
  sheet.SetEntryText(Entry::TailCount, "2");
  SaveModelFile(sheet, Path("m.dam"));

  const std::string bytes = Read("m.dam");
  // 14 + 3 + 4 bytes: ü and ß take one byte each in Windows-1252. In UTF-8 they would take two and
  // the first line would be 16 long.
  EXPECT_EQ(bytes.substr(0, 21),
            "Fl\xFCgel mit \xDF\r\n"
            "4\r\ne3\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "e29\r\n");
  EXPECT_NE(bytes.find("\r\ne4\r\n\r\ne6\r\n"), std::string::npos);  // the empty 5th line

  MemorySheet loaded;
  LoadModelFile(loaded, Path("m.dam"));
  EXPECT_EQ(Entries(loaded), Entries(sheet));
  EXPECT_EQ(loaded.Cell(Grid::WingPlanform, 1, 1), "-----");  // the root span is not stored
}

TEST_F(ModelFileTest, EmptySheetGives29EmptyLines) {
  MemorySheet sheet;
  // A new sheet holds "0" as the root sweep of both grids; without clearing them the file would
  // have 60 bytes instead of 58.
  sheet.SetInputCell(Grid::WingPlanform, 3, 1, "");
  sheet.SetInputCell(Grid::TailPlanform, 3, 1, "");
  SaveModelFile(sheet, Path("empty.dam"));
  std::string expected;
  for (int i = 0; i < 29; ++i) expected += "\r\n";
  EXPECT_EQ(Read("empty.dam"), expected);
}

// The block reading on its own (no row visibility step).
struct BlockCase {
  const char* name;
  std::string bytes;
  std::string expect_name;   // model name
  std::string expect_line2;  // wing count
  std::string expect_last;   // a0
};

TEST_F(ModelFileTest, BlockReading) {
  const std::string block = Lines(1, 29);
  // A line beyond the 29th starts another block only if it is not empty. A block that has begun
  // also blanks the entries it has no line for: after "x" the wing count is "", and ten lines
  // leave the last entry empty.
  const BlockCase cases[] = {
      {"complete", block, "v1", "v2", "v29"},
      {"second block replaces the first", block + Lines(30, 29), "v30", "v31", "v58"},
      {"trailing empty line keeps the model", block + "\r\n", "v1", "v2", "v29"},
      {"trailing line ends only", block + "\r\n\n\r\n", "v1", "v2", "v29"},
      {"last line without line end", block.substr(0, block.size() - 2), "v1", "v2", "v29"},
      {"lines ended by LF alone", Lines(1, 29, "\n"), "v1", "v2", "v29"},
      {"ten lines", Lines(1, 10), "v1", "v2", ""},
      {"0x1A ends the text", Lines(1, 3) + "\x1A" + Lines(4, 26), "v1", "v2", ""},
      {"a further non-empty line starts a new block", block + "x\r\n", "x", "", ""},
  };
  for (const BlockCase& c : cases) {
    MemorySheet sheet;
    ReadModelBlocks(sheet, c.bytes);
    EXPECT_EQ(sheet.EntryText(Entry::ModelName), c.expect_name) << c.name;
    EXPECT_EQ(sheet.EntryText(Entry::WingCount), c.expect_line2) << c.name;
    EXPECT_EQ(sheet.EntryText(Entry::ZeroLiftAngle), c.expect_last) << c.name;
  }
}

TEST_F(ModelFileTest, EmptyFileChangesNoEntryAndUsesTheCountsAlreadyThere) {
  Write("zero.dam", "");
  MemorySheet sheet;
  sheet.SetEntryText(Entry::ModelName, "alt");
  sheet.SetEntryText(Entry::WingCount, "1");
  sheet.SetEntryText(Entry::TailCount, "1");
  LoadModelFile(sheet, Path("zero.dam"));
  EXPECT_EQ(sheet.EntryText(Entry::ModelName), "alt");
  // The visibility step runs although no block was read, with the count 1 that was already in the
  // sheet.
  EXPECT_FALSE(sheet.RowVisible(Grid::WingPlanform, 3));
  EXPECT_FALSE(sheet.RowVisible(Grid::TailPlanform, 3));
}

TEST_F(ModelFileTest, MissingCountGivesTheConversionMessageAfterLoading) {
  Write("short.dam", Lines(1, 10));
  MemorySheet sheet;
  // Overwritten by the file's second line, so the message quotes 'v2' and not this 4.
  sheet.SetEntryText(Entry::WingCount, "4");
  try {
    LoadModelFile(sheet, Path("short.dam"));
    ADD_FAILURE() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_EQ(ErrorBoxText(e), "'v2' ist kein gültiger Integerwert.");
  }
  // The load is not rolled back: the block is in the sheet by the time the conversion throws.
  EXPECT_EQ(sheet.EntryText(Entry::ModelName), "v1");
  EXPECT_TRUE(sheet.RowVisible(Grid::WingPlanform, 5));  // rows unchanged when the wing count fails
}

struct RowCase {
  const char* wing;
  const char* tail;
  // A wing count n shows rows 1 to n + 1, at least row 1 and at most all five: 2 shows three rows,
  // 5 shows the same as 4.
  std::vector<bool> wing_rows;   // rows 1 to 5 shown
  std::vector<bool> wing_cells;  // rows 1 to 5 still hold their span text
  bool tail_row3;
  // Row 3 can be hidden and still hold its text: a tail count of 0 empties row 2 but not row 3, a
  // count of 1 empties row 3.
  std::vector<bool> tail_cells;  // rows 1 to 3
};

TEST_F(ModelFileTest, RowVisibilityStep) {
  // The last case has the largest 32-bit integer, once in decimal and once in "$" hexadecimal;
  // adding 1 to it would overflow.
  const RowCase cases[] = {
      {"1", "1", {1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, false, {1, 1, 0}},
      {"4", "2", {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, true, {1, 1, 1}},
      {"2", "2", {1, 1, 1, 0, 0}, {1, 1, 1, 0, 0}, true, {1, 1, 1}},
      {"0", "0", {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, false, {1, 0, 1}},
      {"5", "3", {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, true, {1, 1, 1}},
      {"-3", "-1", {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, false, {1, 0, 1}},  // negative: as 0
      {"2147483647", "$7FFFFFFF", {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, true, {1, 1, 1}},
  };
  for (const RowCase& c : cases) {
    MemorySheet sheet;
    for (const Grid grid : kPlanformGrids) {
      for (int row = kRootRow; row <= LastStationRow(grid); ++row) sheet.SetInputCell(grid, kSpanColumn, row, "s");
      // Hidden beforehand, so a count of 2 or more has to show the row again and cannot pass by
      // leaving it alone.
      sheet.SetRowVisible(grid, kKink1Row, false);
    }
    sheet.SetEntryText(Entry::WingCount, c.wing);
    sheet.SetEntryText(Entry::TailCount, c.tail);
    ApplyRowVisibility(sheet);
    for (int row = 1; row <= 5; ++row) {
      EXPECT_EQ(sheet.RowVisible(Grid::WingPlanform, row), c.wing_rows[row - 1]) << c.wing << " row " << row;
      EXPECT_EQ(sheet.Cell(Grid::WingPlanform, 1, row) == "s", c.wing_cells[row - 1]) << c.wing << " row " << row;
    }
    EXPECT_EQ(sheet.RowVisible(Grid::TailPlanform, 3), c.tail_row3) << c.tail;
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(sheet.Cell(Grid::TailPlanform, 1, row) == "s", c.tail_cells[row - 1]) << c.tail << " row " << row;
    }
    // Emptying rows must not reach the headings in row 0 or the labels in column 0.
    EXPECT_EQ(sheet.Cell(Grid::WingPlanform, 0, 0), "");
    EXPECT_EQ(sheet.Cell(Grid::WingPlanform, 1, 0), "Spannweite");
    EXPECT_EQ(sheet.Cell(Grid::WingPlanform, 0, 1), "Wurzel");
  }
}

TEST_F(ModelFileTest, FileErrorsCarryTheirGermanTexts) {
  MemorySheet sheet;
  ::mkfifo(Path("fifo").c_str(), 0600);  // would never answer
  const std::pair<std::string, std::string> cases[] = {
      {Path("fehlt.dam"), "Datei nicht gefunden."},
      {dir_.path(), ErrorBoxText(NotAFileText(dir_.path()))},
      {Path("fehlt/x.dam"), "Ungültiger Dateiname."},            // the folder is missing
      {"/dev/zero", ErrorBoxText(NotAFileText("/dev/zero"))},    // would never end
      {Path("fifo"), ErrorBoxText(NotAFileText(Path("fifo")))},  // would never answer
  };
  for (const auto& [path, text] : cases) {
    try {
      LoadModelFile(sheet, path);
      ADD_FAILURE() << path;
    } catch (const TrimmoraError& e) {
      EXPECT_EQ(ErrorBoxText(e), text) << path;
    }
  }
  // A plain file in the place of a folder gives the same text as a missing folder.
  Write("datei", "x");
  try {
    LoadModelFile(sheet, Path("datei") + "/x.dam");
    ADD_FAILURE();
  } catch (const FileError& e) {
    EXPECT_EQ(ErrorBoxText(e), "Ungültiger Dateiname.");
  }
  try {
    SaveModelFile(sheet, Path("fehlt/neu.dam"));
    ADD_FAILURE();
  } catch (const FileError& e) {
    EXPECT_EQ(ErrorBoxText(e), "Ungültiger Dateiname.");
  }
  // A name at the length limit still saves: the temporary beside it has a
  // short name of its own.
  const std::string longest(255 - 4, 'm');
  SaveModelFile(sheet, Path(longest + ".dam"));
  EXPECT_EQ(Read(longest + ".dam").size(), 60u);  // 29 line ends and the two root sweeps "0"
}

TEST_F(ModelFileTest, SaveReplacesTheFileALinkPointsAtAndKeepsItsMode) {
  Write("ziel.dam", "alt\r\n");
  ::chmod(Path("ziel.dam").c_str(), 0640);
  fs::create_symlink("ziel.dam", dir_ / "link.dam");
  MemorySheet sheet;
  sheet.SetEntryText(Entry::ModelName, "neu");
  SaveModelFile(sheet, Path("link.dam"));
  // Renaming a new file onto the link's own path would turn the link into a plain file and leave
  // its target old.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.dam"));
  EXPECT_EQ(Read("ziel.dam").substr(0, 5), "neu\r\n");
  struct stat st {};
  ::stat(Path("ziel.dam").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 2);  // no temporary left
}

}  // namespace
}  // namespace trimmora::testing
