// A single-line entry field of the window with the sunken two-pixel border,
// a filter for typed characters and the signals the entry rules hang on.
#pragma once

#include <QLineEdit>

#include "app/widgets/char_filters.h"

class QPainter;

namespace trimmora::app {

class EditField : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditField(QWidget* parent = nullptr);

  // Sees each typed character before it is inserted.
  void SetCharFilter(CharFilter filter) { char_filter_ = std::move(filter); }

 signals:
  void KeyReleased();   // any key released
  void MousePressed();  // any mouse button pressed
  void FocusEntered();
  void MouseMoved();  // the mouse moved over the field

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CharFilter char_filter_;
};

// Draws the sunken two-pixel border of entry fields and tables.
void DrawSunkenBorder(QPainter& painter, const QRect& rect);

}  // namespace trimmora::app
