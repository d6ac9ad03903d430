#include "app/main_window/window_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "airfoil/airfoil_coefficients.h"
#include "airfoil/airfoil_operation.h"
#include "airfoil/airfoil_values.h"
#include "app/dialogs/about_box.h"
#include "app/dialogs/model_export_dialog.h"
#include "app/dialogs/ui_prompts.h"
#include "app/main_window/dialog_state.h"
#include "app/main_window/main_window.h"
#include "app/main_window/model_setup_store.h"
#include "app/main_window/translation.h"
#include "app/main_window/widget_sheet.h"
#include "calc/calculation_run.h"
#include "calc/sheet_layout.h"
#include "common/errors.h"
#include "common/fixed_format.h"
#include "evaluation/model_evaluation.h"
#include "modelfile/model_file.h"
#include "modelfile/native_model_file.h"
#include "report/print_job.h"

namespace trimmora::app {

namespace {

const QString kOpenFilter = QStringLiteral(
    "Modelldateien(*.dam;*.trimmora)|*.dam;*.trimmora|Modelldatei(*.dam)|*.dam|Trimmora-Modell(*.trimmora)|*.trimmora|"
    "Alle Dateien(*.*)|*.*");
// The entries of the save filter, in the order of ModelFileKind.
// Translated when asked for, after the program's language is installed.
QString SaveFilter() {
  return QCoreApplication::translate("Trimmora", "Modelldatei(*.dam)|*.dam|Trimmora-Modell(*.trimmora)|*.trimmora");
}
int SaveFilterIndex(ModelFileKind kind) { return kind == ModelFileKind::Native ? 2 : 1; }

// Values a ".dam" file loses: everything beyond the sheet but the weighing,
// which is kept until the program ends where the model has no native file.
bool NeedsNativeFile(ModelSetup setup) {
  setup.balance.reset();
  return !setup.IsDefault();
}

}  // namespace

WindowCommands::WindowCommands(MainWindow& window, WidgetSheet& sheet, CalcResult& result, DialogState& dialogs,
                               UiPrompts& prompts, ModelSetupStore& setup)
    : window_(window), sheet_(sheet), result_(result), dialogs_(dialogs), prompts_(prompts), setup_(setup) {
  MarkSaved();
}

void WindowCommands::MarkSaved() {
  saved_entries_ = ModelFileLines(sheet_);
  saved_setup_ = setup_.Setup();
}

bool WindowCommands::Unchanged() const {
  if (ModelFileLines(sheet_) != saved_entries_) return false;
  ModelSetup now = setup_.Setup();
  ModelSetup saved = saved_setup_;
  // A ".dam" file cannot keep the weighing; saving would not keep it either.
  if (!current_file_.isEmpty() && current_kind_ == ModelFileKind::Dam) {
    now.balance.reset();
    saved.balance.reset();
  }
  return now == saved;
}

bool WindowCommands::MayDiscardEntries() {
  if (Unchanged()) return true;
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
    if (current_file_.isEmpty()) return SaveWithDialog(KindToOffer());
    if (current_file_ == dialogs_.model_open.file_name) return SaveToOpenedFile();
    return SaveTo(current_file_, current_kind_).has_value();
  } catch (...) {
    ShowCurrentError(prompts_);
    return false;
  }
}

void WindowCommands::Run(MenuCommand command) {
  RunGuarded(prompts_, [this, command] {
    switch (command) {
      case MenuCommand::New:
        return NewModel();
      case MenuCommand::Open:
        return Open();
      case MenuCommand::Save:
        return Save();
      case MenuCommand::SaveAs:
        return SaveAs();
      case MenuCommand::Export:
        return Export();
      case MenuCommand::Print:
        return Print();
      case MenuCommand::PrinterSetup:
        return SetUpPrinter();
      case MenuCommand::Exit:
        return Exit();
      case MenuCommand::PlanView:
        return window_.ShowPlanWindow();
      case MenuCommand::BalanceView:
        return window_.ShowBalanceWindow();
      case MenuCommand::About:
        return ShowAboutBox();
      case MenuCommand::Help:
        return ShowHelp();
      case MenuCommand::LanguageGerman:
        return ChooseLanguage(Language::German);
      case MenuCommand::LanguageEnglish:
        return ChooseLanguage(Language::English);
    }
  });
}

void WindowCommands::Calculate() { result_ = RunCalculation(sheet_, result_); }

void WindowCommands::ReadAirfoilFile() {
  FileDialogSettings& dialog = dialogs_.airfoil_open;
  dialog.filter = AirfoilFileFilter();
  dialog.filter_index = 2;
  if (!prompts_.GetOpenFileName(dialog)) return;
  const std::string path = LocalPath(dialog.file_name);
  AnalyseAirfoilFile(path, sheet_);
  OfferViscousValues(path);
}

void WindowCommands::OfferViscousValues(const std::string& path) {
  // The wing's mean chord gives the Re; without a planform there is none,
  // and the thin values stay as the sheet always had them.
  const ModelEvaluation& evaluation = window_.Evaluator().Current();
  if (!evaluation.RunWentThrough()) return;
  const ModelSetup& setup = setup_.Setup();
  const double mac = evaluation.Result().wing.mac;
  const double re = FlightReynolds(setup.FlightSpeedOrDefault(), mac);
  if (!ReynoldsInRange(re)) return;
  const std::optional<AirfoilAnswer> answer = prompts_.RunXfoil({path, re, setup.NcritOrDefault()});
  if (!answer || !answer->thin) return;
  if (!answer->viscous.values) {
    // A missing XFOIL is said once a session; the program works without it.
    if (answer->viscous.missing && xfoil_missing_said_) return;
    xfoil_missing_said_ = xfoil_missing_said_ || answer->viscous.missing;
    prompts_.ShowMessage(QString::fromStdString(answer->viscous.error) +
                         (answer->viscous.missing
                              ? Tr(QT_TRANSLATE_NOOP("Trimmora",
                                                     ". Mit „sudo apt install xfoil“ rechnet "
                                                     "Trimmora das Profil auch bei der "
                                                     "Reynoldszahl des Flugs."))
                              : Tr(QT_TRANSLATE_NOOP("Trimmora", ". Es bleiben die Werte der Profilgeometrie."))));
    return;
  }
  const ViscousValues& v = *answer->viscous.values;
  QString text =
      Tr(QT_TRANSLATE_NOOP("Trimmora",
                           "Profil %1 bei Re %2 (Fluggeschwindigkeit %3 m/s, mittlere Flügeltiefe %4 mm, "
                           "Ncrit %5):\n\ndünn, aus der Profilgeometrie: %6\nviskos, von XFOIL: %7"))
          .arg(QString::fromStdString(answer->name).trimmed(), QString::fromStdString(ShortestText(re)),
               QString::fromStdString(ShortestText(setup.FlightSpeedOrDefault())), QString::number(std::lround(mac)),
               QString::fromStdString(ShortestText(setup.NcritOrDefault())),
               QString::fromStdString(AirfoilValuesText(answer->thin->cm0, answer->thin->a0)),
               QString::fromStdString(AirfoilValuesText(v.cm0, v.a0)));
  if (const std::string note = ReflexNote(*answer); !note.empty()) {
    text += QStringLiteral("\n\n") + QString::fromStdString(note);
  }
  text += Tr(QT_TRANSLATE_NOOP("Trimmora", "\n\nWelche Werte soll das Eingabeblatt nehmen?"));
  if (!prompts_.AskTakeViscous(text)) return;
  const std::optional<ThinValues> taken = ChosenValues(*answer, AirfoilTheory::Viscous);
  sheet_.SetEntryText(Entry::Cm0, Cm0EntryText(taken->cm0));
  sheet_.SetEntryText(Entry::ZeroLiftAngle, ZeroLiftAngleEntryText(taken->a0));
}

void WindowCommands::NewModel() {
  if (!MayDiscardEntries()) return;
  // Empties the entries and the results; the headings, the fixed texts, the
  // CG columns and the shown rows stay.
  EmptySheetsForNewModel(sheet_, sheet_);
  setup_.SetSetup({});
  SetCurrentFile(QString());
  current_kind_ = ModelFileKind::Dam;
  // A new model: nothing typed into it yet.
  MarkSaved();
}

void WindowCommands::Open() {
  if (!MayDiscardEntries()) return;
  FileDialogSettings& dialog = dialogs_.model_open;
  dialog.filter = kOpenFilter;
  const QString before = dialog.file_name;
  if (!prompts_.GetOpenFileName(dialog)) return;
  LoadOpenedFile(before);
}

void WindowCommands::OpenFile(const QString& path) {
  if (!MayDiscardEntries()) return;
  const QString before = dialogs_.model_open.file_name;
  dialogs_.model_open.file_name = QFileInfo(path).absoluteFilePath();
  LoadOpenedFile(before);
}

void WindowCommands::LoadOpenedFile(const QString& name_before) {
  const QString path = dialogs_.model_open.file_name;
  LoadedModel loaded;
  const auto take = [&] {
    setup_.SetSetup(loaded.setup);
    SetCurrentFile(path);
    current_kind_ = opened_kind_ = loaded.kind;
    MarkSaved();
  };
  try {
    LoadAnyModelFile(sheet_, LocalPath(path), loaded);
  } catch (const ConversionError&) {
    // Every entry was read; only a count did not convert.
    take();
    throw;
  } catch (const MessageError&) {
    // A native file refused as a whole: nothing was read, and "Speichern"
    // must not write over a file this program cannot read (a newer
    // version's, say). It keeps to the file it wrote to before.
    dialogs_.model_open.file_name = name_before;
    throw;
  } catch (...) {
    // The name is kept although the file did not open, as the open dialog
    // keeps it; a file that is not there is made by "Speichern".
    SetCurrentFile(path);
    current_kind_ = opened_kind_ = KindForName(LocalPath(path));
    throw;
  }
  take();
}

void WindowCommands::Save() {
  // "Speichern" writes to the file last opened, never to a name chosen in
  // "Speichern unter".
  if (dialogs_.model_open.file_name.isEmpty()) {
    dialogs_.model_save.file_name.clear();
    return;
  }
  SaveToOpenedFile();
}

bool WindowCommands::SaveToOpenedFile() {
  dialogs_.model_save.file_name = dialogs_.model_open.file_name;
  const std::optional<QString> saved = SaveTo(dialogs_.model_open.file_name, opened_kind_);
  if (!saved) return false;
  // Saved as ".trimmora" instead: that file is the model's own from now on.
  if (*saved != dialogs_.model_open.file_name) {
    dialogs_.model_open.file_name = *saved;
    opened_kind_ = current_kind_;
  }
  return true;
}

void WindowCommands::SaveAs() { SaveWithDialog(KindToOffer()); }

ModelFileKind WindowCommands::KindToOffer() const {
  const bool native =
      (!current_file_.isEmpty() && current_kind_ == ModelFileKind::Native) || !setup_.Setup().IsDefault();
  return native ? ModelFileKind::Native : ModelFileKind::Dam;
}

bool WindowCommands::SaveWithDialog(ModelFileKind picked) {
  FileDialogSettings& dialog = dialogs_.model_save;
  dialog.filter = SaveFilter();
  dialog.filter_index = SaveFilterIndex(picked);
  dialog.default_ext = FilterExtension(dialog.filter, dialog.filter_index);
  if (!prompts_.GetSaveFileName(dialog)) return false;
  // The kind by the name's extension; a name without one gets that of the
  // kind picked in the dialog.
  const QString ext = FilterExtension(dialog.filter, dialog.filter_index);
  dialog.file_name = WithDefaultExtension(dialog.file_name, ext.isEmpty() ? dialog.default_ext : ext);
  const ModelFileKind kind = KindForName(LocalPath(dialog.file_name));
  return SaveTo(dialog.file_name, kind).has_value();
}

std::optional<QString> WindowCommands::SaveTo(const QString& name, ModelFileKind kind) {
  if (kind == ModelFileKind::Dam && NeedsNativeFile(setup_.Setup())) {
    switch (prompts_.AskSaveAsDam()) {
      case DamSaveAnswer::Cancel:
        return std::nullopt;
      case DamSaveAnswer::SaveDam:
        break;
      case DamSaveAnswer::SaveNative: {
        // The same name with the native extension, in "Speichern unter"'s
        // dialog, so that the user sees where it goes.
        const QFileInfo info(name);
        dialogs_.model_save.file_name = info.dir().filePath(info.completeBaseName() + QLatin1String(kNativeExtension));
        if (!SaveWithDialog(ModelFileKind::Native)) return std::nullopt;
        return current_file_;
      }
    }
  }
  SaveAnyModelFile(kind, sheet_, setup_.Setup(), LocalPath(name));
  SetCurrentFile(name);
  current_kind_ = kind;
  MarkSaved();
  return name;
}

void WindowCommands::SetCurrentFile(const QString& path) {
  current_file_ = path;
  emit window_.ModelFileChanged(current_file_);
}

void WindowCommands::Export() {
  ExportModelWithDialog(prompts_, dialogs_.model_export, window_.Evaluator(), current_file_,
                        dialogs_.airfoil_open.file_name);
}

// The page checks the printer itself and reports a missing one.
void WindowCommands::Print() { PrintResultReport(dialogs_.Printer(), sheet_, result_); }

void WindowCommands::SetUpPrinter() { prompts_.PrinterSetup(dialogs_.Printer()); }

void WindowCommands::Exit() { window_.close(); }

AboutBox* WindowCommands::ShownAboutBox() const { return about_box_; }

void WindowCommands::ShowAboutBox() {
  if (about_box_ == nullptr) about_box_ = new AboutBox(&window_);
  about_box_->ShowBox();
}

void WindowCommands::ShowHelp() {
  prompts_.ShowMessage(QCoreApplication::translate("Trimmora", "Hilfe: Siehe ReadMe-Dokument"));
  // Where the program is installed, the document itself opens, in the
  // language the window speaks.
  if (const QString readme = ReadMePath(LanguageInUse()); !readme.isEmpty()) prompts_.OpenDocument(readme);
}

void WindowCommands::ChooseLanguage(Language language) {
  RememberLanguage(language);
  // Said in the language chosen: it is the one the person reads from then on.
  prompts_.ShowMessage(language == Language::English
                           ? QStringLiteral("Trimmora speaks English from its next start.")
                           : QStringLiteral("Trimmora spricht ab dem nächsten Start Deutsch."));
}

}  // namespace trimmora::app
