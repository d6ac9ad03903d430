#include "app/main_window/entry_rules.h"

#include <QApplication>

#include "app/dialogs/ui_prompts.h"
#include "app/main_window/control_table.h"
#include "app/main_window/translation.h"
#include "app/widgets/char_filters.h"
#include "app/widgets/edit_field.h"
#include "app/widgets/string_grid.h"
#include "calc/sheet_layout.h"
#include "common/number_reading.h"

namespace trimmora::app {

void EntryRules::Connect() {
  ConnectFields();
  ConnectTables();
}

void EntryRules::ConnectFields() {
  EditField* wing_count = controls_.Edit(Entry::WingCount);
  EditField* tail_count = controls_.Edit(Entry::TailCount);
  EditField* lever_arm = controls_.Edit(Entry::LeverArm);
  connect(wing_count, &EditField::KeyReleased, this, [this] { RunGuarded(prompts_, [this] { ApplyWingCount(); }); });
  connect(tail_count, &EditField::KeyReleased, this, [this] { RunGuarded(prompts_, [this] { ApplyTailCount(); }); });
  // A mouse press empties the counts and the lever arm, so that a new value
  // is typed from scratch.
  for (EditField* edit : {wing_count, tail_count, lever_arm}) {
    connect(edit, &EditField::MousePressed, edit, &QLineEdit::clear);
  }
  lever_arm->SetCharFilter(SignedNumberCharFilter);
  connect(lever_arm, &EditField::FocusEntered, lever_arm, [lever_arm] { SetWindowColour(lever_arm); });
  connect(lever_arm, &EditField::MouseMoved, lever_arm, [lever_arm] { SetWindowColour(lever_arm); });
  for (Entry entry : {Entry::AirfoilName, Entry::Cm0, Entry::ZeroLiftAngle}) {
    EditField* edit = controls_.Edit(entry);
    connect(edit, &EditField::FocusEntered, edit, [edit] { SetWindowColour(edit); });
    connect(edit, &EditField::MousePressed, edit, [edit] { SetWindowColour(edit); });
  }
  controls_.Edit(Entry::Cm0)->SetCharFilter(SignedNumberCharFilter);
  controls_.Edit(Entry::ZeroLiftAngle)->SetCharFilter(SignedNumberCharFilter);
  controls_.Edit(Entry::ModelName)->SetCharFilter(ModelNameCharFilter);
}

void EntryRules::ConnectTables() {
  for (Grid name : kPlanformGrids) {
    StringGrid* grid = controls_.Table(name);
    grid->SetCharFilter([grid](QChar& key) { PlanformKeyPress(grid, key); });
    // The root span cell "-----" is never typed over.
    grid->SetCellLocked(kSpanColumn, kRootRow, true);
  }
  for (Grid name : kAllGrids) {
    StringGrid* grid = controls_.Table(name);
    connect(grid, &StringGrid::FocusLeft, grid, [grid] { grid->SetSelection(GridRect{}); });
  }
  // A table hears when the focus leaves it for another control.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    for (Grid grid : kAllGrids) controls_.Table(grid)->FocusChanged(old, now);
  });
}

void EntryRules::ApplyWingCount() { ApplyTrapezoidCount(controls_.Edit(Entry::WingCount), Grid::WingPlanform); }

void EntryRules::ApplyTailCount() { ApplyTrapezoidCount(controls_.Edit(Entry::TailCount), Grid::TailPlanform); }

void EntryRules::SetWindowColour(EditField* edit) {
  if (edit->palette().color(QPalette::Base) == QColor(Qt::white)) return;
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, Qt::white);
  edit->setPalette(pal);
}

// The count rule of calc/sheet_layout.h on the table's rows.
void EntryRules::ApplyTrapezoidCount(EditField* edit, Grid planform) {
  StringGrid* grid = controls_.Table(planform);
  SetWindowColour(edit);
  const QString text = edit->text();
  if (text.isEmpty()) {
    prompts_.ShowMessage(Tr(QT_TRANSLATE_NOOP("Trimmora", "Zum Ändern mit Mouse anklicken")));
    return;
  }
  const int n = ReadStrictInteger(text.toStdString());
  if (n > MaxTrapezoids(planform)) {
    prompts_.ShowMessage(QString::fromStdString(CountTooLargeMessage(planform)));
    return;
  }
  if (n < 1) {
    prompts_.ShowMessage(Tr(kCountTooSmallMessage));
    return;
  }
  const int last = LastStationRow(planform);
  for (int row = kKink1Row; row <= last; ++row) grid->SetRowHeight(row, -1);
  // The kink rows in use, each with its heading written again (a moved row
  // may have carried it away).
  for (int row = kKink1Row; row <= last && StationRowShown(n, row); ++row) {
    grid->SetRowHeight(row, StringGrid::kDefaultRowHeight);
    grid->SetCell(0, row, Tr(StationName(row).c_str()));
  }
}

void EntryRules::PlanformKeyPress(StringGrid* grid, QChar& key) {
  // The root row: its span cell ("-----") never takes a typed character; in
  // its other cells typing appends to the text shown.
  if (grid->Row() == kRootRow) {
    if (grid->Col() == kSpanColumn) {
      grid->HideEditor();
    } else {
      grid->ShowEditorCaretAtEnd();
    }
  }
  PlanformCharFilter(key);
}

}  // namespace trimmora::app
