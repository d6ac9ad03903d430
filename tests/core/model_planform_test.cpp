// The typed planform read from the input sheet: what it holds, and which
// entry it names when the sheet is no planform.
#include "calc/model_planform.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {

using Where = PlanformProblem::Where;

TEST(ModelPlanform, WorkedExampleAndFourTrapezoids) {
  MemorySheet sheet;
  EnterWorkedExample(sheet);
  const PlanformReading r = ReadModelPlanform(sheet);
  // The message is only evaluated when the assertion fails, that is, when there is no model and
  // `problem` should be set.
  ASSERT_TRUE(r.model) << r.problem->message;
  EXPECT_FALSE(r.problem);
  const ModelPlanform& m = *r.model;
  EXPECT_EQ(m.name, "Vollbeispiel");
  EXPECT_EQ(m.airfoil_name, "E 205");
  EXPECT_EQ(m.lever_arm, 800);
  EXPECT_DOUBLE_EQ(m.cm0, -0.05);
  EXPECT_EQ(m.zero_lift_angle, -2.5);
  // One trapezoid lies between two stations, so stations[0] is the root, stations[1] the tip, and
  // the tip's span is that of the surface.
  ASSERT_EQ(m.wing.TrapezoidCount(), 1);
  EXPECT_EQ(m.wing.stations[0].chord, 200);
  EXPECT_EQ(m.wing.Span(), 2000);
  ASSERT_TRUE(m.tailplane);
  EXPECT_EQ(m.tailplane->Span(), 600);
  EXPECT_EQ(m.tailplane->stations[1].chord, 120);

  // The kinks come between root and tip, in the order of their rows.
  SetPlanform(sheet, Grid::WingPlanform, "4", "250", {"3000", "100", "90"},
              {{"1000", "230", "10"}, {"1800", "200", "30"}, {"2500.5", "150", "60"}});
  // The tip is handed over before the kinks but has to end up last, as stations[4]. The root has a
  // chord alone; its span and sweep are read as 0.
  const PlanformReading four = ReadModelPlanform(sheet);
  ASSERT_TRUE(four.model);
  const SurfacePlanform& w = four.model->wing;
  ASSERT_EQ(w.TrapezoidCount(), 4);
  const double spans[] = {0, 1000, 1800, 2500.5, 3000};
  const double sweeps[] = {0, 10, 30, 60, 90};
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(w.stations[k].span, spans[k]) << k;
    EXPECT_EQ(w.stations[k].sweep, sweeps[k]) << k;
  }
}

TEST(ModelPlanform, FlyingWingAndKinkRowsBeyondTheCount) {
  MemorySheet sheet;
  EnterWorkedExample(sheet, "0");
  sheet.SetEntryText(Entry::TailCount, "zwei");  // not read for a flying wing
  // The wing has one trapezoid, so these rows are not in use. A negative number and a text would
  // both be refused if they were read.
  for (int col = kSpanColumn; col <= kSweepColumn; ++col) {
    sheet.SetInputCell(Grid::WingPlanform, col, kKink1Row, "-7");
    sheet.SetInputCell(Grid::WingPlanform, col, kKink3Row, "x");
  }
  const PlanformReading r = ReadModelPlanform(sheet);
  ASSERT_TRUE(r.model) << r.problem->message;
  EXPECT_TRUE(r.model->IsFlyingWing());
  EXPECT_EQ(r.model->wing.TrapezoidCount(), 1);
  EXPECT_EQ(r.model->wing.Span(), 2000);
}

// Each case makes one change to a sheet that is otherwise usable, so the problem reported must
// come from that change.
struct ProblemCase {
  const char* name;
  std::function<void(MemorySheet&)> change;
  Where where;
  bool tailplane;
  // Counted from the root outward and not by sheet row: the tip is station 1 on a surface of one
  // trapezoid and station 2 on one of two. Problems with the count itself give 0.
  int station;
  const char* message;
};

TEST(ModelPlanform, NamesTheUnusableEntry) {
  const ProblemCase cases[] = {
      {"wing count 0", [](MemorySheet& s) { s.SetEntryText(Entry::WingCount, "0"); }, Where::Count, false, 0,
       "Flügel: Die Anzahl der Trapeze muss eine ganze Zahl von 1 bis 4 sein."},
      {"wing count 5", [](MemorySheet& s) { s.SetEntryText(Entry::WingCount, "5"); }, Where::Count, false, 0,
       "Flügel: Die Anzahl der Trapeze muss eine ganze Zahl von 1 bis 4 sein."},
      {"wing count not whole", [](MemorySheet& s) { s.SetEntryText(Entry::WingCount, "1.5"); }, Where::Count, false, 0,
       "Flügel: Die Anzahl der Trapeze muss eine ganze Zahl von 1 bis 4 sein."},
      {"tail count 3", [](MemorySheet& s) { s.SetEntryText(Entry::TailCount, "3"); }, Where::Count, true, 0,
       "Höhenleitwerk: Die Anzahl der Trapeze muss eine ganze Zahl von 1 bis 2 sein."},
      {"tail count empty", [](MemorySheet& s) { s.SetEntryText(Entry::TailCount, ""); }, Where::Count, true, 0,
       "Höhenleitwerk: Die Anzahl der Trapeze muss eine ganze Zahl von 1 bis 2 sein."},
      {"empty tip span", [](MemorySheet& s) { s.SetInputCell(Grid::WingPlanform, kSpanColumn, kTipRow, ""); },
       Where::Span, false, 1, "Flügel, Endrippe: Die Spannweite fehlt."},
      {"kink at the tip's span",
       [](MemorySheet& s) {
         // Each span must exceed the one before it. The spans are 0, 2400 and 2400, so it is the
         // tip, station 2, that is named and not the kink.
         SetPlanform(s, Grid::WingPlanform, "2", "220", {"2400", "140", "50"}, {{"2400", "200", "10"}});
       },
       Where::Span, false, 2, "Flügel, Endrippe: Die Spannweite muss größer sein als bei Knick1."},
      {"first kink span 0",
       [](MemorySheet& s) {
         // The kink is compared with the root's span of 0, and the message states that number
         // instead of naming the root.
         SetPlanform(s, Grid::WingPlanform, "2", "220", {"2400", "140", "50"}, {{"0", "200", "10"}});
       },
       Where::Span, false, 1, "Flügel, Knick1: Die Spannweite muss größer als 0 sein."},
      {"root chord 0", [](MemorySheet& s) { s.SetInputCell(Grid::WingPlanform, kChordColumn, kRootRow, "0"); },
       Where::Chord, false, 0, "Flügel, Wurzel: Die Profiltiefe muss größer als 0 sein."},
      {"negative tail tip chord",
       [](MemorySheet& s) { s.SetInputCell(Grid::TailPlanform, kChordColumn, kTipRow, "-5"); }, Where::Chord, true, 1,
       "Höhenleitwerk, Endrippe: Die Profiltiefe muss größer als 0 sein."},
  };
  for (const ProblemCase& c : cases) {
    MemorySheet sheet;
    EnterWorkedExample(sheet);
    c.change(sheet);
    const PlanformReading r = ReadModelPlanform(sheet);
    // Ends the test here if no problem was found, since the checks below dereference it.
    ASSERT_TRUE(r.problem) << c.name;
    EXPECT_FALSE(r.model) << c.name;
    EXPECT_EQ(r.problem->where, c.where) << c.name;
    EXPECT_EQ(r.problem->tailplane, c.tailplane) << c.name;
    EXPECT_EQ(r.problem->station, c.station) << c.name;
    EXPECT_EQ(r.problem->message, c.message) << c.name;
  }
}

TEST(ModelPlanform, ChecksAPlanformBuiltElsewhere) {
  ModelPlanform m;
  // Values stand in the order span, chord, sweep. No sheet takes part, and a planform without name
  // or tailplane passes; an empty result means that nothing is wrong.
  m.wing.stations = {{0, 200, 0}, {2000, 200, 0}};
  EXPECT_FALSE(CheckModelPlanform(m));
  // A finite number, so a check for infinity or NaN alone would let it through; the sweep must
  // have a bound of its own.
  m.wing.stations[1].sweep = 1e300;
  ASSERT_TRUE(CheckModelPlanform(m));
  EXPECT_EQ(CheckModelPlanform(m)->where, Where::Sweep);
  // One station encloses no trapezoid, 1 - 1 = 0, which is below the least count of 1.
  m.wing.stations = {{0, 200, 0}};
  ASSERT_TRUE(CheckModelPlanform(m));
  EXPECT_EQ(CheckModelPlanform(m)->where, Where::Count);
}

}  // namespace
}  // namespace trimmora::testing
