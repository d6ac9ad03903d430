/*
 * Answers the queries of assistive tools about a StringGrid with one interface for the table and
 * one for each cell asked about. The factory makes the table interface, which makes the cell
 * interfaces on demand, registers them with QAccessible and keeps their ids until it is destroyed.
 * Two numberings meet here: children and Cell count from the heading corner, the table calls count
 * data cells only, and the fixed rows and columns are added or taken off between them. Text,
 * selection and focus are read from the live grid at each query.
 */
#include "app/widgets/grid_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <utility>

#include "app/widgets/string_grid.h"

namespace trimmora::app {

namespace {

bool IsHeading(const StringGrid* grid, int row, int col) { return row < grid->FixedRows() || col < grid->FixedCols(); }

// One cell of the grid, headings included.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  GridCellAccessible(StringGrid* grid, int row, int col) : grid_(grid), row_(row), col_(col) {}

  // A registered cell can outlast a change of the grid's size, so its place is checked against the
  // present counts; the QPointer turns null when the grid is destroyed.
  bool isValid() const override { return grid_ != nullptr && row_ < grid_->rowCount() && col_ < grid_->columnCount(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name || t == QAccessible::Value ? grid_->Cell(col_, row_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    // visualRect answers in viewport coordinates, while an accessible rectangle is in screen
    // coordinates.
    const QRect cell = grid_->visualRect(grid_->model()->index(row_, col_));
    return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override {
    // The row test comes first, so the corner cell, which lies in both heading bands, is a column
    // header.
    if (row_ < grid_->FixedRows()) return QAccessible::ColumnHeader;
    if (col_ < grid_->FixedCols()) return QAccessible::RowHeader;
    return QAccessible::Cell;
  }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Heading cells are headers of the table, not cells of it.
    if (type == QAccessible::TableCellInterface && !IsHeading(grid_, row_, col_))
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // Counted from the first data cell: with one fixed column, grid column 3 is data column 2.
  int columnIndex() const override { return col_ - grid_->FixedCols(); }
  int rowIndex() const override { return row_ - grid_->FixedRows(); }
  bool isSelected() const override { return grid_->Selection().Contains(col_, row_); }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<StringGrid> grid_;
  int row_;
  int col_;
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
  ~GridAccessible() override {
    // QAccessible owns the registered cell interfaces, so they are deleted through their ids and
    // not directly.
    for (const auto& [cell, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  }

  // The cast holds because GridFactory makes this interface for a StringGrid only.
  StringGrid* Grid() const { return static_cast<StringGrid*>(object()); }
  // The interface of any cell, headings included.
  QAccessibleInterface* Cell(int row, int col) const {
    if (row < 0 || col < 0 || row >= Grid()->rowCount() || col >= Grid()->columnCount()) return nullptr;
    // Each cell is registered once and found again by its position, so repeated queries get the
    // same object and indexOfChild can compare pointers.
    auto it = cells_.find({row, col});
    if (it == cells_.end()) {
      auto* cell = new GridCellAccessible(Grid(), row, col);
      it = cells_.emplace(std::make_pair(row, col), QAccessible::registerAccessibleInterface(cell)).first;
    }
    return QAccessible::accessibleInterface(it->second);
  }

  // Children: every cell, row by row, as the view numbers them.
  int childCount() const override { return Grid()->rowCount() * Grid()->columnCount(); }
  QAccessibleInterface* child(int index) const override {
    const int cols = Grid()->columnCount();
    // With 5 columns, index 12 is row 2, column 2. The test for no columns guards the division,
    // and Cell answers null for an index past the last row.
    return index < 0 || cols == 0 ? nullptr : Cell(index / cols, index % cols);
  }
  // Reverses child: in a grid of 5 columns, row 2 and column 2 give 12 again. The search goes
  // through the cells registered so far, and a pointer that is not among them gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [cell, id] : cells_)
      if (QAccessible::accessibleInterface(id) == child) return cell.first * Grid()->columnCount() + cell.second;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex index = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? Cell(index.row(), index.column()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!Grid()->HasFocusInside()) return nullptr;
    // While a cell is edited, the keyboard focus is in the editor, so the editor is named instead
    // of the cell beneath it.
    if (Grid()->EditorMode()) return QAccessible::queryAccessibleInterface(Grid()->Editor());
    // Without a current cell both numbers are -1, for which Cell answers null.
    return Cell(Grid()->Row(), Grid()->Col());
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The table of the data cells.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  int columnCount() const override { return Grid()->columnCount() - Grid()->FixedCols(); }
  int rowCount() const override { return Grid()->rowCount() - Grid()->FixedRows(); }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // With one heading row and one heading column, data cell (0, 0) is grid cell (1, 1).
    return Cell(row + Grid()->FixedRows(), column + Grid()->FixedCols());
  }
  QString columnDescription(int column) const override { return Grid()->Cell(column + Grid()->FixedCols(), 0); }
  QString rowDescription(int row) const override { return Grid()->Cell(0, row + Grid()->FixedRows()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    const GridRect block = Grid()->Selection();
    // The bounds of the block are inclusive, so an empty selection has to leave before the loops.
    if (block.IsNone()) return cells;
    for (int row = block.top; row <= block.bottom; ++row)
      for (int col = block.left; col <= block.right; ++col)
        if (!IsHeading(Grid(), row, col)) cells << Cell(row, col);
    return cells;
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  // The grid selects a block of cells, not rows or columns as such, so these queries report none
  // and the calls that would change a selection return false.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Keyed by row, then column, in the grid's own numbering; mutable because the const lookup in
  // Cell fills it.
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.invisible = grid_->isRowHidden(row_);
  // Headings leave with the flags below unset: they cannot be selected, focused or edited.
  if (IsHeading(grid_, row_, col_)) return state;
  state.selectable = true;
  state.selected = isSelected();
  state.focusable = true;
  // The current cell has the focus only while the table has it: after a
  // calculation the highlighted range ends in the current cell of a table
  // that does not.
  state.focused = grid_->HasFocusInside() && grid_->Row() == row_ && grid_->Col() == col_;
  state.editable = !grid_->CellLocked(col_, row_);
  state.readOnly = !state.editable;
  return state;
}

QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
  QList<QAccessibleInterface*> cells;
  // The interface QAccessible gives for the grid comes from GridFactory, hence the cast. Asking
  // its Cell for the headers returns the registered interfaces instead of making second ones.
  auto* table = static_cast<GridAccessible*>(parent());
  for (int row = 0; row < grid_->FixedRows(); ++row) cells << table->Cell(row, col_);
  return cells;
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const {
  QList<QAccessibleInterface*> cells;
  auto* table = static_cast<GridAccessible*>(parent());
  for (int col = 0; col < grid_->FixedCols(); ++col) cells << table->Cell(row_, col);
  return cells;
}

QAccessibleInterface* GridFactory(const QString&, QObject* object) {
  // Null for other objects lets QAccessible go on to its other factories.
  if (auto* grid = qobject_cast<StringGrid*>(object)) return new GridAccessible(grid);
  return nullptr;
}

}  // namespace

void InstallGridAccessibility() {
  // The initialiser of a static local runs once, so further grids do not install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(GridFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace trimmora::app
