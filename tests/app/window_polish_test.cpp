// The window as a new user and a screen reader meet it: the open dialog
// keeps the filter picked last, the printer set-up does not offer to print,
// the focus frame never sits on a heading cell, and the accessible names,
// headers, selections, focus and descriptions say what the eye sees.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/main_window/application.h"
#include "app/main_window/main_window.h"
#include "app/main_window/program_icon.h"
#include "app/main_window/window_fonts.h"
#include "tests/app/window_fixture.h"

using trimmora::Entry;
using trimmora::Grid;
using trimmora::ResultLabel;
using trimmora::app::FileDialogSettings;
using trimmora::app::QtUiPrompts;
using trimmora::app::StringGrid;
using trimmora::app::WindowButton;
using trimmora::app::test::ModelFileBytes;
using trimmora::app::test::WindowFixture;
using trimmora::app::test::WriteAll;

namespace {

// Runs `act` on the modal dialog of type T as soon as it shows.
template <class T>
void WhenShown(std::function<void(T*)> act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(dialog);
    }
  });
  timer->start();
}

}  // namespace

class WindowPolishTest : public QObject, public WindowFixture {
  Q_OBJECT

 private:
  // The worked example, opened and calculated.
  void Calculate() {
    const QString path = Path(QStringLiteral("rechteck.dam"));
    WriteAll(path, ModelFileBytes("Rechteck"));
    Window().OpenModelFile(path);
    PressRechnen();
    QVERIFY(prompts_->messages.isEmpty() && prompts_->errors.isEmpty());
  }
  static QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
  static QStringList Texts(const QList<QAccessibleInterface*>& cells) {
    QStringList texts;
    for (QAccessibleInterface* cell : cells) texts << cell->text(QAccessible::Name);
    return texts;
  }
  static void CollectFocused(QAccessibleInterface* iface, QStringList& focused) {
    if (iface->state().focused)
      focused << iface->text(QAccessible::Name) + QStringLiteral(" (") +
                     (iface->object() ? iface->object()->objectName() : QString()) + ')';
    for (int i = 0; i < iface->childCount(); ++i)
      if (QAccessibleInterface* child = iface->child(i)) CollectFocused(child, focused);
  }

 private slots:
  void cleanup() { CloseWindow(); }

  void theFocusFrameNeverSitsOnAHeadingCell() {
    OpenWindow();
    // Into each table by Tab or Shift+Tab from the control before or after
    // it; the table has no current cell yet.
    const struct {
      QWidget* from;
      Qt::Key key;
      Grid grid;
    } entries[] = {{Field(Entry::ModelName), Qt::Key_Tab, Grid::Geometry},
                   {Button(WindowButton::Run), Qt::Key_Backtab, Grid::CgTable},
                   {Field(Entry::WingCount), Qt::Key_Backtab, Grid::TailPlanform}};
    for (const auto& entry : entries) {
      entry.from->setFocus();
      QTest::keyClick(entry.from, entry.key, entry.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      StringGrid* grid = Table(entry.grid);
      QVERIFY(grid->hasFocus());
      QVERIFY2(grid->Col() < 0 || (grid->Col() >= grid->FixedCols() && grid->Row() >= grid->FixedRows()),
               qPrintable(QStringLiteral("%1 at %2, %3").arg(grid->objectName()).arg(grid->Col()).arg(grid->Row())));
    }
  }

  void openDialogKeepsTheFilterPickedLast() {
    const QString file = Path(QStringLiteral("modell.txt"));
    WriteAll(file, "x");
    QtUiPrompts prompts;
    FileDialogSettings settings;
    settings.filter = QStringLiteral("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*");
    WhenShown<QFileDialog>([&file](QFileDialog* dialog) {
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(types != nullptr);
      types->setCurrentIndex(1);
      QMetaObject::invokeMethod(types, "activated", Q_ARG(int, 1));
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QVERIFY(prompts.GetOpenFileName(settings));
    QCOMPARE(settings.file_name, file);
    QCOMPARE(settings.filter_index, 2);
    // The next use starts at the filter picked.
    int shown = -1;
    WhenShown<QFileDialog>([&shown](QFileDialog* dialog) {
      shown = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentIndex();
      dialog->reject();
    });
    QVERIFY(!prompts.GetOpenFileName(settings));
    QCOMPARE(shown, 1);
    QCOMPARE(settings.filter_index, 2);
  }

  void printerSetupDoesNotOfferToPrint() {
    QtUiPrompts prompts;
    QPrinter printer;
    QStringList buttons;
    WhenShown<QPrintDialog>([&buttons](QPrintDialog* dialog) {
      for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) buttons << button->text();
      dialog->reject();
    });
    QVERIFY(!prompts.PrinterSetup(printer));
    QVERIFY2(buttons.contains(QStringLiteral("OK")), qPrintable(buttons.join('|')));
    for (const QString& text : buttons) QVERIFY2(!text.contains(QStringLiteral("Druck")), qPrintable(text));
  }

  void countFieldsSayWhichSurface() {
    OpenWindow();
    QCOMPARE(Accessible(Field(Entry::WingCount))->text(QAccessible::Name), QStringLiteral("Anzahl der Trapeze Flügel"));
    QCOMPARE(Accessible(Field(Entry::TailCount))->text(QAccessible::Name),
             QStringLiteral("Anzahl der Trapeze Höhenleitwerk"));
    QCOMPARE(Accessible(Field(Entry::Cm0))->text(QAccessible::Name), QStringLiteral("Momentenbeiwert (cm0)"));
  }

  void tablesExposeHeaderCellsAndTheHighlightedRange() {
    OpenWindow();
    Calculate();
    QAccessibleInterface* cg_table = Accessible(Table(Grid::CgTable));
    QAccessibleTableInterface* table = cg_table->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 12);
    QAccessibleInterface* cell = table->cellAt(2, 4);  // Stabi at ca 0.5
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), Table(Grid::CgTable)->Cell(5, 3));
    QCOMPARE(Texts(cell->tableCellInterface()->columnHeaderCells()), QStringList{"0.5"});
    QCOMPARE(Texts(cell->tableCellInterface()->rowHeaderCells()), QStringList{"Stabi"});
    QCOMPARE(cg_table->child(5)->role(), QAccessible::ColumnHeader);  // "0.5"
    QCOMPARE(cg_table->child(13)->role(), QAccessible::RowHeader);    // "SP"
    QVERIFY(cg_table->child(13)->tableCellInterface() == nullptr);
    // The preferred range, columns 2 and 3 of all three rows, is selected.
    QCOMPARE(table->selectedCellCount(), 6);
    QVERIFY(table->cellAt(0, 1)->state().selected);
    QVERIFY(!table->cellAt(0, 3)->state().selected);
    // The geometry table has two heading columns: name and unit.
    QAccessibleInterface* area = Accessible(Table(Grid::Geometry))->tableInterface()->cellAt(0, 0);
    QCOMPARE(Texts(area->tableCellInterface()->rowHeaderCells()), (QStringList{"Fläche", "dm²"}));
    QCOMPARE(Texts(area->tableCellInterface()->columnHeaderCells()), QStringList{"Flügel"});
  }

  void afterRechnenOnlyOneObjectHasTheFocus() {
    OpenWindow();
    Calculate();
    QStringList focused;
    CollectFocused(Accessible(&Window()), focused);
    QCOMPARE(focused, QStringList{"Rechnen (" + Button(WindowButton::Run)->objectName() + ')'});
    // In a table with the focus, its current cell has it, not the table.
    QTest::mouseClick(Table(Grid::CgTable)->viewport(), Qt::LeftButton, Qt::NoModifier,
                      Table(Grid::CgTable)->visualRect(Table(Grid::CgTable)->model()->index(2, 7)).center());
    focused.clear();
    CollectFocused(Accessible(&Window()), focused);
    QCOMPARE(focused.size(), 2);  // the table and its current cell
    QVERIFY(Accessible(Table(Grid::CgTable))->focusChild()->state().focused);
  }

  void resultLabelsSayTheirRowAndColumn() {
    OpenWindow();
    auto description = [this](ResultLabel label) { return Accessible(Label(label))->text(QAccessible::Description); };
    QCOMPARE(description(ResultLabel::NpSchenk), QStringLiteral("nach Schenk, Neutralpkt."));
    // No heading before the first run.
    QCOMPARE(description(ResultLabel::CgFirstRussow), QStringLiteral("nach Russow"));
    Calculate();
    QCOMPARE(description(ResultLabel::NpRussow), QStringLiteral("nach Russow, Neutralpkt."));
    QCOMPARE(description(ResultLabel::CgFirstAltenkirch), QStringLiteral("nach Altenkirch, Schwerpkt bei 8%"));
    QCOMPARE(description(ResultLabel::CgSecondRussow), QStringLiteral("nach Russow, Schwerpkt bei 16%"));
  }

  void theFontFitTakesTheUsualStretchOnlyWhereItFits() {
    using trimmora::app::CalibratedStretch;
    using trimmora::app::FittedStretch;
    using trimmora::app::WindowFont;
    // Whatever stretch is offered as the usual one, the fit is the one the
    // unstretched font gives: offered right it is taken, offered wrong the
    // font is measured.
    const QFont window = WindowFont(10), heading = WindowFont(15, true);
    const int window_fit = CalibratedStretch(window, {{"Anzahl der Trapeze :", 98}, {"Momentenbeiwert (cm0)", 113}});
    const int heading_fit = CalibratedStretch(heading, {{"Eingaben", 67}, {"Ergebnisse", 80}});
    for (const int offered : {window_fit, window_fit - 3, window_fit + 3, 70, 130}) {
      QCOMPARE(FittedStretch(window, offered, {{"Anzahl der Trapeze :", 98}, {"Momentenbeiwert (cm0)", 113}}),
               window_fit);
    }
    for (const int offered : {heading_fit, heading_fit - 3, heading_fit + 3}) {
      QCOMPARE(FittedStretch(heading, offered, {{"Eingaben", 67}, {"Ergebnisse", 80}}), heading_fit);
    }
  }

  void theMenuBarsOverflowArrowsAreDrawn() {
    // The overflow button's icon is drawn, not read from an image file;
    // both directions show ink.
    for (const auto arrows : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
      const QImage image = QApplication::style()->standardIcon(arrows).pixmap(16, 16).toImage();
      QCOMPARE(image.size(), QSize(16, 16));
      int inked = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) inked += qAlpha(image.pixel(x, y)) > 128;
      QVERIFY2(inked >= 8 && inked <= 80, qPrintable(QString::number(inked)));
    }
  }

  void programIconComesFromTheResources() {
    QCOMPARE(trimmora::app::ProgramIconPixmap(128).size(), QSize(128, 128));
    QCOMPARE(trimmora::app::ProgramIcon().availableSizes().size(), 5);  // 16 to 64
    QCOMPARE(trimmora::app::ProgramIconPixmap(40).size(), QSize(40, 40));
  }
};

int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<WindowPolishTest>(argc, argv); }

#include "window_polish_test.moc"
