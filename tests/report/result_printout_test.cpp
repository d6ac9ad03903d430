// The report page as data: every text at its line, x and font, for both
// variants and the states the page can be printed from.
#include "report/result_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/fixed_format.h"
#include "calc/sheet_layout.h"
#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {


constexpr ReportFont T = ReportFont::Title;
constexpr ReportFont H = ReportFont::Heading;
constexpr ReportFont B = ReportFont::Body;

struct Expected {
  int line;
  int x;
  ReportFont font;
  std::string text;
};

// The common part and the neutral point block, transcribed line by line
// from the layout of the printed page; copied texts are read from the sheet.
std::vector<Expected> CommonAndNeutralPoints(const MemorySheet& s, const std::vector<std::string>& values) {
  auto c = [&s](int grid, int col, int row) { return s.Cell(kAllGrids[grid - 1], col, row); };
  std::vector<Expected> e = {
      {0, 200, T, s.EntryText(Entry::ModelName)},
      {3, 200, H, "Flügel"},
      {4, 200, B, "Anzahl der Trapeze: " + s.EntryText(Entry::WingCount)},
      {5, 460, B, "Spannweite "},
      {5, 740, B, "Profiltiefe"},
      {5, 1040, B, "Pfeilung"},
  };
  const char* stations[] = {"Wurzel", "Endrippe", "Knick1", "Knick2", "Knick3"};
  for (int row = 1; row <= 5; ++row) {
    e.push_back({5 + row, 200, B, stations[row - 1]});
    e.push_back({5 + row, 460, B, c(1, 1, row)});
    e.push_back({5 + row, 740, B, c(1, 2, row)});
    e.push_back({5 + row, 1040, B, c(1, 3, row)});
  }
  const std::vector<Expected> wing_values = {
      {12, 200, B, "Fläche [dm²]"},
      {12, 750, B, c(3, 2, 1)},
      {12, 1040, B, "Profil"},
      {12, 1510, B, s.EntryText(Entry::AirfoilName)},
      {13, 200, B, "Mittl. Flächentiefe [mm]"},
      {13, 750, B, c(3, 2, 2)},
      {13, 1040, B, "Momentenbeiwert"},
      {13, 1510, B, s.EntryText(Entry::Cm0)},
      {14, 200, B, "Streckung []"},
      {14, 750, B, c(3, 2, 3)},
      {14, 1040, B, "Nullauftriebswinkel"},
      {14, 1510, B, s.EntryText(Entry::ZeroLiftAngle)},
      {15, 200, B, "Neutralpunkt [mm]"},
      {15, 750, B, c(3, 2, 4)},
      {15, 1040, B, "Hebelarm F-->HLW"},
      {15, 1510, B, s.EntryText(Entry::LeverArm)},
      {17, 200, H, "Höhenleitwerk"},
      {18, 200, B, "Anzahl der Trapeze: " + s.EntryText(Entry::TailCount)},
      {19, 460, B, "Spannweite "},
      {19, 740, B, "Profiltiefe"},
      {19, 1040, B, "Pfeilung"},
  };
  e.insert(e.end(), wing_values.begin(), wing_values.end());
  for (int row = 1; row <= 3; ++row) {
    e.push_back({19 + row, 200, B, stations[row - 1]});
    e.push_back({19 + row, 460, B, c(2, 1, row)});
    e.push_back({19 + row, 740, B, c(2, 2, row)});
    e.push_back({19 + row, 1040, B, c(2, 3, row)});
  }
  const std::vector<Expected> rest = {
      {24, 200, B, "Fläche [dm²]"},
      {24, 750, B, c(3, 3, 1)},
      {25, 200, B, "Mittl. Flächentiefe [mm]"},
      {25, 750, B, c(3, 3, 2)},
      {26, 200, B, "Streckung []"},
      {26, 750, B, c(3, 3, 3)},
      {27, 200, B, "Neutralpunkt [mm]"},
      {27, 750, B, c(3, 3, 4)},
      {29, 200, H, "Neutralpunkt des Modells"},
      {29, 850, H, "Vordere und hintere Schwerpunktlage"},
      {30, 200, B, "(Lage an der Wurzelrippe ab Nase gemessen)"},
      {31, 200, B, "nach Schenk"},
      {31, 600, B, values[0]},
      {31, 850, B, "Normalmodell"},
      {31, 1200, B, "Nurflügel"},
      {32, 200, B, "nach Altenkirch"},
      {32, 600, B, values[1]},
      {32, 850, B, "SP(8%)"},
      {32, 1025, B, values[3]},
      {32, 1200, B, "SP(4%)"},
      {32, 1380, B, values[5]},
      {33, 200, B, "nach Rußow"},
      {33, 600, B, values[2]},
      {33, 850, B, "SP(16%)"},
      {33, 1025, B, values[4]},
      {33, 1200, B, "SP(8%)"},
      {33, 1380, B, values[6]},
  };
  e.insert(e.end(), rest.begin(), rest.end());
  return e;
}

std::vector<Expected> NormalModelClosing(const MemorySheet& s) {
  std::vector<Expected> e = {
      {35, 200, H, "Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass"},
      {36, 200, B, "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)"},
  };
  const int xs[] = {460, 640, 815, 990, 1168, 1345};
  const char* rows[] = {"SP [mm]", "EWD [°]", "Stabi [%]"};
  const char* headings[] = {"ca            0,1     0,2     0,3     0,4     0,5     0,6",
                            "ca            0,7     0,8     0,9     1,0     1,1     1,2"};
  for (int block = 0; block < 2; ++block) {
    const int first = 38 + 5 * block;
    e.push_back({first, 200, B, headings[block]});
    for (int row = 1; row <= 3; ++row) {
      e.push_back({first + row, 200, B, rows[row - 1]});
      for (int i = 0; i < 6; ++i) e.push_back({first + row, xs[i], B, s.Cell(Grid::CgTable, 6 * block + 1 + i, row)});
    }
  }
  e.push_back({48, 200, B, "Das Modell sollte auf einen SP und die dazu gehörige EWD eingestellt"});
  e.push_back({49, 200, B, "werden, so dass das Stabilitätsmass zwischen 8% (Hangflug) und"});
  e.push_back({50, 200, B, "16% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge."});
  return e;
}

std::vector<Expected> FlyingWingClosing() {
  return {{35, 200, B, "Das Modell sollte auf einen Schwerpunkt eingestellt werden,"},
          {36, 200, B, "so dass das Stabilitätsmass zwischen 4% (Hangflug) und"},
          {37, 200, B, "8% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge."}};
}

std::vector<Expected> Concat(std::vector<Expected> a, const std::vector<Expected>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void ExpectPage(const std::vector<ReportText>& page, const std::vector<Expected>& expected) {
  ASSERT_EQ(page.size(), expected.size());
  for (std::size_t i = 0; i < page.size(); ++i) {
    SCOPED_TRACE("text " + std::to_string(i) + " \"" + expected[i].text + "\"");
    EXPECT_EQ(page[i].line, expected[i].line);
    EXPECT_EQ(page[i].y, 100 + 50 * expected[i].line);
    EXPECT_EQ(page[i].x, expected[i].x);
    EXPECT_EQ(page[i].font, expected[i].font);
    EXPECT_EQ(page[i].text, expected[i].text);
  }
}

const ReportText& At(const std::vector<ReportText>& page, int line, int x) {
  const auto it = std::find_if(page.begin(), page.end(), [&](const ReportText& t) { return t.line == line && t.x == x; });
  if (it == page.end()) throw std::runtime_error("no text at line " + std::to_string(line) + ", x " + std::to_string(x));
  return *it;
}

TEST(ResultPrintout, FontSettings) {
  EXPECT_EQ(ReportFontSettingOf(ReportFont::Title).height, 80);
  EXPECT_TRUE(ReportFontSettingOf(ReportFont::Title).bold);
  EXPECT_TRUE(ReportFontSettingOf(ReportFont::Title).underline);
  EXPECT_EQ(ReportFontSettingOf(ReportFont::Heading).height, 48);
  EXPECT_TRUE(ReportFontSettingOf(ReportFont::Heading).bold);
  EXPECT_FALSE(ReportFontSettingOf(ReportFont::Heading).underline);
  EXPECT_EQ(ReportFontSettingOf(ReportFont::Body).height, 40);
  EXPECT_FALSE(ReportFontSettingOf(ReportFont::Body).bold);
  EXPECT_FALSE(ReportFontSettingOf(ReportFont::Body).underline);
}

TEST(ResultPrintout, NormalModelPage) {
  MemorySheet s;
  CalcState state;
  EnterWorkedExample(s);
  Press(state, s);
  ASSERT_TRUE(s.Messages().empty());
  const std::vector<ReportText> page = BuildResultPrintout(s, state);
  // The model neutral points with two decimals; both CG positions come from
  // Russow's neutral point, as the window's labels show them.
  const std::vector<std::string> values = {"121.98", "118.44", "114.33", "  98.3", "  82.3", "", ""};
  ExpectPage(page, Concat(CommonAndNeutralPoints(s, values), NormalModelClosing(s)));
  EXPECT_EQ(values[3], s.Label(ResultLabel::CgFirstRussow));
  EXPECT_EQ(values[4], s.Label(ResultLabel::CgSecondRussow));
  // Copied geometry and input texts as the sheet holds them.
  EXPECT_EQ(At(page, 12, 750).text, " 40.00");
  EXPECT_EQ(At(page, 27, 750).text, " 30.00");
  EXPECT_EQ(At(page, 15, 1510).text, "800");
  EXPECT_EQ(At(page, 6, 460).text, "-----");
  // The printed numbers carry "." while the ca headings carry ",".
  EXPECT_NE(At(page, 39, 460).text.find('.'), std::string::npos);
  EXPECT_EQ(At(page, 39, 460).text.find(','), std::string::npos);
  EXPECT_EQ(At(page, 38, 200).text.size(), 57u);
}

TEST(ResultPrintout, FlyingWingPage) {
  MemorySheet s;
  CalcState state;
  EnterWorkedExample(s);
  s.SetEntryText(Entry::LeverArm, "0");
  Press(state, s);
  ASSERT_TRUE(s.Messages().empty());
  const std::vector<ReportText> page = BuildResultPrintout(s, state);
  const std::vector<std::string> values = {" 50.00", " 50.00", " 50.00", "", "", "  42.0", "  34.0"};
  ExpectPage(page, Concat(CommonAndNeutralPoints(s, values), FlyingWingClosing()));
  EXPECT_EQ(values[5], s.Label(ResultLabel::CgFirstSchenk));
  EXPECT_EQ(values[6], s.Label(ResultLabel::CgSecondSchenk));
}

TEST(ResultPrintout, SweptFlyingWingAndNegativeLeverArm) {
  MemorySheet s;
  CalcState state;
  EnterSweptFlyingWing(s);
  Press(state, s);
  ASSERT_TRUE(s.Messages().empty());
  std::vector<ReportText> page = BuildResultPrintout(s, state);
  EXPECT_FALSE(IsNormalModelReport(state));
  EXPECT_EQ(page.back().line, 37);
  EXPECT_EQ(At(page, 31, 600).text, s.Label(ResultLabel::NpSchenk));
  EXPECT_EQ(At(page, 32, 600).text, s.Label(ResultLabel::NpSchenk));
  EXPECT_EQ(At(page, 33, 600).text, s.Label(ResultLabel::NpSchenk));
  EXPECT_EQ(At(page, 8, 460).text, "500");

  // A lever distance below 0 prints the flying wing too.
  MemorySheet n;
  CalcState negative;
  EnterWorkedExample(n);
  n.SetEntryText(Entry::LeverArm, "-100");
  Press(negative, n);
  EXPECT_FALSE(IsNormalModelReport(negative));
  EXPECT_EQ(BuildResultPrintout(n, negative).back().line, 37);
}

TEST(ResultPrintout, BeforeAnyRun) {
  MemorySheet s;
  const CalcState state;
  const std::vector<ReportText> page = BuildResultPrintout(s, state);
  const std::vector<std::string> values = {"  0.00", "  0.00", "  0.00", "", "", "   0.0", "   0.0"};
  ExpectPage(page, Concat(CommonAndNeutralPoints(s, values), FlyingWingClosing()));
  // The fresh window's fixed texts of row 1 print; the empty title stays empty.
  EXPECT_EQ(At(page, 0, 200).text, "");
  EXPECT_EQ(At(page, 6, 460).text, "-----");
  EXPECT_EQ(At(page, 6, 1040).text, "0");
  EXPECT_EQ(At(page, 4, 200).text, "Anzahl der Trapeze: ");
}

TEST(ResultPrintout, AfterNeuTheCopiedTextsAreEmptyButTheNumbersStay) {
  MemorySheet s;
  CalcState state;
  EnterWorkedExample(s);
  Press(state, s);
  const std::vector<ReportText> before = BuildResultPrintout(s, state);
  EmptySheetsForNewModel(s, s);
  const std::vector<ReportText> page = BuildResultPrintout(s, state);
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
  CalcState state;
  EnterWorkedExample(s);
  Press(state, s);
  const std::vector<ReportText> before = BuildResultPrintout(s, state);
  s.SetEntryText(Entry::LeverArm, "0");
  std::vector<ReportText> page = BuildResultPrintout(s, state);
  EXPECT_EQ(At(page, 15, 1510).text, "0");
  ASSERT_EQ(page.size(), before.size());
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i].line == 15 && page[i].x == 1510) continue;
    EXPECT_EQ(page[i].text, before[i].text) << i;
  }

  MemorySheet w;
  CalcState wing;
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
  CalcState state;
  EnterWorkedExample(s);
  // Typed into rows that the count of 1 hides.
  s.SetInputCell(Grid::WingPlanform, 1, 4, "1500");
  s.SetInputCell(Grid::WingPlanform, 2, 5, "90");
  s.SetInputCell(Grid::TailPlanform, 3, 3, "15");
  s.SetRowVisible(Grid::WingPlanform, 4, false);
  s.SetRowVisible(Grid::WingPlanform, 5, false);
  s.SetRowVisible(Grid::TailPlanform, 3, false);
  Press(state, s);
  const std::vector<ReportText> page = BuildResultPrintout(s, state);
  EXPECT_EQ(At(page, 9, 200).text, "Knick2");
  EXPECT_EQ(At(page, 9, 460).text, "1500");
  EXPECT_EQ(At(page, 10, 740).text, "90");
  EXPECT_EQ(At(page, 22, 200).text, "Knick1");
  EXPECT_EQ(At(page, 22, 1040).text, "15");
}

TEST(ResultPrintout, ModelNameIsCutTo68Characters) {
  const std::string name68 =
      "Großsegler ASW 28 Maßstab 1:3,5 mit Wölbklappen, Höhenleitwerk neu ü";  // 68 characters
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
    const std::vector<ReportText> page = BuildResultPrintout(s, CalcState{});
    EXPECT_EQ(page.front().text, c.printed) << c.name;
    EXPECT_EQ(page.front().font, ReportFont::Title);
  }
}

}  // namespace
}  // namespace trimmora::testing
