#include "app/window_commands.h"

#include <QFile>
#include <QFileInfo>
#include <QMainWindow>

#include "airfoil/airfoil_operation.h"
#include "app/about_box.h"
#include "app/dialog_state.h"
#include "app/model_export_dialog.h"
#include "app/model_setup_store.h"
#include "app/output_module.h"
#include "app/plan_window.h"
#include "app/ui_prompts.h"
#include "app/widget_sheet.h"
#include "calc/calculation_run.h"
#include "calc/sheet_layout.h"
#include "common/errors.h"
#include "modelfile/model_file.h"

namespace trimmora::app {

namespace {

// The name of a file as the operating system takes it.
std::string LocalPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

WindowCommands::WindowCommands(QMainWindow& window, WidgetSheet& sheet, CalcState& state, DialogState& dialogs,
                               UiPrompts& prompts, const ModelSetupStore& setup)
    : window_(window), sheet_(sheet), state_(state), dialogs_(dialogs), prompts_(prompts), setup_(setup) {
  MarkSaved();
}

void WindowCommands::MarkSaved() { saved_entries_ = ModelFileLines(sheet_); }

bool WindowCommands::MayDiscardEntries() {
  if (ModelFileLines(sheet_) == saved_entries_) return true;
  switch (prompts_.AskSaveChanges()) {
    case SaveChangesAnswer::Discard:
      return true;
    case SaveChangesAnswer::Cancel:
      return false;
    case SaveChangesAnswer::Save:
      break;
  }
  // "Speichern" in the question writes the model to the file it came from:
  // the one last opened or saved under a name. A model begun with "Neu" has
  // none yet and asks for a name as "Speichern unter" does, so that it never
  // replaces the file of the model before it.
  try {
    if (current_file_.isEmpty()) return SaveWithDialog();
    if (current_file_ == dialogs_.OpenDialog1.FileName) {
      SaveToOpenedFile();
    } else {
      SaveModelFile(sheet_, LocalPath(current_file_));
      MarkSaved();
    }
    return true;
  } catch (...) {
    ShowCurrentError(prompts_);
    return false;
  }
}

void WindowCommands::Run(MenuCommand command) {
  RunGuarded(prompts_, [this, command] {
    switch (command) {
      case MenuCommand::New:
        return OnNew();
      case MenuCommand::Open:
        return OnOpen();
      case MenuCommand::Save:
        return OnSave();
      case MenuCommand::SaveAs:
        return OnSaveAs();
      case MenuCommand::Export:
        return OnExport();
      case MenuCommand::Print:
        return OnPrint();
      case MenuCommand::PrinterSetup:
        return OnPrinterSetup();
      case MenuCommand::Exit:
        return OnExit();
      case MenuCommand::PlanView:
        return OnPlanView();
      case MenuCommand::About:
        return OnAbout();
      case MenuCommand::Help:
        return OnHelp();
    }
  });
}

void WindowCommands::OnPlanView() {
  // The drawing reads the entries as they stand; it runs its own calculation
  // on a copy, so the result side of this window changes only by "Rechnen".
  plan_window_ = ShowPlanWindow(&window_, [this]() -> const InputSheetAccess& { return sheet_; });
}

void WindowCommands::OnRun() { Calculation(state_, sheet_).Run(); }

void WindowCommands::OnAirfoilFile() {
  FileDialogSettings& dialog = dialogs_.OpenDialog2;
  dialog.Filter = QStringLiteral("Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro");
  dialog.FilterIndex = 2;
  if (!prompts_.GetOpenFileName(dialog)) return;
  AnalyseAirfoilFile(LocalPath(dialog.FileName), sheet_);
}

void WindowCommands::OnNew() {
  if (!MayDiscardEntries()) return;
  // Empties the entries and the results; the headings, the fixed texts, the
  // CG columns and the shown rows stay.
  EmptySheetsForNewModel(sheet_, sheet_);
  current_file_.clear();
  // A new model: nothing typed into it yet.
  MarkSaved();
}

void WindowCommands::OnOpen() {
  if (!MayDiscardEntries()) return;
  FileDialogSettings& dialog = dialogs_.OpenDialog1;
  dialog.Filter = QStringLiteral("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*");
  if (!prompts_.GetOpenFileName(dialog)) return;
  LoadOpenedFile();
}

void WindowCommands::OpenFile(const QString& path) {
  if (!MayDiscardEntries()) return;
  dialogs_.OpenDialog1.FileName = QFileInfo(path).absoluteFilePath();
  LoadOpenedFile();
}

void WindowCommands::LoadOpenedFile() {
  current_file_ = dialogs_.OpenDialog1.FileName;
  try {
    LoadModelFile(sheet_, LocalPath(dialogs_.OpenDialog1.FileName));
  } catch (const ConversionError&) {
    // Every entry was read; only a count did not convert.
    MarkSaved();
    throw;
  }
  MarkSaved();
}

void WindowCommands::OnSave() {
  // "Speichern" writes to the file last opened, never to a name chosen in
  // "Speichern unter".
  if (dialogs_.OpenDialog1.FileName.isEmpty()) {
    dialogs_.SaveDialog1.FileName.clear();
    return;
  }
  SaveToOpenedFile();
}

void WindowCommands::SaveToOpenedFile() {
  dialogs_.SaveDialog1.FileName = dialogs_.OpenDialog1.FileName;
  SaveModelFile(sheet_, LocalPath(dialogs_.SaveDialog1.FileName));
  current_file_ = dialogs_.SaveDialog1.FileName;
  MarkSaved();
}

void WindowCommands::OnSaveAs() { SaveWithDialog(); }

bool WindowCommands::SaveWithDialog() {
  FileDialogSettings& dialog = dialogs_.SaveDialog1;
  dialog.Filter = QStringLiteral("Modelldatei(*.dam)|*.dam");
  dialog.FilterIndex = 1;
  dialog.DefaultExt = QStringLiteral("dam");
  if (!prompts_.GetSaveFileName(dialog)) return false;
  dialog.FileName = WithDefaultExtension(dialog.FileName, dialog.DefaultExt);
  SaveModelFile(sheet_, LocalPath(dialog.FileName));
  current_file_ = dialog.FileName;
  MarkSaved();
  return true;
}

void WindowCommands::OnExport() {
  ExportModelWithDialog(prompts_, dialogs_.ExportDialog, sheet_, setup_.Setup(), current_file_,
                        dialogs_.OpenDialog2.FileName);
}

// The page checks the printer itself and reports a missing one.
void WindowCommands::OnPrint() { Output().PrintReport(dialogs_.Printer(), sheet_, state_); }

void WindowCommands::OnPrinterSetup() { prompts_.PrinterSetup(dialogs_.Printer()); }

void WindowCommands::OnExit() { window_.close(); }

void WindowCommands::OnAbout() {
  if (about_box_ == nullptr) about_box_ = new TAboutBox1(&window_);
  about_box_->ShowBox();
}

void WindowCommands::OnHelp() { prompts_.ShowMessage(QStringLiteral("Hilfe: Siehe ReadMe-Dokument")); }

}  // namespace trimmora::app
