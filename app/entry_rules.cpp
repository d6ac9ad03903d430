#include "app/entry_rules.h"

#include <limits>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

#include "app/string_grid.h"

namespace trimmora::app {

namespace {

bool IsDigit(QChar key) { return key >= QLatin1Char('0') && key <= QLatin1Char('9'); }

void NumberFilter(QChar& key, bool allow_minus) {
  if (key == QLatin1Char('\r')) {
    key = QChar();
    return;
  }
  const bool allowed = key == QLatin1Char('\b') || IsDigit(key) || key == QLatin1Char(',') ||
                       key == QLatin1Char('.') || (allow_minus && key == QLatin1Char('-'));
  if (!allowed) {
    key = QChar();
    return;
  }
  if (key == QLatin1Char(',')) key = QLatin1Char('.');
}

int KeyCodeFor(QChar ch, int original) {
  if (ch == QLatin1Char('.')) return Qt::Key_Period;
  return original;
}

}  // namespace

void PlanformCharFilter(QChar& key) { NumberFilter(key, false); }
void SignedNumberCharFilter(QChar& key) { NumberFilter(key, true); }
void ModelNameCharFilter(QChar& key) {
  if (key == QLatin1Char(' ')) key = QChar();
}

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
  if (chars.isEmpty() || !OnKeyPress) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QString passed;
  for (QChar ch : chars) {
    QChar key = ch;
    OnKeyPress(key);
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
  if (!event->isAutoRepeat() && OnKeyUp) OnKeyUp();
}

void EditField::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (OnMouseDown) OnMouseDown();
}

void EditField::mouseMoveEvent(QMouseEvent* event) {
  QLineEdit::mouseMoveEvent(event);
  if (OnMouseMove) OnMouseMove();
}

void EditField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (OnEnter) OnEnter();
}

void EditField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  DrawSunkenBorder(painter, rect());
}

void MouseDownButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    QPushButton::mousePressEvent(event);
  } else {
    event->accept();
  }
  if (OnMouseDown) OnMouseDown();
  // A box shown by the handler may have taken the release.
  if (isDown() && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) setDown(false);
}

namespace {
bool IsActivationKey(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Select || key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

void MouseDownButton::keyPressEvent(QKeyEvent* event) {
  if (IsActivationKey(event->key())) {
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void MouseDownButton::keyReleaseEvent(QKeyEvent* event) {
  if (IsActivationKey(event->key())) {
    event->accept();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

}  // namespace trimmora::app
