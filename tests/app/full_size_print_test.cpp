// "Drucken in Originalgröße…" of the window "Grundriss", headless: the
// dialog shows the page count and the warning before anything is printed,
// follows part and paper, and prints that many pages.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/main_window/model_evaluator.h"
#include "app/plan_window/full_size_print_dialog.h"
#include "app/plan_window/plan_window.h"
#include "calc/memory_sheet.h"
#include "modelfile/model_file.h"
#include "tests/app/widget_lookup.h"
#include "tests/support/recording_prompts.h"

using trimmora::app::FullSizePrintDialog;

using trimmora::app::test::ExamplePath;
using trimmora::app::test::Named;

namespace {

// The example must be one that yields a model, since `model` is dereferenced without a check. The
// planform is returned by value and the sheet ends with the call.
trimmora::ModelPlanform Model(const char* example) {
  trimmora::MemorySheet sheet;
  trimmora::LoadModelFile(sheet, ExamplePath(example).toStdString());
  return *trimmora::ReadModelPlanform(sheet).model;
}

// Keeps the order of the box, so comparing with a list checks the order of the choices as well as
// their texts.
QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

}  // namespace

class FullSizePrintTest : public QObject {
  Q_OBJECT

 private slots:
  // Sends the standard paths to test locations, away from the user's own settings and data.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void showsPagesAndWarningThenPrintsThatMany() {
    // Declared before the printer and so destroyed after it: the folder is still there when the
    // printer goes.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("plan.pdf")));
    FullSizePrintDialog dialog(Model("rechteck.dam"), {}, printer);
    QVERIFY(Named<QLabel>(dialog, QStringLiteral("Warnung"))->text().contains(QStringLiteral("\"Seitenanpassung\"")));
    QComboBox* part = Named<QComboBox>(dialog, QStringLiteral("Teil"));
    QComboBox* paper = Named<QComboBox>(dialog, QStringLiteral("Papier"));
    const QLabel* pages = Named<QLabel>(dialog, QStringLiteral("Seitenzahl"));
    QCOMPARE(Items(*part),
             (QStringList{QStringLiteral("Ganzes Modell"), QStringLiteral("Flügel"),
                          QStringLiteral("Halber Flügel (rechte Hälfte)"), QStringLiteral("Höhenleitwerk")}));
    QCOMPARE(Items(*paper), (QStringList{QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("Letter")}));
    // The rectangular wing's counts (see the tiling's test).
    part->setCurrentText(QStringLiteral("Flügel"));
    QCOMPARE(pages->text(), QStringLiteral("12 Seiten A4 hoch (1 Reihe × 12 Spalten)"));
    // The part stays "Flügel". An A3 sheet across is 420 mm wide, twice the 210 mm of an A4
    // upright, so the 12 columns become 6.
    paper->setCurrentText(QStringLiteral("A3"));
    QCOMPARE(pages->text(), QStringLiteral("6 Seiten A3 quer (1 Reihe × 6 Spalten)"));

    // Called directly, without running the dialog modally. It prints the last choice made above,
    // the wing on A3.
    dialog.Print();
    QFile file(printer.outputFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into exactly one character, so the binary parts of the PDF can't
    // upset the search.
    const QString pdf = QString::fromLatin1(file.readAll());
    // The whitespace after "Page" keeps the "/Type /Pages" node of the page tree out of the count.
    QCOMPARE(pdf.count(QRegularExpression(QStringLiteral("/Type /Page\\s"))), 6);
    // 420 mm / 25.4 * 72 = 1190.55 points, rounded to 1191. The width comes first, which shows
    // that the page lies across.
    QVERIFY(pdf.contains(QStringLiteral("/MediaBox [0 0 1191")));  // A3 across, in whole points
  }

  void aFlyingWingHasNoTailplaneToPrint() {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    FullSizePrintDialog dialog(Model("nurfluegel.dam"), {}, printer);
    QVERIFY(!Items(*Named<QComboBox>(dialog, QStringLiteral("Teil"))).contains(QStringLiteral("Höhenleitwerk")));
  }

  void theGrundrissWindowOpensIt() {
    trimmora::MemorySheet sheet;
    trimmora::LoadModelFile(sheet, ExamplePath("thermik4.dam").toStdString());
    trimmora::testing::RecordingPrompts prompts;
    trimmora::app::ModelSetupStore store;
    // The window is built on the evaluator, and the evaluator on the sheet and the store. Declared
    // in this order, each is destroyed before what it was given.
    trimmora::app::ModelEvaluator evaluator(sheet, store);
    trimmora::app::PlanWindow window(evaluator, prompts);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton* button = Named<QPushButton>(window, QStringLiteral("Drucken in Originalgröße"));
    QVERIFY(button != nullptr && button->isEnabled());
    QString shown;
    // Set up before the click, because click() does not return while the modal dialog is open. The
    // timer fires in the dialog's own event loop, reads the page count and closes the dialog,
    // which lets click() return.
    QTimer::singleShot(0, &window, [&] {
      if (auto* dialog = qobject_cast<FullSizePrintDialog*>(QApplication::activeModalWidget())) {
        shown = Named<QLabel>(*dialog, QStringLiteral("Seitenzahl"))->text();
        dialog->reject();
      }
    });
    button->click();
    // If no such dialog was the active modal widget, `shown` is still empty and this fails. The
    // text also tells that the dialog starts on A4 with more than one page.
    QVERIFY2(shown.contains(QStringLiteral(" Seiten A4 ")), qPrintable(shown));
  }
};

QTEST_MAIN(FullSizePrintTest)
#include "full_size_print_test.moc"
