// What the window tests share: a stand-in for the boxes and dialogs that
// records what they would show and answers from queues, and file helpers.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <deque>
#include <optional>
#include <vector>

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
  // The question about changed entries: how often it came, and the answers
  // (without one, "Nicht speichern").
  int change_questions = 0;
  std::deque<SaveChangesAnswer> change_answers;

  void ShowMessage(const QString& text) override { messages << text; }
  void ShowError(const QString& text) override { errors << text; }
  void ShowAirfoilWarning() override { ++warnings; }
  bool GetOpenFileName(FileDialogSettings& dialog) override { return Answer(dialog, open_requests, open_answers); }
  bool GetSaveFileName(FileDialogSettings& dialog) override { return Answer(dialog, save_requests, save_answers); }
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

}  // namespace trimmora::app::test
