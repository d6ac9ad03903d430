// A single-line entry field of the window with the sunken two-pixel border
// and the hooks the entry rules hang on.
#pragma once

#include <QLineEdit>
#include <functional>

class QPainter;

namespace trimmora::app {

class EditField : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditField(QWidget* parent = nullptr);

  std::function<void(QChar&)> OnKeyPress;  // character typed, before insertion
  std::function<void()> OnKeyUp;           // any key released
  std::function<void()> OnMouseDown;       // any mouse button pressed
  std::function<void()> OnEnter;           // focus entered
  std::function<void()> OnMouseMove;       // mouse moved over the field

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// Draws the sunken two-pixel border of entry fields and tables.
void DrawSunkenBorder(QPainter& painter, const QRect& rect);

}  // namespace trimmora::app
