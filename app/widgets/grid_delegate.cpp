#include "app/widgets/grid_delegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <limits>

#include "app/widgets/string_grid.h"

namespace trimmora::app {

GridDelegate::GridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int col = index.column(), row = index.row();
  const bool fixed = col < grid_->FixedCols() || row < grid_->FixedRows();
  const QRect r = option.rect;
  const QRect cell = r.adjusted(0, 0, -1, -1);
  const bool current = index == grid_->currentIndex();
  const bool focused = current && grid_->HasFocusInside();
  // The current cell of a focused table shows a focus frame; every other
  // cell of the selection is highlighted.
  const bool selected = !fixed && grid_->Selection().Contains(col, row) && !focused;
  painter->save();
  painter->fillRect(cell, fixed ? ButtonFaceColor() : selected ? HighlightColor() : QColor(Qt::white));
  painter->setPen(fixed ? QColor(0, 0, 0) : QColor(192, 192, 192));
  painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
  painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  if (fixed) {
    painter->setPen(Qt::white);
    painter->drawLine(cell.topLeft(), cell.topRight());
    painter->drawLine(cell.topLeft(), cell.bottomLeft());
    painter->setPen(QColor(128, 128, 128));
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->drawLine(cell.topRight(), cell.bottomRight());
  }
  painter->setClipRect(cell);
  painter->setFont(option.font);
  painter->setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
  painter->drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  if (focused && !fixed && !grid_->EditorMode()) {
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(cell.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* editor = new CellEditor(parent);
  // A cell holds any length of text (a loaded model may bring a long one);
  // Qt's default limit of 32767 characters would cut it on the first key.
  editor->setMaxLength(std::numeric_limits<int>::max());
  editor->setFrame(false);
  // The text stays where the cell shows it.
  editor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  editor->setTextMargins(0, 1, 0, 0);
  editor->setFont(grid_->font());
  QPalette pal = editor->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  editor->setPalette(pal);
  // The editor writes its text into the cell at every change, so the cell
  // always holds what the editor shows.
  const QPersistentModelIndex cell(index);
  StringGrid* grid = grid_;
  connect(editor, &QLineEdit::textChanged, grid, [grid, cell](const QString& text) {
    if (cell.isValid()) grid->model()->setData(cell, text, Qt::EditRole);
  });
  grid_->EditorOpened(editor);
  return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = static_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  if (line->text() != text) line->setText(text);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  const QString text = static_cast<QLineEdit*>(editor)->text();
  if (index.data(Qt::EditRole).toString() != text) model->setData(index, text, Qt::EditRole);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const {
  editor->setGeometry(option.rect.adjusted(0, 0, -1, -1));
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  grid_->EditorClosing(static_cast<CellEditor*>(editor));
  QStyledItemDelegate::destroyEditor(editor, index);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // Every key of the editor goes through the table's key handling first:
    // the character filters, Tab and Enter see it there.
    return grid_->HandleKey(static_cast<QKeyEvent*>(event));
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace trimmora::app
