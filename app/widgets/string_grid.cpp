/*
 * Turns a QTableWidget into an entry grid that does not scroll and keeps its own selection block,
 * cell locks, editor pointer and drag state. Keys from the table and from an open editor meet in
 * HandleKey, which tries Tab, then typed characters, then movement. Movement ends in SetCurrent,
 * after which currentChanged narrows the block to the new cell. The delegate reports its editors
 * through EditorOpened and EditorClosing. A mouse drag sizes a column or moves a row, from press
 * to release. The grid's own calls take the column first, Qt's model calls the row.
 */
#include "app/widgets/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "app/widgets/grid_accessible.h"
#include "app/widgets/grid_delegate.h"

namespace trimmora::app {

// Gives the characters a key press stands for, with Backspace, Enter and Escape as codes 8, 13 and
// 27. An empty result makes HandleKey try the key as a movement key, which is why Tab and Delete
// give none.
QString TypedChars(const QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  switch (key) {
    case Qt::Key_Backspace:
      return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QString(QChar(13));
    case Qt::Key_Escape:
      return QString(QChar(27));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return QString();
    default:
      break;
  }
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
    // Ctrl with a letter types its control character (Ctrl+V is 22).
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar(key - Qt::Key_A + 1));
    return QString();
  }
  // Alt alone types nothing. Ctrl and Alt together pass both tests, because Windows reports AltGr
  // that way and characters such as "@" are typed with it on some keyboards.
  if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier)) return QString();
  QString text = event->text();
  // 0x7f is a control character but lies above 32, so TypedCharacter would take it for text.
  text.remove(QChar(0x7f));
  return text;
}

StringGrid::StringGrid(int cols, int rows, int fixed_cols, int fixed_rows, QWidget* parent)
    : QTableWidget(parent), fixed_cols_(fixed_cols), fixed_rows_(fixed_rows) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // A cell of width 0 has a section of 1 pixel, which a larger minimum would widen.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The size comes after the headers are hidden: a shown header measures
  // the label of every row and column, which no one ever sees here.
  setColumnCount(cols);
  setRowCount(rows);
  setShowGrid(false);  // the delegate draws the grid lines
  // Qt's selection stays unused: the block is in selection_, and the delegate paints from that.
  setSelectionMode(QAbstractItemView::NoSelection);
  // AnyKeyPressed is left out, since a typed character has to pass TypedCharacter and its filter
  // before it may open an editor.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The sunken two-pixel border of the window's tables.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  QPalette frame = palette();
  frame.setColor(QPalette::Dark, QColor(128, 128, 128));
  frame.setColor(QPalette::Light, Qt::white);
  frame.setColor(QPalette::Shadow, Qt::black);
  frame.setColor(QPalette::Midlight, ButtonFaceColor());
  setPalette(frame);
  setAutoScroll(false);
  setTabKeyNavigation(true);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setItemDelegate(new GridDelegate(this));
  InstallGridAccessibility();
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The table shows its cells from the first one on: it never scrolls, so
  // the heading rows and columns stay in place.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (v != 0) horizontalScrollBar()->setValue(0);
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (v != 0) verticalScrollBar()->setValue(0);
  });
  QPalette pal = viewport()->palette();
  pal.setColor(QPalette::Base, Qt::white);
  viewport()->setPalette(pal);

  // Indexed by column, then row, and sized here from the constructor's counts.
  locked_.assign(cols, std::vector<bool>(rows, false));
  for (int r = 0; r < rows; ++r) {
    // The extra pixel holds the grid line that the delegate draws along the bottom of the cell.
    setRowHeight(r, kDefaultRowHeight + 1);
    for (int c = 0; c < cols; ++c) {
      // Every position gets an item, because SetCell does nothing where there is none.
      auto* item = new QTableWidgetItem;
      const bool fixed = c < fixed_cols || r < fixed_rows;
      item->setFlags(fixed ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsEditable));
      setItem(r, c, item);
    }
  }
  // The grid starts without a current cell, so Col and Row answer -1 until one is set.
  selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

QString StringGrid::Cell(int col, int row) const {
  const QTableWidgetItem* it = item(row, col);
  return it != nullptr ? it->text() : QString();
}

void StringGrid::SetCell(int col, int row, const QString& text) {
  QTableWidgetItem* it = item(row, col);
  if (it == nullptr) return;
  if (it->text() != text) it->setText(text);
}

// Width 20 makes a section of 21 pixels, the last one for the grid line, and ColWidth takes it off
// again. A negative width counts as 0.
void StringGrid::SetColWidth(int col, int width) { setColumnWidth(col, std::max(0, width) + 1); }
int StringGrid::ColWidth(int col) const { return columnWidth(col) - 1; }

// A negative height hides the row, and RowHeight answers -1 for a hidden one. A height read from
// one row can so be set on another with its hidden state, as MoveRow does. Rows outside the table
// are ignored.
void StringGrid::SetRowHeight(int row, int height) {
  if (row < 0 || row >= rowCount()) return;
  if (height < 0) {
    setRowHidden(row, true);
  } else {
    setRowHeight(row, height + 1);
    setRowHidden(row, false);
  }
}

int StringGrid::RowHeight(int row) const { return isRowHidden(row) ? -1 : rowHeight(row) - 1; }

int StringGrid::Col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }
int StringGrid::Row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void StringGrid::SetCurrent(int col, int row) {
  if (col < 0 || row < 0) {
    SetSelection(GridRect{});
    return;
  }
  selectionModel()->setCurrentIndex(model()->index(row, col), QItemSelectionModel::NoUpdate);
}

// Makes the last cell of the block current and keeps the block: columns 2 to 4 and rows 1 to 3 put
// the current cell at column 4, row 3. The flag stops currentChanged from narrowing the block to
// that cell.
void StringGrid::SetSelection(const GridRect& rect) {
  setting_selection_ = true;
  if (rect.IsNone()) {
    // The editor is closed while its cell is still current.
    HideEditor();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    selection_ = GridRect{};
  } else {
    selectionModel()->setCurrentIndex(model()->index(rect.bottom, rect.right), QItemSelectionModel::NoUpdate);
    selection_ = rect;
  }
  setting_selection_ = false;
  viewport()->update();
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  if (!setting_selection_) {
    selection_ =
        current.isValid() ? GridRect{current.column(), current.row(), current.column(), current.row()} : GridRect{};
  }
  // The whole viewport is repainted because the old block may reach beyond the previous and the
  // new current cell.
  viewport()->update();
}

QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // A table that takes the focus by the keyboard without a current cell
  // gets its first cell from here, which would be the heading corner: the
  // first data cell takes its place, so that the focus frame never sits on
  // a heading.
  const QModelIndex index = QTableWidget::moveCursor(action, modifiers);
  if (!index.isValid() || (index.column() >= fixed_cols_ && index.row() >= fixed_rows_)) return index;
  const int row = FirstDataRow();
  if (row < 0 || fixed_cols_ >= columnCount()) return {};
  return model()->index(row, fixed_cols_);
}

// The item flags follow the lock, so that Qt's own edit triggers refuse the cell too; a heading
// cell stays uneditable when unlocked. A position outside locked_ throws, since at() checks the
// range.
void StringGrid::SetCellLocked(int col, int row, bool locked) {
  locked_.at(col).at(row) = locked;
  if (QTableWidgetItem* it = item(row, col)) {
    const bool fixed = col < fixed_cols_ || row < fixed_rows_;
    it->setFlags((fixed || locked) ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsEditable));
  }
}

bool StringGrid::CellLocked(int col, int row) const { return locked_.at(col).at(row); }

// Returns whether an editor is open afterwards. Without a current cell, column and row are -1 and
// the comparison with the fixed counts refuses before CellLocked is asked.
bool StringGrid::ShowEditor() {
  if (editor_ != nullptr) return true;
  const int col = Col(), row = Row();
  if (col < fixed_cols_ || row < fixed_rows_ || CellLocked(col, row)) return false;
  // This call reaches the delegate's createEditor, which sets editor_ through EditorOpened; the
  // lines below therefore look at editor_ again.
  edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr);
  if (editor_ != nullptr) editor_->selectAll();
  return editor_ != nullptr;
}

void StringGrid::ShowEditorCaretAtEnd() {
  if (!ShowEditor()) return;
  // Tells TypedCharacter that the editor was opened on purpose, so it stays open even if the
  // filter discards the character.
  editor_opened_explicitly_ = true;
  editor_->deselect();
  editor_->end(false);
}

void StringGrid::HideEditor() {
  if (editor_ == nullptr) return;
  // Closing can clear editor_ through EditorClosing, so the calls work on a copy of the pointer.
  CellEditor* editor = editor_;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  editor_ = nullptr;
}

void StringGrid::EditorOpened(CellEditor* editor) { editor_ = editor; }
void StringGrid::EditorClosing(CellEditor* editor) {
  // The comparison keeps a late closing of an earlier editor from clearing the pointer to a newer
  // one.
  if (editor_ == editor) editor_ = nullptr;
  viewport()->update();
}

// Takes the row out and shifts those between by one place. From 2 to 5, row 3 goes to 2, 4 to 3
// and 5 to 4, and the kept row fills 5. Heading cells, heights and hidden states move along.
void StringGrid::MoveRow(int from, int to) {
  const int rows = rowCount(), cols = columnCount();
  if (from < 0 || to < 0 || from >= rows || to >= rows || from == to) return;
  // An open editor is tied to its cell's position, so it is closed before the items change places.
  HideEditor();
  QList<QTableWidgetItem*> moving;
  for (int c = 0; c < cols; ++c) moving << takeItem(from, c);
  const int moving_height = RowHeight(from);
  const int step = from < to ? 1 : -1;
  for (int r = from; r != to; r += step) {
    // takeItem releases the item first, because setItem refuses one that a table still owns.
    for (int c = 0; c < cols; ++c) setItem(r, c, takeItem(r + step, c));
    SetRowHeight(r, RowHeight(r + step));
  }
  for (int c = 0; c < cols; ++c) setItem(to, c, moving[c]);
  SetRowHeight(to, moving_height);
  viewport()->update();
}

// The cell editor is a descendant of the table, so focus in it counts as inside.
bool StringGrid::HasFocusInside() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && (focus == this || isAncestorOf(focus));
}

void StringGrid::FocusChanged(QWidget* old, QWidget* now) {
  const bool was_in = old != nullptr && (old == this || isAncestorOf(old));
  const bool is_in = now != nullptr && (now == this || isAncestorOf(now));
  viewport()->update();
  // Focus that goes to a box or dialog of its own comes back; only a move to
  // another control of the same window leaves the table.
  if (!was_in || is_in || now == nullptr || now->window() != window()) return;
  // The editor is closed before the signal, so that receivers find the entry finished.
  HideEditor();
  emit FocusLeft();
}

int StringGrid::FirstDataRow() const {
  for (int r = fixed_rows_; r < rowCount(); ++r)
    if (RowShown(r)) return r;
  return -1;
}

int StringGrid::LastDataRow() const {
  for (int r = rowCount() - 1; r >= fixed_rows_; --r)
    if (RowShown(r)) return r;
  return -1;
}

void StringGrid::TabMove(bool forward) {
  HideEditor();
  const int first_col = fixed_cols_, last_col = columnCount() - 1;
  const int first_row = FirstDataRow(), last_row = LastDataRow();
  if (first_row < 0 || first_col > last_col) return;
  int col = Col(), row = Row();
  // Without a current data cell, Tab begins at the first one and Shift+Tab at the last.
  if (col < first_col || row < fixed_rows_) {
    SetCurrent(forward ? first_col : last_col, forward ? first_row : last_row);
    return;
  }
  // The next cell of the row, then the first data cell of the next shown
  // row, from the last row back to the first (Shift+Tab the other way).
  if (forward) {
    if (++col > last_col) {
      col = first_col;
      // The search for a shown row ends because first_row is itself shown; the same holds for
      // last_row on the way back.
      do {
        row = row >= last_row ? first_row : row + 1;
      } while (!RowShown(row));
    }
  } else {
    if (--col < first_col) {
      col = last_col;
      do {
        row = row <= first_row ? last_row : row - 1;
      } while (!RowShown(row));
    }
  }
  SetCurrent(col, row);
}

// Stops at the edges where TabMove wraps round. Hidden rows are passed without being counted: with
// row 3 hidden, two steps down from row 2 end at row 5.
void StringGrid::MoveCurrentBy(int dcol, int drow) {
  const int first_col = fixed_cols_, last_col = columnCount() - 1;
  const int first_row = FirstDataRow();
  if (first_row < 0 || first_col > last_col) return;
  int col = Col(), row = Row();
  if (col < first_col || row < fixed_rows_) {
    SetCurrent(first_col, first_row);
    return;
  }
  col = std::clamp(col + dcol, first_col, last_col);
  if (drow != 0) {
    const int step = drow > 0 ? 1 : -1;
    int remaining = std::abs(drow);
    int r = row;
    while (remaining > 0) {
      int next = r + step;
      while (next >= fixed_rows_ && next < rowCount() && !RowShown(next)) next += step;
      // At the edge the last shown row reached stays current, so PageDown may ask for more steps
      // than there are rows.
      if (next < fixed_rows_ || next >= rowCount()) break;
      r = next;
      --remaining;
    }
    row = r;
  }
  SetCurrent(col, row);
}

void StringGrid::TypedCharacter(QKeyEvent* event, const QString& chars) {
  for (QChar ch : chars) {
    // A character that types something opens the editor first, with the
    // whole text selected, so that it replaces the text.
    const bool types = ch == QChar(8) || ch.unicode() >= 32;
    bool opened_now = false;
    if (types && editor_ == nullptr) opened_now = ShowEditor();
    // Cleared right before the filter runs, so that afterwards the flag tells whether the filter
    // opened the editor itself.
    editor_opened_explicitly_ = false;
    QChar key = ch;
    // The filter gets the character by reference and may replace it or discard it by setting it to
    // null.
    if (char_filter_) char_filter_(key);
    if (key.isNull()) {
      // A discarded character leaves no trace, unless the key handler
      // itself opened the editor.
      if (opened_now && !editor_opened_explicitly_) HideEditor();
      continue;
    }
    if (key == QChar(13)) {
      // Enter opens and closes the editor.
      if (editor_ != nullptr) {
        HideEditor();
      } else {
        ShowEditor();
      }
      continue;
    }
    // In a locked cell ShowEditor has refused, so the character ends here, after the filter has
    // seen it.
    if (editor_ == nullptr) continue;
    int code = event->key();
    // A replaced character no longer fits the key pressed: a comma turned into a point goes on as
    // Key_Period, other replacements as an unknown key.
    if (key != ch) code = key == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_unknown;
    // The event is made anew because the original still carries the unfiltered text.
    QKeyEvent typed(QEvent::KeyPress, code, event->modifiers(), QString(key));
    editor_->DeliverKey(&typed);
  }
}

// True means that the key is used up, and the delegate's event filter then keeps it from the
// editor. False leaves it to the editor or to QTableWidget.
bool StringGrid::HandleKey(QKeyEvent* event) {
  if (HandleTab(event)) return true;
  const QString chars = TypedChars(event);
  if (!chars.isEmpty()) {
    TypedCharacter(event, chars);
    return true;
  }
  return HandleMoveKey(event->key());
}

bool StringGrid::HandleTab(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool forward = key == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
  if (!(mods & (Qt::ControlModifier | Qt::AltModifier))) {
    TabMove(forward);
    return true;
  }
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
    // Ctrl+Tab is the keyboard's way out of a table.
    HideEditor();
    // Calls the base version by name, since the grid's override would turn the request into a
    // plain Tab.
    QWidget::focusNextPrevChild(forward);
    return true;
  }
  return false;
}

bool StringGrid::HandleMoveKey(int key) {
  if (editor_ != nullptr && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End ||
                             key == Qt::Key_Delete)) {
    return false;  // the editor moves its caret, selects or deletes
  }
  switch (key) {
    case Qt::Key_Up:
      HideEditor();
      MoveCurrentBy(0, -1);
      return true;
    case Qt::Key_Down:
      HideEditor();
      MoveCurrentBy(0, 1);
      return true;
    case Qt::Key_Left:
      // No editor is open here, as the test at the top has already left Left, Right, Home and End
      // to it.
      MoveCurrentBy(-1, 0);
      return true;
    case Qt::Key_Right:
      MoveCurrentBy(1, 0);
      return true;
    case Qt::Key_Home:
      // A step as wide as the table is clamped to the first data column, or for End to the last.
      MoveCurrentBy(-columnCount(), 0);
      return true;
    case Qt::Key_End:
      MoveCurrentBy(columnCount(), 0);
      return true;
    case Qt::Key_PageUp:
      HideEditor();
      MoveCurrentBy(0, -rowCount());
      return true;
    case Qt::Key_PageDown:
      HideEditor();
      MoveCurrentBy(0, rowCount());
      return true;
    case Qt::Key_F2:
      ShowEditor();
      return true;
    default:
      return false;
  }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event)) {
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

// Qt turns a plain Tab into this call before keyPressEvent sees it, so the key is rebuilt and sent
// through HandleKey.
bool StringGrid::focusNextPrevChild(bool next) {
  // Tab moves within the table and never leaves it.
  QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
  HandleKey(&tab);
  return true;
}

// Finds the column whose right edge lies within 2 pixels of the point, in the heading rows only:
// an edge at x = 100 is caught from 98 to 102. Where narrow columns overlap, the leftmost wins.
// Otherwise the answer is -1.
int StringGrid::SizingBorderAt(const QPoint& pos) const {
  const int heading_bottom = fixed_rows_ < rowCount() ? rowViewportPosition(fixed_rows_) : viewport()->height();
  if (pos.y() < 0 || pos.y() >= heading_bottom) return -1;
  for (int c = 0; c < columnCount(); ++c) {
    const int right = columnViewportPosition(c) + columnWidth(c) - 1;
    if (std::abs(pos.x() - right) <= 2) return c;
  }
  return -1;
}

void StringGrid::RestoreCursor() { viewport()->unsetCursor(); }

void StringGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    // The border is tested before the cell, because its catching range covers pixels of the cells
    // on both sides.
    const int border = SizingBorderAt(pos);
    if (border >= 0) {
      HideEditor();
      sizing_col_ = border;
      // The start is kept so that each width follows from the whole distance moved, not from
      // single steps.
      sizing_start_x_ = pos.x();
      sizing_start_width_ = columnWidth(border);
      event->accept();
      return;
    }
  }
  const QModelIndex index = indexAt(pos);
  if (!index.isValid()) {
    event->accept();
    return;
  }
  if (index.column() < fixed_cols_ || index.row() < fixed_rows_) {
    // Heading cells take no current cell; a row is dragged by its heading.
    if (event->button() == Qt::LeftButton && index.column() < fixed_cols_ && index.row() >= fixed_rows_) {
      HideEditor();
      moving_row_ = index.row();
      move_target_ = index.row();
      viewport()->setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
    return;
  }
  QTableWidget::mousePressEvent(event);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (sizing_col_ >= 0) {
    // A column 80 wide, grabbed at x = 200 and dragged to 230, becomes 110; the width never drops
    // below 1.
    setColumnWidth(sizing_col_, std::max(1, sizing_start_width_ + pos.x() - sizing_start_x_));
    return;
  }
  if (moving_row_ >= 0) {
    int target = rowAt(pos.y());
    // Beyond the rows the target is the first or last shown data row, and the next line keeps it
    // out of the heading rows.
    if (target < 0) target = pos.y() < 0 ? FirstDataRow() : LastDataRow();
    move_target_ = std::max(target, fixed_rows_);
    viewport()->update();
    return;
  }
  // Mouse tracking sends moves without a button too; they only set the cursor over a sizing
  // border.
  if (event->buttons() == Qt::NoButton) {
    if (SizingBorderAt(pos) >= 0) {
      viewport()->setCursor(Qt::SplitHCursor);
    } else {
      RestoreCursor();
    }
    return;
  }
  QTableWidget::mouseMoveEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (sizing_col_ >= 0) {
    setColumnWidth(sizing_col_, std::max(1, sizing_start_width_ + pos.x() - sizing_start_x_));
    sizing_col_ = -1;
    RestoreCursor();
    return;
  }
  if (moving_row_ >= 0) {
    const int under = rowAt(pos.y());
    // A release outside the data rows keeps the target of the last move.
    if (under >= fixed_rows_) move_target_ = under;
    const int from = moving_row_, to = move_target_;
    // The drag state is cleared before the row moves, so that no repaint draws the marker for a
    // finished drag.
    moving_row_ = -1;
    move_target_ = -1;
    RestoreCursor();
    if (to >= fixed_rows_ && to != from) MoveRow(from, to);
    viewport()->update();
    return;
  }
  QTableWidget::mouseReleaseEvent(event);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // A double click on a heading stops here and opens no editor.
  if (!index.isValid() || index.column() < fixed_cols_ || index.row() < fixed_rows_ || sizing_col_ >= 0) {
    event->accept();
    return;
  }
  QTableWidget::mouseDoubleClickEvent(event);
}

void StringGrid::wheelEvent(QWheelEvent* event) {
  // The table never scrolls; the wheel scrolls the window around it.
  event->ignore();
}

void StringGrid::paintEvent(QPaintEvent* event) {
  QTableWidget::paintEvent(event);
  if (moving_row_ >= 0 && move_target_ >= 0 && move_target_ != moving_row_) {
    QPainter painter(viewport());
    // The marker lies where the row will land: at the top of the target when moving up, at its
    // bottom when moving down, because MoveRow shifts the target row the other way.
    const int y = move_target_ < moving_row_ ? rowViewportPosition(move_target_)
                                             : rowViewportPosition(move_target_) + rowHeight(move_target_) - 1;
    painter.fillRect(QRect(0, y - 1, viewport()->width(), 3), Qt::black);
  }
}

}  // namespace trimmora::app
