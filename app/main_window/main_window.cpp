/*
 * Assembles the main window and routes its signals: menu commands and buttons go to
 * WindowCommands, edits of the entries and planform tables go to the evaluator. The plan and
 * balance windows are made on first use and work from that same evaluator. Requests from the
 * evaluator to point at a field come back to SelectField. An event filter on the whole application
 * lets a model file be dropped on any control of this window.
 */
#include "app/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>

#include "app/balance_window/balance_window.h"
#include "app/dialogs/about_box.h"
#include "app/dialogs/ui_prompts.h"
#include "app/main_window/table_setup.h"
#include "app/main_window/window_commands.h"
#include "app/main_window/window_layout.h"
#include "app/plan_window/plan_window.h"
#include "app/widgets/edit_field.h"
#include "app/widgets/mouse_down_button.h"
#include "app/widgets/string_grid.h"
#include "modelfile/native_model_file.h"

namespace trimmora::app {

MainWindow::MainWindow(UiPrompts& prompts, QWidget* parent)
    : QMainWindow(parent),
      prompts_(prompts),
      sheet_(controls_, prompts),
      evaluator_(sheet_, setup_),
      rules_(controls_, prompts) {
  setWindowTitle(QCoreApplication::translate("Trimmora", "Schwerpunkt und Einstellwinkel berechnen"));
  // Fills the control table, so it comes before everything that looks up a control by role; a
  // look-up in the empty table would throw.
  BuildWindow(this, controls_);
  rules_.Connect();
  SetUpTables(controls_);
  commands_ = std::make_unique<WindowCommands>(*this, sheet_, result_, dialogs_, prompts_, setup_);
  ConnectCommands();
  // Every edit of the input sheet, for the windows that follow it.
  for (const Entry entry : kAllEntries) {
    // textChanged also fires when the program sets the text, so loading values counts as an edit
    // just as typing does.
    connect(controls_.Edit(entry), &QLineEdit::textChanged, this, &MainWindow::EntriesChanged);
  }
  for (const Grid grid : kPlanformGrids) {
    connect(controls_.Table(grid), &QTableWidget::itemChanged, this, &MainWindow::EntriesChanged);
  }
  connect(this, &MainWindow::EntriesChanged, &evaluator_, &ModelEvaluator::EntriesChanged);
  // The windows beside this one point at an entry with a problem.
  connect(&evaluator_, &ModelEvaluator::FieldRequested, this, &MainWindow::SelectField);
  setAcceptDrops(true);
  // Set on the application because a text field accepts drops itself and would take the drag
  // before the window saw it.
  qApp->installEventFilter(this);
  // The menu bar takes its height from the window, so it is added to leave the client area its
  // full height.
  resize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
}

// Defined here, where WindowCommands is a complete type, which deleting `commands_` requires.
MainWindow::~MainWindow() = default;

void MainWindow::ConnectCommands() {
  WindowCommands* commands = commands_.get();
  for (const MenuRow& item : MenuLayout()) {
    if (item.kind != MenuItemKind::Command) continue;
    // The command is captured by value, since the handler runs long after the loop variable is
    // gone.
    connect(controls_.Action(item.command), &QAction::triggered, commands,
            [commands, command = item.command] { commands->Run(command); });
  }
  connect(controls_.Button(WindowButton::Run), &MouseDownButton::MouseDown, commands,
          [this, commands] { RunGuarded(prompts_, [commands] { commands->Calculate(); }); });
  connect(controls_.Button(WindowButton::AirfoilFile), &MouseDownButton::MouseDown, commands,
          [this, commands] { RunGuarded(prompts_, [commands] { commands->ReadAirfoilFile(); }); });
}

AboutBox* MainWindow::ShownAboutBox() const { return commands_->ShownAboutBox(); }

// Null until ShowPlanWindow has made the window for the first time.
PlanWindow* MainWindow::ShownPlanWindow() const { return plan_window_; }

BalanceWindow* MainWindow::ShownBalanceWindow() const { return balance_window_; }

QScrollArea* MainWindow::ClientArea() const { return qobject_cast<QScrollArea*>(centralWidget()); }

void MainWindow::ShowCentred() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    // Half the frame size is taken from the centre of the free screen area: with 1920 x 1040 free
    // at (0, 0) the centre is (959, 519), so an 800 x 600 window goes to (559, 219).
    move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
  }
  show();
}

void MainWindow::OpenModelFile(const QString& path) {
  RunGuarded(prompts_, [this, &path] { commands_->OpenFile(path); });
}

void MainWindow::ShowPlanWindow() {
  if (plan_window_ == nullptr) {
    // The drawing shows the model's evaluation, made on a copy of the
    // entries, so the result side of this window changes only by "Rechnen".
    plan_window_ = new PlanWindow(evaluator_, prompts_, this);
    connect(this, &MainWindow::ModelFileChanged, plan_window_, &PlanWindow::SetModelFile);
    // The signal reports only later changes, so a new plan window is told the current file once by
    // hand.
    plan_window_->SetModelFile(commands_->CurrentFile());
  }
  plan_window_->show();
  // show() does nothing for a window that is already visible but covered; raising and activating
  // bring it to the front.
  plan_window_->raise();
  plan_window_->activateWindow();
}

void MainWindow::ShowBalanceWindow() {
  if (balance_window_ == nullptr) {
    // The weighing measures against the model's evaluation and keeps its own
    // values in the model's setup, so that they are saved with a ".trimmora"
    // file.
    balance_window_ = new BalanceWindow(evaluator_, this);
  }
  balance_window_->ShowRaised();
}

// The request can come while another window is in front, so this one is raised and activated
// before the focus is set. An entry takes precedence over the table cell, and its text is selected
// so that typing replaces it.
void MainWindow::SelectField(const SheetField& field) {
  raise();
  activateWindow();
  if (field.entry) {
    QLineEdit* edit = controls_.Edit(*field.entry);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return;
  }
  StringGrid* table = controls_.Table(field.grid);
  table->setFocus(Qt::OtherFocusReason);
  table->SetCurrent(field.col, field.row);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the window ends the program, after the question about changed
  // entries; the About box goes with it.
  if (!commands_->MayDiscardEntries()) {
    // A close event arrives accepted, so returning without ignore() would close the window despite
    // the user's answer.
    event->ignore();
    return;
  }
  if (AboutBox* box = commands_->ShownAboutBox()) box->hide();
  event->accept();
}

namespace {

// The one local model file ("*.dam" or "*.trimmora") a drag carries, or an
// empty name.
QString DraggedModelFile(const QMimeData* mime) {
  // A drag of two or more files is refused as a whole; none of them is picked.
  if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return {};
  const QUrl url = mime->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  // Upper and lower case are treated alike, so "MODELL.DAM" counts as a model file.
  const bool model = path.endsWith(QLatin1String(".dam"), Qt::CaseInsensitive) ||
                     path.endsWith(QLatin1String(kNativeExtension), Qt::CaseInsensitive);
  return model ? path : QString();
}

}  // namespace

// Returning false lets an event go on to its receiver; true keeps it from the control, which might
// otherwise insert the file name as text.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter sees the events of the whole application, so other windows and objects that are not
  // widgets are passed over here.
  if (widget == nullptr || widget->window() != this) return false;
  // Valid for all three types, as Qt derives the drag enter and drag move events from QDropEvent.
  auto* drop = static_cast<QDropEvent*>(event);
  const QString path = DraggedModelFile(drop->mimeData());
  if (path.isEmpty()) return false;
  // Enter and move must be accepted too, or Qt would not deliver the drop; the file is opened only
  // at the drop itself.
  drop->acceptProposedAction();
  if (type == QEvent::Drop) OpenModelFile(path);
  return true;
}

}  // namespace trimmora::app
