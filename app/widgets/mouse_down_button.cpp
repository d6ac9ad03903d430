/*
 * Signals MouseDown during the press itself and keeps the activation keys, both press and release,
 * from QPushButton, which would click on them; other keys pass through.
 */
#include "app/widgets/mouse_down_button.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace trimmora::app {

namespace {

bool IsActivationKey(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Select || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void MouseDownButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The left button alone goes to QPushButton, which shows it pressed; the others are accepted
    // so that they do not reach the parent.
    QPushButton::mousePressEvent(event);
  } else {
    event->accept();
  }
  emit MouseDown();
  // A box shown by the handler may have taken the release.
  if (isDown() && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) setDown(false);
}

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
