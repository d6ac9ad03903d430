// The window and MemorySheet, the sheet the tests and the companion run on,
// show the same texts: freshly started, after "Neu", after opening each
// example and after "Rechnen" on it. The companion's output is only "exactly
// as the window would show it" while this holds.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QtTest>
#include <string>

#include "app/main_window/application.h"
#include "app/main_window/main_window.h"
#include "app/widgets/mouse_down_button.h"
#include "app/widgets/string_grid.h"
#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "calc/sheet_layout.h"
#include "modelfile/model_file.h"
#include "tests/support/recording_prompts.h"

using namespace trimmora;
using trimmora::app::MainWindow;
using trimmora::app::MenuCommand;
using trimmora::app::StringGrid;
using trimmora::app::WindowButton;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Both sides are taken through the same steps and compared after each one. There is a single test
// slot because state carries over: each example is opened on top of what the one before left
// behind.
class FreshSheetTest : public QObject {
  Q_OBJECT

  static void Trigger(MainWindow& window, MenuCommand command) { window.Controls().Action(command)->trigger(); }

  // Entry by entry, cell by cell, label by label, row by row.
  static void ExpectSame(MainWindow& window, const MemorySheet& sheet, const QString& where) {
    // A failing check returns from this helper only, so the calling slot goes on to its next step
    // and one run can report several differing states.
    for (const Entry entry : kAllEntries) {
      QVERIFY2(window.Sheet().EntryText(entry) == sheet.EntryText(entry), qPrintable(where + " entry"));
    }
    for (const Grid grid : kAllGrids) {
      const GridSize size = SizeOf(grid);
      const StringGrid* widget = window.Controls().Table(grid);
      // The sizes come first: if they differ, the helper returns before any cell is read.
      QCOMPARE(widget->columnCount(), size.cols);
      QCOMPARE(widget->rowCount(), size.rows);
      for (int col = 0; col < size.cols; ++col) {
        for (int row = 0; row < size.rows; ++row) {
          const QString cell = QStringLiteral("%1 table %2 cell %3,%4").arg(where).arg(int(grid)).arg(col).arg(row);
          // QCOMPARE takes no message of its own, so the place is appended to both sides. It can't
          // change the outcome, and a failure prints it, as in "Neu table 0 cell 1,2".
          QCOMPARE(Q(window.Sheet().CellText(grid, col, row)) + " @ " + cell,
                   Q(sheet.Cell(grid, col, row)) + " @ " + cell);
        }
      }
    }
    for (const Grid grid : kPlanformGrids) {
      for (int row = 0; row < SizeOf(grid).rows; ++row) {
        // A negative row height counts as a hidden row here, zero or more as a shown one.
        QVERIFY2((window.Controls().Table(grid)->RowHeight(row) >= 0) == sheet.RowVisible(grid, row),
                 qPrintable(QStringLiteral("%1 table %2 row %3 shown").arg(where).arg(int(grid)).arg(row)));
      }
    }
    for (const ResultLabel label : kAllResultLabels) {
      QCOMPARE(window.Controls().Label(label)->text() + " @ " + where, Q(sheet.Label(label)) + " @ " + where);
    }
    const auto highlight = sheet.CgHighlight();
    const app::GridRect shown = window.Controls().Table(Grid::CgTable)->Selection();
    // No highlight on the sheet has to mean no selection in the table. Only when there is one are
    // the left and right columns compared.
    QCOMPARE(shown.IsNone(), !highlight.has_value());
    if (highlight) QCOMPARE((std::pair{shown.left, shown.right}), *highlight);
  }

 private slots:
  void freshNewAndEveryExampleAgree() {
    trimmora::testing::RecordingPrompts prompts;
    MainWindow window(prompts);
    MemorySheet sheet;
    // Outlives the loop, since each run is handed the result of the run before; only the first
    // example starts from a default one.
    CalcResult result;
    ExpectSame(window, sheet, QStringLiteral("fresh"));

    Trigger(window, MenuCommand::New);
    EmptySheetsForNewModel(sheet, sheet);
    ExpectSame(window, sheet, QStringLiteral("Neu"));

    const QDir examples(QStringLiteral(TRIMMORA_EXAMPLES));
    // Sorted by name, so the examples follow each other in a fixed order.
    const QStringList names = examples.entryList({QStringLiteral("*.dam")}, QDir::Files, QDir::Name);
    // With an empty or wrong folder the loop below would compare nothing and still pass.
    QVERIFY(names.size() >= 4);
    for (const QString& name : names) {
      // Queued before the trigger, because the command takes its file name from the prompts while
      // it runs.
      prompts.open_answers.push_back(examples.filePath(name));
      Trigger(window, MenuCommand::Open);
      LoadModelFile(sheet, examples.filePath(name).toStdString());
      ExpectSame(window, sheet, name + " opened");

      QTest::mousePress(window.Controls().Button(WindowButton::Run), Qt::LeftButton);
      QTest::mouseRelease(window.Controls().Button(WindowButton::Run), Qt::LeftButton);
      result = RunCalculation(sheet, result);
      QVERIFY(sheet.Messages().empty());
      // The window's numbers are the calculation's, as "Drucken" prints them.
      QVERIFY(window.LastResult() == result);
      ExpectSame(window, sheet, name + " calculated");
    }

    // The first "Neu" met a fresh window; this one has to clear the entries, results and highlight
    // of the last example.
    Trigger(window, MenuCommand::New);
    EmptySheetsForNewModel(sheet, sheet);
    ExpectSame(window, sheet, QStringLiteral("Neu after the examples"));
  }
};

int main(int argc, char** argv) {
  // Has to come before QApplication, which picks its platform when constructed. A value already
  // set in the environment is kept; unset or empty becomes "offscreen", so no display is needed.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  trimmora::app::SetUpApplication(app);
  FreshSheetTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "fresh_sheet_test.moc"
