// The worked examples of the calculation, checked to the last printed digit:
// a change of precision or of evaluation order shows up here.
#include <gtest/gtest.h>

#include <vector>

#include "modelfile/model_file.h"
#include "tests/core/sheet_fixture.h"

namespace trimmora::testing {
namespace {

using Texts = std::vector<std::string>;

Texts Column(const MemorySheet& s, int grid, int col, int first_row, int last_row) {
  Texts out;
  for (int r = first_row; r <= last_row; ++r) out.push_back(s.Cell(grid, col, r));
  return out;
}

Texts Labels(const MemorySheet& s, std::initializer_list<int> numbers) {
  Texts out;
  for (int n : numbers) out.push_back(s.Label(n));
  return out;
}

TEST(SurfaceGeometry, WorkedExamples) {
  ModelRun rect;
  SetRectangularExample(rect.sheet);
  rect.Press();
  EXPECT_EQ(Column(rect.sheet, 3, 2, 1, 4), (Texts{" 40.00", "200.00", " 10.00", " 50.00"}));
  EXPECT_EQ(Column(rect.sheet, 3, 3, 1, 4), (Texts{"  7.20", "120.00", "  5.00", " 30.00"}));
  EXPECT_EQ(rect.sheet.Label(35), "Relative Fläche HLW = 18.0%");

  ModelRun tapered;
  SetTwoTrapezoidWing(tapered.sheet);
  SetPlanform(tapered.sheet, 2, "1", "130", {"700", "90", "25"});
  tapered.sheet.SetEditText(3, "900");
  tapered.Press();
  EXPECT_EQ(Column(tapered.sheet, 3, 2, 1, 4), (Texts{" 45.60", "192.98", " 12.63", " 63.86"}));
  EXPECT_EQ(Column(tapered.sheet, 3, 3, 1, 4), (Texts{"  7.70", "111.21", "  6.36", " 39.55"}));
  EXPECT_EQ(tapered.sheet.Label(35), "Relative Fläche HLW = 16.9%");
  EXPECT_TRUE(tapered.sheet.Messages().empty());
}

TEST(SurfaceGeometry, KinkRowsBeyondTheCountHaveNoInfluence) {
  ModelRun plain, cluttered;
  for (ModelRun* r : {&plain, &cluttered}) SetRectangularExample(r->sheet);
  SetTwoTrapezoidWing(plain.sheet);
  SetTwoTrapezoidWing(cluttered.sheet);
  for (int col = 1; col <= 3; ++col) {
    cluttered.sheet.SetInputCell(1, col, 4, "777");
    cluttered.sheet.SetInputCell(1, col, 5, "1.2.3");
  }
  plain.Press();
  cluttered.Press();
  for (int col = 2; col <= 3; ++col) {
    EXPECT_EQ(Column(plain.sheet, 3, col, 1, 4), Column(cluttered.sheet, 3, col, 1, 4));
  }
  EXPECT_EQ(Column(plain.sheet, 4, 12, 1, 3), Column(cluttered.sheet, 4, 12, 1, 3));
}

TEST(SurfaceGeometry, WideValuesAreWrittenInFull) {
  ModelRun r;
  SetPlanform(r.sheet, 1, "1", "2000", {"3000", "2000", "0"});
  r.sheet.SetEditText(2, "1");
  r.Press();
  EXPECT_EQ(r.Col(3, 2, 1), "600.00");
  EXPECT_EQ(r.Col(3, 2, 2), "2000.00");
}

struct NpCase {
  const char* lever;
  const char* schenk;
  const char* altenkirch;
  const char* russow;  // "" when not checked
};

TEST(ModelNeutralPoint, SchenkRangesAtTheirBounds) {
  const NpCase cases[] = {
      {"800", " 122.0", " 118.4", " 114.3"},
      {"220", "  57.4", "  67.5", ""},
      {"219", "  70.0", "  67.5", ""},
      {"1620", " 211.0", "", ""},
      {"1619", " 210.9", "", ""},
  };
  for (const auto& c : cases) {
    ModelRun r;
    SetRectangularExample(r.sheet, c.lever);
    r.Press();
    EXPECT_EQ(r.sheet.Label(18), c.schenk) << "lever " << c.lever;
    if (*c.altenkirch) {
      EXPECT_EQ(r.sheet.Label(19), c.altenkirch) << "lever " << c.lever;
    }
    if (*c.russow) {
      EXPECT_EQ(r.sheet.Label(20), c.russow) << "lever " << c.lever;
    }
  }
}

TEST(ModelNeutralPoint, IntermediateValuesOfTheSchenkMethod) {
  ModelRun r;
  SetRectangularExample(r.sheet);
  r.Press();
  EXPECT_FLOAT_EQ(r.state.NpDistance, 780.0f);
  EXPECT_FLOAT_EQ(r.state.SchenkLeverRatio, 0.78f);
  EXPECT_NEAR(r.state.SchenkDownwashK, 2.0464f, 1e-6);
  EXPECT_EQ(r.state.SchenkSpanFactor, 1.0f);

  ModelRun wide_tail;
  SetRectangularExample(wide_tail.sheet);
  wide_tail.sheet.SetInputCell(2, 1, 2, "2500");
  wide_tail.Press();
  EXPECT_FLOAT_EQ(wide_tail.state.SchenkSpanFactor, 2000.0f / 2500.0f);

  ModelRun r220, r219;
  SetRectangularExample(r220.sheet, "220");
  SetRectangularExample(r219.sheet, "219");
  r220.Press();
  r219.Press();
  EXPECT_NEAR(r220.state.SchenkDownwashK, 4.5f, 1e-5);
  EXPECT_FLOAT_EQ(r219.state.SchenkDownwashK, 1.65f);
}

TEST(CgTable, FullExampleLabelsTableAndHighlight) {
  ModelRun r;
  SetRectangularExample(r.sheet);
  r.Press();
  EXPECT_EQ(Labels(r.sheet, {18, 19, 20}), (Texts{" 122.0", " 118.4", " 114.3"}));
  EXPECT_EQ(Labels(r.sheet, {21, 22, 23}), (Texts{" 106.0", " 102.4", "  98.3"}));
  EXPECT_EQ(Labels(r.sheet, {32, 33, 34}), (Texts{"  90.0", "  86.4", "  82.3"}));
  EXPECT_EQ(Labels(r.sheet, {30, 31, 36}), (Texts{"Schwerpkt bei 8%", "Schwerpkt bei 16%", ""}));
  EXPECT_EQ(Column(r.sheet, 4, 1, 1, 3), (Texts{"150.00", " -1.90", "-17.83"}));
  EXPECT_EQ(Column(r.sheet, 4, 2, 1, 3), (Texts{"100.00", " -1.30", "  7.17"}));
  EXPECT_EQ(Column(r.sheet, 4, 3, 1, 3), (Texts{" 83.33", " -0.70", " 15.50"}));
  EXPECT_EQ(Column(r.sheet, 4, 4, 1, 3), (Texts{" 75.00", " -0.10", " 19.67"}));
  EXPECT_EQ(Column(r.sheet, 4, 12, 1, 3), (Texts{" 58.33", "  4.69", " 28.00"}));
  EXPECT_EQ(r.sheet.CgHighlight(), std::make_optional(std::make_pair(2, 3)));
  EXPECT_TRUE(r.sheet.Messages().empty());

  // A second run on the same inputs gives the same texts.
  MemorySheet before = r.sheet;
  r.Press();
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(Column(r.sheet, 4, c, 1, 3), Column(before, 4, c, 1, 3));
  EXPECT_EQ(Labels(r.sheet, {18, 19, 20, 21, 22, 23}), Labels(before, {18, 19, 20, 21, 22, 23}));
}

TEST(CgTable, HighlightBounds) {
  ModelRun symmetric;  // cm0 0: no column below 7 % or 17 %, so no preferred range
  SetRectangularExample(symmetric.sheet);
  symmetric.sheet.SetEditText(5, "0");
  symmetric.Press();
  EXPECT_EQ(symmetric.Col(4, 1, 1), " 50.00");
  EXPECT_EQ(symmetric.Col(4, 7, 3), " 32.17");
  EXPECT_EQ(symmetric.sheet.CgHighlight(), std::nullopt);

  ModelRun short_lever;  // every column below 7 %: column 12 alone
  SetRectangularExample(short_lever.sheet, "220");
  short_lever.Press();
  EXPECT_EQ(short_lever.sheet.CgHighlight(), std::make_optional(std::make_pair(12, 12)));

  ModelRun nose_heavy;  // none below 7 % but some below 17 %: the block starts at column 1
  SetRectangularExample(nose_heavy.sheet);
  nose_heavy.sheet.SetEditText(5, "-0.02");
  nose_heavy.Press();
  EXPECT_EQ(nose_heavy.Col(4, 1, 3), " 12.17");
  EXPECT_EQ(nose_heavy.sheet.CgHighlight(), std::make_optional(std::make_pair(1, 1)));
}

TEST(FlyingWing, LeverZeroEmptyOrNegative) {
  for (const char* lever : {"0", "", "-0", "abc", "-100"}) {
    ModelRun r;
    SetRectangularExample(r.sheet);  // fills the table first
    r.Press();
    r.sheet.SetEditText(3, lever);
    r.Press();
    EXPECT_EQ(r.sheet.Label(36), "( Nurflügel )") << lever;
    EXPECT_EQ(r.sheet.Label(18), " 50.00") << lever;
    EXPECT_EQ(Labels(r.sheet, {21, 32}), (Texts{"  42.0", "  34.0"})) << lever;
    EXPECT_EQ(Labels(r.sheet, {30, 31}), (Texts{"Schwerpkt bei 4%", "Schwerpkt bei 8%"}));
    EXPECT_EQ(Labels(r.sheet, {19, 20, 22, 23, 33, 34}), Texts(6, " ")) << lever;
    EXPECT_EQ(Column(r.sheet, 3, 3, 1, 4), Texts(4, "")) << lever;
    EXPECT_EQ(r.sheet.Label(35), "") << lever;
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(Column(r.sheet, 4, c, 1, 3), Texts(3, "")) << lever;
    EXPECT_EQ(r.sheet.CgHighlight(), std::nullopt);
    EXPECT_TRUE(r.sheet.Messages().empty()) << lever;
  }
}

TEST(FlyingWing, TailplaneIsNotReadAtLeverZeroButAtNegativeLever) {
  ModelRun zero;
  SetRectangularExample(zero.sheet, "0");
  zero.sheet.SetEditText(2, "zwei");
  zero.sheet.SetInputCell(2, 1, 2, "");
  zero.Press();
  EXPECT_TRUE(zero.sheet.Messages().empty());
  EXPECT_EQ(zero.sheet.Label(36), "( Nurflügel )");

  ModelRun negative;
  SetRectangularExample(negative.sheet, "-100");
  negative.sheet.SetEditText(2, "zwei");
  negative.Press();
  EXPECT_EQ(negative.LastMessage(), "Fehler bei den Eingabewerten!");
  EXPECT_EQ(negative.Col(3, 2, 1), " 40.00");  // wing column written before
  EXPECT_EQ(negative.sheet.Label(36), "");
}

// Each failure of the run: its message and what was written before it.
struct FailureCase {
  const char* name;
  void (*prepare)(MemorySheet&);
  const char* message;
  bool wing_written;
  bool tail_written;
  bool labels_written;
};

const FailureCase kFailures[] = {
    {"wing count empty", [](MemorySheet& s) { s.SetEditText(1, ""); }, "Anzahl der Trapeze min. 1", false, false,
     false},
    {"tail count empty on a flying wing",
     [](MemorySheet& s) {
       s.SetEditText(2, "");
       s.SetEditText(3, "0");
     },
     "Anzahl der Trapeze min. 1", false, false, false},
    {"wing count not a number", [](MemorySheet& s) { s.SetEditText(1, "eins"); }, "Fehler bei den Eingabewerten!",
     false, false, false},
    {"wing count a blank", [](MemorySheet& s) { s.SetEditText(1, " "); }, "Fehler bei den Eingabewerten!", false,
     false, false},
    {"wing count 0", [](MemorySheet& s) { s.SetEditText(1, "0"); }, "Fehler bei den Eingabewerten!", false, false,
     false},
    {"wing count 5", [](MemorySheet& s) { s.SetEditText(1, "5"); }, "Fehler bei den Eingabewerten!", false, false,
     false},
    {"wing count -1", [](MemorySheet& s) { s.SetEditText(1, "-1"); }, "Fehler bei den Eingabewerten!", false, false,
     false},
    {"first kink span 0",
     [](MemorySheet& s) {
       SetTwoTrapezoidWing(s);
       s.SetInputCell(1, 1, 3, "0");
     },
     "Fehler bei den Eingabewerten!", false, false, false},
    {"kink at the span of the tip",
     [](MemorySheet& s) {
       SetTwoTrapezoidWing(s);
       s.SetInputCell(1, 1, 3, "2400");
     },
     "Fehler bei den Eingabewerten!", false, false, false},
    {"wing without chord",
     [](MemorySheet& s) {
       s.SetInputCell(1, 2, 1, "");
       s.SetInputCell(1, 2, 2, "");
     },
     "Fehler bei den Eingabewerten!", false, false, false},
    {"tail count not a number", [](MemorySheet& s) { s.SetEditText(2, "x"); }, "Fehler bei den Eingabewerten!", true,
     false, false},
    {"tail count 3", [](MemorySheet& s) { s.SetEditText(2, "3"); }, "Fehler bei den Eingabewerten!", true, false,
     false},
    {"tail tip span 0", [](MemorySheet& s) { s.SetInputCell(2, 1, 2, "0"); }, "Fehler bei den Eingabewerten!", true,
     false, false},
    {"tail without area",
     [](MemorySheet& s) {
       s.SetInputCell(2, 2, 1, "0");
       s.SetInputCell(2, 2, 2, "0");
     },
     "Fehler bei den Eingabewerten!", true, false, false},
    {"neutral points at zero distance", [](MemorySheet& s) { s.SetEditText(3, "20"); },
     "Fehler bei den Eingabewerten!", true, true, false},
    {"cm0 too large for a float", [](MemorySheet& s) { s.SetEditText(5, "-1e37"); },
     "Fehler bei den Eingabewerten!", true, true, true},
    {"span too large for a float", [](MemorySheet& s) { s.SetInputCell(1, 1, 2, "1e39"); },
     "Fehler bei den Eingabewerten!", false, false, false},
};

TEST(CalculationRun, EachFailureKeepsWhatWasWrittenBefore) {
  for (const FailureCase& f : kFailures) {
    ModelRun r;
    SetRectangularExample(r.sheet);
    f.prepare(r.sheet);
    r.Press();
    EXPECT_EQ(r.sheet.Messages(), std::vector<std::string>{f.message}) << f.name;
    EXPECT_EQ(r.Col(3, 2, 1), f.wing_written ? " 40.00" : "") << f.name;
    EXPECT_EQ(r.Col(3, 3, 1), f.tail_written ? "  7.20" : "") << f.name;
    EXPECT_EQ(r.sheet.Label(35), f.tail_written ? "Relative Fläche HLW = 18.0%" : "") << f.name;
    EXPECT_EQ(r.sheet.Label(18), f.labels_written ? " 122.0" : "") << f.name;
    EXPECT_EQ(r.sheet.Label(30), f.labels_written ? "Schwerpkt bei 8%" : "") << f.name;
  }
}

TEST(CalculationRun, FailureLeavesThePreviousResultsInPlace) {
  ModelRun r;
  SetRectangularExample(r.sheet);
  r.Press();
  SetTwoTrapezoidWing(r.sheet);
  r.sheet.SetInputCell(1, 1, 3, "2400");  // a kink at the tip's span
  r.Press();
  EXPECT_EQ(r.LastMessage(), "Fehler bei den Eingabewerten!");
  EXPECT_EQ(r.Col(3, 2, 1), " 40.00");
  EXPECT_EQ(r.Col(4, 12, 3), " 28.00");

  // Overflow in the table: the columns before it hold new texts, the
  // highlight stays as it was.
  ModelRun big;
  SetRectangularExample(big.sheet);
  big.Press();
  big.sheet.SetEditText(5, "-3e37");
  big.Press();
  EXPECT_EQ(big.LastMessage(), "Fehler bei den Eingabewerten!");
  EXPECT_EQ(big.sheet.CgHighlight(), std::make_optional(std::make_pair(2, 3)));
}

TEST(PlanformReading, LenientCellsAndTipCopiedToSlotN) {
  ModelRun r;
  SetTwoTrapezoidWing(r.sheet);
  r.sheet.SetInputCell(1, 1, 4, "1.2.3");
  r.sheet.SetEditText(2, "1");
  CalcState& s = r.state;
  Calculation calc(s, r.sheet);
  calc.ReadWingPlanform();
  EXPECT_EQ(s.TrapezoidCount, 2);
  EXPECT_EQ(s.StationSpan[1], 1200.0f);
  EXPECT_EQ(s.StationSpan[2], 2400.0f);  // the tip, copied to slot N
  EXPECT_EQ(s.StationSpan[4], 2400.0f);
  EXPECT_EQ(s.StationSpan[3], 0.0f);
  EXPECT_EQ(s.StationChord[0], 220.0f);
  EXPECT_EQ(s.StationSweep[2], 50.0f);
  EXPECT_EQ(s.WingSpan, 2400.0f);
  EXPECT_EQ(s.SurfaceMode, 1);

  // "1.2.3" in a span cell counts as 12 mm.
  SetPlanform(r.sheet, 1, "4", "220", {"2400", "140", "50"},
              {{"1200", "200", "10"}, {"1.2.3", "180", "20"}, {"2000", "160", "40"}});
  calc.ReadWingPlanform();
  EXPECT_EQ(s.StationSpan[2], 12.0f);
}

// The stored floats of the four-trapezoid example, bit for bit. Evaluating
// the formulas in single precision, or in another order, changes several of
// them in the last bits even where the printed texts stay the same.
TEST(CalculationRun, StoredValuesOfTheFourTrapezoidExampleBitForBit) {
  MemorySheet sheet;
  LoadModelFile(sheet, std::string(TRIMMORA_EXAMPLES) + "/thermik4.dam");
  CalcState s;
  Calculation(s, sheet).Button1MouseDown();
  ASSERT_TRUE(sheet.Messages().empty());
  EXPECT_EQ(s.WingArea, 0x1.1c147ap+6f);
  EXPECT_EQ(s.WingMac, 0x1.ad2cf4p+7f);
  EXPECT_EQ(s.WingNp, 0x1.f81352p+5f);
  EXPECT_EQ(s.WingAspectRatio, 0x1.046f06p+4f);
  EXPECT_EQ(s.TailArea, 0x1.0147aep+3f);
  EXPECT_EQ(s.TailMac, 0x1.fcec0ap+6f);
  EXPECT_EQ(s.TailNp, 0x1.43d8f2p+5f);
  EXPECT_EQ(s.MacIntegral, 0x1.382caap+22f);
  EXPECT_EQ(s.NpIntegral, 0x1.8d4c56p+20f);
  EXPECT_EQ(s.SchenkDownwashK, 0x1.4031d6p+1f);
  EXPECT_EQ(s.SchenkDownwashFactor, 0x1.73d94ep-1f);
  EXPECT_EQ(s.AltenkirchTailTerm, -0x1.c89de6p+0f);
  EXPECT_EQ(s.RussowDownwashFactor, 0x1.5c7824p-1f);
  EXPECT_EQ(s.NpSchenk, 0x1.d6427p+6f);
  EXPECT_EQ(s.NpAltenkirch, 0x1.d1df9ap+6f);
  EXPECT_EQ(s.NpRussow, 0x1.c0c202p+6f);
  EXPECT_EQ(s.TableSp, 0x1.1981fep+6f);
  EXPECT_EQ(s.TableEwd, 0x1.822db4p+2f);
  EXPECT_EQ(s.TableStabi, 0x1.37c2b8p+4f);
}

}  // namespace
}  // namespace trimmora::testing
