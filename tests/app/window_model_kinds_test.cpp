// The window's file commands with both kinds of model file: ".trimmora"
// keeps the values beyond the sheet, a ".dam" file cannot and says so before
// it loses them, "Speichern" keeps to the model's own kind, "Neu" and a
// refused file, and the question about unsaved values.
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/main_window/main_window.h"
#include "app/main_window/model_setup_store.h"
#include "calc/sheet_names.h"
#include "tests/app/window_fixture.h"

using trimmora::BalanceEntries;
using trimmora::Entry;
using trimmora::Grid;
using trimmora::ModelSetup;
using trimmora::app::DamSaveAnswer;
using trimmora::app::FileDialogSettings;
using trimmora::app::MenuCommand;
using trimmora::app::QtUiPrompts;
using trimmora::app::SaveChangesAnswer;
using trimmora::app::test::ModelFileBytes;
using trimmora::app::test::ReadAll;
using trimmora::app::test::WindowFixture;
using trimmora::app::test::WriteAll;
using Json = nlohmann::json;

Q_DECLARE_METATYPE(DamSaveAnswer)

namespace {

// A ".trimmora" file of the rectangular model with `extra` merged in.
QByteArray NativeBytes(const QByteArray& name, const char* extra = "{}") {
  Json doc = {{"format", "trimmora-model"}, {"version", 1}, {"sheet", Json::array()}};
  for (const QByteArray& line : ModelFileBytes(name).split('\n')) {
    if (!line.isEmpty()) doc["sheet"].push_back(line.chopped(1).toStdString());
  }
  doc.merge_patch(Json::parse(extra));
  return QByteArray::fromStdString(doc.dump(2));
}

Json ReadJson(const QString& path) { return Json::parse(ReadAll(path).toStdString()); }

ModelSetup WithTailHeight(double height) {
  ModelSetup setup;
  setup.tail_height = height;
  return setup;
}

}  // namespace

class WindowModelKindsTest : public QObject, public WindowFixture {
  Q_OBJECT

 private:
  QString Write(const char* name, const QByteArray& bytes) {
    WriteAll(Path(name), bytes);
    return Path(name);
  }
  void Open(const QString& path) {
    prompts_->open_answers.push_back(path);
    Trigger(MenuCommand::Open);
  }
  trimmora::app::ModelSetupStore& Store() { return Window().SetupStore(); }

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void oeffnenReadsANativeFileAndSpeichernKeepsItNative() {
    const QString path = Write("modell.trimmora", NativeBytes("Nativ", R"({"tail_height": 120, "wing_stations": [
              {"station": "Endrippe", "twist": -2}, {"station": "Knick2", "twist": -9}],
              "balance": {"target": 95}})"));
    Open(path);
    QVERIFY2(prompts_->errors.isEmpty(), qPrintable(prompts_->errors.join('|')));
    QCOMPARE(prompts_->open_requests[0].filter,
             QStringLiteral("Modelldateien(*.dam;*.trimmora)|*.dam;*.trimmora|Modelldatei(*.dam)|*.dam|"
                            "Trimmora-Modell(*.trimmora)|*.trimmora|Alle Dateien(*.*)|*.*"));
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("Nativ"));
    QCOMPARE(ShownRows(Table(Grid::WingPlanform)), (QList<int>{0, 1, 2}));  // the row visibility step ran
    ModelSetup expected = WithTailHeight(120);
    expected.wing_stations[trimmora::kTipRow].twist = -2;  // Knick2 is not in use: passed over
    expected.balance = BalanceEntries{};
    expected.balance->target = 95;
    QCOMPARE(Store().Setup() == expected, true);

    // A changed value beyond the sheet is a change; "Speichern" writes the
    // native file again, without asking about ".dam".
    ModelSetup changed = expected;
    changed.tail_height = 80;
    Store().SetSetup(changed);
    Trigger(MenuCommand::Save);
    QCOMPARE(prompts_->dam_questions, 0);
    const Json saved = ReadJson(path);
    QCOMPARE(saved["format"], "trimmora-model");
    QCOMPARE(saved["tail_height"], 80.0);
    QCOMPARE(saved["sheet"][0], "Nativ");
    QCOMPARE(saved["balance"]["target"], 95.0);
    Trigger(MenuCommand::New);
    QCOMPARE(prompts_->change_questions, 0);  // saved
    QCOMPARE(Store().Setup() == ModelSetup{}, true);
  }

  void speichernUnterOffersBothKinds_data() {
    QTest::addColumn<bool>("with_setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("picked");  // the filter the user picks; 0: as offered
    QTest::addColumn<QString>("written");
    QTest::newRow("plain model, .dam") << false << "a.dam" << 0 << "a.dam";
    QTest::newRow("plain model, no extension") << false << "a" << 0 << "a.dam";
    QTest::newRow("plain model, no extension, .trimmora picked") << false << "a" << 2 << "a.trimmora";
    QTest::newRow("plain model, named .trimmora") << false << "a.trimmora" << 1 << "a.trimmora";
    QTest::newRow("with setup, no extension") << true << "b" << 0 << "b.trimmora";
  }
  void speichernUnterOffersBothKinds() {
    QFETCH(bool, with_setup);
    QFETCH(QString, name);
    QFETCH(int, picked);
    QFETCH(QString, written);
    Open(Write("m.dam", ModelFileBytes("Zwei")));
    if (with_setup) Store().SetSetup(WithTailHeight(50));
    prompts_->save_answers.push_back(Path(name));
    if (picked != 0) prompts_->save_filters.push_back(picked);
    Trigger(MenuCommand::SaveAs);
    QCOMPARE(prompts_->save_requests.size(), std::size_t{1});
    QCOMPARE(prompts_->save_requests[0].filter,
             QStringLiteral("Modelldatei(*.dam)|*.dam|Trimmora-Modell(*.trimmora)|*.trimmora"));
    // A model with values beyond the sheet is offered the native kind first.
    QCOMPARE(prompts_->save_requests[0].filter_index, with_setup ? 2 : 1);
    const QByteArray bytes = ReadAll(Path(written));
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(bytes.startsWith("{"), written.endsWith(QLatin1String(".trimmora")));
    QCOMPARE(prompts_->dam_questions, 0);
    QVERIFY(prompts_->errors.isEmpty());
  }

  // A ".dam" file cannot keep twist, airfoils, tail height or target ca:
  // saving one asks, and the answer decides.
  void savingValuesAsDamAsksFirst_data() {
    QTest::addColumn<DamSaveAnswer>("answer");
    QTest::newRow("cancel") << DamSaveAnswer::Cancel;
    QTest::newRow("save as .dam") << DamSaveAnswer::SaveDam;
    QTest::newRow("save as .trimmora") << DamSaveAnswer::SaveNative;
  }
  void savingValuesAsDamAsksFirst() {
    QFETCH(DamSaveAnswer, answer);
    const QString dam = Write("m.dam", ModelFileBytes("Zwei"));
    const QByteArray before = ReadAll(dam);
    Open(dam);
    ModelSetup setup;
    setup.wing_stations[trimmora::kTipRow].twist = -3;
    Store().SetSetup(setup);
    prompts_->dam_answers.push_back(answer);
    prompts_->save_answers.push_back(Path("m.trimmora"));  // the native file's dialog
    Trigger(MenuCommand::Save);
    QCOMPARE(prompts_->dam_questions, 1);
    switch (answer) {
      case DamSaveAnswer::Cancel:
        QCOMPARE(ReadAll(dam), before);
        QVERIFY(prompts_->save_requests.empty());
        break;
      case DamSaveAnswer::SaveDam:
        // Written without the twist; the user chose so, no further question.
        QCOMPARE(ReadAll(dam), before);
        QVERIFY(prompts_->save_requests.empty());
        Trigger(MenuCommand::New);
        QCOMPARE(prompts_->change_questions, 0);
        break;
      case DamSaveAnswer::SaveNative: {
        // The dialog offers the same name as ".trimmora"; from then on
        // "Speichern" keeps to that file.
        QCOMPARE(prompts_->save_requests.size(), std::size_t{1});
        QCOMPARE(prompts_->save_requests[0].file_name, Path("m.trimmora"));
        QCOMPARE(prompts_->save_requests[0].filter_index, 2);
        QCOMPARE(ReadAll(dam), before);
        QCOMPARE(ReadJson(Path("m.trimmora"))["wing_stations"][0]["twist"], -3.0);
        QCOMPARE(Window().ModelOpenDialog().file_name, Path("m.trimmora"));
        setup.wing_stations[trimmora::kTipRow].twist = -4;
        Store().SetSetup(setup);
        Trigger(MenuCommand::Save);
        QCOMPARE(prompts_->dam_questions, 1);
        QCOMPARE(ReadJson(Path("m.trimmora"))["wing_stations"][0]["twist"], -4.0);
        break;
      }
    }
    QVERIFY(prompts_->errors.isEmpty());
  }

  void theQuestionAboutChangesComparesTheValuesBeyondTheSheet() {
    // A ".dam" model: a tail height is a change; the weighing alone is not,
    // as no ".dam" file could keep it.
    Open(Write("m.dam", ModelFileBytes("Zwei")));
    ModelSetup weighed;
    weighed.balance = BalanceEntries{};
    weighed.balance->front_mass = 800;
    Store().SetSetup(weighed);
    Trigger(MenuCommand::New);
    QCOMPARE(prompts_->change_questions, 0);
    Open(Write("m2.dam", ModelFileBytes("Zwei")));
    Store().SetSetup(WithTailHeight(30));
    prompts_->change_answers.push_back(SaveChangesAnswer::Cancel);
    Trigger(MenuCommand::New);
    QCOMPARE(prompts_->change_questions, 1);
    QCOMPARE(Store().Setup().tail_height, 30.0);  // cancelled: everything stays
    // A native model keeps the weighing: changing it is a change.
    Store().SetSetup({});
    Open(Write("n.trimmora", NativeBytes("Nativ")));
    Store().SetSetup(weighed);
    Trigger(MenuCommand::New);
    QCOMPARE(prompts_->change_questions, 2);
    // Taken back, it is none.
    Open(Path("n.trimmora"));
    Store().SetSetup(weighed);
    Store().SetSetup({});
    Trigger(MenuCommand::New);
    QCOMPARE(prompts_->change_questions, 2);
  }

  void aRefusedFileLoadsNothingAndIsNeverWrittenOver() {
    const QString dam = Write("m.dam", ModelFileBytes("Bleibt"));
    Open(dam);
    const QByteArray newer = NativeBytes("Neuer", R"({"version": 3})");
    const QString refused = Write("neu.trimmora", newer);
    Open(refused);
    QCOMPARE(prompts_->errors,
             QStringList{"Die Datei hat Version 3 des Trimmora-Modells; dieses Programm liest die Versionen 1 und 2."});
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("Bleibt"));
    QCOMPARE(Window().ModelOpenDialog().file_name, dam);
    Field(Entry::LeverArm)->setText(QStringLiteral("650"));
    Trigger(MenuCommand::Save);
    QCOMPARE(ReadAll(refused), newer);
    QVERIFY(ReadAll(dam).contains("\r\n650\r\n"));
  }

  void dropAndCommandLineOpenNativeFiles() {
    const QString path = Write("gezogen.trimmora", NativeBytes("Gezogen", R"({"tail_height": 10})"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QWidget* target = Field(Entry::ModelName);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("Gezogen"));
    QCOMPARE(Store().Setup().tail_height, 10.0);
    Window().OpenModelFile(Write("start.trimmora", NativeBytes("VomStart")));
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("VomStart"));
    QCOMPARE(Store().Setup() == ModelSetup{}, true);
    QVERIFY(prompts_->errors.isEmpty());
  }

  // The real save dialog: a name without extension gets the one of the
  // filter picked, and the pick comes back.
  void theSaveDialogAppendsTheExtensionOfTheKindPicked() {
    QtUiPrompts prompts;
    FileDialogSettings settings;
    settings.filter = QStringLiteral("Modelldatei(*.dam)|*.dam|Trimmora-Modell(*.trimmora)|*.trimmora");
    settings.filter_index = 1;
    settings.default_ext = QStringLiteral("dam");
    const QString file = Path("modell");
    QTimer* timer = new QTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, timer, [timer, file] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      timer->stop();
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      types->setCurrentIndex(1);
      // A pick with the mouse sends both.
      QMetaObject::invokeMethod(types, "activated", Q_ARG(int, 1));
      QMetaObject::invokeMethod(types, "textActivated", Q_ARG(QString, types->itemText(1)));
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start();
    QVERIFY(prompts.GetSaveFileName(settings));
    QCOMPARE(settings.file_name, file + QStringLiteral(".trimmora"));
    QCOMPARE(settings.filter_index, 2);
  }
};

int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<WindowModelKindsTest>(argc, argv); }

#include "window_model_kinds_test.moc"
