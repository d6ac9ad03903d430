// "Datei" → "Exportieren…": the model written for AVL or XFLR5 through the
// file dialog, the values beyond the sheet taken from the window's store,
// errors in the error box and notes in the message box.
#include <QAction>
#include <QtTest>
#include <memory>

#include "app/main_window/main_window.h"
#include "calc/sheet_names.h"
#include "tests/app/window_fixture.h"

using trimmora::app::MenuCommand;
using trimmora::app::test::ModelFileBytes;
using trimmora::app::test::ReadAll;
using trimmora::app::test::WindowFixture;
using trimmora::app::test::WriteAll;

class WindowExportTest : public QObject, public WindowFixture {
  Q_OBJECT

 private:
  void OpenModel() {
    WriteAll(Path("modell.dam"), ModelFileBytes("Brett"));
    Window().OpenModelFile(Path("modell.dam"));
    QVERIFY(prompts_->errors.isEmpty());
  }
  void ExportTo(const QString& answer) {
    prompts_->save_answers.push_back(answer);
    Trigger(MenuCommand::Export);
  }

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void exportsInTheFormatOfTheName() {
    QCOMPARE(Window().Controls().Action(MenuCommand::Export)->text(), QStringLiteral("Exportieren…"));
    OpenModel();
    trimmora::ModelSetup setup;
    setup.tail_height = 90;
    Window().SetupStore().SetSetup(setup);

    ExportTo(Path("brett.xml"));
    QVERIFY(prompts_->errors.isEmpty());
    QVERIFY(ReadAll(Path("brett.xml")).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE explane>"));
    // Both filters; the name proposed is the model's.
    const trimmora::app::FileDialogSettings& asked = prompts_->save_requests.back();
    QVERIFY(asked.filter.contains(QStringLiteral("*.avl")) && asked.filter.contains(QStringLiteral("*.xml")));
    QCOMPARE(asked.file_name, Path("modell.avl"));

    // A name without extension gets the chosen filter's; the tailplane
    // stands at the store's height.
    ExportTo(Path("brett"));
    const QByteArray avl = ReadAll(Path("brett.avl"));
    QVERIFY(avl.startsWith("Brett\n"));
    QVERIFY(avl.contains("TRANSLATE\n0.800000    0.000000    0.090000\n"));
    QVERIFY(prompts_->errors.isEmpty());
    QVERIFY(prompts_->messages.isEmpty());
  }

  void unusableModelOrCancelWritesNothing() {
    Trigger(MenuCommand::New);
    ExportTo(Path("leer.avl"));
    QCOMPARE(prompts_->errors.size(), 1);
    QVERIFY(!QFile::exists(Path("leer.avl")));

    // A cancelled dialog: no file, no box.
    Trigger(MenuCommand::Export);
    QCOMPARE(prompts_->errors.size(), 1);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 0);
  }

  // An export whose name leads to the model's own file (a link to it) is
  // refused before anything is written.
  void neverWritesOverTheModelFile() {
    OpenModel();
    const QByteArray model = ReadAll(Path("modell.dam"));
    QVERIFY(QFile::link(Path("modell.dam"), Path("modell.avl")));
    ExportTo(Path("modell.avl"));
    QCOMPARE(prompts_->errors.size(), 1);
    QVERIFY2(prompts_->errors[0].contains(QStringLiteral("wird nicht überschrieben")), qPrintable(prompts_->errors[0]));
    QCOMPARE(ReadAll(Path("modell.dam")), model);
  }

  void airfoilFileProblemsGoToTheMessageBox() {
    OpenModel();
    WriteAll(Path("kaputt.koo"), "keine Koordinaten\n");
    Window().Sheet().SetEntryText(trimmora::Entry::AirfoilName, "kaputt.koo");
    ExportTo(Path("brett.avl"));
    QVERIFY(prompts_->errors.isEmpty());
    QCOMPARE(prompts_->messages.size(), 1);
    QVERIFY(prompts_->messages[0].contains(QStringLiteral("kaputt.koo")));
    QVERIFY(QFile::exists(Path("brett.avl")));
  }
};

int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<WindowExportTest>(argc, argv); }

#include "window_export_test.moc"
