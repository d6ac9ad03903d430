/*
 * Puts the program's questions, messages and file choices on screen as modal Qt dialogs and turns
 * the outcome into plain return values. File dialogs go through MakeDialog and RunFileDialog,
 * which translate between the 1-based "label|pattern" filters of FileDialogSettings and Qt's
 * filter list. Message and question boxes end by arming a filter that eats the key release left
 * over from closing them. Errors thrown by a handler reach the error box through RunGuarded and
 * ShowCurrentError.
 */
#include "app/dialogs/ui_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <exception>

#include "app/widgets/airfoil_runner.h"
#include "common/errors.h"
#include "common/fixed_format.h"

namespace trimmora::app {

// The order of the pairs fixes the filter index: 1 is *.dat, 2 is *.koo, 3 is *.pro. A translation
// has to keep the "|" separators and the patterns, because the text is split at them.
QString AirfoilFileFilter() {
  return QCoreApplication::translate("Trimmora",
                                     "Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro");
}

std::string LocalPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

// Walks the parts in pairs: "Modell|*.dam;*.txt" becomes the single entry "Modell (*.dam *.txt)".
// A last label without a pattern is dropped, and an empty filter gives an empty list. Entry i of
// the result belongs to filter index i + 1.
QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList result;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (QString p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      p = p.trimmed();
      // "*.*" is every file on the platform the filters come from; Qt's
      // matching would leave out names without a dot.
      patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    }
    result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return result;
}

// The pattern of entry n sits at part 2n - 1: in "A|*.avl|B|*.xml", index 2 reads part 3 and gives
// "xml". Of several patterns separated by ";" the first counts. An index below 1 or past the last
// pair gives an empty string, as does a pattern that does not start with "*.".
QString FilterExtension(const QString& filter, int index) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  const int at = 2 * index - 1;
  if (index < 1 || at >= parts.size()) return {};
  const QString first = parts[at].split(QLatin1Char(';')).constFirst().trimmed();
  if (!first.startsWith(QLatin1String("*.")) || first == QLatin1String("*.*")) return {};
  return first.mid(2);
}

// Whatever follows the last dot counts as an extension, so "fluegel.v2" stays unchanged even when
// ext is "dam". A name ending in a dot gets no second one: "fluegel." becomes "fluegel.dam".
QString WithDefaultExtension(const QString& name, const QString& ext) {
  if (name.isEmpty() || ext.isEmpty()) return name;
  if (!QFileInfo(name).suffix().isEmpty()) return name;
  if (name.endsWith(QLatin1Char('.'))) return name + ext;
  return name + QLatin1Char('.') + ext;
}

void RunGuarded(UiPrompts& prompts, const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    // Has to be called inside the catch block, since ShowCurrentError fetches the exception by
    // throwing it again.
    ShowCurrentError(prompts);
  }
}

void ShowCurrentError(UiPrompts& prompts) {
  try {
    // A bare throw needs an exception in flight; without one the program terminates. Throwing
    // again lets one function sort the error by type for every caller that catches with "...".
    throw;
  } catch (const std::exception& error) {
    prompts.ShowError(QString::fromStdString(ErrorBoxText(error)));
  } catch (...) {
    prompts.ShowError(QCoreApplication::translate("Trimmora", "Unerwarteter Fehler."));
  }
}

QString AirfoilWarningText() {
  return QCoreApplication::translate("Trimmora",
                                     "Fehlerhafte Profildaten !\nBitte Konventionen für\nProfildateien beachten.");
}

namespace {

// A box closed with Enter or Space leaves the release of that key behind,
// which would land in the field below as a fresh key release (and, for the
// trapezoid counts, bring the same message up again). The filter eats that
// one release; any key press first ends its watch.
class StrayReleaseSwallower : public QObject {
 public:
  // Called after exec() has returned, because the box closes on the key press and the release is
  // still to come. The filter sits on the application, as the widget that will receive the release
  // is not known here.
  static void Arm() {
    // Owned by the application, so that one still armed when the program
    // ends goes with it.
    auto* self = new StrayReleaseSwallower(qApp);
    qApp->installEventFilter(self);
    // Never outlive one turn of real typing.
    QTimer::singleShot(1500, self, [self] { self->Done(); });
  }

 protected:
  explicit StrayReleaseSwallower(QObject* parent) : QObject(parent) {}

  // Sees the events of the whole application, so everything but the awaited release must return
  // false to go on to its receiver. Releases made by auto-repeat pass as well: the key is still
  // held down then, and the real release follows later.
  bool eventFilter(QObject*, QEvent* event) override {
    if (done_) return false;
    if (event->type() == QEvent::KeyPress) {
      Done();
      return false;
    }
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
      Done();
      return true;
    }
    return false;
  }

 private:
  // Reached from the event filter or from the timer, whichever comes first; done_ turns a second
  // call into a no-op. The object may be inside its own eventFilter here, so it is deleted later
  // by the event loop and not at once.
  void Done() {
    if (done_) return;
    done_ = true;
    qApp->removeEventFilter(this);
    deleteLater();
  }
  bool done_ = false;
};

// adjustSize comes first because the position depends on the final size. On an available area of
// 1920 x 1080 at the origin the centre is (959, 539), so a box of 400 x 200 goes to (759, 439).
void CentreOnScreen(QWidget* box) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  box->adjustSize();
  box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
}

void RunBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text, bool centred) {
  QMessageBox box(icon, caption, text, QMessageBox::NoButton, owner);
  // Messages can carry file names or error texts; plain text keeps characters such as "<" from
  // being read as markup.
  box.setTextFormat(Qt::PlainText);
  // One plain "OK", without the style's button icon.
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.setWindowModality(Qt::ApplicationModal);
  // The zero timer fires once exec() runs its event loop, when the box is already shown and its
  // own placement is over. The box is also the timer's context, so the lambda cannot run after the
  // box is gone.
  if (centred) QTimer::singleShot(0, &box, [&box] { CentreOnScreen(&box); });
  box.exec();
  StrayReleaseSwallower::Arm();
}

// The entry of `filters` the dialog reports as picked: with the patterns
// hidden, Qt reports the label alone.
int FilterIndexOf(const QStringList& filters, const QString& picked) {
  // Accepts the full entry or the label alone: "Profildatei(*.koo)" finds "Profildatei(*.koo)
  // (*.koo)". The added " (" keeps a label from matching a longer one that begins the same way. Of
  // two entries with equal labels the first wins.
  for (int i = 0; i < filters.size(); ++i)
    if (filters[i] == picked || filters[i].startsWith(picked + QStringLiteral(" ("))) return i;
  return -1;
}

// The caller passes the dialog on to RunFileDialog, which deletes it; the owner is its parent only
// for modality and placement.
QFileDialog* MakeDialog(QWidget* owner, const FileDialogSettings& settings, const QStringList& filters) {
  auto* dialog = new QFileDialog(owner);
  // Set before the other properties, as Qt asks for this option. It also makes sure that the later
  // settings act on Qt's own dialog.
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setOption(QFileDialog::HideNameFilterDetails, true);
  dialog->setNameFilters(filters);
  // An index outside the list is ignored, and the dialog then starts with its first filter.
  if (settings.filter_index >= 1 && settings.filter_index <= filters.size()) {
    dialog->selectNameFilter(filters[settings.filter_index - 1]);
  }
  if (!settings.file_name.isEmpty()) {
    const QFileInfo info(settings.file_name);
    // The folder is set before the name, so that the bare file name is selected in the right
    // directory.
    dialog->setDirectory(info.absolutePath());
    dialog->selectFile(info.fileName());
  }
  return dialog;
}

// Runs a file dialog made by MakeDialog; on OK the chosen name and kind go
// into `settings`.
bool RunFileDialog(QFileDialog* dialog, const QStringList& filters, FileDialogSettings& settings) {
  // Takes over the dialog and deletes it on both paths, so everything needed is read before that.
  // `filters` must be the list given to MakeDialog, or the index found would belong to another
  // entry. On a cancel `settings` stays untouched.
  const bool ok = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
  if (ok) {
    settings.file_name = dialog->selectedFiles().constFirst();
    const int index = FilterIndexOf(filters, dialog->selectedNameFilter());
    // Back to counting from 1: the entry at position 0 is stored as 1. A filter that is not found
    // leaves the former index standing.
    if (index >= 0) settings.filter_index = index + 1;
  }
  delete dialog;
  return ok;
}

// Shows a question box modal to the whole program with its default and its
// Escape button, until the user answers.
void AskModally(QMessageBox& box, QPushButton* default_button, QPushButton* escape_button) {
  // Both buttons must already belong to the box. The caller reads clickedButton() afterwards;
  // closing the box by Escape counts as a click on escape_button.
  box.setDefaultButton(default_button);
  box.setEscapeButton(escape_button);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  StrayReleaseSwallower::Arm();
}

}  // namespace

bool ChoosePrinter(QPrinter& printer, QWidget* owner, const QString& title) {
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(title);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  // The dialog only chooses the printer; its accept button must not say
  // "Drucken".
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    // Looked up by its standard role, not by its label, which depends on platform and language.
    // Where the dialog has no such box or button, nothing is changed.
    if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) accept->setText(QStringLiteral("OK"));
  }
  return dialog.exec() == QDialog::Accepted;
}

void QtUiPrompts::OpenDocument(const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

void QtUiPrompts::ShowMessage(const QString& text) {
  RunBox(owner_, QMessageBox::NoIcon, QStringLiteral("Trimmora"), text, true);
}

void QtUiPrompts::ShowError(const QString& text) {
  RunBox(owner_, QMessageBox::Critical, QStringLiteral("Trimmora"), text, true);
}

void QtUiPrompts::ShowAirfoilWarning() {
  // The warning has no owner window.
  RunBox(nullptr, QMessageBox::Warning, QCoreApplication::translate("Trimmora", "Problem"), AirfoilWarningText(), true);
}

bool QtUiPrompts::GetOpenFileName(FileDialogSettings& settings) {
  const QStringList filters = QtNameFilters(settings.filter);
  QFileDialog* dialog = MakeDialog(owner_, settings, filters);
  // A typed name of a file that does not exist is accepted; opening it then
  // reports the missing file.
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::AnyFile);
  return RunFileDialog(dialog, filters, settings);
}

bool QtUiPrompts::GetSaveFileName(FileDialogSettings& settings) {
  const QStringList filters = QtNameFilters(settings.filter);
  QFileDialog* dialog = MakeDialog(owner_, settings, filters);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
  // Holds until the user picks another filter, as the connection below reacts only to that.
  dialog->setDefaultSuffix(settings.default_ext);
  // A name typed without extension gets the one of the kind picked.
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, filters, settings](const QString& picked) {
    // The lambda works on copies of the filters and settings taken when the dialog opened. With
    // "A|*.avl|B|*.xml", picking B gives index 1, hence filter entry 2 and the suffix "xml". An
    // entry for "*.*" gives an empty suffix, so nothing is appended.
    const int index = FilterIndexOf(filters, picked);
    dialog->setDefaultSuffix(index >= 0 ? FilterExtension(settings.filter, index + 1) : settings.default_ext);
  });
  return RunFileDialog(dialog, filters, settings);
}

bool QtUiPrompts::ChooseDrawingPrinter(QWidget* parent, QPrinter& printer) {
  return ChoosePrinter(printer, parent, QCoreApplication::translate("Trimmora", "Drucken"));
}

bool QtUiPrompts::PrinterSetup(QPrinter& printer) {
  return ChoosePrinter(printer, owner_, QCoreApplication::translate("Trimmora", "Drucker einstellen"));
}

DamSaveAnswer QtUiPrompts::AskSaveAsDam() {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Trimmora"),
                  QCoreApplication::translate("Trimmora",
                                              "Eine Modelldatei (.dam) kann Schränkung, Profile der Stationen, "
                                              "die Höhe des Höhenleitwerks und das Ziel-ca nicht aufnehmen."),
                  QMessageBox::NoButton, owner_);
  box.setInformativeText(QCoreApplication::translate(
      "Trimmora", "Ein Trimmora-Modell (.trimmora) behält sie. In der .dam-Datei gehen sie verloren."));
  QPushButton* native =
      box.addButton(QCoreApplication::translate("Trimmora", "Als .trimmora speichern…"), QMessageBox::AcceptRole);
  QPushButton* dam = box.addButton(QCoreApplication::translate("Trimmora", "Trotzdem als .dam speichern"),
                                   QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QCoreApplication::translate("Trimmora", "Abbrechen"), QMessageBox::RejectRole);
  // Enter takes the choice that loses nothing, Escape the one that saves nothing.
  AskModally(box, native, cancel);
  if (box.clickedButton() == native) return DamSaveAnswer::SaveNative;
  if (box.clickedButton() == dam) return DamSaveAnswer::SaveDam;
  // Covers the cancel button, Escape and the close box alike.
  return DamSaveAnswer::Cancel;
}

// Waits in a local event loop, so the call returns like an ordinary function while the windows go
// on painting. The first signal ends the wait: an answer fills `answer`, a cancel leaves it empty.
// The range 0 to 0 gives a busy bar, as no progress figure is available.
std::optional<AirfoilAnswer> QtUiPrompts::RunXfoil(const AirfoilQuestion& question) {
  AirfoilRunner runner;
  QProgressDialog progress(QCoreApplication::translate("Trimmora", "XFOIL rechnet das Profil bei Re ") +
                               QString::fromStdString(ShortestText(question.re)) + QStringLiteral(" …"),
                           QCoreApplication::translate("Trimmora", "Abbrechen"), 0, 0, owner_);
  progress.setWindowTitle(QStringLiteral("Trimmora"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(300);
  std::optional<AirfoilAnswer> answer;
  QEventLoop loop;
  // The loop is the receiver of both connections. It is declared after the objects the lambdas
  // refer to and so destroyed before them, which ends the connections while those objects still
  // exist.
  QObject::connect(&runner, &AirfoilRunner::Answered, &loop, [&](const AirfoilQuestion&, const AirfoilAnswer& given) {
    answer = given;
    loop.quit();
  });
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
    runner.Cancel();
    loop.quit();
  });
  // Asked only after both signals are connected, so that no answer can go by unheard.
  runner.Ask(question);
  loop.exec();
  progress.reset();
  return answer;
}

bool QtUiPrompts::AskTakeViscous(const QString& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Trimmora"), text, QMessageBox::NoButton, owner_);
  QPushButton* viscous =
      box.addButton(QCoreApplication::translate("Trimmora", "Viskose Werte"), QMessageBox::AcceptRole);
  QPushButton* thin = box.addButton(QCoreApplication::translate("Trimmora", "Dünne Werte"), QMessageBox::RejectRole);
  // Escape stands for the thin values, so dismissing the box returns false; there is no third
  // answer.
  AskModally(box, viscous, thin);
  return box.clickedButton() == viscous;
}

SaveChangesAnswer QtUiPrompts::AskSaveChanges() {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Trimmora"),
                  QCoreApplication::translate("Trimmora", "Sollen die Änderungen am Modell gespeichert werden?"),
                  QMessageBox::NoButton, owner_);
  box.setInformativeText(QCoreApplication::translate("Trimmora", "Ohne Speichern gehen die Änderungen verloren."));
  QPushButton* save = box.addButton(QCoreApplication::translate("Trimmora", "Speichern"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QCoreApplication::translate("Trimmora", "Nicht speichern"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QCoreApplication::translate("Trimmora", "Abbrechen"), QMessageBox::RejectRole);
  // Escape means cancel, not discard, so closing the box by mistake does not give up the changes.
  AskModally(box, save, cancel);
  if (box.clickedButton() == save) return SaveChangesAnswer::Save;
  if (box.clickedButton() == discard) return SaveChangesAnswer::Discard;
  return SaveChangesAnswer::Cancel;
}

// Uses Qt's ready-made dialog and keeps no settings between calls; only `filter` carries the
// choice back to the caller. The entries are already in Qt's form and are merely joined with ";;",
// the separator Qt expects.
std::optional<QString> QtUiPrompts::GetDrawingFileName(QWidget* parent, const QStringList& filters, QString& filter) {
  const QString name = QFileDialog::getSaveFileName(parent, QCoreApplication::translate("Trimmora", "Speichern unter"),
                                                    QString(), filters.join(QStringLiteral(";;")), &filter);
  // Qt reports a cancel as an empty name.
  if (name.isEmpty()) return std::nullopt;
  return name;
}

void QtUiPrompts::ShowDrawingError(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QCoreApplication::translate("Trimmora", "Fehler"), text);
}

}  // namespace trimmora::app
