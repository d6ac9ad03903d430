#include "app/entry_rules.h"

#include <QApplication>

#include "app/char_filters.h"
#include "app/control_table.h"
#include "app/edit_field.h"
#include "app/string_grid.h"
#include "app/ui_prompts.h"
#include "common/number_reading.h"

namespace trimmora::app {

namespace {

constexpr int kMaxWingTrapezoids = 4;
constexpr int kMaxTailTrapezoids = 2;

}  // namespace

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

void EntryRules::ApplyWingCount() {
  ApplyTrapezoidCount(controls_.Edit(Entry::WingCount), controls_.Table(Grid::WingPlanform), kMaxWingTrapezoids);
}

void EntryRules::ApplyTailCount() {
  ApplyTrapezoidCount(controls_.Edit(Entry::TailCount), controls_.Table(Grid::TailPlanform), kMaxTailTrapezoids);
}

void EntryRules::SetWindowColour(EditField* edit) {
  if (edit->palette().color(QPalette::Base) == QColor(Qt::white)) return;
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, Qt::white);
  edit->setPalette(pal);
}

void EntryRules::ApplyTrapezoidCount(EditField* edit, StringGrid* grid, int max_count) {
  SetWindowColour(edit);
  const QString text = edit->text();
  if (text.isEmpty()) {
    prompts_.ShowMessage(QStringLiteral("Zum Ändern mit Mouse anklicken"));
    return;
  }
  const int n = ReadStrictInteger(text.toStdString());
  if (n > max_count) {
    prompts_.ShowMessage(QStringLiteral("Anzahl der Trapeze max. %1").arg(max_count));
    return;
  }
  if (n < 1) {
    prompts_.ShowMessage(QStringLiteral("Anzahl der Trapeze min. 1"));
    return;
  }
  for (int row = kKink1Row; row < grid->rowCount(); ++row) grid->SetRowHeight(row, -1);
  // The kink rows in use, each with its heading written again (a moved row
  // may have carried it away).
  for (int row = kKink1Row; row <= n + 1 && row < grid->rowCount(); ++row) {
    grid->SetRowHeight(row, StringGrid::kDefaultRowHeight);
    grid->SetCell(0, row, QStringLiteral("Knick%1").arg(row - 2));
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
