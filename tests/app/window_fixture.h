// What the window tests share: a stand-in for the boxes and dialogs that
// records what they would show and answers from queues, a fresh window for
// each test, file helpers, and the test program's main.
#pragma once

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/application.h"
#include "app/main_window.h"
#include "app/print_and_export.h"
#include "app/ui_prompts.h"

namespace trimmora::app::test {

class RecordingPrompts : public UiPrompts {
 public:
  QStringList messages;
  QStringList errors;
  int warnings = 0;
  int printer_setups = 0;
  std::deque<std::optional<QString>> open_answers;
  std::deque<std::optional<QString>> save_answers;
  std::vector<FileDialogSettings> open_requests;
  std::vector<FileDialogSettings> save_requests;
  // The filter the user picks in the next save dialogs (from 1); without
  // one the filter stays as offered.
  std::deque<int> save_filters;
  // The question about changed entries: how often it came, and the answers
  // (without one, "Nicht speichern").
  int change_questions = 0;
  std::deque<SaveChangesAnswer> change_answers;
  // The question before values only a ".trimmora" file keeps would go into
  // a ".dam" file: how often it came, and the answers (without one,
  // "Abbrechen").
  int dam_questions = 0;
  std::deque<DamSaveAnswer> dam_answers;

  void ShowMessage(const QString& text) override { messages << text; }
  void ShowError(const QString& text) override { errors << text; }
  void ShowAirfoilWarning() override { ++warnings; }
  bool GetOpenFileName(FileDialogSettings& dialog) override { return Answer(dialog, open_requests, open_answers); }
  bool GetSaveFileName(FileDialogSettings& dialog) override {
    const bool answered = Answer(dialog, save_requests, save_answers);
    if (answered && !save_filters.empty()) {
      dialog.FilterIndex = save_filters.front();
      save_filters.pop_front();
    }
    return answered;
  }
  bool PrinterSetup(QPrinter&) override {
    ++printer_setups;
    return false;
  }
  SaveChangesAnswer AskSaveChanges() override {
    ++change_questions;
    if (change_answers.empty()) return SaveChangesAnswer::Discard;
    const SaveChangesAnswer answer = change_answers.front();
    change_answers.pop_front();
    return answer;
  }
  DamSaveAnswer AskSaveAsDam() override {
    ++dam_questions;
    if (dam_answers.empty()) return DamSaveAnswer::Cancel;
    const DamSaveAnswer answer = dam_answers.front();
    dam_answers.pop_front();
    return answer;
  }

 private:
  static bool Answer(FileDialogSettings& dialog, std::vector<FileDialogSettings>& requests,
                     std::deque<std::optional<QString>>& answers) {
    requests.push_back(dialog);
    if (answers.empty()) return false;
    const std::optional<QString> answer = answers.front();
    answers.pop_front();
    if (!answer) return false;
    dialog.FileName = *answer;
    return true;
  }
};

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

// A model file of a rectangular wing and tailplane named `name`.
inline QByteArray ModelFileBytes(const QByteArray& name) {
  const char* lines[] = {"1",   "2000", "", "", "", "200", "200", "", "", "", "0", "0", "", "", "",
                         "1",   "600",  "", "120", "120", "", "0", "0", "", "800", "", "-0.05", "-2.5"};
  QByteArray bytes = name + "\r\n";
  for (const char* line : lines) bytes += QByteArray(line) + "\r\n";
  return bytes;
}

// A shown window answered by RecordingPrompts; OpenWindow in a test's init,
// CloseWindow in its cleanup. The helpers press keys and buttons as a user
// would.
class WindowFixture {
 protected:
  std::unique_ptr<RecordingPrompts> prompts_;
  std::unique_ptr<TForm1> form_;

  TForm1& Form() { return *form_; }
  StringGrid* Grid(int n) { return form_->Grid(n); }
  QString EditText(int n) { return form_->Edit(n)->text(); }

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
  void ClickEdit(int n) { QTest::mouseClick(form_->Edit(n), Qt::LeftButton); }
  // The rows of `grid` not hidden.
  static QList<int> ShownRows(StringGrid* grid) {
    QList<int> rows;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->RowHeight(r) >= 0) rows << r;
    return rows;
  }
  void OpenWindow() {
    prompts_ = std::make_unique<RecordingPrompts>();
    form_ = std::make_unique<TForm1>(*prompts_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  void CloseWindow() {
    form_.reset();
    prompts_.reset();
  }
  void Trigger(const char* name) {
    QAction* action = form_->MenuAction(QLatin1String(name));
    QVERIFY2(action != nullptr, name);
    action->trigger();
  }
  void PressRechnen(Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(form_->Button1(), button);
    QTest::mouseRelease(form_->Button1(), button);
  }
};

// The main of a window test program: headless unless a platform is named.
template <class Test>
int RunWindowTests(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplication(app);
  ProvideOutputModule(PrintAndExport());
  Test test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace trimmora::app::test
