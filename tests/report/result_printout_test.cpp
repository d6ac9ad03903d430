// The report page as data: every text at its line, x and font, for both
// variants and the states the page can be printed from.
#include "report/result_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/sheet_layout.h"
#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {

const ReportText& At(const std::vector<ReportText>& page, int line, int x) {
  const auto it =
      std::find_if(page.begin(), page.end(), [&](const ReportText& t) { return t.line == line && t.x == x; });
  if (it == page.end())
    throw std::runtime_error("no text at line " + std::to_string(line) + ", x " + std::to_string(x));
  return *it;
}

// The printable area of an ordinary printer on A4 (210 by 297 mm less 5 mm
// at each edge), in 0.1 mm.
constexpr int kPrintableWidth = 2000;
constexpr int kPrintableHeight = 2870;

// Every text stands on its report line inside the printable area, and no two
// texts share a spot of the page.
void ExpectSoundLayout(const std::vector<ReportText>& page) {
  struct Box {
    double left, top, right, bottom;
    const ReportText* text;
  };
  std::vector<Box> boxes;
  for (const ReportText& t : page) {
    EXPECT_EQ(t.y, ReportLineY(t.line)) << t.text;
    if (t.text.empty()) continue;
    const Box b{double(t.x), double(t.y), t.x + ReportTextWidth(t), double(t.y + ReportFontSettingOf(t.font).height),
                &t};
    EXPECT_TRUE(b.left >= 0 && b.right <= kPrintableWidth && b.top >= 0 && b.bottom <= kPrintableHeight)
        << "\"" << t.text << "\" outside the printable area";
    for (const Box& o : boxes) {
      const bool apart = b.right <= o.left || o.right <= b.left || b.bottom <= o.top || o.bottom <= b.top;
      EXPECT_TRUE(apart) << "\"" << t.text << "\" overlaps \"" << o.text->text << "\"";
    }
    boxes.push_back(b);
  }
}

// The geometry table's unit column stays on the window only.
bool IsPrintedCell(Grid grid, int col) { return grid != Grid::Geometry || col >= kWingColumn; }

// A sheet whose every printed entry and cell holds a text of its own.
MemorySheet MarkedSheet() {
  MemorySheet s;
  for (const Entry entry : kAllEntries) s.SetEntryText(entry, std::string("E").append(std::to_string(int(entry))));
  for (const Grid grid : kAllGrids) {
    for (int col = 1; col < SizeOf(grid).cols; ++col) {
      for (int row = 1; row < SizeOf(grid).rows; ++row) {
        if (!IsPrintedCell(grid, col)) continue;
        s.SetInputCell(
            grid, col, row,
            std::string("G").append(std::to_string(int(grid))) + "." + std::to_string(col) + "." + std::to_string(row));
      }
    }
  }
  return s;
}

int Count(const std::vector<ReportText>& page, const std::string& text) {
  return static_cast<int>(std::count_if(page.begin(), page.end(), [&](const ReportText& t) { return t.text == text; }));
}

TEST(ResultPrintout, EverySheetTextIsPrintedOnceAndNothingOverlaps) {
  const MemorySheet marked = MarkedSheet();
  for (const bool normal_model : {true, false}) {
    SCOPED_TRACE(normal_model ? "normal model" : "flying wing");
    CalcResult result;
    MemorySheet example;
    EnterWorkedExample(example, normal_model ? "800" : "0");
    Press(result, example);
    ASSERT_EQ(IsNormalModelReport(result), normal_model);
    const std::vector<ReportText> page = BuildResultPrintout(marked, result);
    ExpectSoundLayout(page);
    ExpectSoundLayout(BuildResultPrintout(example, result));
    for (const Entry entry : kAllEntries) {
      const std::string text = marked.EntryText(entry);
      const bool count = entry == Entry::WingCount || entry == Entry::TailCount;
      EXPECT_EQ(Count(page, count ? "Anzahl der Trapeze: " + text : text), 1) << text;
    }
    for (const Grid grid : kAllGrids) {
      for (int col = 1; col < SizeOf(grid).cols; ++col) {
        for (int row = 1; row < SizeOf(grid).rows; ++row) {
          if (!IsPrintedCell(grid, col)) continue;
          const std::string text = marked.Cell(grid, col, row);
          // The table over ca is printed for a model with a tailplane only.
          const int expected = grid == Grid::CgTable && !normal_model ? 0 : 1;
          EXPECT_EQ(Count(page, text), expected) << text << " table " << int(grid);
        }
      }
    }
  }
}

// The page of the worked example as lines "report line, x, font, text": the
// layout as it was checked against the printed page and the window. A change
// of the layout shows here as a difference to review.
TEST(ResultPrintout, WorkedExamplePageSnapshot) {
  MemorySheet s;
  CalcResult result;
  EnterWorkedExample(s);
  Press(result, s);
  ASSERT_TRUE(s.Messages().empty());
  std::string layout;
  for (const ReportText& t : BuildResultPrintout(s, result)) {
    char head[32];
    std::snprintf(head, sizeof head, "%2d %4d %c |", t.line, t.x, "THB"[static_cast<int>(t.font)]);
    layout += head + t.text + "|\n";
  }
  const std::string path = std::string(TRIMMORA_REPORT_DATA) + "/worked_example_page.txt";
  if (std::getenv("TRIMMORA_UPDATE_SNAPSHOT") != nullptr) std::ofstream(path, std::ios::binary) << layout;
  std::ifstream in(path, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(layout, expected);
}

TEST(ResultPrintout, NormalModelPage) {
  MemorySheet s;
  CalcResult result;
  EnterWorkedExample(s);
  Press(result, s);
  ASSERT_TRUE(s.Messages().empty());
  const std::vector<ReportText> page = BuildResultPrintout(s, result);
  // The model neutral points with two decimals; both CG positions come from
  // Russow's neutral point, as the window's labels show them.
  EXPECT_EQ(At(page, 31, 600).text, "121.98");
  EXPECT_EQ(At(page, 33, 600).text, "114.33");
  EXPECT_EQ(At(page, 32, 1025).text, s.Label(ResultLabel::CgFirstRussow));
  EXPECT_EQ(At(page, 33, 1025).text, s.Label(ResultLabel::CgSecondRussow));
  EXPECT_EQ(At(page, 32, 1380).text, "");
  // The printed numbers carry "." while the ca headings carry ",".
  EXPECT_NE(At(page, 39, 460).text.find('.'), std::string::npos);
  EXPECT_EQ(At(page, 39, 460).text.find(','), std::string::npos);
  EXPECT_EQ(At(page, 38, 200).text.size(), 57u);
}

TEST(ResultPrintout, FlyingWingPage) {
  MemorySheet s;
  CalcResult result;
  EnterWorkedExample(s, "0");
  Press(result, s);
  ASSERT_TRUE(s.Messages().empty());
  const std::vector<ReportText> page = BuildResultPrintout(s, result);
  for (int line = 31; line <= 33; ++line) EXPECT_EQ(At(page, line, 600).text, " 50.00");
  EXPECT_EQ(At(page, 32, 1380).text, s.Label(ResultLabel::CgFirstSchenk));
  EXPECT_EQ(At(page, 33, 1380).text, s.Label(ResultLabel::CgSecondSchenk));
  EXPECT_EQ(At(page, 32, 1025).text, "");
  EXPECT_EQ(At(page, 36, 200).text, "so dass das Stabilitätsmass zwischen 4% (Hangflug) und");
  EXPECT_EQ(At(page, 37, 200).text, "8% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge.");
  EXPECT_EQ(page.back().line, 37);
}

TEST(ResultPrintout, SweptFlyingWingAndNegativeLeverArm) {
  MemorySheet s;
  CalcResult result;
  EnterSweptFlyingWing(s);
  Press(result, s);
  ASSERT_TRUE(s.Messages().empty());
  std::vector<ReportText> page = BuildResultPrintout(s, result);
  EXPECT_FALSE(IsNormalModelReport(result));
  EXPECT_EQ(page.back().line, 37);
  EXPECT_EQ(At(page, 31, 600).text, s.Label(ResultLabel::NpSchenk));
  EXPECT_EQ(At(page, 32, 600).text, s.Label(ResultLabel::NpSchenk));
  EXPECT_EQ(At(page, 33, 600).text, s.Label(ResultLabel::NpSchenk));
  EXPECT_EQ(At(page, 8, 460).text, "500");

  // A lever distance below 0 prints the flying wing too.
  MemorySheet n;
  CalcResult negative;
  EnterWorkedExample(n);
  n.SetEntryText(Entry::LeverArm, "-100");
  Press(negative, n);
  EXPECT_FALSE(IsNormalModelReport(negative));
  EXPECT_EQ(BuildResultPrintout(n, negative).back().line, 37);
}

TEST(ResultPrintout, BeforeAnyRun) {
  MemorySheet s;
  const CalcResult result;
  const std::vector<ReportText> page = BuildResultPrintout(s, result);
  for (int line = 31; line <= 33; ++line) EXPECT_EQ(At(page, line, 600).text, "  0.00");
  EXPECT_EQ(At(page, 32, 1380).text, "   0.0");
  ExpectSoundLayout(page);
  // The fresh window's fixed texts of row 1 print; the empty title stays empty.
  EXPECT_EQ(At(page, 0, 200).text, "");
  EXPECT_EQ(At(page, 6, 460).text, "-----");
  EXPECT_EQ(At(page, 6, 1040).text, "0");
  EXPECT_EQ(At(page, 4, 200).text, "Anzahl der Trapeze: ");
}

TEST(ResultPrintout, AfterNeuTheCopiedTextsAreEmptyButTheNumbersStay) {
  MemorySheet s;
  CalcResult result;
  EnterWorkedExample(s);
  Press(result, s);
  const std::vector<ReportText> before = BuildResultPrintout(s, result);
  EmptySheetsForNewModel(s, s);
  const std::vector<ReportText> page = BuildResultPrintout(s, result);
  ASSERT_EQ(page.size(), before.size());
  for (int line = 6; line <= 10; ++line) {
    for (int x : {460, 740, 1040}) EXPECT_EQ(At(page, line, x).text, "") << line << " " << x;
  }
  for (int line : {12, 13, 14, 15}) {
    EXPECT_EQ(At(page, line, 750).text, "");
    EXPECT_EQ(At(page, line, 1510).text, "");
  }
  EXPECT_EQ(At(page, 0, 200).text, "");
  EXPECT_EQ(At(page, 4, 200).text, "Anzahl der Trapeze: ");
  EXPECT_EQ(At(page, 27, 750).text, "");
  EXPECT_EQ(At(page, 39, 460).text, "");
  EXPECT_EQ(At(page, 46, 1345).text, "");
  // The variant and the numbers are those of the last run.
  for (const auto& [line, x] : {std::pair{31, 600}, {32, 600}, {33, 600}, {32, 1025}, {33, 1025}}) {
    EXPECT_EQ(At(page, line, x).text, At(before, line, x).text);
    EXPECT_FALSE(At(page, line, x).text.empty());
  }
  EXPECT_EQ(At(page, 38, 200).text, "ca            0,1     0,2     0,3     0,4     0,5     0,6");
}

TEST(ResultPrintout, VariantFollowsTheLastRunNotEdit3) {
  MemorySheet s;
  CalcResult result;
  EnterWorkedExample(s);
  Press(result, s);
  const std::vector<ReportText> before = BuildResultPrintout(s, result);
  s.SetEntryText(Entry::LeverArm, "0");
  std::vector<ReportText> page = BuildResultPrintout(s, result);
  EXPECT_EQ(At(page, 15, 1510).text, "0");
  ASSERT_EQ(page.size(), before.size());
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i].line == 15 && page[i].x == 1510) continue;
    EXPECT_EQ(page[i].text, before[i].text) << i;
  }

  MemorySheet w;
  CalcResult wing;
  EnterWorkedExample(w);
  w.SetEntryText(Entry::LeverArm, "0");
  Press(wing, w);
  w.SetEntryText(Entry::LeverArm, "800");
  page = BuildResultPrintout(w, wing);
  EXPECT_EQ(At(page, 15, 1510).text, "800");
  EXPECT_EQ(page.back().line, 37);
  EXPECT_EQ(At(page, 32, 1380).text, "  42.0");
}

TEST(ResultPrintout, RowsBeyondTheCountsStillPrint) {
  MemorySheet s;
  CalcResult result;
  EnterWorkedExample(s);
  // Typed into rows that the count of 1 hides.
  s.SetInputCell(Grid::WingPlanform, 1, 4, "1500");
  s.SetInputCell(Grid::WingPlanform, 2, 5, "90");
  s.SetInputCell(Grid::TailPlanform, 3, 3, "15");
  s.SetRowVisible(Grid::WingPlanform, 4, false);
  s.SetRowVisible(Grid::WingPlanform, 5, false);
  s.SetRowVisible(Grid::TailPlanform, 3, false);
  Press(result, s);
  const std::vector<ReportText> page = BuildResultPrintout(s, result);
  EXPECT_EQ(At(page, 9, 200).text, "Knick2");
  EXPECT_EQ(At(page, 9, 460).text, "1500");
  EXPECT_EQ(At(page, 10, 740).text, "90");
  EXPECT_EQ(At(page, 22, 200).text, "Knick1");
  EXPECT_EQ(At(page, 22, 1040).text, "15");
}

TEST(ResultPrintout, ModelNameIsCutTo68Characters) {
  const std::string name68 = "Großsegler ASW 28 Maßstab 1:3,5 mit Wölbklappen, Höhenleitwerk neu ü";  // 68 characters
  struct Case {
    std::string name;
    std::string printed;
  } cases[] = {
      {"", ""},
      {"Kurz", "Kurz"},
      {name68, name68},
      {name68 + "ÄÖÜ und mehr", name68},
      {std::string(100, 'x'), std::string(68, 'x')},
  };
  for (const Case& c : cases) {
    MemorySheet s;
    s.SetEntryText(Entry::ModelName, c.name);
    const std::vector<ReportText> page = BuildResultPrintout(s, CalcResult{});
    EXPECT_EQ(page.front().text, c.printed) << c.name;
    EXPECT_EQ(page.front().font, ReportFont::Title);
  }
}

}  // namespace
}  // namespace trimmora::testing
