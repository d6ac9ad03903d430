/*
 * Describes models as lists of texts first and enters them into a sheet second, so that one
 * description can serve both. The worked example joins a wing and a tailplane planform and adds
 * the remaining entries; its file lines come from entering it into a fresh sheet, and its file
 * bytes from those lines. The two other wings go straight into the caller's sheet and overwrite
 * only the entries and cells they name.
 */
#include "tests/support/worked_example.h"

#include "modelfile/model_file.h"

namespace trimmora::testing {

namespace {

void AddStation(TypedModel& model, Grid grid, int row, const Station& s) {
  model.cells.push_back({grid, kSpanColumn, row, s.span});
  model.cells.push_back({grid, kChordColumn, row, s.chord});
  model.cells.push_back({grid, kSweepColumn, row, s.sweep});
}

void Append(TypedModel& to, const TypedModel& from) {
  to.entries.insert(to.entries.end(), from.entries.begin(), from.entries.end());
  to.cells.insert(to.cells.end(), from.cells.begin(), from.cells.end());
}

}  // namespace

// Every entry goes in before the first cell, so the counts are set before the tables they belong
// to.
void Enter(InputSheetAccess& sheet, const TypedModel& model) {
  for (const TypedEntry& e : model.entries) sheet.SetEntryText(e.entry, e.text);
  for (const TypedCell& c : model.cells) sheet.SetInputCell(c.grid, c.col, c.row, c.text);
}

TypedModel PlanformTexts(Grid grid, const std::string& count, const std::string& root_chord, const Station& tip,
                         std::initializer_list<Station> kinks) {
  TypedModel model;
  model.entries.push_back({grid == Grid::WingPlanform ? Entry::WingCount : Entry::TailCount, count});
  // The root row gets a chord only; the tip and the kinks get span, chord and sweep.
  model.cells.push_back({grid, kChordColumn, kRootRow, root_chord});
  AddStation(model, grid, kTipRow, tip);
  // Kinks fill consecutive rows from the first kink row on. Their number is not checked against
  // `count`, so the caller keeps the two in step: count "2" goes with one kink.
  int row = kKink1Row;
  for (const Station& k : kinks) AddStation(model, grid, row++, k);
  return model;
}

void SetPlanform(InputSheetAccess& sheet, Grid grid, const std::string& count, const std::string& root_chord,
                 const Station& tip, std::initializer_list<Station> kinks) {
  Enter(sheet, PlanformTexts(grid, count, root_chord, tip, kinks));
}

TypedModel WorkedExample(const std::string& lever) {
  // One trapezoid without kinks, chord 200 at root and tip and sweep 0, makes the rectangle.
  TypedModel model = PlanformTexts(Grid::WingPlanform, "1", "200", {"2000", "200", "0"});
  Append(model, PlanformTexts(Grid::TailPlanform, "1", "120", {"600", "120", "0"}));
  model.entries.push_back({Entry::LeverArm, lever});
  model.entries.push_back({Entry::AirfoilName, "E 205"});
  model.entries.push_back({Entry::Cm0, "-0.05"});
  model.entries.push_back({Entry::ZeroLiftAngle, "-2.5"});
  model.entries.push_back({Entry::ModelName, "Vollbeispiel"});
  return model;
}

void EnterWorkedExample(InputSheetAccess& sheet, const std::string& lever) { Enter(sheet, WorkedExample(lever)); }

void EnterWorkedExample(InputSheetAccess& sheet) { EnterWorkedExample(sheet, "800"); }

std::vector<std::string> WorkedExampleLines() {
  MemorySheet sheet;
  EnterWorkedExample(sheet);
  return ModelFileLines(sheet);
}

std::string WorkedExampleFile(const std::string& name) {
  std::vector<std::string> lines = WorkedExampleLines();
  // The model name is the first line of the file, so replacing that line renames the model and
  // leaves the rest alone.
  lines.front() = name;
  std::string bytes;
  // The last line gets its CR LF too.
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

void EnterTwoTrapezoidWing(InputSheetAccess& sheet) {
  // The tip stands before the kink in the arguments: the chord runs from 220 at the root over 200
  // at span 1200 to 140 at span 2400.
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
