#include "app/window_commands.h"

#include <QFile>
#include <QMainWindow>

#include "airfoil/airfoil_operation.h"
#include "app/about_box.h"
#include "app/dialog_state.h"
#include "app/ui_prompts.h"
#include "app/widget_sheet.h"
#include "calc/calculation_run.h"
#include "modelfile/model_file.h"
#include "report/print_job.h"

namespace trimmora::app {

namespace {

// The name of a file as the operating system takes it.
std::string LocalPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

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
      case MenuCommand::Print:
        return OnPrint();
      case MenuCommand::PrinterSetup:
        return OnPrinterSetup();
      case MenuCommand::Exit:
        return OnExit();
      case MenuCommand::About:
        return OnAbout();
      case MenuCommand::Help:
        return OnHelp();
    }
  });
}

void WindowCommands::OnRun() { Calculation(state_, sheet_).Button1MouseDown(); }

void WindowCommands::OnAirfoilFile() {
  FileDialogSettings& dialog = dialogs_.OpenDialog2;
  dialog.Filter = QStringLiteral("Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro");
  dialog.FilterIndex = 2;
  if (!prompts_.GetOpenFileName(dialog)) return;
  AnalyseAirfoilFile(LocalPath(dialog.FileName), sheet_);
}

void WindowCommands::OnNew() {
  // Empties the entries and the results; the headings, the fixed texts, the
  // CG columns and the shown rows stay.
  for (int edit = 1; edit <= 7; ++edit) sheet_.SetEditText(edit, "");
  for (int row = kRootRow; row <= kKink3Row; ++row)
    for (int col = kSpanColumn; col <= kSweepColumn; ++col) sheet_.SetInputCell(1, col, row, "");
  for (int row = kRootRow; row <= kKink1Row; ++row)
    for (int col = kSpanColumn; col <= kSweepColumn; ++col) sheet_.SetInputCell(2, col, row, "");
  for (int row = kAreaRow; row <= kNeutralPointRow; ++row)
    for (int col = kWingColumn; col <= kTailColumn; ++col) sheet_.SetResultCell(3, col, row, "");
  for (int row = kSpRow; row <= kStabiRow; ++row)
    for (int col = 1; col <= kCaColumns; ++col) sheet_.SetResultCell(4, col, row, "");
  sheet_.ClearCgHighlight();
  for (int label : {18, 19, 20}) sheet_.SetLabel(label, "");
}

void WindowCommands::OnOpen() {
  FileDialogSettings& dialog = dialogs_.OpenDialog1;
  dialog.Filter = QStringLiteral("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*");
  if (!prompts_.GetOpenFileName(dialog)) return;
  LoadModelFile(sheet_, LocalPath(dialog.FileName));
}

void WindowCommands::OnSave() {
  // "Speichern" writes to the file last opened, never to a name chosen in
  // "Speichern unter".
  dialogs_.SaveDialog1.FileName = dialogs_.OpenDialog1.FileName;
  if (dialogs_.SaveDialog1.FileName.isEmpty()) return;
  SaveModelFile(sheet_, LocalPath(dialogs_.SaveDialog1.FileName));
}

void WindowCommands::OnSaveAs() {
  FileDialogSettings& dialog = dialogs_.SaveDialog1;
  dialog.Filter = QStringLiteral("Modelldatei(*.dam)|*.dam");
  dialog.FilterIndex = 1;
  dialog.DefaultExt = QStringLiteral("dam");
  if (!prompts_.GetSaveFileName(dialog)) return;
  dialog.FileName = WithDefaultExtension(dialog.FileName, dialog.DefaultExt);
  SaveModelFile(sheet_, LocalPath(dialog.FileName));
}

// The page checks the printer itself and reports a missing one.
void WindowCommands::OnPrint() { PrintResultReport(dialogs_.Printer, sheet_, state_); }

void WindowCommands::OnPrinterSetup() { prompts_.PrinterSetup(dialogs_.Printer); }

void WindowCommands::OnExit() { window_.close(); }

void WindowCommands::OnAbout() { about_box_.ShowBox(); }

void WindowCommands::OnHelp() { prompts_.ShowMessage(QStringLiteral("Hilfe: Siehe ReadMe-Dokument")); }

}  // namespace trimmora::app
