// The setting-up beside the drawing in the window "Grundriss", headless: its
// inputs write the one store of the values beyond the sheet and follow it,
// the tables follow the entries while typing, the highlight shows, and the
// PDF holds the tables on its second page.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/main_window/model_evaluator.h"
#include "app/main_window/model_setup_store.h"
#include "app/plan_window/plan_window.h"
#include "app/plan_window/trim_panel.h"
#include "app/widgets/string_grid.h"
#include "calc/memory_sheet.h"
#include "common/work_counters.h"
#include "modelfile/model_file.h"
#include "tests/app/widget_lookup.h"
#include "tests/support/recording_prompts.h"

using trimmora::MemorySheet;
using trimmora::app::ModelEvaluator;
using trimmora::app::ModelSetupStore;
using trimmora::app::PlanWindow;
using trimmora::testing::RecordingPrompts;

using trimmora::app::test::ExamplePath;
using trimmora::app::test::Named;

namespace {

// The column of `table` headed `ca`.
int CaColumn(const QTableWidget& table, const QString& ca) {
  for (int c = 0; c < table.columnCount(); ++c) {
    if (table.horizontalHeaderItem(c)->text() == ca) return c;
  }
  return -1;
}

bool Highlighted(const QTableWidget& table, int col) {
  return table.item(0, col)->background().color() == trimmora::app::HighlightColor();
}

}  // namespace

class PlanTrimTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    sheet_ = std::make_unique<MemorySheet>();
    trimmora::LoadModelFile(*sheet_, ExamplePath("thermik4.dam").toStdString());
    store_ = std::make_unique<ModelSetupStore>();
    evaluator_ = std::make_unique<ModelEvaluator>(*sheet_, *store_);
    prompts_ = std::make_unique<RecordingPrompts>();
    window_ = std::make_unique<PlanWindow>(*evaluator_, *prompts_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() {
    window_.reset();
    prompts_.reset();
    evaluator_.reset();
    store_.reset();
  }

  void TypedValuesGoToTheStoreAndTheTables() {
    QLineEdit* tip = Named<QLineEdit>(*window_, QStringLiteral("Schränkung Endrippe [°]"));
    QVERIFY(tip != nullptr);
    QVERIFY(tip->isVisible());
    QVERIFY(Named<QLineEdit>(*window_, QStringLiteral("cm0 Knick3"))->isVisible());
    QCOMPARE(Named<QLineEdit>(*window_, QStringLiteral("cm0 Knick3"))->placeholderText(), QStringLiteral("-0.0412"));
    QVERIFY(!Named<QLineEdit>(*window_, QStringLiteral("Schränkung Wurzel [°]"))->isEnabled());
    QLabel* summary = Named<QLabel>(*window_, QStringLiteral("Werte der Einstellung"));
    // One airfoil, no twist: the wing's zero-lift angle is the sheet's a0.
    QVERIFY2(summary->text().contains(QStringLiteral("Nullauftriebswinkel -1.81°")), qPrintable(summary->text()));

    QTest::keyClicks(tip, QStringLiteral("-2,5"));
    QCOMPARE(store_->Setup().wing_stations.at(trimmora::kTipRow).twist, std::optional<double>(-2.5));
    // Washout raises the wing's zero-lift angle.
    QTRY_VERIFY2(!summary->text().contains(QStringLiteral("Nullauftriebswinkel -1.81°")), qPrintable(summary->text()));

    // A text that is no number is named and changes nothing; cleared, the
    // field takes its default again.
    QTest::keyClicks(tip, QStringLiteral("x"));
    QLabel* problem = Named<QLabel>(*window_, QStringLiteral("Einstellung: Meldung"));
    QTRY_COMPARE(problem->text(), QStringLiteral("Schränkung Endrippe [°]: keine gültige Zahl."));
    QCOMPARE(store_->Setup().wing_stations.at(trimmora::kTipRow).twist, std::optional<double>(-2.5));
    tip->setText(QStringLiteral("25"));
    QTRY_VERIFY2(problem->text().contains(QStringLiteral("liegt nicht zwischen -20 und 20")),
                 qPrintable(problem->text()));
    tip->clear();
    QVERIFY(store_->Setup().IsDefault());
    QTRY_VERIFY(problem->isHidden());
  }

  // One keystroke costs one evaluation of the model at most: a twist typed
  // runs neither the calculation nor a new factorisation of the lattice
  // (the drawing does not depend on it), a changed entry runs each once.
  void OneEvaluationPerKeystroke() {
    QTest::qWait(400);  // the first drawing is done
    QLineEdit* tip = Named<QLineEdit>(*window_, QStringLiteral("Schränkung Endrippe [°]"));
    const auto count = [&](const std::function<void()>& keystroke) {
      const long runs = trimmora::Work().calculation_runs;
      const long factorisations = trimmora::Work().lattice_factorisations;
      keystroke();
      QTest::qWait(400);
      return std::pair<long, long>(trimmora::Work().calculation_runs - runs,
                                   trimmora::Work().lattice_factorisations - factorisations);
    };
    const std::pair<long, long> twist = count([&] { QTest::keyClicks(tip, QStringLiteral("1")); });
    const std::pair<long, long> entry = count([&] {
      sheet_->SetEntryText(trimmora::Entry::LeverArm, "1100");
      evaluator_->EntriesChanged();
    });
    // Before the one evaluation: 2 runs and 5 factorisations for each.
    QCOMPARE(twist, (std::pair<long, long>(0, 0)));
    // One run and one factorisation of the lattice: the wing's block, the
    // tailplane's and the Schur complement of the model, three in all.
    QCOMPARE(entry, (std::pair<long, long>(1, 3)));
  }

  void FieldsFollowTheStore() {
    trimmora::ModelSetup setup;
    setup.wing_stations[trimmora::kKink2Row].cm0 = -0.03;
    setup.tail_height = 45;
    store_->SetSetup(setup);
    QCOMPARE(Named<QLineEdit>(*window_, QStringLiteral("cm0 Knick2"))->text(), QStringLiteral("-0.03"));
    QLineEdit* height = Named<QLineEdit>(*window_, QStringLiteral("Höhe HLW über Flügel [mm]"));
    QCOMPARE(height->text(), QStringLiteral("45"));
    // The drawing's lattice takes the height from the store.
    QTRY_COMPARE(window_->Inputs()->lattice->tail_height, 45.0);
    // Typed, it goes to the store once: no second copy in the window.
    height->setText(QStringLiteral("60"));
    QCOMPARE(store_->Setup().tail_height, std::optional<double>(60));
    QTRY_COMPARE(window_->Inputs()->lattice->tail_height, 60.0);
    // A text that is no number is named; new values from outside (a model
    // opened) replace it, and the panel names nothing any more.
    QLineEdit* knick2 = Named<QLineEdit>(*window_, QStringLiteral("cm0 Knick2"));
    knick2->setText(QStringLiteral("x"));
    QLabel* problem = Named<QLabel>(*window_, QStringLiteral("Einstellung: Meldung"));
    QVERIFY(problem->isVisible());
    store_->SetSetup(trimmora::ModelSetup{});
    QCOMPARE(knick2->text(), QString());
    QVERIFY(problem->isHidden());
  }

  void TablesShowTheHighlightBesideTheSheet() {
    trimmora::LoadModelFile(*sheet_, ExamplePath("rechteck.dam").toStdString());
    evaluator_->EntriesChanged();
    window_->Refresh();
    const QTableWidget* lattice = Named<QTableWidget>(*window_, QStringLiteral("Einstellung nach dem Wirbelgitter"));
    const QTableWidget* sheet = Named<QTableWidget>(*window_, QStringLiteral("Tabelle des Ergebnisblatts"));
    QVERIFY(lattice && sheet);
    QVERIFY(sheet->isVisible());
    QCOMPARE(lattice->columnCount(), 12);
    QCOMPARE(lattice->verticalHeaderItem(1)->text(), QStringLiteral("EWD [°]"));
    // The lattice's CG at ca 0.2 has a margin of 12.5 %: highlighted; the
    // sheet's block is ca 0.2 and 0.3.
    const int c2 = CaColumn(*lattice, QStringLiteral("0.2"));
    const int c3 = CaColumn(*lattice, QStringLiteral("0.3"));
    QCOMPARE(lattice->item(0, c2)->text(), QStringLiteral("98.87"));
    QVERIFY(Highlighted(*lattice, c2));
    QVERIFY(!Highlighted(*lattice, c3));
    QCOMPARE(sheet->item(0, c2)->text(), QStringLiteral("100.00"));
    QVERIFY(Highlighted(*sheet, c2));
    QVERIFY(Highlighted(*sheet, c3));
    QVERIFY(!Named<QTableWidget>(*window_, QStringLiteral("Nurflügel: Trimmung und Schränkung"))->isVisible());
    // A tailed model's target ca sets the tailplane in the exports.
    QVERIFY(!Named<QLineEdit>(*window_, QStringLiteral("Ziel-ca Nurflügel")));
    QVERIFY(Named<QLineEdit>(*window_, QStringLiteral("Ziel-ca (Export)"))->isVisible());
  }

  void FlyingWingGetsItsTrimAndWashout() {
    trimmora::LoadModelFile(*sheet_, ExamplePath("nurfluegel.dam").toStdString());
    evaluator_->EntriesChanged();
    const QTableWidget* wing = Named<QTableWidget>(*window_, QStringLiteral("Nurflügel: Trimmung und Schränkung"));
    QTRY_VERIFY(wing->isVisible());
    QCOMPARE(wing->rowCount(), 4);
    QCOMPARE(wing->horizontalHeaderItem(0)->text(), QStringLiteral("4 %"));
    QVERIFY(wing->verticalHeaderItem(2)->text().startsWith(QStringLiteral("Panknin")));
    QVERIFY(!Named<QTableWidget>(*window_, QStringLiteral("Tabelle des Ergebnisblatts"))->isVisible());
    // Three trapezoids: root, two kinks and the tip.
    QVERIFY(Named<QLineEdit>(*window_, QStringLiteral("a0 Knick2 [°]"))->isVisible());
    QVERIFY(!Named<QLineEdit>(*window_, QStringLiteral("a0 Knick3 [°]"))->isVisible());
    QLineEdit* target = Named<QLineEdit>(*window_, QStringLiteral("Ziel-ca Nurflügel"));
    QVERIFY(target->isVisible());
    const QString before = wing->item(1, 0)->text();
    QTest::keyClicks(target, QStringLiteral("0.5"));
    QCOMPARE(store_->Setup().target_ca, std::optional<double>(0.5));
    QTRY_VERIFY(wing->item(1, 0)->text() != before);
    QVERIFY(wing->verticalHeaderItem(1)->text().contains(QStringLiteral("ca 0.50")));
  }

  // The model as built: each trapezoid's dihedral in the row of the station
  // it ends at, the V angle of the tail; the lattice follows.
  void DihedralAndVTailGoToTheStore() {
    QLineEdit* tip = Named<QLineEdit>(*window_, QStringLiteral("V-Form bis Endrippe [°]"));
    QVERIFY(tip && tip->isVisible());
    QVERIFY(!Named<QLineEdit>(*window_, QStringLiteral("V-Form bis Wurzel [°]")));
    const double flat = evaluator_->Current().Lattice()->model.neutral_point;
    QTest::keyClicks(tip, QStringLiteral("8"));
    QCOMPARE(store_->Setup().wing_dihedral, (std::vector<double>{0, 0, 0, 8}));
    QVERIFY(evaluator_->Current().Lattice()->model.neutral_point != flat);
    QLineEdit* v_tail = Named<QLineEdit>(*window_, QStringLiteral("V-Leitwerk [°]"));
    QTest::keyClicks(v_tail, QStringLiteral("40"));
    QCOMPARE(store_->Setup().tail_v_angle, std::optional<double>(40));
    QVERIFY(evaluator_->Current().Lattice()->model.neutral_point < flat);
    // The estimates take the V-tail's effective area and say so; with it
    // they agree with the lattice, so none of their CGs is flagged.
    QLabel* note = Named<QLabel>(*window_, QStringLiteral("Schätzungen des Neutralpunkts"));
    QTRY_VERIFY(note->isVisible());
    QVERIFY2(note->text().startsWith(QStringLiteral("V-Leitwerk 40°: wirksame Höhenleitwerksfläche ")),
             qPrintable(note->text()));
    QVERIFY2(!Named<QLabel>(*window_, QStringLiteral("Warnung"))->text().contains(QStringLiteral("Schwerpunkt")),
             qPrintable(Named<QLabel>(*window_, QStringLiteral("Warnung"))->text()));
    // Out of range: named, not kept.
    tip->setText(QStringLiteral("50"));
    QLabel* problem = Named<QLabel>(*window_, QStringLiteral("Einstellung: Meldung"));
    QTRY_VERIFY2(problem->text().contains(QStringLiteral("V-Form bis Endrippe [°]: liegt nicht zwischen -45 und 45")),
                 qPrintable(problem->text()));
    QCOMPARE(store_->Setup().wing_dihedral, (std::vector<double>{0, 0, 0, 8}));
    // Two trapezoids: the tip's field shows the second trapezoid's angle.
    tip->clear();
    trimmora::ModelSetup setup = store_->Setup();
    setup.wing_dihedral = {2, 6};
    store_->SetSetup(setup);
    sheet_->SetEntryText(trimmora::Entry::WingCount, "2");
    evaluator_->EntriesChanged();
    window_->Refresh();
    QTRY_COMPARE(tip->text(), QStringLiteral("6"));
    QCOMPARE(Named<QLineEdit>(*window_, QStringLiteral("V-Form bis Knick1 [°]"))->text(), QStringLiteral("2"));
    // The stations the count leaves out take their dihedral fields with them.
    for (const char* unused : {"V-Form bis Knick2 [°]", "V-Form bis Knick3 [°]"}) {
      QVERIFY2(Named<QLineEdit>(*window_, QString::fromUtf8(unused))->isHidden(), unused);
    }
  }

  // A station's airfoil file: XFOIL runs in the background at the station's
  // Re while the window goes on, its values go into the store, the builder
  // may take the thin ones instead; a run can be cancelled; a missing file
  // and a missing XFOIL are said, and the stored values stay.
  void StationAirfoilsFromXfoil() {
    if (QStandardPaths::findExecutable(QStringLiteral("xfoil")).isEmpty()) QSKIP("XFOIL is not installed");
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    const QString rg15 = QStringLiteral(TRIMMORA_AIRFOILS "/rg15.dat");
    trimmora::app::TrimPanel* panel = window_->findChild<trimmora::app::TrimPanel*>();
    QLabel* airfoils = Named<QLabel>(*window_, QStringLiteral("Profile der Stationen"));
    QWidget* progress = Named<QWidget>(*window_, QStringLiteral("XFOIL rechnet"));
    QLineEdit* cm0 = Named<QLineEdit>(*window_, QStringLiteral("cm0 Knick3"));
    const auto station = [&] { return store_->Setup().wing_stations.at(trimmora::kKink3Row); };

    panel->SetStationAirfoil(trimmora::kKink3Row, rg15);
    QVERIFY(panel->AirfoilsPending());
    QTRY_VERIFY(progress->isVisible());
    QVERIFY(cm0->isReadOnly());
    QCOMPARE(Named<QPushButton>(*window_, QStringLiteral("Profildatei Knick3"))->text(), QStringLiteral("rg15.dat"));
    QTRY_VERIFY_WITH_TIMEOUT(station().cm0.has_value(), 30000);
    QTRY_VERIFY(!progress->isVisible());
    // Thermik 4's Knick3 has a chord of 170 mm: Re 113000 at 10 m/s. The
    // viscous values are taken; the thin ones stand beside them.
    QVERIFY2(airfoils->text().startsWith(QStringLiteral("Knick3: rg15.dat, Re 113000: dünn cm0 ")),
             qPrintable(airfoils->text()));
    QVERIFY2(airfoils->text().contains(QStringLiteral("; viskos cm0 -0.05")), qPrintable(airfoils->text()));
    const double viscous_a0 = *station().a0;
    QVERIFY2(viscous_a0 > -1.6 && viscous_a0 < -1.2, qPrintable(QString::number(viscous_a0)));
    QCOMPARE(cm0->text(), QString::number(*station().cm0, 'g', 15));

    // The thin values instead, as "Profildatei" writes them (a0 -2.604).
    auto* theory = Named<QComboBox>(*window_, QStringLiteral("Werte Knick3"));
    theory->setCurrentIndex(1);
    emit theory->activated(1);
    QCOMPARE(station().airfoil_theory, std::optional(trimmora::AirfoilTheory::Thin));
    QCOMPARE(*station().a0, -2.604);
    theory->setCurrentIndex(0);
    emit theory->activated(0);
    QCOMPARE(*station().a0, viscous_a0);

    // Another speed asks XFOIL again; cancelled, the thin values stand.
    Named<QLineEdit>(*window_, QStringLiteral("Fluggeschwindigkeit [m/s]"))->setText(QStringLiteral("7"));
    QTRY_VERIFY(progress->isVisible());
    Named<QPushButton>(*window_, QStringLiteral("XFOIL abbrechen"))->click();
    QVERIFY(!progress->isVisible());
    QCOMPARE(*station().a0, -2.604);
    QVERIFY2(airfoils->text().contains(QString::fromUtf8(trimmora::kXfoilCancelledText)), qPrintable(airfoils->text()));

    // A file that is gone: said, and the station keeps its values.
    store_->SetSetup([&] {
      trimmora::ModelSetup setup = store_->Setup();
      setup.wing_stations[trimmora::kTipRow] = {.cm0 = -0.02, .a0 = -1.5, .airfoil_file = "/nirgends/profil.dat"};
      return setup;
    }());
    QTRY_VERIFY2(airfoils->text().contains(QStringLiteral("Es bleiben die gespeicherten Werte.")),
                 qPrintable(airfoils->text()));
    QVERIFY2(airfoils->text().contains(QStringLiteral("Endrippe: profil.dat")), qPrintable(airfoils->text()));
    QCOMPARE(store_->Setup().wing_stations.at(trimmora::kTipRow).a0, std::optional(-1.5));

    // Without XFOIL: the thin values, and how to get XFOIL.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", cache.path().toLocal8Bit());
    Named<QLineEdit>(*window_, QStringLiteral("Fluggeschwindigkeit [m/s]"))->setText(QStringLiteral("9"));
    QTRY_VERIFY2(airfoils->text().contains(QStringLiteral("XFOIL ist nicht installiert")),
                 qPrintable(airfoils->text()));
    qputenv("PATH", path);
    QCOMPARE(*station().a0, -2.604);
    // Taken away, the file leaves the values it gave as the station's own.
    Named<QToolButton>(*window_, QStringLiteral("Profildatei Knick3 entfernen"))->click();
    QVERIFY(!station().airfoil_file);
    QCOMPARE(*station().a0, -2.604);
    QVERIFY(!cm0->isReadOnly());
    qunsetenv("XDG_CACHE_HOME");
  }

  void PdfHoldsTheDrawingAndTheTables() {
    QTemporaryDir dir;
    prompts_->drawing_answers.push_back(
        {QStringLiteral("PDF-Dokument (*.pdf)"), dir.filePath(QStringLiteral("grundriss"))});
    Named<QPushButton>(*window_, QStringLiteral("Speichern unter"))->click();
    const QString pdf = dir.filePath(QStringLiteral("grundriss.pdf"));
    QVERIFY(QFile::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                             QStringLiteral("2"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& words :
         {QStringLiteral("Thermiksegler_3400 – Einstellung nach dem Wirbelgitter"), QStringLiteral("Flügelstationen"),
          QStringLiteral("Einstellung über ca"), QStringLiteral("Ergebnisblatt"), QStringLiteral("EWD")}) {
      QVERIFY2(page.contains(words), qPrintable(words + QStringLiteral("\n") + page));
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    QVERIFY(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
  }

 private:
  std::unique_ptr<MemorySheet> sheet_;
  std::unique_ptr<ModelSetupStore> store_;
  std::unique_ptr<ModelEvaluator> evaluator_;
  std::unique_ptr<RecordingPrompts> prompts_;
  std::unique_ptr<PlanWindow> window_;
};

QTEST_MAIN(PlanTrimTest)
#include "plan_trim_test.moc"
