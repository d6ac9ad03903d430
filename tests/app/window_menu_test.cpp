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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "app/dialogs/about_box.h"
#include "app/dialogs/ui_prompts.h"
#include "app/main_window/main_window.h"
#include "tests/app/window_fixture.h"

using trimmora::Entry;
using trimmora::Grid;
using trimmora::ResultLabel;
using trimmora::app::GridRect;
using trimmora::app::MainWindow;
using trimmora::app::MenuCommand;
using trimmora::app::WindowButton;
using trimmora::app::test::ReadAll;
using trimmora::app::test::WindowFixture;
using trimmora::app::test::WriteAll;

// Each test runs on a window of its own: init() opens it, the private slots type, click and
// trigger as a user would, and cleanup() closes it. File and question dialogs are answered from
// queues in prompts_, so an answer has to be pushed before the command that asks for it. What the
// window then says or asks is read back from the lists and counters in prompts_, which grow
// through a test; a later check such as errors.size() == 3 therefore counts from the test's start.
// Files live in the fixture's folder, reached through Path().
class WindowMenuTest : public QObject, public WindowFixture {
  Q_OBJECT

 private:
  // The worked example, typed in as a user would.
  void EnterFullExample() { TypeModel(trimmora::testing::WorkedExample()); }

 private slots:
  // QtTest calls this before each test slot and cleanup() after it. The tests compare whole
  // message lists and absolute counts, so they depend on starting with an empty record.
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void calculationStartsOnAnyMouseButtonAndFillsTheResults() {
    EnterFullExample();
    QCOMPARE(FieldText(Entry::Cm0), QStringLiteral("-0.05"));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(1, 2), QStringLiteral("2000"));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(3, 2), QStringLiteral("0"));
    QCOMPARE(Table(Grid::TailPlanform)->Cell(2, 2), QStringLiteral("120"));
    QVERIFY(prompts_->messages.isEmpty());
    QVERIFY(prompts_->errors.isEmpty());
    // The right button stands for "any button" here; rechnenIgnoresTheKeyboard covers the middle
    // one.
    PressRechnen(Qt::RightButton);
    QVERIFY2(prompts_->messages.isEmpty(), qPrintable(prompts_->messages.join('|')));
    // Results are padded to a fixed width, so the leading space belongs to the expected text: "
    // 40.00" and "200.00" are both six characters.
    QCOMPARE(Table(Grid::Geometry)->Cell(2, 1), QStringLiteral(" 40.00"));
    QCOMPARE(Table(Grid::Geometry)->Cell(2, 2), QStringLiteral("200.00"));
    QCOMPARE(Table(Grid::Geometry)->Cell(2, 3), QStringLiteral(" 10.00"));
    QCOMPARE(Table(Grid::Geometry)->Cell(2, 4), QStringLiteral(" 50.00"));
    QCOMPARE(Label(ResultLabel::NpSchenk)->text(), QStringLiteral(" 122.0"));
    QCOMPARE(Label(ResultLabel::CgFirstHeading)->text(), QStringLiteral("Schwerpkt bei 8%"));
    QVERIFY(!Table(Grid::CgTable)->Cell(1, 1).isEmpty());
    // The rectangle reads left, top, right, bottom, with the column first as in Cell(): columns 2
    // to 3, rows 1 to 3. The calculation sets this block itself, and the next check makes sure it
    // does so without pulling the focus into the table.
    QCOMPARE(Table(Grid::CgTable)->Selection(), (GridRect{2, 1, 3, 3}));
    QVERIFY(!Table(Grid::CgTable)->HasFocusInside());
    // Leaving the table over ca after clicking into it removes the block.
    ClickCell(Table(Grid::CgTable), 7, 2);
    // The click shrinks the block to the one cell clicked, column 7, row 2.
    QCOMPARE(Table(Grid::CgTable)->Selection(), (GridRect{7, 2, 7, 2}));
    ClickField(Entry::AirfoilName);
    QVERIFY(Table(Grid::CgTable)->Selection().IsNone());
  }

  void rechnenIgnoresTheKeyboard() {
    Button(WindowButton::Run)->setFocus();
    QTest::keyClick(Button(WindowButton::Run), Qt::Key_Space);
    QTest::keyClick(Button(WindowButton::Run), Qt::Key_Return);
    // An empty list is proof enough that nothing ran: the sheet is empty, and a calculation on it
    // reports the missing trapezoid count, as the mouse press below shows.
    QVERIFY(prompts_->messages.isEmpty());
    PressRechnen(Qt::MiddleButton);
    QCOMPARE(prompts_->messages, QStringList{"Anzahl der Trapeze min. 1"});
  }

  void neuEmptiesTheSheetsButKeepsTheCgColumns() {
    EnterFullExample();
    PressRechnen();
    // Kept to compare after "Neu": the centre of gravity labels must outlive it, while the neutral
    // point labels are emptied. Checking that it isn't empty keeps the later comparison from
    // passing on two blank texts.
    const QString cg = Label(ResultLabel::CgFirstSchenk)->text();
    QVERIFY(!cg.isEmpty());
    Trigger(MenuCommand::New);
    for (const Entry entry : trimmora::kAllEntries) QCOMPARE(FieldText(entry), QString());
    QCOMPARE(Table(Grid::WingPlanform)->Cell(1, 1), QString());
    QCOMPARE(Table(Grid::WingPlanform)->Cell(3, 1), QString());
    QCOMPARE(Table(Grid::TailPlanform)->Cell(2, 2), QString());
    QCOMPARE(Table(Grid::Geometry)->Cell(2, 1), QString());
    // Row 2 of this table holds results and is emptied; column 1 holds the units and stays.
    // Likewise row 0 of the table over ca keeps its headings.
    QCOMPARE(Table(Grid::Geometry)->Cell(1, 1), QStringLiteral("dm²"));
    QCOMPARE(Table(Grid::CgTable)->Cell(1, 1), QString());
    QCOMPARE(Table(Grid::CgTable)->Cell(1, 0), QStringLiteral("0.1"));
    QVERIFY(Table(Grid::CgTable)->Selection().IsNone());
    QCOMPARE(Label(ResultLabel::NpSchenk)->text(), QString());
    QCOMPARE(Label(ResultLabel::NpRussow)->text(), QString());
    QCOMPARE(Label(ResultLabel::CgFirstSchenk)->text(), cg);
    QCOMPARE(Label(ResultLabel::CgFirstHeading)->text(), QStringLiteral("Schwerpkt bei 8%"));
    QCOMPARE(ShownRows(Table(Grid::WingPlanform)), (QList<int>{0, 1, 2}));  // rows stay as they were
    // The emptied root span still takes no typed character.
    ClickCell(Table(Grid::WingPlanform), 1, 1);
    Type("5");
    QCOMPARE(Table(Grid::WingPlanform)->Cell(1, 1), QString());
  }

  // The steps build on one another: the state each "Speichern" leaves in the save dialog's
  // settings is what the next request is checked against, so they can't be reordered freely.
  void saveAsOpenAndSaveRoundTrip() {
    EnterFullExample();
    // Row 5 lies below the rows in use with one trapezoid. The text serves two later checks: its
    // umlaut must reach the disk as the single byte 0xfc, and opening the file again must empty
    // the cell.
    Table(Grid::WingPlanform)->SetCell(2, 5, QStringLiteral("Hü"));
    // "Speichern" before any "Öffnen" writes nothing and shows nothing.
    Trigger(MenuCommand::Save);
    QVERIFY(prompts_->save_requests.empty());
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());

    // The answer has no extension; the file must still end up as "modell.dam".
    prompts_->save_answers.push_back(Path(QStringLiteral("modell")));
    Trigger(MenuCommand::SaveAs);
    QCOMPARE(prompts_->save_requests.size(), std::size_t{1});
    QCOMPARE(prompts_->save_requests[0].filter,
             QStringLiteral("Modelldatei(*.dam)|*.dam|Trimmora-Modell(*.trimmora)|*.trimmora"));
    QCOMPARE(prompts_->save_requests[0].filter_index, 1);
    QCOMPARE(prompts_->save_requests[0].default_ext, QStringLiteral("dam"));
    const QString saved = Path(QStringLiteral("modell.dam"));
    const QByteArray bytes = ReadAll(saved);
    // A model file has 29 lines, each closed by CR LF, the last one included.
    QCOMPARE(bytes.count("\r\n"), 29);
    QVERIFY(bytes.startsWith("Vollbeispiel\r\n1\r\n2000\r\n"));
    QVERIFY(bytes.contains("H\xfc\r\n"));  // Windows-1252 on disk
    QCOMPARE(Window().ModelSaveDialog().file_name, saved);
    // "Speichern" with no file opened empties the name the save dialog
    // keeps, so its next use starts empty.
    Trigger(MenuCommand::Save);
    QCOMPARE(Window().ModelSaveDialog().file_name, QString());

    // Emptying the sheet first makes sure that the values checked after "Öffnen" come from the
    // file and not from what was typed.
    Trigger(MenuCommand::New);
    prompts_->open_answers.push_back(saved);
    Trigger(MenuCommand::Open);
    QCOMPARE(prompts_->open_requests.back().filter,
             QStringLiteral("Modelldateien(*.dam;*.trimmora)|*.dam;*.trimmora|Modelldatei(*.dam)|*.dam|"
                            "Trimmora-Modell(*.trimmora)|*.trimmora|Alle Dateien(*.*)|*.*"));
    QCOMPARE(prompts_->open_requests.back().filter_index, 1);
    QVERIFY(prompts_->errors.isEmpty());
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("Vollbeispiel"));
    QCOMPARE(FieldText(Entry::Cm0), QStringLiteral("-0.05"));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(1, 2), QStringLiteral("2000"));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 5), QString());  // rows beyond the count are emptied
    QCOMPARE(Table(Grid::TailPlanform)->Cell(1, 2), QStringLiteral("600"));
    QCOMPARE(ShownRows(Table(Grid::WingPlanform)), (QList<int>{0, 1, 2}));
    QCOMPARE(ShownRows(Table(Grid::TailPlanform)), (QList<int>{0, 1, 2}));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(1, 1), QString());  // "Öffnen" does not write "-----"

    // "Speichern unter" to another name, then "Speichern" writes to the
    // file last opened.
    prompts_->save_answers.push_back(Path(QStringLiteral("kopie.dam")));
    // Saving a copy doesn't move "Speichern" over to it: the 900 typed next goes to modell.dam,
    // while kopie.dam keeps the 800 it was written with.
    Trigger(MenuCommand::SaveAs);
    ClickField(Entry::LeverArm);
    Type("900");
    Trigger(MenuCommand::Save);
    QCOMPARE(prompts_->save_requests.size(), std::size_t{2});
    // Empty because the "Speichern" before any file was opened had cleared the name.
    QCOMPARE(prompts_->save_requests[1].file_name, QString());
    QVERIFY(ReadAll(saved).contains("\r\n900\r\n"));
    QVERIFY(ReadAll(Path(QStringLiteral("kopie.dam"))).contains("\r\n800\r\n"));
    QCOMPARE(Window().ModelSaveDialog().file_name, saved);
    QVERIFY(prompts_->errors.isEmpty());
  }

  // Entries longer than Qt's default field limit (32767) survive open,
  // editing a cell and save unchanged; the file stays under the size of
  // 1 MB that a model file may have.
  void longEntriesSurviveOpenEditAndSave() {
    const QByteArray name(34000, 'N');
    QByteArray file = name + "\r\n4\r\n";  // counts 4 and 2: no row is emptied
    for (int line = 3; line <= 29; ++line) file += (line == 17 ? QByteArray("2") : QByteArray(34000, '7')) + "\r\n";
    const QString path = Path(QStringLiteral("lang.dam"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    // Closing flushes the bytes to disk before the window reads the same path.
    out.close();
    prompts_->open_answers.push_back(path);
    Trigger(MenuCommand::Open);
    QCOMPARE(FieldText(Entry::ModelName).size(), 34000);
    ClickCell(Table(Grid::WingPlanform), 2, 1);
    Type("8");  // the root row appends
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 1).size(), 34001);
    // Takes the appended "8" away again, so the saved file can be compared byte for byte with the
    // one opened.
    Key(Qt::Key_Backspace);
    Trigger(MenuCommand::Save);
    QCOMPARE(ReadAll(path), file);
  }

  void fileErrorsGoToTheErrorBoxAndTheProgramGoesOn() {
    const QString missing = Path(QStringLiteral("fehlt.dam"));
    Field(Entry::ModelName)->setText(QStringLiteral("bleibt"));
    prompts_->open_answers.push_back(missing);
    Trigger(MenuCommand::Open);
    QCOMPARE(prompts_->errors, QStringList{"Datei nicht gefunden."});
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("bleibt"));
    QCOMPARE(Window().ModelOpenDialog().file_name, missing);  // kept although it failed
    // A cancelled dialog changes nothing.
    prompts_->open_answers.push_back(std::nullopt);
    Trigger(MenuCommand::Open);
    QCOMPARE(Window().ModelOpenDialog().file_name, missing);
    QCOMPARE(prompts_->errors.size(), 1);
    // A count that is no number: all entries loaded, the conversion message.
    const QString bad = Path(QStringLiteral("leer.dam"));
    // The file ends after the name, so the wing count reads as an empty text. That is the '' in
    // the message, and the name is loaded all the same.
    WriteAll(bad, QByteArray("Leer\r\n"));
    prompts_->open_answers.push_back(bad);
    Trigger(MenuCommand::Open);
    QCOMPARE(prompts_->errors.last(), QStringLiteral("'' ist kein gültiger Integerwert."));
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("Leer"));
    // Saving into a folder that does not exist.
    prompts_->save_answers.push_back(Path(QStringLiteral("nicht/da.dam")));
    Trigger(MenuCommand::SaveAs);
    QVERIFY(prompts_->errors.last().endsWith(QLatin1Char('.')));
    // The conversion message before it also ends in a full stop, so this count is what shows that
    // the failed save added an error of its own: missing file, bad count, bad folder.
    QCOMPARE(prompts_->errors.size(), 3);
    // The window still works.
    ClickField(Entry::WingCount);
    Type("2");
    // A count of n shows the heading row and n + 1 rows below it: 2 gives rows 0 to 3, where a
    // count of 1 gave 0 to 2.
    QCOMPARE(ShownRows(Table(Grid::WingPlanform)), (QList<int>{0, 1, 2, 3}));
  }

  void helpInfoAndPrinterSetup() {
    Trigger(MenuCommand::Help);
    QCOMPARE(prompts_->messages, QStringList{"Hilfe: Siehe ReadMe-Dokument"});
    Trigger(MenuCommand::About);
    Trigger(MenuCommand::About);
    // findChildren also returns hidden boxes, so a size of 1 after two calls means that the second
    // call reused the first box.
    const auto boxes = Window().findChildren<trimmora::app::AboutBox*>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0]->isVisible());
    QCOMPARE(boxes[0]->windowTitle(), QStringLiteral("Info"));
    QVERIFY(!boxes[0]->isModal());
    QCOMPARE(boxes[0]->findChild<QLabel*>("Version")->text(), QStringLiteral("Version 3.0  (12/2001)"));
    QTest::keyClick(boxes[0]->OkButton(), Qt::Key_Return);
    QVERIFY(!boxes[0]->isVisible());
    Trigger(MenuCommand::PrinterSetup);
    QCOMPARE(prompts_->printer_setups, 1);
    QStringList captions;
    for (QAction* a : Window().menuBar()->actions()) captions << a->text();
    QCOMPARE(captions.join(QLatin1Char('|')), QStringLiteral("Datei|Ansicht|Info|Hilfe"));
  }

  void endeClosesTheWindowAndTheAboutBox() {
    Trigger(MenuCommand::About);
    QVERIFY(Window().ShownAboutBox()->isVisible());
    Trigger(MenuCommand::Exit);
    QVERIFY(!Window().isVisible());
    // The box is still asked after "Ende", so closing must hide it and not delete it.
    QVERIFY(!Window().ShownAboutBox()->isVisible());
    QVERIFY(prompts_->messages.isEmpty());
  }

  void druckenWithoutAPrinterShowsTheMessage() {
    Window().Printer().setOutputFormat(QPrinter::PdfFormat);
    Window().Printer().setOutputFileName(QString());
    Trigger(MenuCommand::Print);
    QCOMPARE(prompts_->errors, QStringList{"Zur Zeit ist kein Standard-Drucker gewählt."});
    const QString pdf = Path(QStringLiteral("bericht.pdf"));
    // Qt switches a printer to PDF output when the file name ends in ".pdf", so the same command
    // can now print without a real printer.
    Window().Printer().setOutputFileName(pdf);
    Trigger(MenuCommand::Print);
    QCOMPARE(prompts_->errors.size(), 1);
    QVERIFY(ReadAll(pdf).startsWith("%PDF"));
  }

  void profildateiFillsTheAirfoilFields() {
    const QString good = Path(QStringLiteral("probe.dat"));
    WriteAll(good, QByteArray("test\r\n1.0 0.0\r\n0.5 0.02\r\n0.0 0.0\r\n0.5 -0.01\r\n1.0 0.0\r\n"));
    prompts_->open_answers.push_back(good);
    // A press without a release is enough: the button acts on the press, and with the right button
    // too.
    QTest::mousePress(Button(WindowButton::AirfoilFile), Qt::RightButton);
    QCOMPARE(prompts_->open_requests.size(), std::size_t{1});
    QCOMPARE(prompts_->open_requests[0].filter,
             QStringLiteral("Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro"));
    // The index counts from 1, so the dialog starts at "*.koo", the second filter.
    QCOMPARE(prompts_->open_requests[0].filter_index, 2);
    QVERIFY2(prompts_->errors.isEmpty(), qPrintable(prompts_->errors.join('|')));
    // The field takes the file's name, not the title "test" in its first line.
    QCOMPARE(FieldText(Entry::AirfoilName), QStringLiteral("probe.dat"));
    QVERIFY(!FieldText(Entry::Cm0).isEmpty());
    QVERIFY(!FieldText(Entry::ZeroLiftAngle).isEmpty());
    QCOMPARE(prompts_->warnings, 0);
    // A single point: the warning, and the operation goes on.
    const QString one = Path(QStringLiteral("eins.dat"));
    WriteAll(one, QByteArray("eins\r\n0.0 0.0\r\n"));
    prompts_->open_answers.push_back(one);
    QTest::mousePress(Button(WindowButton::AirfoilFile), Qt::LeftButton);
    QTest::mouseRelease(Button(WindowButton::AirfoilFile), Qt::LeftButton);
    QCOMPARE(prompts_->warnings, 1);
    QCOMPARE(FieldText(Entry::AirfoilName), QStringLiteral("eins.dat"));
    // The keyboard does not start it.
    Button(WindowButton::AirfoilFile)->setFocus();
    QTest::keyClick(Button(WindowButton::AirfoilFile), Qt::Key_Space);
    QCOMPARE(prompts_->open_requests.size(), std::size_t{2});
  }

  // With a planform, "Profildatei" asks XFOIL at the wing's mean chord and
  // the flight speed and offers both values; the builder's choice goes into
  // the sheet. Cancelled, or without XFOIL (said once), the thin values stay.
  void profildateiOffersXfoilsValuesAtTheWingsRe() {
    if (QStandardPaths::findExecutable(QStringLiteral("xfoil")).isEmpty()) QSKIP("XFOIL is not installed");
    QTemporaryDir cache;
    // Points the cache at an empty folder, so that no earlier result of the user's answers in
    // place of XFOIL. It has to be set before the first choose().
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    EnterFullExample();
    const auto choose = [&] {
      prompts_->open_answers.push_back(QStringLiteral(TRIMMORA_AIRFOILS "/rg15.dat"));
      QTest::mousePress(Button(WindowButton::AirfoilFile), Qt::LeftButton);
      QTest::mouseRelease(Button(WindowButton::AirfoilFile), Qt::LeftButton);
    };
    // No answer is queued for the choice between the two values; the checks below expect the
    // viscous one to be taken then.
    choose();
    QVERIFY2(prompts_->errors.isEmpty(), qPrintable(prompts_->errors.join('|')));
    QCOMPARE(prompts_->xfoil_questions.size(), std::size_t{1});
    const double mac = Window().Evaluator().Current().Result().wing.mac;
    // The Reynolds number asked for must be the one for a speed of 10 and the mean chord the
    // window itself has calculated.
    QCOMPARE(prompts_->xfoil_questions[0].re, trimmora::FlightReynolds(10, mac));
    QCOMPARE(prompts_->viscous_questions.size(), 1);
    // A reference into the list, which a later choose() can lengthen and move; use it only before
    // the next call.
    const QString& text = prompts_->viscous_questions[0];
    QVERIFY2(text.contains(QStringLiteral("dünn, aus der Profilgeometrie: cm0 -0.0688, a0 -2.60°")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("viskos, von XFOIL: cm0 -0.05")), qPrintable(text));
    const double viscous_a0 = FieldText(Entry::ZeroLiftAngle).toDouble();
    // The thin value is -2.604, outside this range, so the check can't pass if the wrong one was
    // entered. The range is wide because XFOIL's exact figure isn't fixed here.
    QVERIFY2(viscous_a0 > -2.5 && viscous_a0 < -1.1, qPrintable(FieldText(Entry::ZeroLiftAngle)));
    QCOMPARE(FieldText(Entry::ZeroLiftAngle).size(), 6);  // the sheet's format, "-1.xxx"

    // false picks the thin value; the question shows it rounded as -2.60, the sheet as -2.604.
    prompts_->viscous_answers.push_back(false);
    choose();
    QCOMPARE(FieldText(Entry::ZeroLiftAngle), QStringLiteral("-2.604"));
    prompts_->cancel_xfoil = true;
    choose();
    // Still 2, from the first two runs: cancelling XFOIL skips the question about which value to
    // take.
    QCOMPARE(prompts_->viscous_questions.size(), 2);
    QCOMPARE(FieldText(Entry::ZeroLiftAngle), QStringLiteral("-2.604"));

    prompts_->cancel_xfoil = false;
    prompts_->xfoil.program = (cache.path() + QStringLiteral("/kein-xfoil")).toStdString();
    // The runs above may have filled the cache for a speed of 10. At 12 the Reynolds number
    // differs, so the program has to be started and found missing.
    Window().Evaluator().Store()->SetSetup([] {
      trimmora::ModelSetup setup;
      setup.flight_speed = 12;  // a Re no cache answers
      return setup;
    }());
    choose();
    choose();
    // Two attempts, one message: the hint to install XFOIL is given once.
    QCOMPARE(prompts_->messages.size(), 1);
    QVERIFY2(prompts_->messages[0].contains(QStringLiteral("sudo apt install xfoil")),
             qPrintable(prompts_->messages[0]));
    QCOMPARE(FieldText(Entry::ZeroLiftAngle), QStringLiteral("-2.604"));
    qunsetenv("XDG_CACHE_HOME");
  }

  void enterClosingAMessageBoxDoesNotBringItBack() {
    // With the real boxes: closing the count message with Enter leaves the
    // release of Enter for the empty field, which must not show the same
    // message again and again.
    struct CountingPrompts : trimmora::app::QtUiPrompts {
      int messages = 0;
      void ShowMessage(const QString& text) override {
        ++messages;
        // Has to be armed before the box opens, because the modal box holds the call until it is
        // closed. Only a press is sent, so the matching release is left over, as with a real
        // keyboard.
        QTimer::singleShot(50, [] {
          if (QWidget* box = QApplication::activeModalWidget()) QTest::keyPress(box, Qt::Key_Return);
        });
        QtUiPrompts::ShowMessage(text);
      }
    } prompts;
    MainWindow window(prompts);
    // The window takes the prompts in its constructor, so the owner can only be set afterwards.
    // Declaring prompts first also lets it outlive the window.
    prompts.SetOwner(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    trimmora::app::EditField* edit2 = window.Controls().Edit(Entry::TailCount);
    edit2->setFocus();
    QTest::keyRelease(edit2, Qt::Key_Tab);
    QCOMPARE(prompts.messages, 1);
    QTest::keyRelease(edit2, Qt::Key_Return);  // the release the box left behind
    QCOMPARE(prompts.messages, 1);
    // keyClick sends a press and a release. The press is what tells this release from the one left
    // over by the box.
    QTest::keyClick(edit2, Qt::Key_Backspace);  // the next real key counts again
    QCOMPARE(prompts.messages, 2);
  }

  void filtersAndDefaultExtensionInQtForm() {
    using trimmora::app::QtNameFilters;
    using trimmora::app::WithDefaultExtension;
    // Each pair becomes "label (pattern)", the label keeping its own brackets. "*.*" turns into
    // "*", since Qt would otherwise leave out names without a dot.
    QCOMPARE(QtNameFilters(QStringLiteral("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*")),
             (QStringList{"Modelldatei(*.dam) (*.dam)", "Alle Dateien(*.*) (*)"}));
    QCOMPARE(WithDefaultExtension(QStringLiteral("/a/modell"), QStringLiteral("dam")), QStringLiteral("/a/modell.dam"));
    QCOMPARE(WithDefaultExtension(QStringLiteral("/a/modell.txt"), QStringLiteral("dam")),
             QStringLiteral("/a/modell.txt"));
    // The dot in the folder "a.b" isn't an extension; only the file's own name counts.
    QCOMPARE(WithDefaultExtension(QStringLiteral("/a.b/modell"), QStringLiteral("dam")),
             QStringLiteral("/a.b/modell.dam"));
  }
};

// The class has Q_OBJECT in a .cpp file, so the .moc include below must stay, or its meta-object
// code is missing at link time.
int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<WindowMenuTest>(argc, argv); }

#include "window_menu_test.moc"
