// The About box "Info": created hidden at start, shown without being modal,
// hidden again by its OK button, Enter or the close box.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace trimmora::app {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);

  // Shows the box, or brings it to the front when it is shown already.
  void ShowBox();

  QPushButton* OkButton() const { return ok_button_; }

 private:
  QPushButton* ok_button_ = nullptr;
  bool placed_ = false;
};

}  // namespace trimmora::app
