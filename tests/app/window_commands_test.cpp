// The window's file commands seen from outside: the question before changed
// entries would be lost ("Ende", closing the window, "Neu", "Öffnen"), a
// model opened from the command line or dropped onto the window, and the
// reading of the command line.
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>
#include <memory>

#include "app/main_window/application.h"
#include "app/main_window/command_line.h"
#include "app/main_window/main_window.h"
#include "app/plan_window/plan_window.h"
#include "tests/app/widget_lookup.h"
#include "tests/app/window_fixture.h"

using trimmora::Entry;
using trimmora::Grid;
using trimmora::app::CommandLine;
using trimmora::app::MenuCommand;
using trimmora::app::PlanWindow;
using trimmora::app::SaveChangesAnswer;
using trimmora::app::test::ModelFileBytes;
using trimmora::app::test::Named;
using trimmora::app::test::ReadAll;
using trimmora::app::test::WindowFixture;
using trimmora::app::test::WriteAll;

// How the question is answered: the three buttons, and "Speichern" whose
// save fails.
enum class Answer { Save, Discard, Cancel, FailedSave };
Q_DECLARE_METATYPE(Answer)
// What would lose changed entries: the commands "Ende", "Neu" and "Öffnen",
// or closing the window (no command).
Q_DECLARE_METATYPE(std::optional<MenuCommand>)

class WindowCommandsTest : public QObject, public WindowFixture {
  Q_OBJECT

 private:
  // Types into a field as at the keyboard.
  void TypeInto(Entry entry, const char* text) {
    ClickField(entry);
    QTest::keyClicks(Field(entry), QLatin1String(text));
  }
  QString Model(const char* file, const QByteArray& name) {
    const QString path = Path(QLatin1String(file));
    WriteAll(path, ModelFileBytes(name));
    return path;
  }
  void Drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void changedEntriesAreNotLostWithoutAQuestion_data() {
    QTest::addColumn<std::optional<MenuCommand>>("command");
    QTest::addColumn<Answer>("answer");
    const std::pair<const char*, Answer> answers[] = {{"save", Answer::Save},
                                                      {"discard", Answer::Discard},
                                                      {"cancel", Answer::Cancel},
                                                      {"failed save", Answer::FailedSave}};
    const std::pair<const char*, std::optional<MenuCommand>> commands[] = {{"Ende", MenuCommand::Exit},
                                                                           {"close", std::nullopt},
                                                                           {"Neu", MenuCommand::New},
                                                                           {"Oeffnen", MenuCommand::Open}};
    for (const auto& [command_name, command] : commands)
      for (const auto& [name, answer] : answers)
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(command_name), QLatin1String(name))))
            << command << answer;
  }
  void changedEntriesAreNotLostWithoutAQuestion() {
    using Command = std::optional<MenuCommand>;
    QFETCH(Command, command);
    QFETCH(Answer, answer);
    TypeInto(Entry::LeverArm, "900");
    // No file was opened: "Speichern" asks for a name as "Speichern unter".
    const QString target = Path(answer == Answer::FailedSave ? "fehlt/neu.dam" : "neu.dam");
    prompts_->change_answers.push_back(answer == Answer::Discard  ? SaveChangesAnswer::Discard
                                       : answer == Answer::Cancel ? SaveChangesAnswer::Cancel
                                                                  : SaveChangesAnswer::Save);
    prompts_->save_answers.push_back(target);
    prompts_->open_answers.push_back(Model("anderes.dam", "Anderes"));
    if (command) {
      Trigger(*command);
    } else {
      Window().close();
    }
    QCOMPARE(prompts_->change_questions, 1);
    const bool saves = answer == Answer::Save || answer == Answer::FailedSave;
    QCOMPARE(prompts_->save_requests.size(), std::size_t{saves ? 1u : 0u});
    QCOMPARE(ReadAll(target).contains("\r\n900\r\n"), answer == Answer::Save);
    QCOMPARE(prompts_->errors.size(), answer == Answer::FailedSave ? 1 : 0);
    const bool goes_on = answer == Answer::Save || answer == Answer::Discard;
    if (!command || *command == MenuCommand::Exit) {
      QCOMPARE(Window().isVisible(), !goes_on);
    } else if (*command == MenuCommand::New) {
      QCOMPARE(FieldText(Entry::LeverArm), goes_on ? QString() : QStringLiteral("900"));
    } else {
      QCOMPARE(prompts_->open_requests.size(), std::size_t{goes_on ? 1u : 0u});
      QCOMPARE(FieldText(Entry::ModelName), goes_on ? QStringLiteral("Anderes") : QString());
      QCOMPARE(FieldText(Entry::LeverArm), goes_on ? QStringLiteral("800") : QStringLiteral("900"));
    }
  }

  void noQuestionWhenTheEntriesAreAsLastOpenedOrSaved() {
    // A value typed and taken back is no change.
    TypeInto(Entry::Cm0, "1");
    QTest::keyClick(Field(Entry::Cm0), Qt::Key_Backspace);
    Trigger(MenuCommand::New);
    QCOMPARE(prompts_->change_questions, 0);
    // Opened, then saved under a new name after a change: no question.
    prompts_->open_answers.push_back(Model("modell.dam", "Modell"));
    Trigger(MenuCommand::Open);
    TypeInto(Entry::LeverArm, "700");
    prompts_->save_answers.push_back(Path("kopie.dam"));
    Trigger(MenuCommand::SaveAs);
    Trigger(MenuCommand::Exit);
    QCOMPARE(prompts_->change_questions, 0);
    QVERIFY(!Window().isVisible());
  }

  void speichernInTheQuestionWritesToTheFileLastOpened() {
    const QString path = Model("modell.dam", "Modell");
    prompts_->open_answers.push_back(path);
    Trigger(MenuCommand::Open);
    TypeInto(Entry::LeverArm, "650");
    prompts_->change_answers.push_back(SaveChangesAnswer::Save);
    Trigger(MenuCommand::New);
    QCOMPARE(prompts_->change_questions, 1);
    QVERIFY(prompts_->save_requests.empty());
    QVERIFY(ReadAll(path).contains("\r\n650\r\n"));
    QCOMPARE(FieldText(Entry::ModelName), QString());
  }

  // The question's "Speichern" never writes one model into another's file:
  // after "Neu" it asks for a name, after "Speichern unter" it writes to the
  // file saved last.
  void speichernInTheQuestionKeepsToTheModelsOwnFile() {
    const QString first = Model("erstes.dam", "Erstes");
    const QByteArray first_bytes = ReadAll(first);
    prompts_->open_answers.push_back(first);
    Trigger(MenuCommand::Open);
    Trigger(MenuCommand::New);
    TypeInto(Entry::ModelName, "Anderes");
    prompts_->change_answers.push_back(SaveChangesAnswer::Save);
    prompts_->save_answers.push_back(std::nullopt);
    Trigger(MenuCommand::Exit);
    QCOMPARE(prompts_->save_requests.size(), std::size_t{1});
    QVERIFY(Window().isVisible());
    QCOMPARE(ReadAll(first), first_bytes);

    prompts_->open_answers.push_back(first);
    prompts_->change_answers.push_back(SaveChangesAnswer::Discard);
    Trigger(MenuCommand::Open);
    const QString copy = Path("kopie.dam");
    prompts_->save_answers.push_back(copy);
    Trigger(MenuCommand::SaveAs);
    TypeInto(Entry::LeverArm, "650");
    prompts_->change_answers.push_back(SaveChangesAnswer::Save);
    Trigger(MenuCommand::New);
    QVERIFY(ReadAll(copy).contains("\r\n650\r\n"));
    QCOMPARE(ReadAll(first), first_bytes);
  }

  void aCancelledNameDialogKeepsEverything() {
    TypeInto(Entry::ModelName, "Neu");
    prompts_->change_answers.push_back(SaveChangesAnswer::Save);
    prompts_->save_answers.push_back(std::nullopt);
    Trigger(MenuCommand::Exit);
    QCOMPARE(prompts_->save_requests.size(), std::size_t{1});
    QVERIFY(Window().isVisible());
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("Neu"));
  }

  void grundrissFollowsTheEntries() {
    Window().OpenModelFile(Model("plan.dam", "Plan"));
    Trigger(MenuCommand::PlanView);
    auto* plan = Window().findChild<PlanWindow*>();
    QVERIFY(plan != nullptr && plan->isVisible());
    QCOMPARE(Window().ShownPlanWindow(), plan);
    QCOMPARE(plan->windowTitle(), QStringLiteral("Grundriss"));
    QTRY_VERIFY(plan->Canvas().Drawing().has_value());
    QCOMPARE(plan->Canvas().Drawing()->outlines[0].points[3].y, -200.0);  // root trailing edge
    // The trim's inputs below the drawing are values beyond the sheet: the
    // main window's one store holds them, and the fields follow it.
    auto* height = Named<QLineEdit>(*plan, QStringLiteral("Höhe HLW über Flügel [mm]"));
    QVERIFY(height != nullptr);
    height->setText(QStringLiteral("45"));
    QCOMPARE(Window().SetupStore().Setup().tail_height, std::optional<double>(45));
    Window().SetupStore().SetSetup({});
    QCOMPARE(height->text(), QString());
    // A chord typed into the window's table redraws the planform.
    QTest::mouseClick(Table(Grid::WingPlanform)->viewport(), Qt::LeftButton, Qt::NoModifier,
                      Table(Grid::WingPlanform)->visualRect(Table(Grid::WingPlanform)->model()->index(1, 2)).center());
    // The root chord keeps its text and takes the caret at its end.
    for (int i = 0; i < 3; ++i) QTest::keyClick(Table(Grid::WingPlanform), Qt::Key_Backspace);
    QTest::keyClicks(Table(Grid::WingPlanform), QStringLiteral("250"));
    QTRY_COMPARE(plan->Canvas().Drawing()->outlines[0].points[3].y, -250.0);
    // An unusable entry: the reading's message instead of a drawing.
    Window().Sheet().SetInputCell(trimmora::Grid::WingPlanform, trimmora::kChordColumn, trimmora::kTipRow, "0");
    QTRY_VERIFY(!plan->Canvas().Drawing().has_value());
    QVERIFY(plan->Canvas().Message().contains(QStringLiteral("Endrippe")));
    // The main window's results still come from "Rechnen" alone.
    QCOMPARE(Table(Grid::Geometry)->Cell(2, 2), QString());
    // One window, raised again.
    Trigger(MenuCommand::PlanView);
    QCOMPARE(Window().findChildren<PlanWindow*>().size(), 1);
    QCOMPARE(Window().ShownPlanWindow(), plan);
  }

  void aModelFromOutsideOpensAsOeffnenWould() {
    const QString path = Model("modell.dam", "VomStart");
    QDir::setCurrent(dir_->path());
    Window().OpenModelFile(QStringLiteral("modell.dam"));
    QVERIFY(prompts_->errors.isEmpty());
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("VomStart"));
    QCOMPARE(Table(Grid::WingPlanform)->RowHeight(3), -1);  // the rows for the count
    // "Speichern" writes to it, by its full name.
    QCOMPARE(Window().ModelOpenDialog().file_name, path);
    TypeInto(Entry::LeverArm, "750");
    Trigger(MenuCommand::Save);
    QVERIFY(ReadAll(path).contains("\r\n750\r\n"));
    // A missing file: the error of "Öffnen", the name kept.
    const QString missing = Path("fehlt.dam");
    Window().OpenModelFile(missing);
    QCOMPARE(prompts_->errors, QStringList{"Datei nicht gefunden."});
    QCOMPARE(Window().ModelOpenDialog().file_name, missing);
  }

  void aDroppedModelFileOpens() {
    const QString path = Model("gezogen.dam", "Gezogen");
    // Dropped onto the model name field, which would otherwise take the
    // path as text.
    Drop(Field(Entry::ModelName), {QUrl::fromLocalFile(path)});
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("Gezogen"));
    QCOMPARE(Window().ModelOpenDialog().file_name, path);
    // Anything else is not opened.
    const QString text = Path("notiz.txt");
    WriteAll(text, "x");
    Drop(Table(Grid::WingPlanform), {QUrl::fromLocalFile(text)});
    Drop(Table(Grid::WingPlanform), {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    QCOMPARE(Window().ModelOpenDialog().file_name, path);
    QVERIFY(prompts_->errors.isEmpty());
    // Changed entries: the question of "Öffnen" first.
    TypeInto(Entry::LeverArm, "1");
    prompts_->change_answers.push_back(SaveChangesAnswer::Cancel);
    Drop(Field(Entry::LeverArm), {QUrl::fromLocalFile(Model("zweites.dam", "Zweites"))});
    QCOMPARE(prompts_->change_questions, 1);
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("Gezogen"));
  }

  void commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exit_now");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("output");  // the start of what is printed
    QTest::addColumn<QString>("model_file");
    QTest::newRow("nothing") << QStringList{"trimmora"} << false << 0 << ""
                             << "";
    QTest::newRow("file") << QStringList{"trimmora", "a.dam"} << false << 0 << ""
                          << "a.dam";
    QTest::newRow("qt option") << QStringList{"trimmora", "-platform", "xcb", "b.dam"} << false << 0 << ""
                               << "b.dam";
    QTest::newRow("version") << QStringList{"trimmora", "--version"} << true << 0
                             << "Trimmora " + trimmora::app::ProgramVersion() << "";
    QTest::newRow("help") << QStringList{"trimmora", "--help"} << true << 0 << "Aufruf: "
                          << "";
    QTest::newRow("unknown") << QStringList{"trimmora", "--rechne"} << true << 2 << "Unbekannte Option"
                             << "";
    QTest::newRow("two files") << QStringList{"trimmora", "a.dam", "b.dam"} << true << 2 << "Nur eine Modelldatei"
                               << "";
  }
  void commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, exit_now);
    QFETCH(int, exit_code);
    QFETCH(QString, output);
    QFETCH(QString, model_file);
    const CommandLine line = trimmora::app::ReadCommandLine(arguments);
    QCOMPARE(line.exit_now, exit_now);
    QCOMPARE(line.exit_code, exit_code);
    QVERIFY2(output.isEmpty() ? line.output.isEmpty() : line.output.startsWith(output), qPrintable(line.output));
    QCOMPARE(line.to_stderr, exit_code != 0);
    QCOMPARE(line.model_file, model_file);
  }
};

int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<WindowCommandsTest>(argc, argv); }

#include "window_commands_test.moc"
