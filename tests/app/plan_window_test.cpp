// The window "Grundriss" driven through its widgets, headless: it follows the
// entries, shows why it cannot draw, fills its table and saves its files.
#include "app/plan_window/plan_window.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main_window/model_evaluator.h"
#include "calc/memory_sheet.h"
#include "modelfile/model_file.h"
#include "tests/app/widget_lookup.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/worked_example.h"

using trimmora::MemorySheet;
using trimmora::app::ModelEvaluator;
using trimmora::app::ModelSetupStore;
using trimmora::app::PlanWindow;
using trimmora::testing::RecordingPrompts;

using trimmora::app::test::ExamplePath;
using trimmora::app::test::Named;

// Each test drives a real PlanWindow on top of a chain that init() builds anew: sheet, setup
// store, evaluator, window. A test changes cells in the sheet, calls EntriesChanged() on the
// evaluator and then polls the canvas, table or labels until the window has caught up. Dialogs
// never open, because the prompts object answers from what the test has queued and records the
// errors and printer calls that the test checks afterwards. cleanup() takes the chain down again
// from the window end.
class PlanWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first init(), so no window is built while QStandardPaths still points at
  // the user's real folders.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    sheet_ = std::make_unique<MemorySheet>();
    trimmora::testing::EnterWorkedExample(*sheet_);
    prompts_ = std::make_unique<RecordingPrompts>();
    // The evaluator is constructed from the sheet and the store, and the window from the evaluator
    // and the prompts, so this order can't be changed.
    store_ = std::make_unique<ModelSetupStore>();
    evaluator_ = std::make_unique<ModelEvaluator>(*sheet_, *store_);
    window_ = std::make_unique<PlanWindow>(*evaluator_, *prompts_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() {
    // Reverse of the construction order: each object goes before the ones it was given. The sheet
    // stays until the next init() replaces it, when no evaluator is left that was built on it.
    window_.reset();
    evaluator_.reset();
    store_.reset();
    prompts_.reset();
  }

  void DrawsTheModelAndFollowsATypedChord() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Grundriss"));
    QVERIFY(window_->Canvas().Drawing().has_value());
    // y runs negative towards the tail, so the worked example's root chord of 200 mm puts this
    // corner at -200, and a chord of 250 puts it at -250.
    QCOMPARE(window_->Canvas().Drawing()->outlines[0].points[3].y, -200.0);  // root trailing edge
    sheet_->SetInputCell(trimmora::Grid::WingPlanform, trimmora::kChordColumn, trimmora::kRootRow, "250");
    evaluator_->EntriesChanged();
    // Polls instead of comparing at once, since the new drawing need not be there when
    // EntriesChanged() returns.
    QTRY_COMPARE(window_->Canvas().Drawing()->outlines[0].points[3].y, -250.0);
    // The main window's sheet is only read: no results, no messages.
    QVERIFY(sheet_->Messages().empty());
    QCOMPARE(QString::fromStdString(sheet_->Cell(trimmora::Grid::Geometry, trimmora::kWingColumn, trimmora::kMacRow)),
             QString());
  }

  void TextsStayReadableInASmallWindow() {
    trimmora::LoadModelFile(*sheet_, ExamplePath("thermik4.dam").toStdString());
    evaluator_->EntriesChanged();
    window_->Refresh();
    window_->resize(700, 450);
    const trimmora::app::PlanCanvas& canvas = window_->Canvas();
    // Waits until the layout has passed the resize on to the canvas; the scale below would
    // otherwise be computed from the old size.
    QTRY_COMPARE(canvas.size().width() < 500, true);
    const trimmora::plan::PlanDrawing& d = *canvas.Drawing();
    // The drawing is fitted with 16 pixels taken off each dimension, and the smaller ratio wins so
    // that both width and height fit. Multiplying text_size by this scale turns drawing units into
    // pixels.
    const double scale = std::min((canvas.width() - 16) / d.bounds.Width(), (canvas.height() - 16) / d.bounds.Height());
    // Allows a tenth below the canvas font: with a 13 pixel font the drawn text must reach at
    // least 11.7 pixels.
    QVERIFY2(d.text_size * scale >= 0.9 * QFontInfo(canvas.font()).pixelSize(),
             qPrintable(QString::number(d.text_size * scale)));
  }

  void UnusableEntryShowsTheMessageInsteadOfADrawing() {
    sheet_->SetInputCell(trimmora::Grid::WingPlanform, trimmora::kChordColumn, trimmora::kTipRow, "");
    evaluator_->EntriesChanged();
    QTRY_VERIFY(!window_->Canvas().Drawing().has_value());
    QVERIFY2(window_->Canvas().Message().contains(QStringLiteral("Endrippe")), qPrintable(window_->Canvas().Message()));
    QCOMPARE(window_->Canvas().accessibleDescription(), window_->Canvas().Message());
    QVERIFY(!Named<QPushButton>(*window_, QStringLiteral("Speichern unter"))->isEnabled());
    QCOMPARE(Named<QTableWidget>(*window_, QStringLiteral("Neutralpunkte und Schwerpunkte"))->rowCount(), 0);

    // An unreadable tail height is named as well; a usable one draws again.
    sheet_->SetInputCell(trimmora::Grid::WingPlanform, trimmora::kChordColumn, trimmora::kTipRow, "200");
    evaluator_->EntriesChanged();
    QLineEdit* height = Named<QLineEdit>(*window_, QStringLiteral("Höhe HLW über Flügel [mm]"));
    QVERIFY(height != nullptr);
    height->clear();
    QTest::keyClicks(height, QStringLiteral("4x"));
    QTRY_VERIFY(window_->Canvas().Message().contains(QStringLiteral("Höhe HLW")));
    // Removing the "x" leaves "4", which reads as a number, so the message gives way to a drawing
    // again.
    QTest::keyClick(height, Qt::Key_Backspace);
    QTRY_VERIFY(window_->Canvas().Drawing().has_value());
  }

  void TableHoldsTheFourMethods() {
    const QTableWidget* table = Named<QTableWidget>(*window_, QStringLiteral("Neutralpunkte und Schwerpunkte"));
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("Schenk"));
    QCOMPARE(table->verticalHeaderItem(3)->text(), QStringLiteral("Wirbelgitter"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("SP 8 % [mm]"));
    // Schenk's neutral point of the worked example, 122.0 mm, is 61 % of the
    // 200 mm mean chord behind its leading edge; its CG for 8 %: 106.0.
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("122.0"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("61.0"));
    // The margin is taken off the neutral point: 122.0 - 0.08 * 200 = 106.0.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("106.0"));
    QVERIFY(Named<QLabel>(*window_, QStringLiteral("Werte des Wirbelgitters"))
                ->text()
                .contains(QStringLiteral("Abwindgradient")));

    trimmora::LoadModelFile(*sheet_, ExamplePath("nurfluegel.dam").toStdString());
    evaluator_->EntriesChanged();
    // This model gets two rows instead of four, and its margin column is for 4 % instead of 8 %.
    // The table pointer from above is still used, so the window has to refill the same widget and
    // not replace it.
    QTRY_COMPARE(table->rowCount(), 2);
    QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("Flügel"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("SP 4 % [mm]"));
  }

  void SavesEveryFormatByTheChosenFilter() {
    QTemporaryDir dir;
    const QStringList filters = {QStringLiteral("SVG-Grafik (*.svg)"), QStringLiteral("PNG-Bild (*.png)"),
                                 QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("DXF-Zeichnung (*.dxf)")};
    // The first bytes expected of each format, in the order of the filters. "\x89" is the single
    // character U+0089, which toLatin1() below turns into the one byte 0x89; UTF-8 would make two
    // bytes of it.
    const QStringList magic = {QStringLiteral("<?xml"), QStringLiteral("\x89PNG"), QStringLiteral("%PDF"),
                               QStringLiteral("999\ndxflib")};
    for (int i = 0; i < filters.size(); ++i) {
      // The name is given without an ending, so the ending of the saved file has to come from the
      // filter.
      prompts_->drawing_answers.push_back({filters[i], dir.filePath(QStringLiteral("grundriss"))});
      Named<QPushButton>(*window_, QStringLiteral("Speichern unter"))->click();
      // Cuts the four characters after the "*" out of the filter: "SVG-Grafik (*.svg)" gives
      // ".svg". A filter with a longer ending would need another length here.
      QFile file(dir.filePath(QStringLiteral("grundriss") + filters[i].mid(filters[i].indexOf('*') + 1, 4)));
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
      const QByteArray bytes = file.readAll();
      QVERIFY(bytes.size() > 1000);
      QVERIFY2(bytes.startsWith(magic[i].toLatin1()), qPrintable(filters[i]));
    }
    QVERIFY(prompts_->errors.isEmpty());
    // A folder that does not exist: the error box says so, nothing crashes.
    prompts_->drawing_answers.push_back({QString(), dir.filePath(QStringLiteral("fehlt/grundriss.svg"))});
    Named<QPushButton>(*window_, QStringLiteral("Speichern unter"))->click();
    QCOMPARE(prompts_->errors.size(), 1);
    QCOMPARE(prompts_->errors[0], QStringLiteral("Den Ordner \"%1\" gibt es nicht.").arg(dir.filePath("fehlt")));
    // The model's own file, reached through a link, is never written over.
    const QString model = dir.filePath(QStringLiteral("modell.dam"));
    QVERIFY(QFile::copy(ExamplePath("nurfluegel.dam"), model));
    // The link's name differs from the model's and ends in ".svg", so comparing the paths as text
    // would not reveal that both are the same file.
    QVERIFY(QFile::link(model, dir.filePath(QStringLiteral("modell.svg"))));
    window_->SetModelFile(model);
    prompts_->drawing_answers.push_back({filters[0], dir.filePath(QStringLiteral("modell.svg"))});
    Named<QPushButton>(*window_, QStringLiteral("Speichern unter"))->click();
    QCOMPARE(prompts_->errors.size(), 2);
    QVERIFY2(prompts_->errors[1].contains(QStringLiteral("wird nicht überschrieben")), qPrintable(prompts_->errors[1]));
    QFile original(ExamplePath("nurfluegel.dam")), kept(model);
    QVERIFY(original.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), original.readAll());
  }

  // "Drucken" goes through the one printer chooser: cancelled it prints
  // nothing; to a PDF it prints the drawing and the trim's page.
  void PrintsThroughThePrinterChooser() {
    QTemporaryDir dir;
    QPushButton* print = Named<QPushButton>(*window_, QStringLiteral("Drucken"));
    print->click();
    QCOMPARE(prompts_->drawing_printers, 1);
    const QString pdf = dir.filePath(QStringLiteral("grundriss.pdf"));
    // Takes the place of the user's choice in the chooser and sends the output to a file. It
    // captures the local path by reference, so it may only be called while this test runs.
    prompts_->drawing_printer = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
    };
    print->click();
    QCOMPARE(prompts_->drawing_printers, 2);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The line break in the pattern keeps the "/Type /Pages" node of the page tree out of the
    // count.
    QCOMPARE(file.readAll().count("/Type /Page\n"), 2);
    QVERIFY(prompts_->errors.isEmpty());
  }

  void RemembersItsPlace() {
    window_->resize(812, 530);
    window_->close();
    // The first window is closed but not destroyed, so the size must have been stored by the time
    // close() returns and be read when the second window is constructed.
    PlanWindow again(*evaluator_, *prompts_);
    QCOMPARE(again.size(), QSize(812, 530));
  }

 private:
  // Members are destroyed in reverse order of declaration, so even without cleanup() the window
  // goes first and the sheet last.
  std::unique_ptr<MemorySheet> sheet_;
  std::unique_ptr<RecordingPrompts> prompts_;
  std::unique_ptr<ModelSetupStore> store_;
  std::unique_ptr<ModelEvaluator> evaluator_;
  std::unique_ptr<PlanWindow> window_;
};

QTEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
