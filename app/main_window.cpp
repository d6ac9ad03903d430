/*
 * Builds the window, wires its controls to the entry rules and the commands, and takes in a model
 * file by path or by drop. The constructor keeps a strict order: controls first, then menu, rules
 * and tables, then the commands object, and last the signals that call it. Changes of entries are
 * passed on to the windows "Grundriss" and "Auswiegen" while these exist. Button presses and file
 * opening go through RunGuarded, so that an error ends in a box. The destructor cuts the
 * application-wide hooks before it deletes any control.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

#include "app/about_box.h"
#include "app/balance_window.h"
#include "app/edit_field.h"
#include "app/mouse_down_button.h"
#include "app/plan_window.h"
#include "app/string_grid.h"
#include "app/table_setup.h"
#include "app/ui_prompts.h"
#include "app/window_commands.h"
#include "app/window_layout.h"
#include "modelfile/native_model_file.h"

namespace trimmora::app {

TForm1::TForm1(UiPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), sheet_(controls_, prompts), rules_(controls_, prompts) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Schwerpunkt und Einstellwinkel berechnen"));
  setCentralWidget(BuildClientArea());
  // `commands_` is not set yet; the lambda looks at it only when a menu entry is chosen.
  BuildMenu(this, controls_, [this](MenuCommand command) { commands_->Run(command); });
  rules_.Connect();
  SetUpTables(controls_);
  commands_ = std::make_unique<WindowCommands>(*this, sheet_, result_, dialogs_, prompts_, setup_);
  // Must follow the creation of `commands_`, which the connected lambdas use without a check.
  // Texts written during the set-up above therefore reach no listener here.
  ConnectButtons();
  setAcceptDrops(true);
  qApp->installEventFilter(this);
  // The menu bar takes its height from the window, so it is added to leave the client area its
  // full height.
  resize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
}

TForm1::~TForm1() {
  // The controls go before the rooms they call do: focus changes on the way
  // must not reach them any more.
  qApp->removeEventFilter(this);
  disconnect(focus_connection_);
  // The windows "Grundriss" and "Auswiegen" read the entries through the
  // commands: they go before them.
  delete commands_->PlanView();
  delete commands_->BalanceView();
  // Left to the base class, the controls would be deleted only after the members of this class,
  // which their signals use.
  delete takeCentralWidget();
}

QWidget* TForm1::BuildClientArea() {
  client_area_ = new QScrollArea(this);
  client_area_->setObjectName(QStringLiteral("ClientArea"));
  client_area_->setFrameShape(QFrame::NoFrame);
  client_area_->setWidgetResizable(true);
  auto* client = new QWidget;
  client->setObjectName(QStringLiteral("Client"));
  // The scroll area stretches the client with the window but not below this size; in a smaller
  // window scroll bars appear.
  client->setMinimumSize(kContentsWidth, kContentsHeight);
  QPalette pal = client->palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  pal.setColor(QPalette::WindowText, Qt::black);
  pal.setColor(QPalette::Button, ButtonFaceColor());
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  client->setPalette(pal);
  client->setAutoFillBackground(true);
  client_area_->setWidget(client);
  client_area_->viewport()->setPalette(pal);
  BuildControls(client, WindowFonts(), controls_);
  return client_area_;
}

void TForm1::ConnectButtons() {
  // A table hears when the focus leaves it for another control.
  focus_connection_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    using trimmora::Grid;
    for (Grid grid : {Grid::WingPlanform, Grid::TailPlanform, Grid::Geometry, Grid::CgTable})
      controls_.Table(grid)->FocusChanged(old, now);
  });
  // The windows "Grundriss" and "Auswiegen" follow every change of the
  // entries.
  const auto entries_changed = [this] {
    if (PlanWindow* plan = commands_->PlanView()) plan->EntriesChanged();
    if (BalanceWindow* balance = commands_->BalanceView()) balance->EntriesChanged();
  };
  for (const Entry entry : kAllEntries) connect(controls_.Edit(entry), &QLineEdit::textChanged, this, entries_changed);
  for (const trimmora::Grid grid : kPlanformGrids) {
    connect(controls_.Table(grid), &QTableWidget::itemChanged, this, entries_changed);
  }
  Button1()->OnMouseDown = [this] { RunGuarded(prompts_, [this] { commands_->OnRun(); }); };
  Button2()->OnMouseDown = [this] { RunGuarded(prompts_, [this] { commands_->OnAirfoilFile(); }); };
}

EditField* TForm1::Edit(int n) const { return controls_.Get<EditField>(QStringLiteral("Edit%1").arg(n)); }
StringGrid* TForm1::Grid(int n) const { return controls_.Get<StringGrid>(QStringLiteral("StringGrid%1").arg(n)); }
QLabel* TForm1::Label(int n) const { return controls_.Get<QLabel>(QStringLiteral("Label%1").arg(n)); }
MouseDownButton* TForm1::Button1() const { return controls_.Button(WindowButton::Run); }
TAboutBox1* TForm1::AboutBox() const { return commands_->AboutBox(); }
MouseDownButton* TForm1::Button2() const { return controls_.Button(WindowButton::AirfoilFile); }
// Gives null when the name is unknown or belongs to something other than an action.
QAction* TForm1::MenuAction(const QString& name) const { return qobject_cast<QAction*>(controls_.Find(name)); }

void TForm1::ShowCentred() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    // With the centre at (960, 520) and a frame of 800 by 600 the corner goes to (560, 220).
    move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
  }
  show();
}

void TForm1::OpenModelFile(const QString& path) {
  // `path` can be captured by reference because RunGuarded calls the handler before it returns.
  RunGuarded(prompts_, [this, &path] { commands_->OpenFile(path); });
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing the window ends the program, after the question about changed
  // entries; the About box goes with it.
  if (!commands_->MayDiscardEntries()) {
    event->ignore();
    return;
  }
  // A box still visible could keep Qt from seeing the last window closed, and the program would
  // run on.
  if (TAboutBox1* box = commands_->AboutBox()) box->hide();
  event->accept();
}

namespace {

// The one local model file ("*.dam" or "*.trimmora") a drag carries, or an
// empty name.
QString DraggedModelFile(const QMimeData* mime) {
  // A drag of several files is turned away as a whole; none of them is picked out.
  if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return {};
  const QUrl url = mime->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  const bool model = path.endsWith(QLatin1String(".dam"), Qt::CaseInsensitive) ||
                     path.endsWith(QLatin1String(kNativeExtension), Qt::CaseInsensitive);
  return model ? path : QString();
}

}  // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The filter sees the events of the whole application, so the cheap test of the type comes
  // first.
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  // Drag enter and drag move events derive from QDropEvent in Qt, so the cast fits all three
  // types.
  auto* drop = static_cast<QDropEvent*>(event);
  const QString path = DraggedModelFile(drop->mimeData());
  if (path.isEmpty()) return false;
  // Enter and move must be accepted as well, or no drop would follow. Other drags, such as plain
  // text, have already gone on to the widget.
  drop->acceptProposedAction();
  if (type == QEvent::Drop) OpenModelFile(path);
  // Keeps the event from the widget under the pointer, where an entry field could insert the path
  // as text.
  return true;
}

}  // namespace trimmora::app
