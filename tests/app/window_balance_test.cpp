// The window "Auswiegen" driven as a user drives it: readings typed in give
// mass, CG, the margins and the lead; the entries live in the model's setup,
// so they go into a ".trimmora" file, come back from one and go with "Neu".
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/balance_window/balance_window.h"
#include "app/main_window/main_window.h"
#include "app/main_window/model_setup_store.h"
#include "app/plan_window/plan_window.h"
#include "tests/app/widget_lookup.h"
#include "tests/app/window_fixture.h"

using trimmora::Entry;
using trimmora::Grid;
using trimmora::app::BalanceWindow;
using trimmora::app::MenuCommand;
using trimmora::app::test::ModelFileBytes;
using trimmora::app::test::Named;
using trimmora::app::test::ReadAll;
using trimmora::app::test::WindowFixture;
using trimmora::app::test::WriteAll;

class BalanceWindowTest : public QObject, public WindowFixture {
  Q_OBJECT

 private:
  BalanceWindow* balance_ = nullptr;

  // Opens the rectangular model (mean chord 200 mm) with lever `lever`, and
  // the window.
  void OpenModel(const QByteArray& lever = "800") {
    QByteArray bytes = ModelFileBytes("Rechteck");
    bytes.replace("\r\n800\r\n", "\r\n" + lever + "\r\n");
    const QString path = Path(QStringLiteral("m.dam"));
    WriteAll(path, bytes);
    Window().OpenModelFile(path);
    Trigger(MenuCommand::BalanceView);
    balance_ = Window().findChild<BalanceWindow*>();
    QVERIFY(balance_ != nullptr && balance_->isVisible());
  }
  // Types into an entry of the window as at the keyboard, over its text.
  void TypeInto(BalanceWindow::Field field, const QString& text) {
    QLineEdit* edit = balance_->Input(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  QStringList Rows() const {
    QStringList rows;
    const QTableWidget& t = balance_->MarginTable();
    for (int r = 0; r < t.rowCount(); ++r) {
      QStringList cells{t.verticalHeaderItem(r)->text()};
      for (int c = 0; c < t.columnCount(); ++c) cells << t.item(r, c)->text();
      rows << cells.join(QLatin1Char('|'));
    }
    return rows;
  }
  QString LabelText(const char* accessible) const {
    const QLabel* label = Named<QLabel>(*balance_, QLatin1String(accessible));
    return label != nullptr ? label->text() : QString();
  }

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void readingsGiveMassCgMarginsAndLead() {
    OpenModel();
    // 1800 g under the nose at 20 mm, 200 g under the tail at 700 mm.
    TypeInto(BalanceWindow::FrontPosition, QStringLiteral("20"));
    TypeInto(BalanceWindow::FrontMass, QStringLiteral("1800"));
    TypeInto(BalanceWindow::RearPosition, QStringLiteral("700"));
    TypeInto(BalanceWindow::RearMass, QStringLiteral("200"));
    QCOMPARE(LabelText("Gesamtmasse"), QStringLiteral("Gesamtmasse: 2000.0 g"));
    QCOMPARE(LabelText("Schwerpunkt"), QStringLiteral("Schwerpunkt: 88.0 mm hinter der Nase der Wurzelrippe"));
    const QStringList rows = Rows();
    QCOMPARE(rows.size(), 4);
    QVERIFY2(rows[0].startsWith(QStringLiteral("Wirbelgitter|124.2|36.2|18.1|stabil")), qPrintable(rows[0]));
    QCOMPARE(rows[1], QStringLiteral("nach Schenk|122.0|34.0|17.0|stabil"));
    QCOMPARE(rows[2], QStringLiteral("nach Altenkirch|118.4|30.4|15.2|stabil"));
    QCOMPARE(rows[3], QStringLiteral("nach Russow|114.3|26.3|13.2|stabil"));
    // The proposal: the lattice's NP less 10 % of 200 mm.
    QCOMPARE(balance_->Input(BalanceWindow::Target)->placeholderText(), QStringLiteral("Vorschlag 104.2"));
    QVERIFY(balance_->ResultText().startsWith(QStringLiteral("Ziel-Schwerpunkt: 104.2 mm (Neutralpunkt")));

    // To 100 mm with lead at 900 mm: 30 g; "," as the decimal point.
    TypeInto(BalanceWindow::Target, QStringLiteral("100,0"));
    TypeInto(BalanceWindow::BallastPosition, QStringLiteral("900"));
    QCOMPARE(balance_->ResultText(), QStringLiteral("Ziel-Schwerpunkt: 100.0 mm\nBallast: 30.0 g bei 900.0 mm"));
    QCOMPARE(balance_->MessageText(), QString());
    // Lead in the nose would move the CG the wrong way.
    TypeInto(BalanceWindow::BallastPosition, QStringLiteral("-50"));
    QCOMPARE(balance_->ResultText(), QStringLiteral("Ziel-Schwerpunkt: 100.0 mm"));
    QVERIFY2(balance_->MessageText().contains(QStringLiteral("hinter dem Ziel-Schwerpunkt (100.0 mm) liegen")),
             qPrintable(balance_->MessageText()));

    // Everything typed is in the model's setup.
    const auto& b = Window().SetupStore().Setup().balance;
    QVERIFY(b.has_value());
    QCOMPARE(*b->front_position, 20.0);
    QCOMPARE(*b->rear_mass, 200.0);
    QCOMPARE(*b->target, 100.0);
    QCOMPARE(*b->ballast_position, -50.0);
  }

  void emptyZeroAndAbsurdEntriesAreSaid() {
    OpenModel();
    TypeInto(BalanceWindow::FrontPosition, QStringLiteral("20"));
    QCOMPARE(balance_->MessageText(), QStringLiteral("Anzeige der vorderen Waage fehlt."));
    QCOMPARE(LabelText("Gesamtmasse"), QStringLiteral("Gesamtmasse: –"));
    TypeInto(BalanceWindow::FrontMass, QStringLiteral("0"));
    TypeInto(BalanceWindow::RearPosition, QStringLiteral("700"));
    TypeInto(BalanceWindow::RearMass, QStringLiteral("0"));
    QCOMPARE(balance_->MessageText(), QStringLiteral("Die Summe der Anzeigen (0 g) muss mindestens 1 g sein."));
    TypeInto(BalanceWindow::RearMass, QStringLiteral("zwei"));
    QVERIFY(balance_->MessageText().startsWith(QStringLiteral("Hintere Waage [g]: keine gültige Zahl.")));
    // Out of its range: said, and not kept in the model.
    TypeInto(BalanceWindow::RearMass, QStringLiteral("250000"));
    QCOMPARE(balance_->MessageText(),
             QStringLiteral("Anzeige der hinteren Waage 250000 liegt nicht zwischen -100000 und 100000 g."));
    QVERIFY(!Window().SetupStore().Setup().balance->rear_mass.has_value());
    TypeInto(BalanceWindow::RearMass, QStringLiteral("200"));
    TypeInto(BalanceWindow::RearPosition, QStringLiteral("20"));
    QCOMPARE(balance_->MessageText(),
             QStringLiteral("Beide Auflagen liegen an derselben Stelle; so lässt sich kein Schwerpunkt bestimmen."));
    // Emptied again: no weighing is kept.
    for (int f = 0; f < BalanceWindow::kFieldCount; ++f) TypeInto(BalanceWindow::Field(f), QString());
    QVERIFY(!Window().SetupStore().Setup().balance.has_value());
  }

  void flyingWingAgainstTheWingAndTheLattice() {
    OpenModel("0");
    TypeInto(BalanceWindow::FrontPosition, QStringLiteral("0"));
    TypeInto(BalanceWindow::FrontMass, QStringLiteral("600"));
    TypeInto(BalanceWindow::RearPosition, QStringLiteral("100"));
    TypeInto(BalanceWindow::RearMass, QStringLiteral("400"));
    const QStringList rows = Rows();
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[0].startsWith(QStringLiteral("Wirbelgitter|")));
    QVERIFY(rows[1].startsWith(QStringLiteral("Flügel|50.0|10.0|5.0|stabil")));
    QVERIFY(balance_->ResultText().contains(QStringLiteral("− 6 % der mittleren Flächentiefe")));
  }

  void theWeighingIsSavedWithTheModelAndGoesWithNeu() {
    OpenModel();
    TypeInto(BalanceWindow::FrontPosition, QStringLiteral("-15"));
    TypeInto(BalanceWindow::FrontMass, QStringLiteral("1250,5"));
    const QString path = Path(QStringLiteral("gewogen.trimmora"));
    prompts_->save_answers.push_back(path);
    Trigger(MenuCommand::SaveAs);
    QCOMPARE(prompts_->save_requests.back().filter_index, 2);  // the native kind offered
    const nlohmann::json saved = nlohmann::json::parse(ReadAll(path).toStdString());
    QCOMPARE(saved["balance"], nlohmann::json::parse(R"({"front_position": -15.0, "front_mass": 1250.5})"));
    // "Neu" empties the window with the model.
    Trigger(MenuCommand::New);
    QCOMPARE(balance_->Input(BalanceWindow::FrontMass)->text(), QString());
    // "Öffnen" brings the values back into the open window.
    prompts_->open_answers.push_back(path);
    Trigger(MenuCommand::Open);
    QCOMPARE(balance_->Input(BalanceWindow::FrontPosition)->text(), QStringLiteral("-15"));
    QCOMPARE(balance_->Input(BalanceWindow::FrontMass)->text(), QStringLiteral("1250.5"));
    // One window, shown again.
    balance_->close();
    Trigger(MenuCommand::BalanceView);
    QCOMPARE(Window().findChildren<BalanceWindow*>().size(), 1);
    QVERIFY(balance_->isVisible());
    QCOMPARE(balance_->Input(BalanceWindow::FrontMass)->text(), QStringLiteral("1250.5"));
  }

  void aChangedModelMovesTheNeutralPoints() {
    OpenModel();
    TypeInto(BalanceWindow::FrontPosition, QStringLiteral("20"));
    TypeInto(BalanceWindow::FrontMass, QStringLiteral("1800"));
    TypeInto(BalanceWindow::RearPosition, QStringLiteral("700"));
    TypeInto(BalanceWindow::RearMass, QStringLiteral("200"));
    const double before = *balance_->NeutralPoints().points.lattice;
    // A longer lever moves every neutral point aft.
    Field(Entry::LeverArm)->setText(QStringLiteral("900"));
    QTRY_VERIFY(*balance_->NeutralPoints().points.lattice > before + 5);
    QTRY_VERIFY(Rows()[1].startsWith(QStringLiteral("nach Schenk|1")));
    // So does a raised tailplane, from the model's setup.
    const double level = *balance_->NeutralPoints().points.lattice;
    trimmora::ModelSetup setup = Window().SetupStore().Setup();
    setup.tail_height = 200;
    Window().SetupStore().SetSetup(setup);
    QTRY_VERIFY(*balance_->NeutralPoints().points.lattice != level);
    QCOMPARE(balance_->Input(BalanceWindow::FrontMass)->text(), QStringLiteral("1800"));
  }

  // A planform problem is a link in the Auswiegen and the Grundriss window;
  // a click selects its entry in the main window: a cell, or a field.
  void problemLinksSelectTheEntry() {
    OpenModel();
    Trigger(MenuCommand::PlanView);
    auto* plan = Window().findChild<trimmora::app::PlanWindow*>();
    QVERIFY(plan != nullptr);
    const struct {
      std::function<void()> spoil;
      std::function<bool()> selected;
    } cases[] = {
        {[&] { Table(Grid::WingPlanform)->SetCell(trimmora::kChordColumn, trimmora::kTipRow, QString()); },
         [&] {
           return QApplication::focusWidget() == Table(Grid::WingPlanform) &&
                  Table(Grid::WingPlanform)->Col() == trimmora::kChordColumn &&
                  Table(Grid::WingPlanform)->Row() == trimmora::kTipRow;
         }},
        {[&] { Field(Entry::WingCount)->setText(QStringLiteral("9")); },
         [&] { return QApplication::focusWidget() == Field(Entry::WingCount); }},
    };
    for (const auto& c : cases) {
      c.spoil();
      for (QWidget* window : {static_cast<QWidget*>(balance_), static_cast<QWidget*>(plan)}) {
        const QLabel* link = Named<QLabel>(*window, QStringLiteral("Zum Eintrag mit dem Fehler"));
        QVERIFY(link != nullptr);
        QTRY_VERIFY(link->isVisible());
        QVERIFY2(link->text().contains(QStringLiteral("<a href")), qPrintable(link->text()));
        Field(Entry::ModelName)->setFocus();
        emit const_cast<QLabel*>(link)->linkActivated(QStringLiteral("entry"));
        QTRY_VERIFY(c.selected());
      }
    }
  }
};

int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<BalanceWindowTest>(argc, argv); }

#include "window_balance_test.moc"
