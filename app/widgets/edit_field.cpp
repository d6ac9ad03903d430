#include "app/widgets/edit_field.h"

#include <QKeyEvent>
#include <QPainter>
#include <limits>

#include "app/widgets/string_grid.h"

namespace trimmora::app {

namespace {

int KeyCodeFor(QChar ch, int original) {
  if (ch == QLatin1Char('.')) return Qt::Key_Period;
  return original;
}

}  // namespace

void DrawSunkenBorder(QPainter& painter, const QRect& r) {
  // Outer edge: shadow above and left, highlight below and right; inner
  // edge: dark shadow above and left, light below and right.
  const QColor shadow(128, 128, 128), highlight(255, 255, 255), dark(0, 0, 0), light = ButtonFaceColor();
  painter.save();
  painter.setPen(shadow);
  painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
  painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
  painter.setPen(highlight);
  painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
  painter.setPen(dark);
  painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
  painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
  painter.setPen(light);
  painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
  painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
  painter.restore();
}

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
  // A field holds any length of text: Qt's default limit of 32767
  // characters would silently cut a long entry loaded from a model file, and
  // the next save would write it cut.
  setMaxLength(std::numeric_limits<int>::max());
  // The border is drawn by paintEvent, so narrow fields keep room for text.
  setFrame(false);
  setTextMargins(1, 0, 0, 0);
}

void EditField::keyPressEvent(QKeyEvent* event) {
  const QString chars = TypedChars(event);
  if (chars.isEmpty() || !char_filter_) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QString passed;
  for (QChar ch : chars) {
    QChar key = ch;
    char_filter_(key);
    if (!key.isNull()) passed += key;
  }
  event->accept();
  if (passed.isEmpty()) return;
  if (passed == chars) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent changed(QEvent::KeyPress, KeyCodeFor(passed.front(), event->key()), event->modifiers(), passed);
  QLineEdit::keyPressEvent(&changed);
}

void EditField::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (!event->isAutoRepeat()) emit KeyReleased();
}

void EditField::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  emit MousePressed();
}

void EditField::mouseMoveEvent(QMouseEvent* event) {
  QLineEdit::mouseMoveEvent(event);
  emit MouseMoved();
}

void EditField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit FocusEntered();
}

void EditField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  DrawSunkenBorder(painter, rect());
}

}  // namespace trimmora::app
