// The trim from the entries and the model's values beyond the sheet: the
// stations in use take their values by row, the tail height and the target
// ca come from the setup, and the sheet's table stands beside the lattice's.
#include "trim/trim_evaluation.h"

#include <gtest/gtest.h>

#include "calc/memory_sheet.h"
#include "tests/support/worked_example.h"
#include "trim/trim_tables.h"

namespace {

using namespace trimmora;
using namespace trimmora::testing;

TEST(TrimEvaluation, StationsTakeTheirValuesByRow) {
  MemorySheet sheet;
  EnterWorkedExample(sheet);
  EnterTwoTrapezoidWing(sheet);
  ModelSetup setup;
  setup.wing_stations[kTipRow] = {-2.0, -0.02, std::nullopt};
  setup.wing_stations[kKink1Row] = {-1.0, std::nullopt, -1.5};
  setup.wing_stations[kKink3Row] = {-9.0, 0.3, 9.0};  // not in use: ignored
  setup.tail_height = 45;
  const trim::TrimEvaluation e = trim::EvaluateTrim(sheet, setup);
  ASSERT_TRUE(e.trim) << e.problem << e.trim_error;
  ASSERT_EQ(e.stations.size(), 3u);
  EXPECT_EQ(e.stations[0].name, "Wurzel");
  EXPECT_EQ(e.stations[1].name, "Knick1");
  EXPECT_EQ(e.stations[2].name, "Endrippe");
  EXPECT_EQ(e.stations[1].values.twist, -1.0);
  EXPECT_EQ(e.stations[1].values.cm0, -0.05);  // the sheet's
  EXPECT_EQ(e.stations[1].values.a0, -1.5);
  EXPECT_EQ(e.stations[2].values.twist, -2.0);
  EXPECT_EQ(e.stations[2].values.cm0, -0.02);
  EXPECT_EQ(e.trim->tail_height, 45);
  // Washout raises the wing's zero-lift angle above the root's a0.
  EXPECT_GT(e.trim->wing_zero_lift_angle, -2.5);
  ASSERT_TRUE(e.sheet);
  EXPECT_FALSE(e.trim->flying_wing);
  // The caller's sheet is only read.
  EXPECT_TRUE(sheet.Messages().empty());
  EXPECT_EQ(sheet.Cell(Grid::CgTable, 1, kSpRow), "");

  const trim::TrimTables tables = trim::TrimTablesOf(e);
  ASSERT_TRUE(tables.stations && tables.lattice && tables.sheet);
  EXPECT_FALSE(tables.flying_wing);
  EXPECT_EQ(tables.stations->rows[2], (std::vector<std::string>{"Endrippe", "-2.00", "-0.0200", "-2.500"}));
  EXPECT_EQ(tables.lattice->rows.size(), 4u);
  EXPECT_EQ(tables.lattice->header[1], "0.1");
  EXPECT_EQ(tables.sheet->rows[0][0], "SP [mm]");
}

TEST(TrimEvaluation, WorkedExampleBesideTheSheet) {
  MemorySheet sheet;
  EnterWorkedExample(sheet);
  const trim::TrimEvaluation e = trim::EvaluateTrim(sheet, ModelSetup{});
  ASSERT_TRUE(e.trim && e.sheet);
  // The sheet's own texts and highlight (columns 2 and 3).
  EXPECT_EQ(e.sheet->sp[0], "150.00");
  EXPECT_EQ(e.sheet->ewd[11], "  4.69");
  EXPECT_EQ(e.sheet->highlight, (std::pair{2, 3}));
  const trim::TrimTables tables = trim::TrimTablesOf(e);
  EXPECT_EQ(tables.sheet->rows[0][1], "150.00");
  EXPECT_EQ(tables.sheet->highlighted,
            (std::vector<bool>{false, true, true, false, false, false, false, false, false, false, false, false}));
}

TEST(TrimEvaluation, FlyingWingAndUnusableEntries) {
  MemorySheet sheet;
  EnterSweptFlyingWing(sheet);
  ModelSetup setup;
  setup.target_ca = 0.5;
  trim::TrimEvaluation e = trim::EvaluateTrim(sheet, setup);
  ASSERT_TRUE(e.trim) << e.problem << e.trim_error;
  EXPECT_EQ(e.trim->target_ca, 0.5);
  EXPECT_FALSE(e.sheet);
  const trim::TrimTables tables = trim::TrimTablesOf(e);
  ASSERT_TRUE(tables.flying_wing);
  EXPECT_FALSE(tables.sheet);
  EXPECT_EQ(tables.lattice->rows.size(), 3u);  // no EWD
  EXPECT_EQ(tables.flying_wing->rows[1][0], "Schränkung Endrippe für ca 0.50 (Wirbelgitter) [°]");

  sheet.SetInputCell(Grid::WingPlanform, kChordColumn, kTipRow, "");
  e = trim::EvaluateTrim(sheet, setup);
  EXPECT_FALSE(e.model);
  EXPECT_FALSE(e.problem.empty());
  EXPECT_EQ(trim::TrimTablesOf(e).problem, e.problem);
  EXPECT_TRUE(trim::TrimTablesOf(e).All().empty());
}

// A value no airfoil has (the sheet's, which every station takes by
// default, or a station's own) is named, and no figure is made from it.
TEST(TrimEvaluation, ValuesNoAirfoilHasAreNamedNotFigured) {
  const struct {
    Entry entry;
    const char* text;
    std::optional<double> tip_cm0;
    std::string error;
  } cases[] = {
      {Entry::Cm0, "1e30", std::nullopt,
       "Momentenbeiwert cm0 1e+30 liegt nicht zwischen -0.5 und 0.5 (Station Wurzel, der Wert des Eingabeblatts)"},
      {Entry::ZeroLiftAngle, "-20", std::nullopt,
       "Nullauftriebswinkel a0 -20 liegt nicht zwischen -15 und 15 Grad (Station Wurzel, der Wert des "
       "Eingabeblatts)"},
      {Entry::Cm0, "-0.05", 0.9, "Momentenbeiwert cm0 0.9 liegt nicht zwischen -0.5 und 0.5 (Station Endrippe)"},
  };
  for (const auto& c : cases) {
    MemorySheet sheet;
    EnterWorkedExample(sheet);
    sheet.SetEntryText(c.entry, c.text);
    ModelSetup setup;
    if (c.tip_cm0) setup.wing_stations[kTipRow].cm0 = c.tip_cm0;
    const trim::TrimEvaluation e = trim::EvaluateTrim(sheet, setup);
    EXPECT_FALSE(e.trim) << c.text;
    EXPECT_EQ(e.trim_error, c.error);
    EXPECT_EQ(trim::TrimTablesOf(e).problem, "Wirbelgitter: " + c.error);
  }
}

// A flying wing whose airfoils trim it only far above any ca a model flies
// at gets no trim ca, and Panknin's estimate beyond ±15° is none: each with
// words, and no note beside a figure it contradicts.
TEST(TrimEvaluation, AFlyingWingTrimmedOutOfReach) {
  MemorySheet sheet;
  EnterSweptFlyingWing(sheet);
  ModelSetup setup;
  for (const int row : {kRootRow, kTipRow}) setup.wing_stations[row].cm0 = 0.4;
  const trim::TrimEvaluation e = trim::EvaluateTrim(sheet, setup);
  ASSERT_TRUE(e.trim && e.trim->flying_wing) << e.trim_error;
  const aero::FlyingWingTrim& f = *e.trim->flying_wing;
  for (const aero::MarginTrim& m : f.margins) {
    EXPECT_FALSE(m.ca) << m.margin;
    EXPECT_FALSE(m.panknin) << m.margin;
  }
  EXPECT_EQ(f.ca_note,
            "trimmt erst über ca 1.5, wo kein Modell fliegt: weniger Schränkung oder ein Profil mit "
            "weniger S-Schlag");
  EXPECT_EQ(f.panknin_note, "Panknin: mehr als ±15° Schränkung nötig");
  const trim::TrimTables tables = trim::TrimTablesOf(e);
  ASSERT_TRUE(tables.flying_wing);
  EXPECT_EQ(tables.flying_wing->rows[0], (std::vector<std::string>{"trimmt bei ca", "–", "–"}));
}

}  // namespace
