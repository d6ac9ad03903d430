// A push button that acts when any mouse button goes down on it, and never
// from the keyboard ("Rechnen", "Profildatei").
#pragma once

#include <QPushButton>

namespace trimmora::app {

class MouseDownButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 signals:
  // Any mouse button went down on the button.
  void MouseDown();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace trimmora::app
