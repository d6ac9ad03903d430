/*
 * Passes the core's reads and writes straight on to the widgets and keeps no copy, so a read gives
 * what the widget holds at that moment. Text changes between UTF-8 and QString here, in both
 * directions. Messages and the airfoil warning go to the prompts instead of a widget.
 */
#include "app/main_window/widget_sheet.h"

#include <QLabel>

#include "app/dialogs/ui_prompts.h"
#include "app/main_window/control_table.h"
#include "app/main_window/window_layout.h"
#include "app/widgets/edit_field.h"
#include "app/widgets/string_grid.h"

namespace trimmora::app {

namespace {

// A string_view need not end in a null character, so its length is passed along.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::string WidgetSheet::EntryText(Entry entry) const { return controls_.Edit(entry)->text().toStdString(); }

void WidgetSheet::SetEntryText(Entry entry, std::string_view text) { controls_.Edit(entry)->setText(FromUtf8(text)); }

std::string WidgetSheet::InputCell(Grid grid, int col, int row) const {
  return controls_.Table(grid)->Cell(col, row).toStdString();
}

void WidgetSheet::SetInputCell(Grid grid, int col, int row, std::string_view text) {
  controls_.Table(grid)->SetCell(col, row, FromUtf8(text));
}

// Only the height changes, to -1 for a hidden row: the row keeps its number, and its texts are not
// cleared here.
void WidgetSheet::SetRowVisible(Grid grid, int row, bool visible) {
  controls_.Table(grid)->SetRowHeight(row, visible ? StringGrid::kDefaultRowHeight : -1);
}

void WidgetSheet::SetResultCell(Grid grid, int col, int row, std::string_view text) {
  controls_.Table(grid)->SetCell(col, row, FromUtf8(text));
}

void WidgetSheet::SetLabel(ResultLabel label, std::string_view text) {
  SetLabelCaption(controls_.Label(label), FromUtf8(text));
  // The CG columns' headings come with the first calculation.
  if (label == ResultLabel::CgFirstHeading || label == ResultLabel::CgSecondHeading) DescribeResultLabels(controls_);
}

// The highlight is the table's own selection, so a new one replaces the one before.
// ClearCgHighlight() sets the same default GridRect that SetUpTables() starts with.
void WidgetSheet::SetCgHighlight(int first_col, int last_col) {
  controls_.Table(Grid::CgTable)->SetSelection(GridRect{first_col, kSpRow, last_col, kStabiRow});
}

void WidgetSheet::ClearCgHighlight() { controls_.Table(Grid::CgTable)->SetSelection(GridRect{}); }

void WidgetSheet::ShowMessage(std::string_view text) { prompts_.ShowMessage(FromUtf8(text)); }

std::string WidgetSheet::CellText(Grid grid, int col, int row) const {
  return controls_.Table(grid)->Cell(col, row).toStdString();
}

void WidgetSheet::ShowAirfoilWarning() { prompts_.ShowAirfoilWarning(); }

}  // namespace trimmora::app
