// The window and MemorySheet, the sheet the tests and the companion run on,
// show the same texts: freshly started, after "Neu", after opening each
// example and after "Rechnen" on it. The companion's output is only "exactly
// as the window would show it" while this holds.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QtTest>
#include <string>

#include "app/application.h"
#include "app/main_window.h"
#include "app/print_and_export.h"
#include "app/ui_prompts.h"
#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "calc/sheet_layout.h"
#include "modelfile/model_file.h"

using namespace trimmora;
using trimmora::app::FileDialogSettings;
using trimmora::app::StringGrid;
using trimmora::app::TForm1;

namespace {

// Answers the open dialog with the next name; every box is ignored.
class ScriptedPrompts : public trimmora::app::UiPrompts {
 public:
  QString next_open;
  void ShowMessage(const QString&) override {}
  void ShowError(const QString&) override {}
  void ShowAirfoilWarning() override {}
  bool GetOpenFileName(FileDialogSettings& dialog) override {
    if (next_open.isEmpty()) return false;
    dialog.FileName = next_open;
    next_open.clear();
    return true;
  }
  bool GetSaveFileName(FileDialogSettings&) override { return false; }
  bool PrinterSetup(QPrinter&) override { return false; }
  trimmora::app::SaveChangesAnswer AskSaveChanges() override { return trimmora::app::SaveChangesAnswer::Discard; }
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class FreshSheetTest : public QObject {
  Q_OBJECT

  static void Trigger(TForm1& form, const char* name) {
    QAction* action = form.MenuAction(QLatin1String(name));
    QVERIFY2(action != nullptr, name);
    action->trigger();
  }

  // Entry by entry, cell by cell, label by label, row by row.
  static void ExpectSame(TForm1& form, const MemorySheet& sheet, const QString& where) {
    for (const Entry entry : kAllEntries) {
      QVERIFY2(form.Sheet().EntryText(entry) == sheet.EntryText(entry), qPrintable(where + " entry"));
    }
    for (const Grid grid : kAllGrids) {
      const GridSize size = SizeOf(grid);
      const StringGrid* widget = form.Controls().Table(grid);
      QCOMPARE(widget->columnCount(), size.cols);
      QCOMPARE(widget->rowCount(), size.rows);
      for (int col = 0; col < size.cols; ++col) {
        for (int row = 0; row < size.rows; ++row) {
          const QString cell = QStringLiteral("%1 table %2 cell %3,%4").arg(where).arg(int(grid)).arg(col).arg(row);
          QCOMPARE(Q(form.Sheet().CellText(grid, col, row)) + " @ " + cell, Q(sheet.Cell(grid, col, row)) + " @ " + cell);
        }
      }
    }
    for (const Grid grid : kPlanformGrids) {
      for (int row = 0; row < SizeOf(grid).rows; ++row) {
        QVERIFY2((form.Controls().Table(grid)->RowHeight(row) >= 0) == sheet.RowVisible(grid, row),
                 qPrintable(QStringLiteral("%1 table %2 row %3 shown").arg(where).arg(int(grid)).arg(row)));
      }
    }
    for (const ResultLabel label : kAllResultLabels) {
      QCOMPARE(form.Controls().Label(label)->text() + " @ " + where, Q(sheet.Label(label)) + " @ " + where);
    }
    const auto highlight = sheet.CgHighlight();
    const app::GridRect shown = form.Controls().Table(Grid::CgTable)->Selection();
    QCOMPARE(shown.IsNone(), !highlight.has_value());
    if (highlight) QCOMPARE((std::pair{shown.Left, shown.Right}), *highlight);
  }

 private slots:
  void freshNewAndEveryExampleAgree() {
    ScriptedPrompts prompts;
    TForm1 form(prompts);
    MemorySheet sheet;
    CalcResult result;
    ExpectSame(form, sheet, QStringLiteral("fresh"));

    Trigger(form, "Neu1");
    EmptySheetsForNewModel(sheet, sheet);
    ExpectSame(form, sheet, QStringLiteral("Neu"));

    const QDir examples(QStringLiteral(TRIMMORA_EXAMPLES));
    const QStringList names = examples.entryList({QStringLiteral("*.dam")}, QDir::Files, QDir::Name);
    QVERIFY(names.size() >= 4);
    for (const QString& name : names) {
      prompts.next_open = examples.filePath(name);
      Trigger(form, "ffnen1");
      LoadModelFile(sheet, examples.filePath(name).toStdString());
      ExpectSame(form, sheet, name + " opened");

      QTest::mousePress(form.Button1(), Qt::LeftButton);
      QTest::mouseRelease(form.Button1(), Qt::LeftButton);
      result = RunCalculation(sheet, result);
      QVERIFY(sheet.Messages().empty());
      ExpectSame(form, sheet, name + " calculated");
    }

    Trigger(form, "Neu1");
    EmptySheetsForNewModel(sheet, sheet);
    ExpectSame(form, sheet, QStringLiteral("Neu after the examples"));
  }
};

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  trimmora::app::SetUpApplication(app);
  trimmora::app::ProvideOutputModule(trimmora::app::PrintAndExport());
  FreshSheetTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "fresh_sheet_test.moc"
