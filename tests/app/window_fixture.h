// What the window tests share: a fresh window for each test with its boxes
// and dialogs answered by the recording stand-in, the controls by what they
// are, file helpers, and the test program's main.
#pragma once

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/main_window/application.h"
#include "app/main_window/main_window.h"
#include "app/widgets/edit_field.h"
#include "app/widgets/mouse_down_button.h"
#include "app/widgets/string_grid.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/worked_example.h"

namespace trimmora::app::test {

using testing::RecordingPrompts;

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The model file of the worked example under the model name `name`.
inline QByteArray ModelFileBytes(const QByteArray& name) {
  return QByteArray::fromStdString(testing::WorkedExampleFile(name.toStdString()));
}

// A shown window answered by RecordingPrompts; OpenWindow in a test's init,
// CloseWindow in its cleanup. The helpers press keys and buttons as a user
// would.
class WindowFixture {
 protected:
  std::unique_ptr<RecordingPrompts> prompts_;
  std::unique_ptr<MainWindow> window_;
  // A fresh folder for each test's files, made by OpenWindow or by the
  // first Path() of a test that opens no window.
  mutable std::unique_ptr<QTemporaryDir> dir_;

  // A file of this test's folder.
  QString Path(const QString& name) const {
    if (!dir_) dir_ = std::make_unique<QTemporaryDir>();
    return dir_->filePath(name);
  }

  MainWindow& Window() { return *window_; }
  StringGrid* Table(Grid grid) { return window_->Controls().Table(grid); }
  EditField* Field(Entry entry) { return window_->Controls().Edit(entry); }
  QString FieldText(Entry entry) { return Field(entry)->text(); }
  QLabel* Label(ResultLabel label) { return window_->Controls().Label(label); }
  MouseDownButton* Button(WindowButton button) { return window_->Controls().Button(button); }

  // Key presses go where the keyboard focus is, as at a real keyboard.
  static void Type(const QString& text) {
    for (QChar ch : text) {
      QWidget* target = QApplication::focusWidget();
      QVERIFY(target != nullptr);
      QTest::keyClick(target, ch.toLatin1());
    }
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, mods);
  }
  static void ClickCell(StringGrid* grid, int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    const QRect r = grid->visualRect(grid->model()->index(row, col));
    QTest::mouseClick(grid->viewport(), button, Qt::NoModifier, r.center());
  }
  void ClickField(Entry entry) { QTest::mouseClick(Field(entry), Qt::LeftButton); }
  // Types a model into the window field by field and cell by cell, numbers
  // with the decimal comma a German keyboard gives.
  void TypeModel(const testing::TypedModel& model) {
    const auto keys = [](const std::string& text) {
      return QString::fromStdString(text).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    for (const testing::TypedEntry& e : model.entries) {
      ClickField(e.entry);
      Type(e.entry == Entry::AirfoilName || e.entry == Entry::ModelName ? QString::fromStdString(e.text)
                                                                        : keys(e.text));
    }
    for (const testing::TypedCell& c : model.cells) {
      ClickCell(Table(c.grid), c.col, c.row);
      Type(keys(c.text));
    }
  }
  // The rows of `grid` not hidden.
  static QList<int> ShownRows(StringGrid* grid) {
    QList<int> rows;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->RowHeight(r) >= 0) rows << r;
    return rows;
  }
  void OpenWindow() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    prompts_ = std::make_unique<RecordingPrompts>();
    window_ = std::make_unique<MainWindow>(*prompts_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void CloseWindow() {
    window_.reset();
    prompts_.reset();
    dir_.reset();
  }
  void Trigger(MenuCommand command) { window_->Controls().Action(command)->trigger(); }
  void PressRechnen(Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Button(WindowButton::Run), button);
    QTest::mouseRelease(Button(WindowButton::Run), button);
  }
};

// The main of a window test program: headless unless a platform is named.
template <class Test>
int RunWindowTests(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplication(app);
  Test test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace trimmora::app::test
