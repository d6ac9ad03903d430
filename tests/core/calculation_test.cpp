// The worked examples of the calculation, checked to the last printed digit:
// a change of precision or of evaluation order shows up here.
#include <gtest/gtest.h>

#include <vector>

#include "calc/stability_margins.h"
#include "common/fixed_format.h"
#include "modelfile/model_file.h"
#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {

using Texts = std::vector<std::string>;

// Collects the texts from first_row to last_row, both included, so that one comparison covers a
// whole column and a failure prints all of its texts. The texts keep their leading blanks, which
// makes the padding part of what is checked.
Texts Column(const MemorySheet& s, Grid grid, int col, int first_row, int last_row) {
  Texts out;
  for (int r = first_row; r <= last_row; ++r) out.push_back(s.Cell(grid, col, r));
  return out;
}

// Takes labels listed in braces at the call and gives their texts in that order.
Texts Labels(const MemorySheet& s, std::initializer_list<ResultLabel> labels) {
  Texts out;
  for (const ResultLabel label : labels) out.push_back(s.Label(label));
  return out;
}

// The label arrays such as kNpLabels don't convert to an initializer_list, so this overload takes
// them by reference and deduces their length.
template <std::size_t N>
Texts Labels(const MemorySheet& s, const ResultLabel (&labels)[N]) {
  Texts out;
  for (const ResultLabel label : labels) out.push_back(s.Label(label));
  return out;
}

std::string Cell(const ModelRun& r, Grid grid, int col, int row) { return r.sheet.Cell(grid, col, row); }

// Geometry column 2 is the wing and column 3 the tailplane; rows 1 to 4 hold area in dm², mean
// chord, aspect ratio and neutral point. The rectangular wing gives 2000 · 200 mm² = 40 dm², 2000
// / 200 = 10 and a quarter of the chord, 50 mm. Its tailplane has 7.2 dm², and 7.2 / 40 = 18 %.
TEST(SurfaceGeometry, WorkedExamples) {
  ModelRun rect;
  EnterWorkedExample(rect.sheet);
  Press(rect);
  EXPECT_EQ(Column(rect.sheet, Grid::Geometry, 2, 1, 4), (Texts{" 40.00", "200.00", " 10.00", " 50.00"}));
  EXPECT_EQ(Column(rect.sheet, Grid::Geometry, 3, 1, 4), (Texts{"  7.20", "120.00", "  5.00", " 30.00"}));
  EXPECT_EQ(rect.sheet.Label(ResultLabel::RelativeTailArea), "Relative Fläche HLW = 18.0%");

  ModelRun tapered;
  EnterTwoTrapezoidWing(tapered.sheet);
  // Span 700 mm and chords of 130 and 90 mm give 700 · 110 mm² = 7.70 dm² and an aspect ratio of
  // 700² / 77000 = 6.36. Against the wing's 45.60 dm² that is 16.9 %.
  SetPlanform(tapered.sheet, Grid::TailPlanform, "1", "130", {"700", "90", "25"});
  tapered.sheet.SetEntryText(Entry::LeverArm, "900");
  Press(tapered);
  EXPECT_EQ(Column(tapered.sheet, Grid::Geometry, 2, 1, 4), (Texts{" 45.60", "192.98", " 12.63", " 63.86"}));
  EXPECT_EQ(Column(tapered.sheet, Grid::Geometry, 3, 1, 4), (Texts{"  7.70", "111.21", "  6.36", " 39.55"}));
  EXPECT_EQ(tapered.sheet.Label(ResultLabel::RelativeTailArea), "Relative Fläche HLW = 16.9%");
  EXPECT_TRUE(tapered.sheet.Messages().empty());
}

// Row 1 of the planform grid is the root, row 2 the tip, and the kinks start at row 3. Two
// trapezoids have one kink, so rows 4 and 5 lie beyond the count and whatever stands in them must
// not reach a result.
TEST(SurfaceGeometry, KinkRowsBeyondTheCountHaveNoInfluence) {
  ModelRun plain, cluttered;
  // The worked example supplies the tailplane, lever and cm0; the wing alone is replaced
  // afterwards.
  for (ModelRun* r : {&plain, &cluttered}) EnterWorkedExample(r->sheet);
  EnterTwoTrapezoidWing(plain.sheet);
  EnterTwoTrapezoidWing(cluttered.sheet);
  for (int col = 1; col <= 3; ++col) {
    cluttered.sheet.SetInputCell(Grid::WingPlanform, col, 4, "777");
    cluttered.sheet.SetInputCell(Grid::WingPlanform, col, 5, "1.2.3");
  }
  Press(plain);
  Press(cluttered);
  for (int col = 2; col <= 3; ++col) {
    EXPECT_EQ(Column(plain.sheet, Grid::Geometry, col, 1, 4), Column(cluttered.sheet, Grid::Geometry, col, 1, 4));
  }
  // Column 12 of the table depends on the wing's geometry, so it would show a stray kink too.
  EXPECT_EQ(Column(plain.sheet, Grid::CgTable, 12, 1, 3), Column(cluttered.sheet, Grid::CgTable, 12, 1, 3));
}

// The sheet pads these texts to six characters. 3000 · 2000 mm² = 600 dm² just fills them, and the
// mean chord 2000.00 needs seven, so the width has to act as a minimum and cut nothing off.
TEST(SurfaceGeometry, WideValuesAreWrittenInFull) {
  ModelRun r;
  SetPlanform(r.sheet, Grid::WingPlanform, "1", "2000", {"3000", "2000", "0"});
  // No lever is entered, so this is a flying wing, but the tail count must be there all the same:
  // an empty one stops the run with a message.
  r.sheet.SetEntryText(Entry::TailCount, "1");
  Press(r);
  EXPECT_EQ(Cell(r, Grid::Geometry, 2, 1), "600.00");
  EXPECT_EQ(Cell(r, Grid::Geometry, 2, 2), "2000.00");
}

// One lever arm and the texts expected for it, padded as the labels show them. An empty text skips
// the check for that estimate.
struct NpCase {
  const char* lever;
  const char* schenk;
  const char* altenkirch;
  const char* russow;  // "" when not checked
};

// The neutral points lie lever - 50 + 30 mm apart, and the method is chosen by that distance over
// the half span of 1000 mm. Levers 220 and 219 give 0.200 and 0.199, levers 1620 and 1619 give
// 1.600 and 1.599. At the lower bound Schenk jumps from 57.4 to 70.0 while Altenkirch stays at
// 67.5, so a changed comparison there shows at once.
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
    EnterWorkedExample(r.sheet, c.lever);
    Press(r);
    EXPECT_EQ(r.sheet.Label(ResultLabel::NpSchenk), c.schenk) << "lever " << c.lever;
    if (*c.altenkirch) {
      EXPECT_EQ(r.sheet.Label(ResultLabel::NpAltenkirch), c.altenkirch) << "lever " << c.lever;
    }
    if (*c.russow) {
      EXPECT_EQ(r.sheet.Label(ResultLabel::NpRussow), c.russow) << "lever " << c.lever;
    }
  }
}

// Looks into the trace, because a wrong factor could still round to the right label.
TEST(ModelNeutralPoint, IntermediateValuesOfTheSchenkMethod) {
  ModelRun r;
  CalcTrace t;
  EnterWorkedExample(r.sheet);
  Press(r, t);
  // 800 - 50 + 30 mm: from the wing's neutral point to the tailplane's, each measured from the
  // front of its own surface.
  EXPECT_FLOAT_EQ(t.np_distance, 780.0f);
  EXPECT_FLOAT_EQ(t.schenk.lever_ratio, 0.78f);
  EXPECT_NEAR(t.schenk.downwash_k, 2.0464f, 1e-6);
  EXPECT_EQ(t.schenk.span_factor, 1.0f);

  ModelRun wide_tail;
  CalcTrace wide_tail_trace;
  EnterWorkedExample(wide_tail.sheet);
  // A tailplane wider than the 2000 mm wing lowers the span factor to 2000 / 2500 = 0.8. The 600
  // mm tailplane above leaves it at 1.
  wide_tail.sheet.SetInputCell(Grid::TailPlanform, 1, 2, "2500");
  Press(wide_tail, wide_tail_trace);
  EXPECT_FLOAT_EQ(wide_tail_trace.schenk.span_factor, 2000.0f / 2500.0f);

  ModelRun r220, r219;
  CalcTrace t220, t219;
  EnterWorkedExample(r220.sheet, "220");
  EnterWorkedExample(r219.sheet, "219");
  Press(r220, t220);
  Press(r219, t219);
  // Two formulas meet at a lever ratio of 0.2 without joining: 4.5 on the bound itself, 1.65 just
  // below it. The bound belongs to the upper range.
  EXPECT_NEAR(t220.schenk.downwash_k, 4.5f, 1e-5);
  EXPECT_FLOAT_EQ(t219.schenk.downwash_k, 1.65f);
}

// In the table, row 1 is 50 + 10 / ca here, with ca = 0.1 for column 1 up to 1.2 for column 12:
// 150, 100, 83.33 and so on. Row 3 is the distance from there to Russow's 114.33 mm in percent of
// the 200 mm chord, so column 2 has (114.33 - 100) / 2 = 7.17.
TEST(CgTable, FullExampleLabelsTableAndHighlight) {
  ModelRun r;
  EnterWorkedExample(r.sheet);
  Press(r);
  EXPECT_EQ(Labels(r.sheet, kNpLabels), (Texts{" 122.0", " 118.4", " 114.3"}));
  // 8 % and 16 % of the 200 mm chord are 16 and 32 mm ahead of each neutral point: 122.0 gives
  // 106.0 and 90.0.
  EXPECT_EQ(Labels(r.sheet, kCgFirstLabels), (Texts{" 106.0", " 102.4", "  98.3"}));
  EXPECT_EQ(Labels(r.sheet, kCgSecondLabels), (Texts{"  90.0", "  86.4", "  82.3"}));
  EXPECT_EQ(Labels(r.sheet, {ResultLabel::CgFirstHeading, ResultLabel::CgSecondHeading, ResultLabel::FlyingWingFlag}),
            (Texts{"Schwerpkt bei 8%", "Schwerpkt bei 16%", ""}));
  EXPECT_EQ(Column(r.sheet, Grid::CgTable, 1, 1, 3), (Texts{"150.00", " -1.90", "-17.83"}));
  EXPECT_EQ(Column(r.sheet, Grid::CgTable, 2, 1, 3), (Texts{"100.00", " -1.30", "  7.17"}));
  EXPECT_EQ(Column(r.sheet, Grid::CgTable, 3, 1, 3), (Texts{" 83.33", " -0.70", " 15.50"}));
  EXPECT_EQ(Column(r.sheet, Grid::CgTable, 4, 1, 3), (Texts{" 75.00", " -0.10", " 19.67"}));
  EXPECT_EQ(Column(r.sheet, Grid::CgTable, 12, 1, 3), (Texts{" 58.33", "  4.69", " 28.00"}));
  // Columns 2 and 3, with 7.17 and 15.50, lie between 7 % and 17 %. Column 1 is below with -17.83
  // and column 4 above with 19.67.
  EXPECT_EQ(r.sheet.CgHighlight(), std::make_optional(std::make_pair(2, 3)));
  EXPECT_TRUE(r.sheet.Messages().empty());

  // A second run on the same inputs gives the same texts.
  MemorySheet before = r.sheet;
  // The copy taken before this run stays untouched, so any text that depended on earlier results
  // would differ from it.
  Press(r);
  for (int c = 1; c <= 12; ++c)
    EXPECT_EQ(Column(r.sheet, Grid::CgTable, c, 1, 3), Column(before, Grid::CgTable, c, 1, 3));
  EXPECT_EQ(Labels(r.sheet, kNpLabels), Labels(before, kNpLabels));
  EXPECT_EQ(Labels(r.sheet, kCgFirstLabels), Labels(before, kCgFirstLabels));
}

TEST(CgTable, HighlightBounds) {
  ModelRun symmetric;  // cm0 0: no column below 7 % or 17 %, so no preferred range
  EnterWorkedExample(symmetric.sheet);
  // Without cm0 the position no longer depends on ca: it is 50 mm in the whole table, and the
  // margin is 32.17 % throughout.
  symmetric.sheet.SetEntryText(Entry::Cm0, "0");
  Press(symmetric);
  EXPECT_EQ(Cell(symmetric, Grid::CgTable, 1, 1), " 50.00");
  EXPECT_EQ(Cell(symmetric, Grid::CgTable, 7, 3), " 32.17");
  EXPECT_EQ(symmetric.sheet.CgHighlight(), std::nullopt);

  ModelRun short_lever;  // every column below 7 %: column 12 alone
  EnterWorkedExample(short_lever.sheet, "220");
  Press(short_lever);
  EXPECT_EQ(short_lever.sheet.CgHighlight(), std::make_optional(std::make_pair(12, 12)));

  ModelRun nose_heavy;  // none below 7 % but some below 17 %: the block starts at column 1
  EnterWorkedExample(nose_heavy.sheet);
  // Here row 1 is 50 + 4 / ca. Column 1 has 90 mm and 12.17 %, column 2 already 70 mm and 22.17 %,
  // so the block ends where it starts.
  nose_heavy.sheet.SetEntryText(Entry::Cm0, "-0.02");
  Press(nose_heavy);
  EXPECT_EQ(Cell(nose_heavy, Grid::CgTable, 1, 3), " 12.17");
  EXPECT_EQ(nose_heavy.sheet.CgHighlight(), std::make_optional(std::make_pair(1, 1)));
}

// A lever that is zero, missing, unreadable or negative ends in the same flying-wing display. The
// full run before it fills the tailplane texts and the table, so the checks prove that the second
// run clears them and does not merely leave them unwritten.
TEST(FlyingWing, LeverZeroEmptyOrNegative) {
  for (const char* lever : {"0", "", "-0", "abc", "-100"}) {
    ModelRun r;
    EnterWorkedExample(r.sheet);  // fills the table first
    Press(r);
    r.sheet.SetEntryText(Entry::LeverArm, lever);
    Press(r);
    EXPECT_EQ(r.sheet.Label(ResultLabel::FlyingWingFlag), "( Nurflügel )") << lever;
    // The wing's own neutral point takes Schenk's label and is written with two decimals, where
    // the estimates have one.
    EXPECT_EQ(r.sheet.Label(ResultLabel::NpSchenk), " 50.00") << lever;
    // The margins are halved to 4 % and 8 % for a flying wing: 50 - 8 = 42 and 50 - 16 = 34 mm.
    EXPECT_EQ(Labels(r.sheet, {ResultLabel::CgFirstSchenk, ResultLabel::CgSecondSchenk}), (Texts{"  42.0", "  34.0"}))
        << lever;
    EXPECT_EQ(Labels(r.sheet, {ResultLabel::CgFirstHeading, ResultLabel::CgSecondHeading}),
              (Texts{"Schwerpkt bei 4%", "Schwerpkt bei 8%"}));
    // These six labels are set to a single blank, unlike the tailplane column and the table cells
    // below, which become empty texts.
    EXPECT_EQ(
        Labels(r.sheet, {ResultLabel::NpAltenkirch, ResultLabel::NpRussow, ResultLabel::CgFirstAltenkirch,
                         ResultLabel::CgFirstRussow, ResultLabel::CgSecondAltenkirch, ResultLabel::CgSecondRussow}),
        Texts(6, " "))
        << lever;
    EXPECT_EQ(Column(r.sheet, Grid::Geometry, 3, 1, 4), Texts(4, "")) << lever;
    EXPECT_EQ(r.sheet.Label(ResultLabel::RelativeTailArea), "") << lever;
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(Column(r.sheet, Grid::CgTable, c, 1, 3), Texts(3, "")) << lever;
    EXPECT_EQ(r.sheet.CgHighlight(), std::nullopt);
    EXPECT_TRUE(r.sheet.Messages().empty()) << lever;
  }
}

// At lever 0 even an unreadable tail count and an empty tail span pass. At a negative lever the
// tailplane is read first, so the same count stops the run before the flying-wing flag is set.
TEST(FlyingWing, TailplaneIsNotReadAtLeverZeroButAtNegativeLever) {
  ModelRun zero;
  EnterWorkedExample(zero.sheet, "0");
  zero.sheet.SetEntryText(Entry::TailCount, "zwei");
  zero.sheet.SetInputCell(Grid::TailPlanform, 1, 2, "");
  Press(zero);
  EXPECT_TRUE(zero.sheet.Messages().empty());
  EXPECT_EQ(zero.sheet.Label(ResultLabel::FlyingWingFlag), "( Nurflügel )");

  ModelRun negative;
  EnterWorkedExample(negative.sheet, "-100");
  negative.sheet.SetEntryText(Entry::TailCount, "zwei");
  Press(negative);
  EXPECT_EQ(LastMessage(negative.sheet), "Fehler bei den Eingabewerten!");
  EXPECT_EQ(Cell(negative, Grid::Geometry, 2, 1), " 40.00");  // wing column written before
  EXPECT_EQ(negative.sheet.Label(ResultLabel::FlyingWingFlag), "");
}

// Each failure of the run: its message and what was written before it.
struct FailureCase {
  const char* name;
  // Changes a sheet that already holds the worked example. A plain function pointer suffices as
  // long as the lambdas in the table capture nothing.
  void (*prepare)(MemorySheet&);
  const char* message;
  // The three flags follow the order of the run: wing column, tailplane column, labels. One can be
  // true only if those before it are, since a run stops at its first failure.
  bool wing_written;
  bool tail_written;
  bool labels_written;
};

// Ordered by how far the run gets. An empty count has a message of its own, and a blank one
// already counts as a wrong value. With lever 20 the distance 20 - 50 + 30 is 0, which fails after
// both geometry columns are written; the large cm0 fails in the table, after the labels.
const FailureCase kFailures[] = {
    {"wing count empty", [](MemorySheet& s) { s.SetEntryText(Entry::WingCount, ""); }, "Anzahl der Trapeze min. 1",
     false, false, false},
    {"tail count empty on a flying wing",
     [](MemorySheet& s) {
       // Both changes are needed to show that an empty tail count is refused before the lever is
       // looked at, and before the wing is written.
       s.SetEntryText(Entry::TailCount, "");
       s.SetEntryText(Entry::LeverArm, "0");
     },
     "Anzahl der Trapeze min. 1", false, false, false},
    {"wing count not a number", [](MemorySheet& s) { s.SetEntryText(Entry::WingCount, "eins"); },
     "Fehler bei den Eingabewerten!", false, false, false},
    {"wing count a blank", [](MemorySheet& s) { s.SetEntryText(Entry::WingCount, " "); },
     "Fehler bei den Eingabewerten!", false, false, false},
    {"wing count 0", [](MemorySheet& s) { s.SetEntryText(Entry::WingCount, "0"); }, "Fehler bei den Eingabewerten!",
     false, false, false},
    {"wing count 5", [](MemorySheet& s) { s.SetEntryText(Entry::WingCount, "5"); }, "Fehler bei den Eingabewerten!",
     false, false, false},
    {"wing count -1", [](MemorySheet& s) { s.SetEntryText(Entry::WingCount, "-1"); }, "Fehler bei den Eingabewerten!",
     false, false, false},
    {"first kink span 0",
     [](MemorySheet& s) {
       // The worked example has one trapezoid and no kink, so a second is entered first for row 3
       // to be read.
       EnterTwoTrapezoidWing(s);
       s.SetInputCell(Grid::WingPlanform, 1, 3, "0");
     },
     "Fehler bei den Eingabewerten!", false, false, false},
    {"kink at the span of the tip",
     [](MemorySheet& s) {
       EnterTwoTrapezoidWing(s);
       // The tip's span is 2400 mm as well, which leaves the outer trapezoid without any width.
       s.SetInputCell(Grid::WingPlanform, 1, 3, "2400");
     },
     "Fehler bei den Eingabewerten!", false, false, false},
    {"wing without chord",
     [](MemorySheet& s) {
       // Both chords are emptied, so the wing has no area to divide by.
       s.SetInputCell(Grid::WingPlanform, 2, 1, "");
       s.SetInputCell(Grid::WingPlanform, 2, 2, "");
     },
     "Fehler bei den Eingabewerten!", false, false, false},
    {"tail count not a number", [](MemorySheet& s) { s.SetEntryText(Entry::TailCount, "x"); },
     "Fehler bei den Eingabewerten!", true, false, false},
    {"tail count 3", [](MemorySheet& s) { s.SetEntryText(Entry::TailCount, "3"); }, "Fehler bei den Eingabewerten!",
     true, false, false},
    {"tail tip span 0", [](MemorySheet& s) { s.SetInputCell(Grid::TailPlanform, 1, 2, "0"); },
     "Fehler bei den Eingabewerten!", true, false, false},
    {"tail without area",
     [](MemorySheet& s) {
       s.SetInputCell(Grid::TailPlanform, 2, 1, "0");
       s.SetInputCell(Grid::TailPlanform, 2, 2, "0");
     },
     "Fehler bei den Eingabewerten!", true, false, false},
    {"neutral points at zero distance", [](MemorySheet& s) { s.SetEntryText(Entry::LeverArm, "20"); },
     "Fehler bei den Eingabewerten!", true, true, false},
    {"cm0 too large for a float", [](MemorySheet& s) { s.SetEntryText(Entry::Cm0, "-1e37"); },
     "Fehler bei den Eingabewerten!", true, true, true},
    {"span too large for a float", [](MemorySheet& s) { s.SetInputCell(Grid::WingPlanform, 1, 2, "1e39"); },
     "Fehler bei den Eingabewerten!", false, false, false},
};

TEST(CalculationRun, EachFailureKeepsWhatWasWrittenBefore) {
  for (const FailureCase& f : kFailures) {
    ModelRun r;
    EnterWorkedExample(r.sheet);
    f.prepare(r.sheet);
    Press(r);
    // Compares the whole list, so a second message for the same failure would also be caught.
    EXPECT_EQ(r.sheet.Messages(), std::vector<std::string>{f.message}) << f.name;
    // The sheet is new for each case, so an empty text means that the run did not get as far as
    // writing it.
    EXPECT_EQ(Cell(r, Grid::Geometry, 2, 1), f.wing_written ? " 40.00" : "") << f.name;
    EXPECT_EQ(Cell(r, Grid::Geometry, 3, 1), f.tail_written ? "  7.20" : "") << f.name;
    EXPECT_EQ(r.sheet.Label(ResultLabel::RelativeTailArea), f.tail_written ? "Relative Fläche HLW = 18.0%" : "")
        << f.name;
    EXPECT_EQ(r.sheet.Label(ResultLabel::NpSchenk), f.labels_written ? " 122.0" : "") << f.name;
    EXPECT_EQ(r.sheet.Label(ResultLabel::CgFirstHeading), f.labels_written ? "Schwerpkt bei 8%" : "") << f.name;
  }
}

// Unlike the failures above, these runs start from a sheet with results. What a stopped run does
// not reach keeps the earlier texts.
TEST(CalculationRun, FailureLeavesThePreviousResultsInPlace) {
  ModelRun r;
  EnterWorkedExample(r.sheet);
  Press(r);
  EnterTwoTrapezoidWing(r.sheet);
  r.sheet.SetInputCell(Grid::WingPlanform, 1, 3, "2400");  // a kink at the tip's span
  Press(r);
  EXPECT_EQ(LastMessage(r.sheet), "Fehler bei den Eingabewerten!");
  // Still the rectangular wing; the two-trapezoid wing would have shown 45.60 had its geometry
  // been written.
  EXPECT_EQ(Cell(r, Grid::Geometry, 2, 1), " 40.00");
  EXPECT_EQ(Cell(r, Grid::CgTable, 12, 3), " 28.00");

  // Overflow in the table: the columns before it hold new texts, the
  // highlight stays as it was.
  ModelRun big;
  EnterWorkedExample(big.sheet);
  Press(big);
  // The entry itself fits into a float, whose limit is about 3.4e38. The overflow comes from
  // calculating with it.
  big.sheet.SetEntryText(Entry::Cm0, "-3e37");
  Press(big);
  EXPECT_EQ(LastMessage(big.sheet), "Fehler bei den Eingabewerten!");
  EXPECT_EQ(big.sheet.CgHighlight(), std::make_optional(std::make_pair(2, 3)));
}

// In the arrays slot 0 is the root, slots 1 to 3 are kinks and slot 4 is the tip. With a count of
// N the tip is copied to slot N, so the trapezoids can be walked from 0 to N without a gap.
TEST(PlanformReading, LenientCellsAndTipCopiedToSlotN) {
  ModelRun r;
  CalcTrace t;
  EnterTwoTrapezoidWing(r.sheet);
  // Row 4 would fill slot 2, the very slot that the tip takes at a count of 2. The 2400 expected
  // there shows that the copy wins over this text.
  r.sheet.SetInputCell(Grid::WingPlanform, 1, 4, "1.2.3");
  r.sheet.SetEntryText(Entry::TailCount, "1");
  Press(r, t);
  const Planform& wing = t.wing.planform;
  EXPECT_EQ(wing.count, 2);
  EXPECT_EQ(wing.span[1], 1200.0f);
  EXPECT_EQ(wing.span[2], 2400.0f);  // the tip, copied to slot N
  EXPECT_EQ(wing.span[4], 2400.0f);
  EXPECT_EQ(wing.span[3], 0.0f);
  EXPECT_EQ(wing.chord[0], 220.0f);
  EXPECT_EQ(wing.sweep[2], 50.0f);
  EXPECT_EQ(wing.TipSpan(), 2400.0f);

  // "1.2.3" in a span cell counts as 12 mm.
  SetPlanform(r.sheet, Grid::WingPlanform, "4", "220", {"2400", "140", "50"},
              {{"1200", "200", "10"}, {"1.2.3", "180", "20"}, {"2000", "160", "40"}});
  Press(r, t);
  // The same text in the same cell as above, but at a count of 4 the row belongs to the wing and
  // is read as far as its second point.
  EXPECT_EQ(t.wing.planform.span[2], 12.0f);
}

// The stored floats of the four-trapezoid example, bit for bit. Evaluating
// the formulas in single precision, or in another order, changes several of
// them in the last bits even where the printed texts stay the same.
TEST(CalculationRun, StoredValuesOfTheFourTrapezoidExampleBitForBit) {
  MemorySheet sheet;
  LoadModelFile(sheet, std::string(TRIMMORA_EXAMPLES) + "/thermik4.dam");
  CalcTrace t;
  // Takes the trace by pointer, so the steps in between can be compared as well as the result.
  const CalcResult s = RunCalculation(sheet, {}, &t);
  ASSERT_TRUE(sheet.Messages().empty());
  // Hexadecimal literals name each float exactly; this one is about 71.02 dm². EXPECT_EQ is
  // needed, as EXPECT_FLOAT_EQ would let a difference in the last bits pass.
  EXPECT_EQ(s.wing.area, 0x1.1c147ap+6f);
  EXPECT_EQ(s.wing.mac, 0x1.ad2cf4p+7f);
  EXPECT_EQ(s.wing.neutral_point, 0x1.f81352p+5f);
  EXPECT_EQ(s.wing.aspect_ratio, 0x1.046f06p+4f);
  EXPECT_EQ(s.tailplane.area, 0x1.0147aep+3f);
  EXPECT_EQ(s.tailplane.mac, 0x1.fcec0ap+6f);
  EXPECT_EQ(s.tailplane.neutral_point, 0x1.43d8f2p+5f);
  // The integrals of the surface computed last, the tailplane.
  EXPECT_EQ(t.tailplane.mac_integral, 0x1.382caap+22f);
  EXPECT_EQ(t.tailplane.np_integral, 0x1.8d4c56p+20f);
  EXPECT_EQ(t.schenk.downwash_k, 0x1.4031d6p+1f);
  EXPECT_EQ(t.schenk.downwash_factor, 0x1.73d94ep-1f);
  EXPECT_EQ(t.altenkirch.tail_term, -0x1.c89de6p+0f);
  EXPECT_EQ(t.russow.downwash_factor, 0x1.5c7824p-1f);
  EXPECT_EQ(s.NeutralPoint(NpEstimate::Schenk), 0x1.d6427p+6f);
  EXPECT_EQ(s.NeutralPoint(NpEstimate::Altenkirch), 0x1.d1df9ap+6f);
  EXPECT_EQ(s.NeutralPoint(NpEstimate::Russow), 0x1.c0c202p+6f);
  // The table's values of the column computed last, ca = 1.2.
  ASSERT_TRUE(s.table.columns.back().has_value());
  // The last column may be missing, so its presence is asserted before it is read.
  EXPECT_EQ(s.table.columns.back()->sp, 0x1.1981fep+6f);
  EXPECT_EQ(s.table.columns.back()->ewd, 0x1.822db4p+2f);
  EXPECT_EQ(s.table.columns.back()->stabi, 0x1.37c2b8p+4f);
}

// What the printed page, the drawing and the companion read of a run is what
// its sheet shows: each text is the result's number as the sheet formats it,
// and each CG position lies its margin of the wing's mean chord ahead of its
// neutral point.
TEST(CalculationResult, HoldsTheNumbersTheSheetShows) {
  for (const char* name : {"rechteck.dam", "zweitrapez.dam", "thermik4.dam", "nurfluegel.dam"}) {
    SCOPED_TRACE(name);
    MemorySheet s;
    LoadModelFile(s, std::string(TRIMMORA_EXAMPLES) + "/" + name);
    const CalcResult r = RunCalculation(s);
    // An ASSERT leaves the whole test, so the example files after a failing one are not checked in
    // that run.
    ASSERT_FALSE(r.message);
    const bool flying_wing = r.IsFlyingWing();
    // The order has to match the sheet's rows from kAreaRow to kNeutralPointRow, because the two
    // lists are compared position by position.
    const auto texts = [](const SurfaceResult& x) {
      return Texts{FormatFixed(x.area, 6, 2), FormatFixed(x.mac, 6, 2), FormatFixed(x.aspect_ratio, 6, 2),
                   FormatFixed(x.neutral_point, 6, 2)};
    };
    EXPECT_EQ(Column(s, Grid::Geometry, kWingColumn, kAreaRow, kNeutralPointRow), texts(r.wing));
    if (flying_wing) {
      EXPECT_FALSE(r.relative_tail_area);
    } else {
      EXPECT_EQ(Column(s, Grid::Geometry, kTailColumn, kAreaRow, kNeutralPointRow), texts(r.tailplane));
      ASSERT_TRUE(r.relative_tail_area);
      EXPECT_EQ(s.Label(ResultLabel::RelativeTailArea),
                "Relative Fläche HLW = " + FormatFixed(*r.relative_tail_area, 4, 1) + "%");
    }

    EXPECT_EQ(r.cg.margins, CgMargins(flying_wing));
    // A flying wing has one row, for the wing itself and without an estimate. Other models have a
    // row for each of the three estimates.
    ASSERT_EQ(r.cg.rows.size(), flying_wing ? 1u : 3u);
    for (std::size_t i = 0; i < r.cg.rows.size(); ++i) {
      const CgRow& row = r.cg.rows[i];
      if (flying_wing) {
        EXPECT_EQ(row.estimate, std::nullopt);
        EXPECT_EQ(row.neutral_point, r.wing.neutral_point);
      } else {
        // The rows, kNpEstimates and the three label arrays share the index i, so all of them must
        // stay in the same order.
        EXPECT_EQ(row.estimate, kNpEstimates[i]);
        EXPECT_EQ(row.neutral_point, r.NeutralPoint(kNpEstimates[i]));
      }
      EXPECT_EQ(s.Label(kNpLabels[i]), FormatFixed(row.neutral_point, 6, flying_wing ? 2 : 1));
      EXPECT_EQ(s.Label(kCgFirstLabels[i]), CgPositionText(row.position[0]));
      EXPECT_EQ(s.Label(kCgSecondLabels[i]), CgPositionText(row.position[1]));
      for (int k = 0; k < 2; ++k) {
        // For Schenk in the worked example (122.0 - 106.0) / 200 · 100 = 8. A position rounded to
        // float would usually miss the tolerance, as floats near 100 lie about 8e-6 apart.
        EXPECT_NEAR(static_cast<double>((row.neutral_point - row.position[k]) / r.wing.mac * 100), r.cg.margins[k],
                    1e-9);
      }
    }

    for (int c = 1; c <= kCaColumns; ++c) {
      // Columns count from 1 on the sheet, where row 0 holds the ca heading, and from 0 in the
      // result.
      const std::optional<CaColumn>& col = r.table.columns[c - 1];
      if (flying_wing) {
        EXPECT_FALSE(col) << c;
        continue;
      }
      ASSERT_TRUE(col) << c;
      EXPECT_EQ(s.Cell(Grid::CgTable, c, 0), FormatFixed(col->ca, 0, 1));
      EXPECT_EQ(Column(s, Grid::CgTable, c, kSpRow, kStabiRow),
                (Texts{FormatFixed(col->sp, 6, 2), FormatFixed(col->ewd, 6, 2), FormatFixed(col->stabi, 6, 2)}));
    }
    EXPECT_EQ(r.table.highlight, s.CgHighlight());
  }
}

// A run that stops keeps, as the sheet keeps their texts, what it did not
// reach from the run before; the message says that it stopped.
TEST(CalculationResult, StoppedRunKeepsWhatItDidNotReach) {
  ModelRun r;
  EnterWorkedExample(r.sheet);
  Press(r);
  // A copy, since the runs below overwrite r.result; it is the yardstick up to the end of the
  // test.
  const CalcResult first = r.result;
  ASSERT_FALSE(first.message);

  // Neutral points at zero distance: Schenk and Altenkirch are computed,
  // Russow faults; the block beside them and the table stay.
  r.sheet.SetEntryText(Entry::LeverArm, "20");
  Press(r);
  EXPECT_EQ(r.result.message, "Fehler bei den Eingabewerten!");
  EXPECT_EQ(r.result.lever_arm, 20.0f);
  // At distance 0 both estimates fall onto the wing's own neutral point, 50 mm. They are new
  // values, while Russow below still has the one from the first run.
  EXPECT_EQ(r.result.NeutralPoint(NpEstimate::Schenk), 50.0f);
  EXPECT_EQ(r.result.NeutralPoint(NpEstimate::Altenkirch), 50.0f);
  EXPECT_EQ(r.result.NeutralPoint(NpEstimate::Russow), first.NeutralPoint(NpEstimate::Russow));
  EXPECT_EQ(r.result.cg, first.cg);
  EXPECT_EQ(r.result.table, first.table);
  const CalcResult stopped = r.result;

  // A missing count stops the run before anything: only the message is new.
  r.sheet.SetEntryText(Entry::WingCount, "");
  Press(r);
  // The comparison covers the whole result, so the lever of 20 and the two neutral points of 50
  // must also survive a run that reads nothing further.
  CalcResult expected = stopped;
  expected.message = "Anzahl der Trapeze min. 1";
  EXPECT_TRUE(r.result == expected);

  // The next run that goes through has no message.
  EnterWorkedExample(r.sheet);
  Press(r);
  EXPECT_TRUE(r.result == first);
}

}  // namespace
}  // namespace trimmora::testing
