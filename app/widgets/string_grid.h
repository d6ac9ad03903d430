// A string grid: a table of text cells with heading rows and columns that
// are cells like any other (row 0 and column 0 are addressed as such), rows
// hidden by height, a selection rectangle the program can set, in-place
// editing that writes into the cell at every change, Tab moving within the
// table, column sizing in the heading row and row moving by the heading
// column.
#pragma once

#include <QLineEdit>
#include <QTableWidget>
#include <vector>

#include "app/widgets/char_filters.h"
#include "app/widgets/shared_style.h"

namespace trimmora::app {

// A block of cells; all four sides -1 means none.
struct GridRect {
  int left = -1;
  int top = -1;
  int right = -1;
  int bottom = -1;
  bool IsNone() const { return left < 0 || top < 0 || right < 0 || bottom < 0; }
  bool Contains(int col, int row) const {
    return !IsNone() && col >= left && col <= right && row >= top && row <= bottom;
  }
  friend bool operator==(const GridRect&, const GridRect&) = default;
};

class StringGrid;

// The in-place cell editor.
class CellEditor : public QLineEdit {
  Q_OBJECT
 public:
  explicit CellEditor(QWidget* parent) : QLineEdit(parent) {}
  // Lets a key reach the line edit itself, past the grid's key handling.
  void DeliverKey(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }
};

class StringGrid : public QTableWidget {
  Q_OBJECT
 public:
  static constexpr int kDefaultRowHeight = 20;

  StringGrid(int cols, int rows, int fixed_cols, int fixed_rows, QWidget* parent = nullptr);

  int FixedCols() const { return fixed_cols_; }
  int FixedRows() const { return fixed_rows_; }

  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);

  // Widths and heights without the 1-pixel grid line. A row height of -1
  // hides the row (it takes no space); a hidden row keeps its texts.
  void SetColWidth(int col, int width);
  int ColWidth(int col) const;
  void SetRowHeight(int row, int height);
  int RowHeight(int row) const;

  // The current cell; -1, -1 when there is none.
  int Col() const;
  int Row() const;
  void SetCurrent(int col, int row);

  // The selection: the block the program set, or the current cell.
  GridRect Selection() const { return selection_; }
  // Sets the block; the current cell becomes its bottom right corner. A
  // rectangle of -1 leaves no current cell and nothing selected.
  void SetSelection(const GridRect& rect);

  // Cells whose editor never opens (besides the heading cells).
  void SetCellLocked(int col, int row, bool locked);
  bool CellLocked(int col, int row) const;

  // The in-place editor.
  bool EditorMode() const { return editor_ != nullptr; }
  CellEditor* Editor() const { return editor_; }
  // Opens the editor on the current cell with its whole text selected.
  bool ShowEditor();
  // Opens the editor (or keeps it open) with the caret at the end of the
  // text and nothing selected.
  void ShowEditorCaretAtEnd();
  void HideEditor();

  // Moves row `from` with all its cells and its height to position `to`;
  // the rows between shift by one.
  void MoveRow(int from, int to);

  // Sees each typed character (Backspace 8, Enter 13 and control characters
  // included) before the cell editor does; may replace it or set it to a
  // null QChar to discard it. May open or close the editor.
  void SetCharFilter(CharFilter filter) { char_filter_ = std::move(filter); }

  // Whether the focus is on the table or its editor.
  bool HasFocusInside() const;
  // Called by the window when the focus moved from `old` to `now`.
  void FocusChanged(QWidget* old, QWidget* now);

  // Key handling shared by the table and its editor; true when used.
  bool HandleKey(QKeyEvent* event);

 signals:
  // The focus left the table for another control of the window.
  void FocusLeft();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  friend class GridDelegate;
  void EditorOpened(CellEditor* editor);
  void EditorClosing(CellEditor* editor);
  void TypedCharacter(QKeyEvent* event, const QString& chars);
  bool HandleTab(QKeyEvent* event);
  bool HandleMoveKey(int key);
  void TabMove(bool forward);
  void MoveCurrentBy(int dcol, int drow);
  bool RowShown(int row) const { return !isRowHidden(row); }
  int FirstDataRow() const;
  int LastDataRow() const;
  int SizingBorderAt(const QPoint& pos) const;
  void RestoreCursor();

  CharFilter char_filter_;
  int fixed_cols_;
  int fixed_rows_;
  GridRect selection_;
  bool setting_selection_ = false;
  CellEditor* editor_ = nullptr;
  bool editor_opened_explicitly_ = false;
  std::vector<std::vector<bool>> locked_;
  // Column sizing and row moving with the mouse.
  int sizing_col_ = -1;
  int sizing_start_x_ = 0;
  int sizing_start_width_ = 0;
  int moving_row_ = -1;
  int move_target_ = -1;
};

// The characters a key event types, as the filters see them: Backspace is 8,
// Enter 13, Escape 27, Ctrl with a letter its control character. Keys that
// type nothing (arrows, Delete, Tab, function keys) give an empty string.
QString TypedChars(const QKeyEvent* event);

}  // namespace trimmora::app
