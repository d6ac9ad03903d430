// The window's language: German as written unless English is asked for (by
// `--lang`, the menu's choice kept in the settings, or the environment);
// in English the main window's menus, captions and headings hold no German.
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QMap>
#include <QMenuBar>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "app/balance_window/balance_window.h"
#include "app/main_window/command_line.h"
#include "app/main_window/translation.h"
#include "app/plan_window/full_size_print_dialog.h"
#include "app/plan_window/plan_window.h"
#include "calc/memory_sheet.h"
#include "modelfile/model_file.h"
#include "plan/full_size_plan.h"
#include "plan/plan_evaluation.h"
#include "plan/plan_layout.h"
#include "tests/support/german_words.h"
#include "window_fixture.h"

namespace {

using trimmora::Language;
using trimmora::app::ChosenLanguage;
using trimmora::app::MenuCommand;
using trimmora::app::ReadCommandLine;
using trimmora::app::UseLanguage;

// The examples' own names are the builder's data and may be German.
const char* const kModelNames[] = {"Nurflügel_1800", "Rechteckflügel", "Thermiksegler_3400", "Segler_2500"};

class WindowLanguageTest : public QObject, public trimmora::app::test::WindowFixture {
  Q_OBJECT

 private:
  QStringList MenuCaptions() const {
    QStringList captions;
    for (QAction* a : window_->menuBar()->actions()) captions << a->text();
    return captions;
  }
  // Every text a window shows: labels, buttons, menu entries, table cells,
  // accessible names and descriptions, tooltips, the title.
  static QStringList TextsOf(QWidget* window) {
    QStringList texts{window->windowTitle(), window->accessibleName()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
      texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
      if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
      if (auto* edit = qobject_cast<QLineEdit*>(w)) texts << edit->placeholderText();
      if (auto* grid = qobject_cast<QTableWidget*>(w)) {
        for (int r = 0; r < grid->rowCount(); ++r) {
          for (int c = 0; c < grid->columnCount(); ++c)
            if (QTableWidgetItem* item = grid->item(r, c)) texts << item->text();
          if (QTableWidgetItem* item = grid->verticalHeaderItem(r)) texts << item->text();
        }
        for (int c = 0; c < grid->columnCount(); ++c)
          if (QTableWidgetItem* item = grid->horizontalHeaderItem(c)) texts << item->text();
      }
    }
    for (QAction* a : window->findChildren<QAction*>()) texts << a->text();
    return texts;
  }
  // What a screen reader reads of `window`: the name, description and value
  // of every element of its accessible tree, the tables' cells among them.
  static QStringList AccessibleTexts(QWidget* window) {
    QStringList texts;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
      if (node == nullptr || depth > 40) return;
      for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        texts << node->text(kind);
      }
      for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
    return texts;
  }
  QStringList ShownTexts() const { return TextsOf(window_.get()) + AccessibleTexts(window_.get()); }
  static void ExpectEnglish(const QStringList& texts) {
    for (const QString& text : texts) {
      QString rest = text;
      for (const char* name : kModelNames) rest.remove(QString::fromUtf8(name));
      const std::string word = trimmora::testing::GermanWordIn(rest.toStdString());
      QVERIFY2(word.empty(), qPrintable(text + QStringLiteral(" holds ") + QString::fromStdString(word)));
    }
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  // Runs after each test, failed ones included. The window goes before the language changes back,
  // and the stored choice is removed so that the next test starts in German with nothing kept.
  // CloseWindow also works for a test that opened no window.
  void cleanup() {
    CloseWindow();
    UseLanguage(*qApp, Language::German);
    QSettings().remove(QStringLiteral("language"));
  }

  void germanAsWritten() {
    OpenWindow();
    QCOMPARE(MenuCaptions().join(QLatin1Char('|')), QStringLiteral("Datei|Ansicht|Info|Hilfe"));
    QCOMPARE(Button(trimmora::app::WindowButton::Run)->text(), QStringLiteral("Rechnen"));
  }

  void englishHoldsNoGermanWord() {
    UseLanguage(*qApp, Language::English);
    OpenWindow();
    QCOMPARE(MenuCaptions().join(QLatin1Char('|')), QStringLiteral("File|View|About|Help"));
    QCOMPARE(Button(trimmora::app::WindowButton::Run)->text(), QStringLiteral("Calculate"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Calculate CG and decalage"));
    const auto expect_english = [this] { ExpectEnglish(ShownTexts()); };
    expect_english();
    // What the calculation writes, for a tailed model and a flying wing; the
    // numbers keep their point.
    for (const char* name : {"thermik4.dam", "nurfluegel.dam"}) {
      window_->OpenModelFile(QStringLiteral(TRIMMORA_EXAMPLES "/") + QLatin1String(name));
      PressRechnen();
      expect_english();
    }
    QVERIFY(prompts_->messages.isEmpty());
    QVERIFY(ShownTexts().contains(QStringLiteral("( Flying wing )")));
    // The accessible tree reaches the buttons and the tables' cells.
    const QStringList tree = AccessibleTexts(window_.get());
    QVERIFY2(tree.contains(QStringLiteral("Calculate")) && tree.contains(QStringLiteral("Kink 1")),
             qPrintable(tree.join(QLatin1Char('|'))));

    // The weighing: its fields, its table and its notes.
    window_->ShowBalanceWindow();
    QWidget* balance = window_->ShownBalanceWindow();
    QVERIFY(balance);
    const auto type = [&](const char* field, const char* text) {
      auto* edit = [&]() -> QLineEdit* {
        for (auto* e : balance->findChildren<QLineEdit*>())
          if (e->accessibleName() == QLatin1String(field)) return e;
        return nullptr;
      }();
      QVERIFY2(edit, field);
      edit->clear();
      QTest::keyClicks(edit, QString::fromLatin1(text));
    };
    type("Front support, position [mm]", "20");
    type("Front scale [g]", "1800");
    type("Rear support, position [mm]", "700");
    type("Rear scale [g]", "200");
    type("Ballast at [mm]", "-50");
    const QStringList weighing = TextsOf(balance) + AccessibleTexts(balance);
    ExpectEnglish(weighing);
    QVERIFY2(weighing.join(QLatin1Char('|')).contains(QStringLiteral("Total mass: 2000.0 g")),
             qPrintable(weighing.join(QLatin1Char('|'))));

    // The Grundriss window's frame and its set-up inputs (the trim's tables
    // beside them are not translated yet).
    window_->ShowPlanWindow();
    QWidget* plan = window_->ShownPlanWindow();
    QVERIFY(plan);
    QCOMPARE(plan->windowTitle(), QStringLiteral("Planform"));
    QGroupBox* inputs = nullptr;
    for (auto* box : plan->findChildren<QGroupBox*>())
      if (box->accessibleName() == QLatin1String("Set-up inputs")) inputs = box;
    QVERIFY(inputs);
    QStringList setup = TextsOf(inputs);
    for (auto* combo : inputs->findChildren<QComboBox*>())
      for (int i = 0; i < combo->count(); ++i) setup << combo->itemText(i);
    for (auto* w : inputs->findChildren<QWidget*>()) setup << w->toolTip();
    ExpectEnglish(setup);
    QVERIFY(setup.contains(QStringLiteral("Dihedral to Kink 1 [°]")));
    // The whole window with the trim's tables, for the flying wing and for a
    // tailed model.
    QTRY_VERIFY(TextsOf(plan).join(QLatin1Char('|')).contains(QStringLiteral("Flying wing: trim and washout")));
    ExpectEnglish(TextsOf(plan) + AccessibleTexts(plan));
    window_->OpenModelFile(QStringLiteral(TRIMMORA_EXAMPLES "/thermik4.dam"));
    QTRY_VERIFY(TextsOf(plan).join(QLatin1Char('|')).contains(QStringLiteral("the exports set it so")));
    ExpectEnglish(TextsOf(plan));
  }

  // The drawing's labels and the plan at full size, for a model as built.
  void englishDrawings() {
    UseLanguage(*qApp, Language::English);
    trimmora::MemorySheet sheet;
    trimmora::LoadModelFile(sheet, TRIMMORA_EXAMPLES "/thermik4.dam");
    trimmora::ModelSetup setup;
    // These angles return in the expected texts below: 0°, 0°, 6°, 10° for the wing panels and 40°
    // for the V-tail.
    setup.wing_dihedral = {0, 0, 6, 10};
    setup.tail_v_angle = 40;
    const trimmora::plan::PlanEvaluation e = trimmora::plan::PlanOf(trimmora::ModelEvaluation(sheet, setup));
    // Must hold before the inputs are dereferenced below.
    QVERIFY(e.inputs);
    QStringList texts;
    for (const auto& t : trimmora::plan::BuildPlanDrawing(*e.inputs).texts) texts << QString::fromStdString(t.text);
    // The full-size drawing is handed its angles directly, so they have to repeat those in the
    // setup above. Its texts join those of the plan drawing in one list.
    const trimmora::plan::PlanDrawing full =
        trimmora::plan::FullSizeDrawing(e.inputs->model, trimmora::plan::PlanPart::All, {{0, 0, 6, 10}, 40});
    for (const auto& t : full.texts) texts << QString::fromStdString(t.text);
    ExpectEnglish(texts);
    for (const char* expected :
         {"Front view", "V-tail 40°: effective tailplane area 4.72 dm²", "MAC 214.6",
          "Laid flat: each panel as on the building board – dihedral 0°, 0°, 6°, 10°; V-tail 40°"}) {
      // Each expected text must be a complete text of one of the two drawings; fromUtf8 is needed
      // for the degree sign, the dash and the ².
      QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    }
  }

  // How far the visible labels of the main window overlap other controls, in
  // square pixels per pair: a label sizes itself to its text, as on the
  // sheet, so a longer text runs into its neighbour. The sheet's own places
  // already let a few touch.
  QMap<QString, int> Overlaps() const {
    QMap<QString, int> overlaps;
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(window_.get()) || label->text().isEmpty()) continue;
      for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == label || !other->isVisibleTo(window_.get())) continue;
        const QRect common = label->geometry().intersected(other->geometry());
        if (!common.isEmpty()) {
          overlaps[label->objectName() + QLatin1Char('|') + other->objectName()] = common.width() * common.height();
        }
      }
    }
    return overlaps;
  }

  // The main window keeps the sheet's fixed places in English: no text is
  // wider than its control, and no label runs further into a neighbour than
  // in German; before and after a calculation.
  void noTextIsClippedAtTheSheetsPlaces() {
    QMap<QString, int> overlaps[2][2];
    for (const Language language : {Language::German, Language::English}) {
      UseLanguage(*qApp, language);
      OpenWindow();
      for (const bool calculated : {false, true}) {
        if (calculated) {
          window_->OpenModelFile(QStringLiteral(TRIMMORA_EXAMPLES "/thermik4.dam"));
          PressRechnen();
        }
        int looked_at = 0;
        for (QLabel* label : window_->findChildren<QLabel*>()) {
          if (!label->isVisibleTo(window_.get()) || label->wordWrap() || label->text().isEmpty()) continue;
          ++looked_at;
          const int needed = label->fontMetrics().horizontalAdvance(label->text());
          QVERIFY2(needed <= label->contentsRect().width(), qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4")
                                                                           .arg(label->objectName(), label->text())
                                                                           .arg(needed)
                                                                           .arg(label->contentsRect().width())));
        }
        QVERIFY2(looked_at >= (calculated ? 30 : 20), qPrintable(QString::number(looked_at)));
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
          if (!button->isVisibleTo(window_.get()) || button->text().isEmpty()) continue;
          QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                   qPrintable(button->objectName() + QStringLiteral(" \"") + button->text()));
        }
        overlaps[language == Language::English][calculated] = Overlaps();
      }
      CloseWindow();
    }
    for (const bool calculated : {false, true}) {
      const QMap<QString, int>& german = overlaps[0][calculated];
      for (auto it = overlaps[1][calculated].begin(); it != overlaps[1][calculated].end(); ++it) {
        QVERIFY2(it.value() <= german.value(it.key(), 0),
                 qPrintable(QStringLiteral("%1: %2 px² in English, %3 in German")
                                .arg(it.key())
                                .arg(it.value())
                                .arg(german.value(it.key(), 0))));
      }
    }
  }

  // The lines of the stations' airfoil files: XFOIL's values beside the
  // thin ones, the reflex note, and a file that is gone.
  void englishAirfoilLines() {
    if (QStandardPaths::findExecutable(QStringLiteral("xfoil")).isEmpty()) QSKIP("XFOIL is not installed");
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    UseLanguage(*qApp, Language::English);
    OpenWindow();
    window_->OpenModelFile(QStringLiteral(TRIMMORA_EXAMPLES "/nurfluegel.dam"));
    window_->ShowPlanWindow();
    trimmora::ModelSetup setup = window_->SetupStore().Setup();
    setup.wing_stations[trimmora::kKink1Row] = {.airfoil_file = TRIMMORA_AIRFOILS "/mh45.dat"};
    setup.wing_stations[trimmora::kTipRow] = {.cm0 = -0.02, .a0 = -1.5, .airfoil_file = "/nowhere/gone.dat"};
    window_->SetupStore().SetSetup(setup);
    QLabel* lines = nullptr;
    for (auto* label : window_->ShownPlanWindow()->findChildren<QLabel*>())
      if (label->accessibleName() == QLatin1String("Airfoils of the stations")) lines = label;
    QVERIFY(lines);
    QTRY_VERIFY_WITH_TIMEOUT(lines->text().contains(QStringLiteral("; viscous cm0 ")), 30000);
    ExpectEnglish({lines->text()});
    for (const char* expected : {"Kink 1: mh45.dat, Re ", ": thin cm0 ", "the reflexed airfoil is more nose-down",
                                 "The stored values stay."}) {
      QVERIFY2(lines->text().contains(QString::fromUtf8(expected)), qPrintable(lines->text()));
    }
  }

  // Model files are the builder's data: saved by the English window they are
  // byte for byte those the German window saves.
  void modelFilesAreTheSameInEitherLanguage() {
    QMap<QString, QByteArray> saved[2];
    for (const Language language : {Language::German, Language::English}) {
      UseLanguage(*qApp, language);
      OpenWindow();
      window_->OpenModelFile(QStringLiteral(TRIMMORA_EXAMPLES "/thermik4.dam"));
      PressRechnen();
      const QString dam = Path(QStringLiteral("model.dam"));
      prompts_->save_answers.push_back(dam);
      Trigger(MenuCommand::SaveAs);
      trimmora::ModelSetup setup = window_->SetupStore().Setup();
      setup.wing_stations[trimmora::kTipRow].twist = -2.5;
      setup.wing_dihedral = {0, 0, 6, 10};
      setup.tail_v_angle = 40;
      setup.balance.emplace();
      setup.balance->front_position = 20;
      setup.balance->front_mass = 1800;
      window_->SetupStore().SetSetup(setup);
      const QString native = Path(QStringLiteral("model.trimmora"));
      prompts_->save_answers.push_back(native);
      Trigger(MenuCommand::SaveAs);
      QVERIFY(prompts_->errors.isEmpty());
      for (const QString& file : {dam, native})
        saved[language == Language::English][file.section(QLatin1Char('.'), -1)] = trimmora::app::test::ReadAll(file);
      CloseWindow();
    }
    QCOMPARE(saved[1].keys(), (QStringList{QStringLiteral("dam"), QStringLiteral("trimmora")}));
    QCOMPARE(saved[1], saved[0]);
    QVERIFY(saved[0][QStringLiteral("dam")].startsWith("Thermiksegler_3400\r\n4\r\n3400\r\n"));
    QVERIFY(saved[0][QStringLiteral("trimmora")].contains("\"station\": \"Endrippe\""));
  }

  // The dialogs of printing at full size and of the export, for a tailed
  // model.
  void englishDialogs() {
    UseLanguage(*qApp, Language::English);
    OpenWindow();
    window_->OpenModelFile(QStringLiteral(TRIMMORA_EXAMPLES "/thermik4.dam"));
    prompts_->save_answers.push_back(std::nullopt);
    Trigger(MenuCommand::Export);
    QVERIFY(!prompts_->save_requests.empty());
    const QString filter = prompts_->save_requests.back().filter;
    QCOMPARE(filter, QStringLiteral("AVL geometry(*.avl)|*.avl|XFLR5 plane(*.xml)|*.xml"));

    trimmora::MemorySheet sheet;
    trimmora::LoadModelFile(sheet, TRIMMORA_EXAMPLES "/thermik4.dam");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    trimmora::app::FullSizePrintDialog dialog(*trimmora::ReadModelPlanform(sheet).model, {}, printer);
    QStringList texts = TextsOf(&dialog);
    for (auto* combo : dialog.findChildren<QComboBox*>())
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    ExpectEnglish(texts);
    QVERIFY2(texts.join(QLatin1Char('|'))
                 .contains(QStringLiteral("37 pages A4 landscape (7 rows × 14 columns, 61 empty left out)")),
             qPrintable(texts.join(QLatin1Char('|'))));
  }

  // The menu keeps the choice for the next start; `--lang` goes before it,
  // the settings before the environment.
  void choiceOfLanguage() {
    OpenWindow();
    Trigger(MenuCommand::LanguageEnglish);
    // The notice comes in the language just chosen.
    QCOMPARE(prompts_->messages.last(), QStringLiteral("Trimmora speaks English from its next start."));
    // nullopt stands for a start without `--lang`, so the stored choice decides; in the next line
    // an explicit German wins over the stored English.
    QCOMPARE(ChosenLanguage(std::nullopt), Language::English);
    QCOMPARE(ChosenLanguage(Language::German), Language::German);
    Trigger(MenuCommand::LanguageGerman);
    QCOMPARE(prompts_->messages.last(), QStringLiteral("Trimmora spricht ab dem nächsten Start Deutsch."));
    QCOMPARE(ChosenLanguage(std::nullopt), Language::German);

    // Puts the program name in front, as in a real argument list.
    const auto line = [](const QStringList& args) { return ReadCommandLine(QStringList{"trimmora"} + args); };
    QCOMPARE(line({"--lang", "en"}).language, std::optional<Language>(Language::English));
    QCOMPARE(line({"--lang=de", "m.dam"}).language, std::optional<Language>(Language::German));
    // Without the option the result stays empty rather than German, which leaves the decision to
    // ChosenLanguage.
    QCOMPARE(line({}).language, std::optional<Language>());
    // An unknown language ends the start with exit code 2 and a message naming the two accepted
    // values.
    const auto wrong = line({"--lang", "fr"});
    QVERIFY(wrong.exit_now);
    QCOMPARE(wrong.exit_code, 2);
    QVERIFY(wrong.output.contains(QStringLiteral("--lang kennt nur de und en")));
  }
};

}  // namespace

// RunWindowTests creates the QApplication before the test object, so qApp is there for UseLanguage
// in the tests and in cleanup.
int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<WindowLanguageTest>(argc, argv); }

#include "window_language_test.moc"
