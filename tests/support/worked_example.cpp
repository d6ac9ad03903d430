#include "tests/support/worked_example.h"

#include "modelfile/model_file.h"

namespace trimmora::testing {

namespace {
void SetStation(InputSheetAccess& sheet, Grid grid, int row, const Station& s) {
  sheet.SetInputCell(grid, kSpanColumn, row, s.span);
  sheet.SetInputCell(grid, kChordColumn, row, s.chord);
  sheet.SetInputCell(grid, kSweepColumn, row, s.sweep);
}
}  // namespace

void SetPlanform(InputSheetAccess& sheet, Grid grid, const std::string& count, const std::string& root_chord,
                 const Station& tip, std::initializer_list<Station> kinks) {
  sheet.SetEntryText(grid == Grid::WingPlanform ? Entry::WingCount : Entry::TailCount, count);
  sheet.SetInputCell(grid, kChordColumn, kRootRow, root_chord);
  SetStation(sheet, grid, kTipRow, tip);
  int row = kKink1Row;
  for (const Station& k : kinks) SetStation(sheet, grid, row++, k);
}

void EnterWorkedExample(InputSheetAccess& sheet, const std::string& lever) {
  SetPlanform(sheet, Grid::WingPlanform, "1", "200", {"2000", "200", "0"});
  SetPlanform(sheet, Grid::TailPlanform, "1", "120", {"600", "120", "0"});
  sheet.SetEntryText(Entry::LeverArm, lever);
  sheet.SetEntryText(Entry::AirfoilName, "E 205");
  sheet.SetEntryText(Entry::Cm0, "-0.05");
  sheet.SetEntryText(Entry::ZeroLiftAngle, "-2.5");
  sheet.SetEntryText(Entry::ModelName, "Vollbeispiel");
}

void EnterWorkedExample(InputSheetAccess& sheet) { EnterWorkedExample(sheet, "800"); }

std::vector<std::string> WorkedExampleLines() {
  MemorySheet sheet;
  EnterWorkedExample(sheet);
  return ModelFileLines(sheet);
}

void EnterTwoTrapezoidWing(InputSheetAccess& sheet) {
  SetPlanform(sheet, Grid::WingPlanform, "2", "220", {"2400", "140", "50"}, {{"1200", "200", "10"}});
}

void EnterSweptFlyingWing(InputSheetAccess& sheet) {
  SetPlanform(sheet, Grid::WingPlanform, "2", "260", {"1600", "140", "320"}, {{"500", "230", "60"}});
  sheet.SetEntryText(Entry::TailCount, "1");
  sheet.SetEntryText(Entry::LeverArm, "0");
  sheet.SetEntryText(Entry::AirfoilName, "EH 2.0/10");
  sheet.SetEntryText(Entry::Cm0, "0.01");
  sheet.SetEntryText(Entry::ZeroLiftAngle, "-1.1");
  sheet.SetEntryText(Entry::ModelName, "Nurflügel Brettchen");
}

}  // namespace trimmora::testing
