// The trim from the entries and the model's values beyond the sheet: the
// stations in use take their values by row, the tail height and the target
// ca come from the setup, and the sheet's table stands beside the lattice's.
#include <gtest/gtest.h>

#include "calc/memory_sheet.h"
#include "calc/result_sheet.h"
#include "evaluation/model_evaluation.h"
#include "tests/support/worked_example.h"
#include "trim/trim_tables.h"

namespace {

using namespace trimmora;
using namespace trimmora::testing;

TEST(ModelEvaluationTrim, StationsTakeTheirValuesByRow) {
  MemorySheet sheet;
  EnterWorkedExample(sheet);
  EnterTwoTrapezoidWing(sheet);
  ModelSetup setup;
  setup.wing_stations[kTipRow] = {.twist = -2.0, .cm0 = -0.02};
  setup.wing_stations[kKink1Row] = {.twist = -1.0, .a0 = -1.5};
  setup.wing_stations[kKink3Row] = {.twist = -9.0, .cm0 = 0.3, .a0 = 9.0};  // not in use: ignored
  setup.tail_height = 45;
  ModelEvaluation e(sheet, setup);
  ASSERT_TRUE(e.Trim()) << e.ProblemText() << e.TrimError();
  ASSERT_EQ(e.Stations().size(), 3u);
  // V·c/ν at 10 m/s, rounded to a thousand: chords 220, 200 and 140 mm.
  EXPECT_EQ(e.Stations()[0].reynolds, 147000);
  EXPECT_EQ(e.Stations()[1].reynolds, 133000);
  EXPECT_EQ(e.Stations()[2].reynolds, 93000);
  EXPECT_EQ(e.Stations()[0].name, "Wurzel");
  EXPECT_EQ(e.Stations()[1].name, "Knick1");
  EXPECT_EQ(e.Stations()[2].name, "Endrippe");
  EXPECT_EQ(e.Stations()[1].values.twist, -1.0);
  EXPECT_EQ(e.Stations()[1].values.cm0, -0.05);  // the sheet's
  EXPECT_EQ(e.Stations()[1].values.a0, -1.5);
  EXPECT_EQ(e.Stations()[2].values.twist, -2.0);
  EXPECT_EQ(e.Stations()[2].values.cm0, -0.02);
  EXPECT_EQ(e.Trim()->tail_height, 45);
  // Washout raises the wing's zero-lift angle above the root's a0.
  EXPECT_GT(e.Trim()->wing_zero_lift_angle, -2.5);
  ASSERT_TRUE(e.RunWentThrough());
  EXPECT_FALSE(e.Trim()->flying_wing);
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

  // Another flight speed: other Reynolds numbers, the lattice as it was.
  setup.flight_speed = 12;
  EXPECT_EQ(e.SetSetup(setup), ModelEvaluation::Change::Trim);
  EXPECT_EQ(e.Stations()[0].reynolds, 176000);
  setup.ncrit = 5;  // for XFOIL only
  EXPECT_EQ(e.SetSetup(setup), ModelEvaluation::Change::Nothing);
}

TEST(ModelEvaluationTrim, WorkedExampleBesideTheSheet) {
  MemorySheet sheet;
  EnterWorkedExample(sheet);
  const ModelEvaluation e(sheet, ModelSetup{});
  ASSERT_TRUE(e.Trim() && e.RunWentThrough());
  // The sheet's own texts and highlight (columns 2 and 3).
  EXPECT_EQ(ResultCellText(e.Result().table.columns[0]->sp), "150.00");
  EXPECT_EQ(ResultCellText(e.Result().table.columns[11]->ewd), "  4.69");
  EXPECT_EQ(e.Result().table.highlight, (std::pair{2, 3}));
  const trim::TrimTables tables = trim::TrimTablesOf(e);
  EXPECT_EQ(tables.sheet->rows[0][1], "150.00");
  EXPECT_EQ(tables.sheet->highlighted,
            (std::vector<bool>{false, true, true, false, false, false, false, false, false, false, false, false}));
}

TEST(ModelEvaluationTrim, FlyingWingAndUnusableEntries) {
  MemorySheet sheet;
  EnterSweptFlyingWing(sheet);
  ModelSetup setup;
  setup.target_ca = 0.5;
  const ModelEvaluation e(sheet, setup);
  ASSERT_TRUE(e.Trim()) << e.ProblemText() << e.TrimError();
  EXPECT_EQ(e.Trim()->target_ca, 0.5);
  EXPECT_TRUE(e.Result().IsFlyingWing());
  const trim::TrimTables tables = trim::TrimTablesOf(e);
  ASSERT_TRUE(tables.flying_wing);
  EXPECT_FALSE(tables.sheet);
  EXPECT_EQ(tables.lattice->rows.size(), 3u);  // no EWD
  EXPECT_EQ(tables.flying_wing->rows[1][0], "Schränkung Endrippe für ca 0.50 (Wirbelgitter) [°]");

  sheet.SetInputCell(Grid::WingPlanform, kChordColumn, kTipRow, "");
  const ModelEvaluation unusable(sheet, setup);
  EXPECT_FALSE(unusable.Model());
  EXPECT_FALSE(unusable.ProblemText().empty());
  EXPECT_EQ(trim::TrimTablesOf(unusable).problem, unusable.ProblemText());
  EXPECT_TRUE(trim::TrimTablesOf(unusable).All().empty());
}

// A value no airfoil has (the sheet's, which every station takes by
// default, or a station's own) is named, and no figure is made from it.
TEST(ModelEvaluationTrim, ValuesNoAirfoilHasAreNamedNotFigured) {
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
    const ModelEvaluation e(sheet, setup);
    EXPECT_FALSE(e.Trim()) << c.text;
    EXPECT_EQ(e.TrimError(), c.error);
    EXPECT_EQ(trim::TrimTablesOf(e).problem, "Wirbelgitter: " + c.error);
  }
}

// A flying wing whose airfoils trim it only far above any ca a model flies
// at gets no trim ca, and Panknin's estimate beyond ±15° is none: each with
// words, and no note beside a figure it contradicts.
TEST(ModelEvaluationTrim, AFlyingWingTrimmedOutOfReach) {
  MemorySheet sheet;
  EnterSweptFlyingWing(sheet);
  ModelSetup setup;
  for (const int row : {kRootRow, kTipRow}) setup.wing_stations[row].cm0 = 0.4;
  const ModelEvaluation e(sheet, setup);
  ASSERT_TRUE(e.Trim() && e.Trim()->flying_wing) << e.TrimError();
  const aero::FlyingWingTrim& f = *e.Trim()->flying_wing;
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
