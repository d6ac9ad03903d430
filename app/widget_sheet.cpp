/*
 * Translates the core's numbered reads and writes into calls on the window's widgets. A number is
 * first turned into a sheet name, the control table gives the widget of that name, and the text is
 * converted between UTF-8 and QString on the way. No text is kept here: a read gives what the
 * widget holds at that moment. The control table and the prompts are held by reference and must
 * outlive the object.
 */
#include "app/widget_sheet.h"

#include <QLabel>
#include <iterator>
#include <stdexcept>

#include "app/control_table.h"
#include "app/edit_field.h"
#include "app/string_grid.h"
#include "app/ui_prompts.h"
#include "app/window_layout.h"

namespace trimmora::app {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The interfaces number the fields as their object names do (edit 1 is
// Edit1, grid 3 StringGrid3, label 18 Label18); the control table knows them
// by their sheet names.
Entry EntryNumbered(int edit) {
  if (edit < 1 || edit > static_cast<int>(std::size(kAllEntries))) throw std::out_of_range("no such entry field");
  // Numbers start at 1 and the array at 0, so edit 1 is kAllEntries[0]; the order of kAllEntries
  // is therefore part of the numbering.
  return kAllEntries[edit - 1];
}

Grid GridNumbered(int grid) {
  // The position is the number: 3 gives Geometry, 4 CgTable. Reordering the list would send texts
  // to the wrong table.
  static constexpr Grid kGrids[] = {Grid::WingPlanform, Grid::TailPlanform, Grid::Geometry, Grid::CgTable};
  if (grid < 1 || grid > static_cast<int>(std::size(kGrids))) throw std::out_of_range("no such table");
  return kGrids[grid - 1];
}

ResultLabel LabelNumbered(int label) {
  // Pairs instead of an indexed array, since the numbers have a gap: 23 is followed by 30, and 24
  // to 29 end in the exception below.
  static constexpr std::pair<int, ResultLabel> kLabels[] = {
      {18, ResultLabel::NpSchenk},           {19, ResultLabel::NpAltenkirch},
      {20, ResultLabel::NpRussow},           {21, ResultLabel::CgFirstSchenk},
      {22, ResultLabel::CgFirstAltenkirch},  {23, ResultLabel::CgFirstRussow},
      {30, ResultLabel::CgFirstHeading},     {31, ResultLabel::CgSecondHeading},
      {32, ResultLabel::CgSecondSchenk},     {33, ResultLabel::CgSecondAltenkirch},
      {34, ResultLabel::CgSecondRussow},     {35, ResultLabel::RelativeTailArea},
      {36, ResultLabel::FlyingWingFlag}};
  for (const auto& [number, name] : kLabels)
    if (number == label) return name;
  throw std::out_of_range("no such result label");
}

}  // namespace

EditField* WidgetSheet::EditWidget(int edit) const { return controls_.Edit(EntryNumbered(edit)); }
StringGrid* WidgetSheet::GridWidget(int grid) const { return controls_.Table(GridNumbered(grid)); }
QLabel* WidgetSheet::LabelWidget(int label) const { return controls_.Label(LabelNumbered(label)); }

std::string WidgetSheet::EditText(int edit) const { return EditWidget(edit)->text().toStdString(); }

void WidgetSheet::SetEditText(int edit, std::string_view text) { EditWidget(edit)->setText(FromUtf8(text)); }

std::string WidgetSheet::InputCell(int grid, int col, int row) const {
  return GridWidget(grid)->Cell(col, row).toStdString();
}

void WidgetSheet::SetInputCell(int grid, int col, int row, std::string_view text) {
  GridWidget(grid)->SetCell(col, row, FromUtf8(text));
}

void WidgetSheet::SetRowVisible(int grid, int row, bool visible) {
  // Hiding sets the height to -1 and showing sets the default height, so a row's earlier height is
  // not brought back.
  GridWidget(grid)->SetRowHeight(row, visible ? StringGrid::kDefaultRowHeight : -1);
}

void WidgetSheet::SetResultCell(int grid, int col, int row, std::string_view text) {
  GridWidget(grid)->SetCell(col, row, FromUtf8(text));
}

void WidgetSheet::SetLabel(int label, std::string_view text) {
  SetLabelCaption(LabelWidget(label), FromUtf8(text));
  // The CG columns' headings come with the first calculation.
  const ResultLabel name = LabelNumbered(label);
  // Of the labels only 30 and 31 lead here, and the descriptions are renewed after the new caption
  // is in place.
  if (name == ResultLabel::CgFirstHeading || name == ResultLabel::CgSecondHeading) DescribeResultLabels(controls_);
}

void WidgetSheet::SetCgHighlight(int first_col, int last_col) {
  // The highlight is the table's selection, from kSpRow to kStabiRow; equal first and last columns
  // mark a single column.
  controls_.Table(Grid::CgTable)->SetSelection(GridRect{first_col, kSpRow, last_col, kStabiRow});
}

void WidgetSheet::ClearCgHighlight() { controls_.Table(Grid::CgTable)->SetSelection(GridRect{}); }

void WidgetSheet::ShowMessage(std::string_view text) { prompts_.ShowMessage(FromUtf8(text)); }

// Reads the same way as InputCell, so input and result cells both come from the grid as it stands.
std::string WidgetSheet::CellText(int grid, int col, int row) const {
  return GridWidget(grid)->Cell(col, row).toStdString();
}

void WidgetSheet::ShowAirfoilWarning() { prompts_.ShowAirfoilWarning(); }

}  // namespace trimmora::app
