// The main window's menu commands and buttons, driven through the real
// widgets, headless: "Rechnen" and its results, "Neu", the model files
// ("Öffnen", "Speichern", "Speichern unter") and their errors, "Hilfe",
// "Info", printing and the airfoil file, with the boxes and dialogs answered
// by a recording stand-in.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/ui_prompts.h"
#include "tests/app/window_fixture.h"

using trimmora::app::GridRect;
using trimmora::app::TForm1;
using trimmora::app::test::ReadAll;
using trimmora::app::test::WindowFixture;
using trimmora::app::test::WriteAll;

class WindowMenuTest : public QObject, public WindowFixture {
  Q_OBJECT

 private:
  // The full example: a rectangular wing and tailplane.
  void EnterFullExample() {
    ClickEdit(1);
    Type("1");
    ClickCell(Grid(1), 2, 1);
    Type("200");
    ClickCell(Grid(1), 1, 2);
    Type("2000");
    Key(Qt::Key_Tab);
    Type("200");
    Key(Qt::Key_Tab);
    Type("0");
    ClickEdit(2);
    Type("1");
    ClickCell(Grid(2), 2, 1);
    Type("120");
    ClickCell(Grid(2), 1, 2);
    Type("600");
    Key(Qt::Key_Tab);
    Type("120");
    ClickEdit(3);
    Type("800");
    ClickEdit(5);
    Type("-0,05");
    ClickEdit(6);
    Type("-2.5");
  }

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void calculationStartsOnAnyMouseButtonAndFillsTheResults() {
    EnterFullExample();
    QCOMPARE(EditText(5), QStringLiteral("-0.05"));
    QCOMPARE(Grid(1)->Cell(1, 2), QStringLiteral("2000"));
    QCOMPARE(Grid(1)->Cell(3, 2), QStringLiteral("0"));
    QCOMPARE(Grid(2)->Cell(2, 2), QStringLiteral("120"));
    QVERIFY(prompts_->messages.isEmpty());
    QVERIFY(prompts_->errors.isEmpty());
    PressRechnen(Qt::RightButton);
    QVERIFY2(prompts_->messages.isEmpty(), qPrintable(prompts_->messages.join('|')));
    QCOMPARE(Grid(3)->Cell(2, 1), QStringLiteral(" 40.00"));
    QCOMPARE(Grid(3)->Cell(2, 2), QStringLiteral("200.00"));
    QCOMPARE(Grid(3)->Cell(2, 3), QStringLiteral(" 10.00"));
    QCOMPARE(Grid(3)->Cell(2, 4), QStringLiteral(" 50.00"));
    QCOMPARE(Form().Label(18)->text(), QStringLiteral(" 122.0"));
    QCOMPARE(Form().Label(30)->text(), QStringLiteral("Schwerpkt bei 8%"));
    QVERIFY(!Grid(4)->Cell(1, 1).isEmpty());
    QCOMPARE(Grid(4)->Selection(), (GridRect{2, 1, 3, 3}));
    QVERIFY(!Grid(4)->HasFocusInside());
    // Leaving StringGrid4 after clicking into it removes the block.
    ClickCell(Grid(4), 7, 2);
    QCOMPARE(Grid(4)->Selection(), (GridRect{7, 2, 7, 2}));
    ClickEdit(4);
    QVERIFY(Grid(4)->Selection().IsNone());
  }

  void rechnenIgnoresTheKeyboard() {
    Form().Button1()->setFocus();
    QTest::keyClick(Form().Button1(), Qt::Key_Space);
    QTest::keyClick(Form().Button1(), Qt::Key_Return);
    QVERIFY(prompts_->messages.isEmpty());
    PressRechnen(Qt::MiddleButton);
    QCOMPARE(prompts_->messages, QStringList{"Anzahl der Trapeze min. 1"});
  }

  void neuEmptiesTheSheetsButKeepsTheCgColumns() {
    EnterFullExample();
    PressRechnen();
    const QString cg = Form().Label(21)->text();
    QVERIFY(!cg.isEmpty());
    Trigger("Neu1");
    for (int n = 1; n <= 7; ++n) QCOMPARE(EditText(n), QString());
    QCOMPARE(Grid(1)->Cell(1, 1), QString());
    QCOMPARE(Grid(1)->Cell(3, 1), QString());
    QCOMPARE(Grid(2)->Cell(2, 2), QString());
    QCOMPARE(Grid(3)->Cell(2, 1), QString());
    QCOMPARE(Grid(3)->Cell(1, 1), QStringLiteral("dm²"));
    QCOMPARE(Grid(4)->Cell(1, 1), QString());
    QCOMPARE(Grid(4)->Cell(1, 0), QStringLiteral("0.1"));
    QVERIFY(Grid(4)->Selection().IsNone());
    QCOMPARE(Form().Label(18)->text(), QString());
    QCOMPARE(Form().Label(20)->text(), QString());
    QCOMPARE(Form().Label(21)->text(), cg);
    QCOMPARE(Form().Label(30)->text(), QStringLiteral("Schwerpkt bei 8%"));
    QCOMPARE(ShownRows(Grid(1)), (QList<int>{0, 1, 2}));  // rows stay as they were
    // The emptied root span still takes no typed character.
    ClickCell(Grid(1), 1, 1);
    Type("5");
    QCOMPARE(Grid(1)->Cell(1, 1), QString());
  }

  void saveAsOpenAndSaveRoundTrip() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    EnterFullExample();
    ClickEdit(7);
    Type("Rechteck");
    Grid(1)->SetCell(2, 5, QStringLiteral("Hü"));
    // "Speichern" before any "Öffnen" writes nothing and shows nothing.
    Trigger("Speichern1");
    QVERIFY(prompts_->save_requests.empty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    prompts_->save_answers.push_back(dir.filePath(QStringLiteral("modell")));
    Trigger("Speichernunter1");
    QCOMPARE(prompts_->save_requests.size(), std::size_t{1});
    QCOMPARE(prompts_->save_requests[0].Filter,
             QStringLiteral("Modelldatei(*.dam)|*.dam|Trimmora-Modell(*.trimmora)|*.trimmora"));
    QCOMPARE(prompts_->save_requests[0].FilterIndex, 1);
    QCOMPARE(prompts_->save_requests[0].DefaultExt, QStringLiteral("dam"));
    const QString saved = dir.filePath(QStringLiteral("modell.dam"));
    const QByteArray bytes = ReadAll(saved);
    QCOMPARE(bytes.count("\r\n"), 29);
    QVERIFY(bytes.startsWith("Rechteck\r\n1\r\n2000\r\n"));
    QVERIFY(bytes.contains("H\xfc\r\n"));  // Windows-1252 on disk
    QCOMPARE(Form().SaveDialog1().FileName, saved);
    // "Speichern" with no file opened empties the name the save dialog
    // keeps, so its next use starts empty.
    Trigger("Speichern1");
    QCOMPARE(Form().SaveDialog1().FileName, QString());

    Trigger("Neu1");
    prompts_->open_answers.push_back(saved);
    Trigger("ffnen1");
    QCOMPARE(prompts_->open_requests.back().Filter,
             QStringLiteral("Modelldateien(*.dam;*.trimmora)|*.dam;*.trimmora|Modelldatei(*.dam)|*.dam|"
                            "Trimmora-Modell(*.trimmora)|*.trimmora|Alle Dateien(*.*)|*.*"));
    QCOMPARE(prompts_->open_requests.back().FilterIndex, 1);
    QVERIFY(prompts_->errors.isEmpty());
    QCOMPARE(EditText(7), QStringLiteral("Rechteck"));
    QCOMPARE(EditText(5), QStringLiteral("-0.05"));
    QCOMPARE(Grid(1)->Cell(1, 2), QStringLiteral("2000"));
    QCOMPARE(Grid(1)->Cell(2, 5), QString());  // rows beyond the count are emptied
    QCOMPARE(Grid(2)->Cell(1, 2), QStringLiteral("600"));
    QCOMPARE(ShownRows(Grid(1)), (QList<int>{0, 1, 2}));
    QCOMPARE(ShownRows(Grid(2)), (QList<int>{0, 1, 2}));
    QCOMPARE(Grid(1)->Cell(1, 1), QString());  // "Öffnen" does not write "-----"

    // "Speichern unter" to another name, then "Speichern" writes to the
    // file last opened.
    prompts_->save_answers.push_back(dir.filePath(QStringLiteral("kopie.dam")));
    Trigger("Speichernunter1");
    ClickEdit(3);
    Type("900");
    Trigger("Speichern1");
    QCOMPARE(prompts_->save_requests.size(), std::size_t{2});
    QCOMPARE(prompts_->save_requests[1].FileName, QString());
    QVERIFY(ReadAll(saved).contains("\r\n900\r\n"));
    QVERIFY(ReadAll(dir.filePath(QStringLiteral("kopie.dam"))).contains("\r\n800\r\n"));
    QCOMPARE(Form().SaveDialog1().FileName, saved);
    QVERIFY(prompts_->errors.isEmpty());
  }

  // Entries longer than Qt's default field limit survive open, editing a
  // cell and save unchanged.
  void longEntriesSurviveOpenEditAndSave() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray name(40000, 'N');
    QByteArray file = name + "\r\n4\r\n";  // counts 4 and 2: no row is emptied
    for (int line = 3; line <= 29; ++line) file += (line == 17 ? QByteArray("2") : QByteArray(40000, '7')) + "\r\n";
    const QString path = dir.filePath(QStringLiteral("lang.dam"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    prompts_->open_answers.push_back(path);
    Trigger("ffnen1");
    QCOMPARE(EditText(7).size(), 40000);
    ClickCell(Grid(1), 2, 1);
    Type("8");  // the root row appends
    QCOMPARE(Grid(1)->Cell(2, 1).size(), 40001);
    Key(Qt::Key_Backspace);
    Trigger("Speichern1");
    QCOMPARE(ReadAll(path), file);
  }

  void fileErrorsGoToTheErrorBoxAndTheProgramGoesOn() {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("fehlt.dam"));
    Form().Edit(7)->setText(QStringLiteral("bleibt"));
    prompts_->open_answers.push_back(missing);
    Trigger("ffnen1");
    QCOMPARE(prompts_->errors, QStringList{"Datei nicht gefunden."});
    QCOMPARE(EditText(7), QStringLiteral("bleibt"));
    QCOMPARE(Form().OpenDialog1().FileName, missing);  // kept although it failed
    // A cancelled dialog changes nothing.
    prompts_->open_answers.push_back(std::nullopt);
    Trigger("ffnen1");
    QCOMPARE(Form().OpenDialog1().FileName, missing);
    QCOMPARE(prompts_->errors.size(), 1);
    // A count that is no number: all entries loaded, the conversion message.
    const QString bad = dir.filePath(QStringLiteral("leer.dam"));
    WriteAll(bad, QByteArray("Leer\r\n"));
    prompts_->open_answers.push_back(bad);
    Trigger("ffnen1");
    QCOMPARE(prompts_->errors.last(), QStringLiteral("'' ist kein gültiger Integerwert."));
    QCOMPARE(EditText(7), QStringLiteral("Leer"));
    // Saving into a folder that does not exist.
    prompts_->save_answers.push_back(dir.filePath(QStringLiteral("nicht/da.dam")));
    Trigger("Speichernunter1");
    QVERIFY(prompts_->errors.last().endsWith(QLatin1Char('.')));
    QCOMPARE(prompts_->errors.size(), 3);
    // The window still works.
    ClickEdit(1);
    Type("2");
    QCOMPARE(ShownRows(Grid(1)), (QList<int>{0, 1, 2, 3}));
  }

  void helpInfoAndPrinterSetup() {
    Trigger("Hilfe1");
    QCOMPARE(prompts_->messages, QStringList{"Hilfe: Siehe ReadMe-Dokument"});
    Trigger("Info1");
    Trigger("Info1");
    const auto boxes = Form().findChildren<trimmora::app::TAboutBox1*>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0]->isVisible());
    QCOMPARE(boxes[0]->windowTitle(), QStringLiteral("Info"));
    QVERIFY(!boxes[0]->isModal());
    QCOMPARE(boxes[0]->findChild<QLabel*>("Version")->text(), QStringLiteral("Version 3.0  (12/2001)"));
    QTest::keyClick(boxes[0]->OKButton(), Qt::Key_Return);
    QVERIFY(!boxes[0]->isVisible());
    Trigger("N1");
    QCOMPARE(prompts_->printer_setups, 1);
    QStringList captions;
    for (QAction* a : Form().menuBar()->actions()) captions << a->text();
    QCOMPARE(captions.join(QLatin1Char('|')), QStringLiteral("Datei|Ansicht|Info|Hilfe"));
  }

  void endeClosesTheWindowAndTheAboutBox() {
    Trigger("Info1");
    QVERIFY(Form().AboutBox()->isVisible());
    Trigger("Ende2");
    QVERIFY(!Form().isVisible());
    QVERIFY(!Form().AboutBox()->isVisible());
    QVERIFY(prompts_->messages.isEmpty());
  }

  void druckenWithoutAPrinterShowsTheMessage() {
    Form().Printer().setOutputFormat(QPrinter::PdfFormat);
    Form().Printer().setOutputFileName(QString());
    Trigger("ErgebnisDrucken1");
    QCOMPARE(prompts_->errors, QStringList{"Zur Zeit ist kein Standard-Drucker gewählt."});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    Form().Printer().setOutputFileName(pdf);
    Trigger("ErgebnisDrucken1");
    QCOMPARE(prompts_->errors.size(), 1);
    QVERIFY(ReadAll(pdf).startsWith("%PDF"));
  }

  void profildateiFillsTheAirfoilFields() {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("probe.dat"));
    WriteAll(good, QByteArray("test\r\n1.0 0.0\r\n0.5 0.02\r\n0.0 0.0\r\n0.5 -0.01\r\n1.0 0.0\r\n"));
    prompts_->open_answers.push_back(good);
    QTest::mousePress(Form().Button2(), Qt::RightButton);
    QCOMPARE(prompts_->open_requests.size(), std::size_t{1});
    QCOMPARE(prompts_->open_requests[0].Filter,
             QStringLiteral("Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro"));
    QCOMPARE(prompts_->open_requests[0].FilterIndex, 2);
    QVERIFY2(prompts_->errors.isEmpty(), qPrintable(prompts_->errors.join('|')));
    QCOMPARE(EditText(4), QStringLiteral("probe.dat"));
    QVERIFY(!EditText(5).isEmpty());
    QVERIFY(!EditText(6).isEmpty());
    QCOMPARE(prompts_->warnings, 0);
    // A single point: the warning, and the operation goes on.
    const QString one = dir.filePath(QStringLiteral("eins.dat"));
    WriteAll(one, QByteArray("eins\r\n0.0 0.0\r\n"));
    prompts_->open_answers.push_back(one);
    QTest::mousePress(Form().Button2(), Qt::LeftButton);
    QTest::mouseRelease(Form().Button2(), Qt::LeftButton);
    QCOMPARE(prompts_->warnings, 1);
    QCOMPARE(EditText(4), QStringLiteral("eins.dat"));
    // The keyboard does not start it.
    Form().Button2()->setFocus();
    QTest::keyClick(Form().Button2(), Qt::Key_Space);
    QCOMPARE(prompts_->open_requests.size(), std::size_t{2});
  }

  void enterClosingAMessageBoxDoesNotBringItBack() {
    // With the real boxes: closing the count message with Enter leaves the
    // release of Enter for the empty field, which must not show the same
    // message again and again.
    struct CountingPrompts : trimmora::app::QtUiPrompts {
      int messages = 0;
      void ShowMessage(const QString& text) override {
        ++messages;
        QTimer::singleShot(50, [] {
          if (QWidget* box = QApplication::activeModalWidget()) QTest::keyPress(box, Qt::Key_Return);
        });
        QtUiPrompts::ShowMessage(text);
      }
    } prompts;
    TForm1 form(prompts);
    prompts.SetOwner(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    trimmora::app::EditField* edit2 = form.Edit(2);
    edit2->setFocus();
    QTest::keyRelease(edit2, Qt::Key_Tab);
    QCOMPARE(prompts.messages, 1);
    QTest::keyRelease(edit2, Qt::Key_Return);  // the release the box left behind
    QCOMPARE(prompts.messages, 1);
    QTest::keyClick(edit2, Qt::Key_Backspace);  // the next real key counts again
    QCOMPARE(prompts.messages, 2);
  }

  void filtersAndDefaultExtensionInQtForm() {
    using trimmora::app::QtNameFilters;
    using trimmora::app::WithDefaultExtension;
    QCOMPARE(QtNameFilters(QStringLiteral("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*")),
             (QStringList{"Modelldatei(*.dam) (*.dam)", "Alle Dateien(*.*) (*)"}));
    QCOMPARE(WithDefaultExtension(QStringLiteral("/a/modell"), QStringLiteral("dam")), QStringLiteral("/a/modell.dam"));
    QCOMPARE(WithDefaultExtension(QStringLiteral("/a/modell.txt"), QStringLiteral("dam")),
             QStringLiteral("/a/modell.txt"));
    QCOMPARE(WithDefaultExtension(QStringLiteral("/a.b/modell"), QStringLiteral("dam")),
             QStringLiteral("/a.b/modell.dam"));
  }
};

int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<WindowMenuTest>(argc, argv); }

#include "window_menu_test.moc"
