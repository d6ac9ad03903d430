// The stand-in for the boxes and dialogs of the windows: records what they
// would show and answers from queues, so that nothing modal shows up. A test
// that needs other answers once a queue is empty (the random walk) sets the
// fallbacks; without them a file dialog is cancelled and the question about
// changed entries is answered "Nicht speichern".
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/dialogs/ui_prompts.h"

namespace trimmora::testing {

class RecordingPrompts : public app::UiPrompts {
 public:
  using FileDialogSettings = app::FileDialogSettings;
  using SaveChangesAnswer = app::SaveChangesAnswer;
  using DamSaveAnswer = app::DamSaveAnswer;
  using FileAnswer = std::function<std::optional<QString>(const FileDialogSettings& dialog)>;

  // An answer of the drawing's save dialog: the filter chosen and the name,
  // none for a cancel.
  struct DrawingAnswer {
    QString filter;
    std::optional<QString> name;
  };

  QStringList messages;
  QStringList errors;  // the main window's error box and the drawing's
  int warnings = 0;
  int printer_setups = 0;
  int drawing_printers = 0;
  std::function<void(QPrinter&)> drawing_printer;
  std::deque<std::optional<QString>> open_answers;
  std::deque<std::optional<QString>> save_answers;
  std::deque<DrawingAnswer> drawing_answers;
  std::vector<FileDialogSettings> open_requests;
  std::vector<FileDialogSettings> save_requests;
  // The filter the user picks in the next save dialogs (from 1); without
  // one the filter stays as offered.
  std::deque<int> save_filters;
  // The question about changed entries: how often it came, and the answers.
  int change_questions = 0;
  std::deque<SaveChangesAnswer> change_answers;
  // The question before values only a ".trimmora" file keeps would go into
  // a ".dam" file: how often it came, and the answers (without one,
  // "Abbrechen").
  int dam_questions = 0;
  std::deque<DamSaveAnswer> dam_answers;
  // Answers for when the queues above are empty.
  FileAnswer open_fallback;
  FileAnswer save_fallback;
  std::function<SaveChangesAnswer()> change_fallback;
  // XFOIL after "Profildatei": the questions, run at once as the real
  // prompts run them (none: the user cancelled), and the choice (without
  // one, the viscous values).
  std::vector<AirfoilQuestion> xfoil_questions;
  bool cancel_xfoil = false;
  XfoilRun xfoil = InstalledXfoil();
  QStringList viscous_questions;
  std::deque<bool> viscous_answers;

  QStringList opened_documents;
  void OpenDocument(const QString& path) override { opened_documents << path; }
  void ShowMessage(const QString& text) override { messages << text; }
  void ShowError(const QString& text) override { errors << text; }
  void ShowAirfoilWarning() override { ++warnings; }
  bool GetOpenFileName(FileDialogSettings& dialog) override {
    return Answer(dialog, open_requests, open_answers, open_fallback);
  }
  bool GetSaveFileName(FileDialogSettings& dialog) override {
    const bool answered = Answer(dialog, save_requests, save_answers, save_fallback);
    if (answered && !save_filters.empty()) {
      dialog.filter_index = save_filters.front();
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
    if (change_answers.empty()) return change_fallback ? change_fallback() : SaveChangesAnswer::Discard;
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
  std::optional<QString> GetDrawingFileName(QWidget*, const QStringList&, QString& filter) override {
    if (drawing_answers.empty()) return std::nullopt;
    DrawingAnswer answer = drawing_answers.front();
    drawing_answers.pop_front();
    if (!answer.filter.isEmpty()) filter = answer.filter;
    return answer.name;
  }
  void ShowDrawingError(QWidget*, const QString& text) override { errors << text; }
  // The Grundriss window's printer: set up by `drawing_printer` (a PDF file,
  // say) and confirmed when it is given, else cancelled.
  bool ChooseDrawingPrinter(QWidget*, QPrinter& printer) override {
    ++drawing_printers;
    if (!drawing_printer) return false;
    drawing_printer(printer);
    return true;
  }
  std::optional<AirfoilAnswer> RunXfoil(const AirfoilQuestion& question) override {
    xfoil_questions.push_back(question);
    if (cancel_xfoil) return std::nullopt;
    return AnswerAirfoil(question, xfoil);
  }
  bool AskTakeViscous(const QString& text) override {
    viscous_questions << text;
    if (viscous_answers.empty()) return true;
    const bool answer = viscous_answers.front();
    viscous_answers.pop_front();
    return answer;
  }

 private:
  static bool Answer(FileDialogSettings& dialog, std::vector<FileDialogSettings>& requests,
                     std::deque<std::optional<QString>>& answers, const FileAnswer& fallback) {
    requests.push_back(dialog);
    std::optional<QString> answer;
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    } else if (fallback) {
      answer = fallback(dialog);
    }
    if (!answer) return false;
    dialog.file_name = *answer;
    return true;
  }
};

}  // namespace trimmora::testing
