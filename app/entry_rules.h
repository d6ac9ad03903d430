// The entry fields and push buttons of the window with the hooks the entry
// rules hang on, and the character filters themselves.
#pragma once

#include <QChar>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace trimmora::app {

// Character filters: each sees one typed character and may replace it or
// set it to a null QChar, which discards it.
// Planform cells: Backspace, digits, "," and "."; "," becomes ".".
void PlanformCharFilter(QChar& key);
// Edit3, Edit5, Edit6: as the planform cells, and "-".
void SignedNumberCharFilter(QChar& key);
// Edit7: everything but the blank.
void ModelNameCharFilter(QChar& key);

// A single-line entry field with the sunken two-pixel border of the window.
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

// A push button that acts when any mouse button goes down on it, and never
// from the keyboard.
class MouseDownButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
  std::function<void()> OnMouseDown;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

// Draws the sunken two-pixel border of entry fields and tables.
void DrawSunkenBorder(QPainter& painter, const QRect& rect);

}  // namespace trimmora::app
