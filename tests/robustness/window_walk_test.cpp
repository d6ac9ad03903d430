// The real window under a random walk, headless: thousands of key presses,
// typed characters, mouse presses and menu commands from a fixed seed, with
// every box and dialog answered at once (cancel, a model, a hostile file).
// The window must never crash or hang, every error must reach the box with a
// clear German text, and the fixed texts typing must not change stay as
// they are.
//
// TRIMMORA_WALK_SEED and TRIMMORA_WALK_STEPS change the seed and the length.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "app/dialogs/about_box.h"
#include "app/dialogs/ui_prompts.h"
#include "app/main_window/application.h"
#include "app/main_window/main_window.h"
#include "app/widgets/edit_field.h"
#include "app/widgets/mouse_down_button.h"
#include "app/widgets/string_grid.h"
#include "tests/support/recording_prompts.h"

using trimmora::Entry;
using trimmora::Grid;
using trimmora::app::FileDialogSettings;
using trimmora::app::MainWindow;
using trimmora::app::MenuCommand;
using trimmora::app::StringGrid;
using trimmora::app::WindowButton;
using trimmora::testing::RecordingPrompts;

namespace {

// Aborts the process when one step of the walk takes longer than a minute:
// a hang shows up as a failed test with the step that hung, not as a
// stalled suite.
class Watchdog {
 public:
  // The thread starts watching at once, so the first 60 seconds count from construction even
  // before Step is called.
  Watchdog() : thread_([this] { Watch(); }) {}
  // The flag must be set before the join, or Watch would never leave its loop. The join can wait
  // for the rest of a 200 ms sleep, and a std::thread destroyed while still joinable would end the
  // process.
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }
  // Called from the walk's thread at the start of each step. Storing the new time restarts the
  // minute, so a step's allowance also covers the event processing and the checks that follow it.
  void Step(int step) {
    step_ = step;
    last_ = Now();
  }

 private:
  static long long Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void Watch() {
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      // Looked at about every 200 ms, so the abort comes shortly after the 60000 ms are over, not
      // exactly then.
      if (Now() - last_ > 60000) {
        std::fprintf(stderr, "step %d has not finished after a minute: the window hangs\n", step_.load());
        // A hung window cannot be unwound from another thread, so the process ends here without
        // running destructors.
        std::abort();
      }
    }
  }
  std::atomic<bool> stop_{false};
  std::atomic<int> step_{0};
  std::atomic<long long> last_{Now()};
  // Has to stay the last member: members are initialised in the order of declaration, and the
  // thread reads the three atomics as soon as it runs.
  std::thread thread_;
};

// A file that cannot be opened is skipped without a word. The QFile destructor closes the file, so
// the bytes are on hand for the next reader when this returns.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// Takes one number from the source per byte, so a changed size shifts every later draw of the
// walk.
QByteArray Garbage(std::mt19937& random, int size) {
  QByteArray bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
  return bytes;
}

}  // namespace

// Keeps the state of a single walk. All chance comes from random_, so an action is repeatable only
// if everything before it drew the same numbers in the same order; an extra draw anywhere gives
// another walk for the same seed.
class WindowWalkTest : public QObject {
  Q_OBJECT

 private:
  std::mt19937 random_;
  // Every box and dialog is answered at once; the answers to the file
  // dialogs and the question about changed entries are drawn from the
  // walk's random source.
  std::unique_ptr<RecordingPrompts> prompts_;
  // The three lists are filled by MakeFiles and read by the prompt fallbacks whenever a dialog
  // asks, so they may still be empty when the fallbacks are set.
  QStringList open_models_;
  QStringList open_airfoils_;
  QStringList save_targets_;
  std::unique_ptr<MainWindow> window_;
  QTemporaryDir dir_;

  QStringList trace_;  // the latest actions, for the report of a failure

  // Gives 0 to n - 1. n must be above zero, as the remainder by zero is undefined; callers that
  // pass a widget's size therefore wrap it in qMax(1, ...).
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  // Call it before the action is carried out: it notes the widget that has the focus now, and the
  // action may move the focus elsewhere.
  void Trace(const QString& action) {
    const QWidget* focus = QApplication::focusWidget();
    trace_ << action + QStringLiteral(" (focus ") +
                  (focus
                       ? QString::fromLatin1(focus->metaObject()->className()) + QLatin1Char(' ') + focus->objectName()
                       : QStringLiteral("none")) +
                  QLatin1Char(')');
    // Keeps the report short: the thirteenth entry pushes out the oldest.
    if (trace_.size() > 12) trace_.removeFirst();
  }

  void ReportFailure(unsigned seed, int step) {
    qWarning("seed %u, step %d; the last actions:", seed, step);
    for (const QString& action : trace_) qWarning("  %s", qPrintable(action));
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // One in four is a cancel.
  std::optional<QString> Choose(const QStringList& choices) {
    // The test for an empty list comes first, which keeps the remainder below from dividing by
    // zero.
    if (choices.isEmpty() || random_() % 4 == 0) return std::nullopt;
    return choices.at(static_cast<int>(random_() % choices.size()));
  }
  void AnswerAtRandom() {
    // RecordingPrompts turns to these fallbacks only when its answer queues are empty. The walk
    // never fills the queues, so each such question lands here.
    prompts_->open_fallback = [this](const FileDialogSettings& dialog) {
      // One fallback serves both kinds of open dialog; the filter text tells whether an airfoil or
      // a model is wanted.
      return Choose(dialog.filter.contains(QStringLiteral("Profildatei")) ? open_airfoils_ : open_models_);
    };
    prompts_->save_fallback = [this](const FileDialogSettings&) { return Choose(save_targets_); };
    // Draws 0, 1 or 2, so SaveChangesAnswer has to have its answers at these values.
    prompts_->change_fallback = [this] { return static_cast<trimmora::app::SaveChangesAnswer>(random_() % 3); };
  }

  // Model files, airfoil files and save targets, good and hostile.
  void MakeFiles() {
    // Copies of the examples: "Speichern" writes to the file last opened.
    for (const QString& name : QDir(QStringLiteral(TRIMMORA_EXAMPLES)).entryList({QStringLiteral("*.dam")})) {
      QFile::copy(QDir(QStringLiteral(TRIMMORA_EXAMPLES)).filePath(name), Path(name));
      // QFile::copy takes over the permissions of the source. Examples from a read-only source
      // tree would otherwise give copies that "Speichern" cannot write to.
      QFile::setPermissions(Path(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
      open_models_ << Path(name);
    }
    // A folder with a model's name: it exists, but cannot be read or written as a file.
    QDir().mkdir(Path(QStringLiteral("ordner.dam")));
    Write(Path(QStringLiteral("muell.dam")), Garbage(random_, 4096));
    Write(Path(QStringLiteral("nul.dam")), QByteArray(300, '\0'));
    // 2147483648 is one more than the largest signed 32-bit integer, 2147483647.
    Write(Path(QStringLiteral("zahl.dam")), "Zahl\r\n2147483648\r\n2000\r\n");
    Write(Path(QStringLiteral("hex.dam")),
          "Hex\r\n2\r\n2000\r\n\r\n\r\n\r\n200\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n$FFFFFFFF\r\n");
    Write(Path(QStringLiteral("leer.dam")), QByteArray());
    // One line of 100000 digits without a line end.
    Write(Path(QStringLiteral("lang.dam")), QByteArray(100000, '7'));
    QByteArray extreme = "Extrem\r\n2\r\n";
    for (int line = 3; line <= 29; ++line) extreme += line == 17 ? "1\r\n" : "1e39\r\n";
    Write(Path(QStringLiteral("extrem.dam")), extreme);
    // "fehlt.dam" is never made, so opening it fails. "gespeichert.dam" appears only once a save
    // has chosen it, and from then on the walk can load its own output.
    for (const char* name : {"ordner.dam", "muell.dam", "nul.dam", "zahl.dam", "hex.dam", "leer.dam", "lang.dam",
                             "extrem.dam", "fehlt.dam", "gespeichert.dam"})
      open_models_ << Path(QLatin1String(name));

    // Offered where they lie, without a copy: the answers to the save dialog all point into the
    // temporary folder.
    const QDir airfoils(QStringLiteral(TRIMMORA_TEST_DATA) + QStringLiteral("/airfoils"));
    for (const QString& name : airfoils.entryList({QStringLiteral("*.dat"), QStringLiteral("*.koo")}))
      open_airfoils_ << airfoils.filePath(name);
    Write(Path(QStringLiteral("muell.dat")), Garbage(random_, 4096));
    Write(Path(QStringLiteral("zahl.koo")), "test, 2147483648\r\n100 0\r\n");
    // $7FFFFFFF is 2147483647, the largest signed 32-bit integer, while only three points follow.
    Write(Path(QStringLiteral("viel.pro")), "test, $7FFFFFFF\r\n100 0\r\n50 2\r\n0 0\r\n");
    Write(Path(QStringLiteral("TEST.DAT")), "test\r\n1 0\r\n0 0\r\n1 0\r\n");
    Write(Path(QStringLiteral("eins.dat")), "test\r\n1 0\r\n");
    // 1e-50 is the opposite case to 1e39: too small for a float, which would turn it into zero.
    Write(Path(QStringLiteral("extrem.dat")), "test\r\n1e39 1e-50\r\n1e-50 1e39\r\n");
    QDir().mkdir(Path(QStringLiteral("ordner.dat")));
    for (const char* name :
         {"muell.dat", "zahl.koo", "viel.pro", "TEST.DAT", "eins.dat", "extrem.dat", "ordner.dat", "fehlt.dat"})
      open_airfoils_ << Path(QLatin1String(name));

    // A mix of targets that can work and targets that must fail: "ordner.dam" is a folder, and the
    // folder "fehlt" does not exist.
    save_targets_ << Path(QStringLiteral("gespeichert.dam")) << Path(QStringLiteral("ohne_endung"))
                  << Path(QStringLiteral("ordner.dam")) << Path(QStringLiteral("fehlt/modell.dam"))
                  << Path(QStringLiteral("export.avl")) << Path(QStringLiteral("export.xml"));
  }

  // Headings, station names, units and the root span cells.
  QStringList FixedTexts() const {
    // The texts form one flat list in a fixed order, so a table that gained or lost a row or
    // column also shows up as a difference.
    QStringList texts;
    for (const Grid name : trimmora::kAllGrids) {
      StringGrid* grid = window_->Controls().Table(name);
      for (int c = 0; c < grid->columnCount(); ++c) texts << grid->Cell(c, 0);
      // Starts at row 1 because the corner cell is already in the list from the heading row.
      for (int r = 1; r < grid->rowCount(); ++r) texts << grid->Cell(0, r);
    }
    for (int r = 1; r <= 4; ++r) texts << window_->Controls().Table(Grid::Geometry)->Cell(1, r);
    return texts;
  }

  // The root span cells show "-----" until "Neu" empties them; typing never
  // changes them.
  QString root_span_ = QStringLiteral("-----");

  QString RootSpan(Grid grid) const {
    return window_->Controls().Table(grid)->Cell(trimmora::kSpanColumn, trimmora::kRootRow);
  }

  bool RootSpansIntact() const {
    return RootSpan(Grid::WingPlanform) == root_span_ && RootSpan(Grid::TailPlanform) == root_span_;
  }

  void CheckFixedTexts(const QStringList& expected, int step) {
    const QByteArray where = "after step " + QByteArray::number(step);
    // QVERIFY2 returns from this function only. The walk goes on unless the caller asks
    // QTest::currentTestFailed() afterwards.
    QVERIFY2(RootSpansIntact(), where);
    QVERIFY2(FixedTexts() == expected, where);
    QVERIFY2(window_->windowTitle() == QStringLiteral("Schwerpunkt und Einstellwinkel berechnen"), where);
  }

  // An open popup takes the keyboard before the focus widget, as it does for a real user. The
  // window itself is the last resort, so the result is not null while the window exists.
  QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return window_.get();
  }

  void PressKey() {
    static const Qt::Key keys[] = {Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,
                                   Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,
                                   Qt::Key_Down,      Qt::Key_Home,    Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown,
                                   Qt::Key_F2,        Qt::Key_Insert,  Qt::Key_Space,  Qt::Key_A,      Qt::Key_C,
                                   Qt::Key_V,         Qt::Key_X,       Qt::Key_Z,      Qt::Key_Y};
    // No modifier is listed three times among six, so half of the presses are plain keys and each
    // modifier gets a sixth.
    static const Qt::KeyboardModifiers mods[] = {Qt::NoModifier,    Qt::NoModifier,      Qt::NoModifier,
                                                 Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    const Qt::Key key = keys[Pick(std::size(keys))];
    const Qt::KeyboardModifiers mod = mods[Pick(std::size(mods))];
    Trace(QStringLiteral("key %1 modifiers %2").arg(QKeySequence(key).toString()).arg(int(mod), 0, 16));
    QTest::keyClick(KeyTarget(), key, mod);
  }

  void TypeCharacter() {
    static const QString chars = QStringLiteral("0123456789.,-+eE $xXaAfFzZ äöüßÄ€µ²'\"\\/;:%&");
    // Every character in the list is a single UTF-16 unit, so picking by index cannot split one.
    const QString text(chars.at(Pick(chars.size())));
    Trace(QStringLiteral("character '%1'").arg(text));
    QWidget* target = KeyTarget();
    // The events are built by hand because the character travels as text, with no key code; many
    // of these have no Qt::Key of their own on a usual keyboard.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    // The press may have opened a popup. The release is then held back from the widget underneath,
    // unless the popup itself was the target.
    if (QApplication::activePopupWidget() == nullptr || target == QApplication::activePopupWidget())
      QApplication::sendEvent(target, &release);
  }

  void Paste() {
    static const char* const texts[] = {"1e39",  "1e-50",         "$FFFFFFFF",     "2147483648",
                                        "-0,05", "Flügel\tRumpf", "zeile1\nzeile2"};
    QString text = QString::fromUtf8(texts[Pick(std::size(texts))]);
    // One paste in ten is replaced by 20000 digits; the trace shows just the first 20 characters.
    if (Pick(10) == 0) text = QString(20000, QLatin1Char('9'));
    Trace(QStringLiteral("paste '%1'").arg(text.left(20)));
    // The text stays on the clipboard, so a later Ctrl+V from PressKey can paste it again.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(KeyTarget(), Qt::Key_V, Qt::ControlModifier);
  }

  void MousePress() {
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                              Qt::MiddleButton};
    const Qt::MouseButton button = buttons[Pick(std::size(buttons))];
    const bool twice = Pick(8) == 0;
    QWidget* widget = nullptr;
    QPoint at;
    // Out of ten: 0 to 3 is a table cell, 4 to 6 an entry field, 7 a button, 8 and 9 any spot of
    // the client area.
    const int kind = Pick(10);
    if (kind < 4) {
      // The 4 here and the 7 for the entries are written out: whatever stands later in kAllGrids
      // or kAllEntries is not picked by these branches.
      StringGrid* grid = window_->Controls().Table(trimmora::kAllGrids[Pick(4)]);
      // visualRect answers in coordinates of the viewport, which is why the click goes to the
      // viewport and not to the grid.
      const QRect cell = grid->visualRect(grid->model()->index(Pick(grid->rowCount()), Pick(grid->columnCount())));
      widget = grid->viewport();
      // A cell that is not shown can have an invalid rectangle; a random point of the viewport
      // stands in for its centre.
      at = cell.isValid() ? cell.center() : QPoint(Pick(qMax(1, widget->width())), Pick(qMax(1, widget->height())));
    } else if (kind < 7) {
      widget = window_->Controls().Edit(trimmora::kAllEntries[Pick(7)]);
      at = QPoint(Pick(qMax(1, widget->width())), Pick(qMax(1, widget->height())));
    } else if (kind < 8) {
      widget = window_->Controls().Button(Pick(3) == 0 ? WindowButton::AirfoilFile : WindowButton::Run);
      at = widget->rect().center();
    } else {
      // Anywhere on the window: labels, the picture, the empty space.
      QWidget* area = window_->ClientArea()->widget();
      at = QPoint(Pick(qMax(1, area->width())), Pick(qMax(1, area->height())));
      // childAt gives null where no child lies, and the click then goes to the area itself.
      widget = area->childAt(at);
      if (widget == nullptr) {
        widget = area;
      } else {
        // The point was drawn in the area's coordinates, but QTest expects those of the widget
        // clicked.
        at = widget->mapFrom(area, at);
      }
    }
    Trace(QStringLiteral("mouse %1%2 on %3 %4 at %5,%6")
              .arg(int(button))
              .arg(twice ? QStringLiteral(" twice") : QString())
              .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
              .arg(at.x())
              .arg(at.y()));
    if (twice) {
      QTest::mouseDClick(widget, button, Qt::NoModifier, at);
    } else {
      QTest::mouseClick(widget, button, Qt::NoModifier, at);
    }
  }

  void TriggerMenuCommand() {
    // "Drucken" is left to the window's own tests: on a machine with a
    // printer the walk would print. The printer set-up is answered with a
    // cancel.
    static const MenuCommand commands[] = {MenuCommand::New,      MenuCommand::Open,   MenuCommand::Open,
                                           MenuCommand::Save,     MenuCommand::SaveAs, MenuCommand::PrinterSetup,
                                           MenuCommand::PlanView, MenuCommand::About,  MenuCommand::Help,
                                           MenuCommand::Exit,     MenuCommand::Export};
    // "Open" is listed twice, so it gets 2 of the 11 chances and the walk keeps meeting new files.
    const MenuCommand command = commands[Pick(std::size(commands))];
    QAction* action = window_->Controls().Action(command);
    Trace(QStringLiteral("menu %1").arg(action->text()));
    // Returns when the command is done, as its prompts are answered at once; the root spans can be
    // read right after. Only the wing's cell is looked at below, so if the tail's were not emptied
    // with it, RootSpansIntact would report that.
    action->trigger();
    // "Neu" empties the root spans as well, unless the question before it
    // was cancelled (or its save failed) and the entries stayed.
    if (command == MenuCommand::New && RootSpan(Grid::WingPlanform).isEmpty()) root_span_.clear();
    if (!window_->isVisible()) {
      // "Ende" closed the window; a new start of the walk shows it again.
      window_->show();
      QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
  }

 private slots:
  void randomWalk() {
    // The fixed default makes ordinary runs repeat the same walk. A variable that is set but is no
    // number reads as 0.
    const unsigned seed = qEnvironmentVariableIsSet("TRIMMORA_WALK_SEED")
                              ? qEnvironmentVariableIntValue("TRIMMORA_WALK_SEED")
                              : 20261214u;
    const int steps =
        qEnvironmentVariableIsSet("TRIMMORA_WALK_STEPS") ? qEnvironmentVariableIntValue("TRIMMORA_WALK_STEPS") : 8000;
    // Must come before MakeFiles, which already draws the garbage bytes. Picks go by list index,
    // so adding an example file also changes the walk of a given seed.
    random_.seed(seed);
    QVERIFY(dir_.isValid());
    prompts_ = std::make_unique<RecordingPrompts>();
    AnswerAtRandom();
    // The cast is valid because main creates a TrimmoraApplication; a plain QApplication would not
    // do here.
    static_cast<trimmora::app::TrimmoraApplication*>(qApp)->SetPrompts(prompts_.get());
    window_ = std::make_unique<MainWindow>(*prompts_);
    MakeFiles();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Taken before the first action, as the reference for all later comparisons.
    const QStringList fixed = FixedTexts();

    // Built after the set-up, so preparing files and window does not count as a step. It lives to
    // the end of the function, and its destructor stops the thread on the early returns too.
    Watchdog watchdog;
    int presses = 0;
    for (int step = 1; step <= steps; ++step) {
      watchdog.Step(step);
      // In percent: 35 keys, 30 characters, 2 pastes, 27 mouse presses and 6 menu commands. The
      // default 8000 steps give about 2160 mouse presses and 480 commands.
      const int what = Pick(100);
      if (what < 35) {
        PressKey();
      } else if (what < 65) {
        TypeCharacter();
      } else if (what < 67) {
        Paste();
      } else if (what < 94) {
        MousePress();
        ++presses;
      } else {
        TriggerMenuCommand();
      }
      // A failed QVERIFY inside an action leaves only that action, so the walk has to stop itself
      // here.
      if (QTest::currentTestFailed()) {
        ReportFailure(seed, step);
        return;
      }
      // Delivers what the action left in the event queue, so that the checks see its full effect.
      QCoreApplication::processEvents();
      if (!RootSpansIntact()) {
        ReportFailure(seed, step);
        QFAIL(qPrintable(QStringLiteral("the root span cells show '%1' and '%2'")
                             .arg(RootSpan(Grid::WingPlanform), RootSpan(Grid::TailPlanform))));
      }
      // A popup stays open in two cases of three, so the next keys go to it through KeyTarget. The
      // draw is made only while a popup is open.
      if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr && Pick(3) == 0) popup->close();
      // The full comparison runs every 250 steps and after the last one, 32 times in 8000 steps;
      // the root spans alone are checked after each step.
      if (step % 250 == 0 || step == steps) {
        CheckFixedTexts(fixed, step);
        if (QTest::currentTestFailed()) {
          ReportFailure(seed, step);
          return;
        }
      }
    }
    // Every error that reached the box has a clear text of its own, none
    // the fallback for an error the program did not expect.
    for (const QString& error : prompts_->errors) {
      QVERIFY2(!error.startsWith(QStringLiteral("Unerwarteter Fehler")), qPrintable(error));
      QVERIFY2(!error.isEmpty(), "empty error box");
    }
    for (const QString& message : prompts_->messages) QVERIFY2(!message.isEmpty(), "empty message box");
    qInfo("seed %u: %d steps, %d mouse presses, %lld messages, %lld error boxes, %d warnings", seed, steps, presses,
          static_cast<long long>(prompts_->messages.size()), static_cast<long long>(prompts_->errors.size()),
          prompts_->warnings);
    QStringList kinds;
    for (const QString& text : prompts_->errors + prompts_->messages) {
      // These messages differ only in the quoted input. Folding them into one kind keeps the
      // summary from listing each number typed.
      const QString kind = text.endsWith(QStringLiteral("' ist kein gültiger Integerwert."))
                               ? QStringLiteral("'…' ist kein gültiger Integerwert.")
                               : text.left(60);
      if (!kinds.contains(kind)) kinds << kind;
    }
    for (const QString& kind : kinds) qInfo("  shown: %s", qPrintable(kind));
    // The window goes while its prompts and the application still exist.
    window_.reset();
  }
};

int main(int argc, char** argv) {
  // Qt reads the platform when the application object is built, so this has to come first. A
  // platform chosen from outside is kept, for example to watch the walk on a screen.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  trimmora::app::TrimmoraApplication app(argc, argv);
  trimmora::app::SetUpApplication(app);
  // "Ende" closes the only window in the middle of the walk; Qt would otherwise ask the
  // application to quit.
  app.setQuitOnLastWindowClosed(false);
  // Declared after the application, so the test and any window left by a failed walk are destroyed
  // before it.
  WindowWalkTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_walk_test.moc"
