// The main window's face and its entries, driven through the real widgets,
// headless: the fixed texts, layout, fonts and tab order, typing into the
// fields and the cells of the tables, moving rows and sizing columns.
#include <QApplication>
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "app/main_window.h"
#include "tests/app/window_fixture.h"

using trimmora::app::StringGrid;
using trimmora::app::test::WindowFixture;

class WindowEntriesTest : public QObject, public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void startsWithTheFixedTextsAndNoCurrentCell() {
    QCOMPARE(Form().windowTitle(), QStringLiteral("Schwerpunkt und Einstellwinkel berechnen"));
    QCOMPARE(Grid(1)->Cell(1, 0), QStringLiteral("Spannweite"));
    QCOMPARE(Grid(1)->Cell(0, 5), QStringLiteral("Knick3"));
    QCOMPARE(Grid(1)->Cell(1, 1), QStringLiteral("-----"));
    QCOMPARE(Grid(1)->Cell(3, 1), QStringLiteral("0"));
    QCOMPARE(Grid(2)->Cell(0, 3), QStringLiteral("Knick1"));
    QCOMPARE(Grid(3)->Cell(3, 0), QStringLiteral("Höhenleitwerk"));
    QCOMPARE(Grid(3)->Cell(1, 1), QStringLiteral("dm²"));
    QCOMPARE(Grid(3)->Cell(1, 3), QString());
    QCOMPARE(Grid(3)->ColWidth(0), 120);
    QCOMPARE(Grid(3)->ColWidth(1), 30);
    QStringList ca;
    for (int c = 0; c < 13; ++c) ca << Grid(4)->Cell(c, 0);
    QCOMPARE(ca.join(QLatin1Char(' ')), QStringLiteral("ca 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1 1.2"));
    QCOMPARE(Grid(4)->Cell(0, 3), QStringLiteral("Stabi"));
    QCOMPARE(ShownRows(Grid(1)), (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(ShownRows(Grid(2)), (QList<int>{0, 1, 2, 3}));
    for (int n = 1; n <= 4; ++n) {
      QCOMPARE(Grid(n)->Col(), -1);
      QVERIFY(Grid(n)->Selection().IsNone());
    }
    QCOMPARE(Form().Label(30)->text(), QString());
    QCOMPARE(Form().Label(31)->text(), QString());
    QCOMPARE(Form().Label(30)->size(), QSize(3, Form().Label(30)->fontMetrics().height()));
  }

  // The layout as properties: every control lies inside the contents of the
  // client area, which the window shows whole at its start size; fields,
  // tables, buttons and the bar never overlap; a label touches nothing by
  // more than the two pixels the layout gives some neighbours; every table
  // shows all its rows.
  void layoutKeepsControlsApartAndInsideTheWindow() {
    auto* client = Form().findChild<QWidget*>("Client");
    QVERIFY(client != nullptr);
    const QRect contents(QPoint(0, 0), client->minimumSize());
    QVERIFY(Form().ClientArea()->viewport()->rect().contains(contents));
    QList<QWidget*> controls, labels;
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!w->isVisible()) continue;
      QVERIFY2(contents.contains(w->geometry()), qPrintable(w->objectName()));
      (qobject_cast<QLabel*>(w) != nullptr ? labels : controls) << w;
    }
    QCOMPARE(controls.size(), 14);
    QCOMPARE(labels.size(), 37);
    auto overlap = [](QWidget* a, QWidget* b) {
      const QRect both = a->geometry() & b->geometry();
      return both.isEmpty() ? 0 : std::min(both.width(), both.height());
    };
    for (QWidget* a : controls) {
      for (QWidget* b : controls)
        QVERIFY2(a == b || overlap(a, b) == 0, qPrintable(a->objectName() + " / " + b->objectName()));
      for (QWidget* label : labels)
        QVERIFY2(overlap(a, label) <= 2, qPrintable(a->objectName() + " / " + label->objectName()));
    }
    for (QWidget* a : labels)
      for (QWidget* b : labels)
        QVERIFY2(a == b || overlap(a, b) <= 2, qPrintable(a->objectName() + " / " + b->objectName()));
    // The cells of the last row show whole; only its bottom grid line may
    // fall outside (StringGrid2 is one pixel short of it).
    for (int n = 1; n <= 4; ++n) {
      StringGrid* grid = Grid(n);
      const int last = grid->rowCount() - 1;
      QVERIFY(grid->rowViewportPosition(last) + grid->RowHeight(last) <= grid->viewport()->height());
    }
  }

  void labelsHaveTheirTextsFontsAndColours() {
    struct Case {
      int label;
      QPoint pos;
      const char* text;
      int pixels;
      bool bold;
      bool underline;
      QColor colour;
    };
    const QColor black(0, 0, 0), green(0, 128, 0), blue(0, 0, 255);
    const Case cases[] = {
        {2, {0, 30}, "Eingaben", 15, true, false, green},
        {3, {0, 51}, "Flügel", 15, false, true, blue},
        {7, {0, 332}, "Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk", 10, false, false, black},
        {14, {465, 185}, "Neutralpunkt und Schwerpunkt des Modells", 15, false, true, blue},
        {17, {464, 280}, "nach Russow", 10, false, false, black},
        {27, {465, 437}, "Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%]", 10, false, false, black},
        {29, {560, 224}, "Neutralpkt.", 11, false, false, black},
        {36, {728, 185}, "", 15, false, false, blue},
    };
    for (const Case& c : cases) {
      QLabel* label = Form().Label(c.label);
      QCOMPARE(label->objectName(), QStringLiteral("Label%1").arg(c.label));
      QCOMPARE(label->pos(), c.pos + QPoint(5, 5));
      QCOMPARE(label->text(), QString::fromUtf8(c.text));
      QCOMPARE(label->font().pixelSize(), c.pixels);
      QCOMPARE(label->font().bold(), c.bold);
      QCOMPARE(label->font().underline(), c.underline);
      QCOMPARE(label->palette().color(QPalette::WindowText), c.colour);
    }
    QCOMPARE(Form().Edit(7)->font().pixelSize(), 16);
    QCOMPARE(Form().findChild<QLabel*>("StaticText1")->font().pixelSize(), 16);
    QVERIFY(Form().findChild<QLabel*>("StaticText1")->font().bold());
    QCOMPARE(Form().findChild<QWidget*>("Client")->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(Form().Edit(5)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Grid(2)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Form().Button2()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Form().Button1()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(Grid(3)->cursor().shape(), Qt::ArrowCursor);
  }

  void labelsTakeTheWidthsOfTheLayout() {
    // Labels size themselves to their text; the stand-in fonts are fitted so
    // that the widths stay close to the layout and no label runs into the
    // control beside it.
    const std::pair<int, int> widths[] = {{1, 179},  {2, 67},   {3, 37},   {4, 85},   {5, 98},   {7, 277},
                                          {8, 66},   {9, 49},   {10, 113}, {11, 109}, {12, 80},  {13, 123},
                                          {14, 256}, {15, 64},  {16, 74},  {17, 65},  {24, 267}, {25, 387},
                                          {26, 226}, {27, 253}, {28, 369}, {29, 52}};
    for (const auto& [n, width] : widths) {
      const int actual = Form().Label(n)->width();
      QVERIFY2(std::abs(actual - width) <= std::max(4, width / 20),
               qPrintable(QStringLiteral("Label%1: %2 instead of %3").arg(n).arg(actual).arg(width)));
    }
    QVERIFY(Form().Label(14)->geometry().right() < Form().Label(36)->x());
    QVERIFY(Form().Label(7)->geometry().right() < Form().Edit(3)->x());
    QVERIFY(Form().Label(5)->geometry().right() < Form().Edit(1)->x());
  }

  void tabOrderFollowsTheLayout() {
    QStringList order;
    QWidget* start = Grid(1);
    QWidget* w = start;
    do {
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
          (w->objectName().startsWith(QLatin1String("Edit")) || w->objectName().startsWith(QLatin1String("String")) ||
           w->objectName().startsWith(QLatin1String("Button")))) {
        order << w->objectName();
      }
      w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(order.join(QLatin1Char(' ')),
             QStringLiteral("StringGrid1 StringGrid2 Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 StringGrid3 "
                            "StringGrid4 Button1 Button2"));
    QCOMPARE(Form().findChild<QWidget*>("StaticText1")->focusPolicy(), Qt::NoFocus);
  }

  void windowScrollsWhenSmallerThanItsContents() {
    QScrollArea* area = Form().ClientArea();
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    const QRect grid4 = Grid(4)->geometry();
    Form().resize(600, 300);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(Grid(4)->geometry(), grid4);
  }

  void trapezoidCountRules_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("errors");
    const QList<int> all1{0, 1, 2, 3, 4, 5};
    QTest::newRow("wing 3") << 1 << "3" << QList<int>{0, 1, 2, 3, 4} << QStringList{} << QStringList{};
    QTest::newRow("wing 35") << 1 << "35" << QList<int>{0, 1, 2, 3, 4}
                             << QStringList{"Anzahl der Trapeze max. 4"} << QStringList{};
    QTest::newRow("wing 1") << 1 << "1" << QList<int>{0, 1, 2} << QStringList{} << QStringList{};
    QTest::newRow("wing 4") << 1 << "4" << all1 << QStringList{} << QStringList{};
    QTest::newRow("wing 0") << 1 << "0" << all1 << QStringList{"Anzahl der Trapeze min. 1"} << QStringList{};
    // "-" alone is no whole number yet; "-2" is below the minimum.
    QTest::newRow("wing -2") << 1 << "-2" << all1 << QStringList{"Anzahl der Trapeze min. 1"}
                             << QStringList{"'-' ist kein gültiger Integerwert."};
    // A leading blank is skipped, a trailing one is not.
    QTest::newRow("wing blank 2") << 1 << " 2" << QList<int>{0, 1, 2, 3} << QStringList{}
                                  << QStringList{"' ' ist kein gültiger Integerwert."};
    QTest::newRow("wing 2 blank") << 1 << "2 " << QList<int>{0, 1, 2, 3} << QStringList{}
                                  << QStringList{"'2 ' ist kein gültiger Integerwert."};
    QTest::newRow("wing a") << 1 << "a" << all1 << QStringList{} << QStringList{"'a' ist kein gültiger Integerwert."};
    QTest::newRow("wing hex") << 1 << "$3" << QList<int>{0, 1, 2, 3, 4} << QStringList{}
                              << QStringList{"'$' ist kein gültiger Integerwert."};
    QTest::newRow("tail 1") << 2 << "1" << QList<int>{0, 1, 2} << QStringList{} << QStringList{};
    QTest::newRow("tail 2") << 2 << "2" << QList<int>{0, 1, 2, 3} << QStringList{} << QStringList{};
    QTest::newRow("tail 3") << 2 << "3" << QList<int>{0, 1, 2, 3} << QStringList{"Anzahl der Trapeze max. 2"}
                            << QStringList{};
  }
  void trapezoidCountRules() {
    QFETCH(int, edit);
    QFETCH(QString, typed);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, errors);
    ClickEdit(edit);
    Type(typed);
    QCOMPARE(EditText(edit), typed);
    QCOMPARE(ShownRows(Grid(edit)), rows);
    QCOMPARE(prompts_->messages, messages);
    QCOMPARE(prompts_->errors, errors);
  }

  void countRuleRewritesKinkHeadingsAndKeepsHiddenTexts() {
    Grid(1)->SetCell(2, 4, QStringLiteral("150"));
    Grid(1)->SetCell(0, 4, QStringLiteral("verschoben"));
    ClickEdit(1);
    Type("1");
    QCOMPARE(ShownRows(Grid(1)), (QList<int>{0, 1, 2}));
    QCOMPARE(Grid(1)->Cell(2, 4), QStringLiteral("150"));
    ClickEdit(1);
    Type("3");
    QCOMPARE(Grid(1)->Cell(0, 4), QStringLiteral("Knick2"));
    QCOMPARE(Grid(1)->Cell(2, 4), QStringLiteral("150"));
  }

  void keyReleaseInAnEmptyCountAsksForAClick() {
    // Tab from Edit1 into the empty Edit2: the release lands in Edit2.
    Form().Edit(1)->setFocus();
    QTest::keyPress(Form().Edit(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form().Edit(2));
    QTest::keyRelease(Form().Edit(2), Qt::Key_Tab);
    QCOMPARE(prompts_->messages, QStringList{"Zum Ändern mit Mouse anklicken"});
  }

  void mousePressEmptiesCountsAndLeverArmOnly() {
    ClickEdit(1);
    Type("2");
    for (int n = 3; n <= 6; ++n) Form().Edit(n)->setText(QStringLiteral("12"));
    ClickEdit(1);
    QCOMPARE(EditText(1), QString());
    QCOMPARE(ShownRows(Grid(1)), (QList<int>{0, 1, 2, 3}));  // rows stay until a valid count
    // Other mouse buttons empty the field too.
    Form().Edit(2)->setText(QStringLiteral("1"));
    QTest::mouseClick(Form().Edit(2), Qt::RightButton);
    QCOMPARE(EditText(2), QString());
    ClickEdit(3);
    QCOMPARE(EditText(3), QString());
    for (int n = 4; n <= 6; ++n) {
      ClickEdit(n);
      QCOMPARE(EditText(n), QStringLiteral("12"));
    }
  }

  void fieldFiltersLetThroughTheirCharacters_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cm0 with comma") << 5 << "-0,05" << "-0.05";
    QTest::newRow("a0 letters dropped") << 6 << "-2a.5 x" << "-2.5";
    QTest::newRow("lever arm") << 3 << "8+00e" << "800";
    QTest::newRow("model name drops blanks") << 7 << "Mein Segler 2" << "MeinSegler2";
    QTest::newRow("airfoil name free") << 4 << "RG 15, 3%" << "RG 15, 3%";
  }
  void fieldFiltersLetThroughTheirCharacters() {
    QFETCH(int, edit);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    ClickEdit(edit);
    Type(typed);
    QCOMPARE(EditText(edit), expected);
  }

  void enterAndControlCharactersDoNothingInNumberFields() {
    ClickEdit(3);
    Type("12");
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter);
    QCOMPARE(EditText(3), QStringLiteral("12"));
    Key(Qt::Key_Backspace);
    QCOMPARE(EditText(3), QStringLiteral("1"));
    QApplication::clipboard()->setText(QStringLiteral("99"));
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(EditText(3), QStringLiteral("1"));
    // A blank pasted into the model name stays; a typed one does not.
    QApplication::clipboard()->setText(QStringLiteral("a b"));
    ClickEdit(7);
    Key(Qt::Key_V, Qt::ControlModifier);
    Type(" ");
    QCOMPARE(EditText(7), QStringLiteral("a b"));
    QVERIFY(prompts_->messages.isEmpty());
  }

  void planformCellsTypeNumbersWithAPoint() {
    ClickCell(Grid(1), 2, 2);
    Type("1,5");
    QCOMPARE(Grid(1)->Cell(2, 2), QStringLiteral("1.5"));
    Type("-");
    Type("a");
    Type(" ");
    QCOMPARE(Grid(1)->Cell(2, 2), QStringLiteral("1.5"));
    Key(Qt::Key_Backspace);
    QCOMPARE(Grid(1)->Cell(2, 2), QStringLiteral("1."));
    // The first typed character replaces the text of a closed cell.
    Key(Qt::Key_Down);
    Grid(1)->SetCell(2, 3, QStringLiteral("200"));
    QCOMPARE(Grid(1)->Row(), 3);
    QVERIFY(!Grid(1)->EditorMode());
    Type("5");
    QCOMPARE(Grid(1)->Cell(2, 3), QStringLiteral("5"));
    // A discarded character opens nothing.
    Key(Qt::Key_Down);
    Type("x");
    QVERIFY(!Grid(1)->EditorMode());
    // Enter outside the root row neither opens nor closes the editor.
    Key(Qt::Key_Return);
    QVERIFY(!Grid(1)->EditorMode());
    Type("7");
    Key(Qt::Key_Return);
    QVERIFY(Grid(1)->EditorMode());
    QCOMPARE(Grid(1)->Cell(2, 4), QStringLiteral("7"));
    // No paste into a planform cell.
    QApplication::clipboard()->setText(QStringLiteral("99"));
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Grid(1)->Cell(2, 4), QStringLiteral("7"));
  }

  void rootRowKeepsItsSpanAndAppendsElsewhere() {
    for (int n : {1, 2}) {
      StringGrid* grid = Grid(n);
      grid->SetCell(2, 1, QStringLiteral("200"));
      grid->SetCell(2, 2, QStringLiteral("200"));
      ClickCell(grid, 1, 1);
      Type("5");
      Key(Qt::Key_Backspace);
      Type(",");
      QCOMPARE(grid->Cell(1, 1), QStringLiteral("-----"));
      QVERIFY(!grid->EditorMode());
      Key(Qt::Key_F2);
      QVERIFY(!grid->EditorMode());
      ClickCell(grid, 2, 1);
      Type("5");
      QCOMPARE(grid->Cell(2, 1), QStringLiteral("2005"));
      Key(Qt::Key_Backspace);
      Key(Qt::Key_Backspace);
      QCOMPARE(grid->Cell(2, 1), QStringLiteral("20"));
      // Enter in the root row opens the editor with the caret at the end.
      Key(Qt::Key_Tab);
      Key(Qt::Key_Return);
      QVERIFY(grid->EditorMode());
      QVERIFY(!grid->Editor()->hasSelectedText());
      Type("5");
      QCOMPARE(grid->Cell(3, 1), QStringLiteral("05"));
      ClickCell(grid, 2, 2);
      Type("5");
      QCOMPARE(grid->Cell(2, 2), QStringLiteral("5"));
    }
    QVERIFY(prompts_->messages.isEmpty());
  }

  void resultTablesEditWithoutFilter() {
    ClickCell(Grid(4), 5, 2);
    Type("x-1");
    QCOMPARE(Grid(4)->Cell(5, 2), QStringLiteral("x-1"));
    Key(Qt::Key_Return);
    QVERIFY(!Grid(4)->EditorMode());
    Key(Qt::Key_Return);
    QVERIFY(Grid(4)->EditorMode());
    // Heading cells are never edited.
    ClickCell(Grid(3), 1, 2);
    QCOMPARE(Grid(3)->Col(), -1);
    Type("7");
    QCOMPARE(Grid(3)->Cell(1, 2), QStringLiteral("mm"));
  }

  void tabWrapsWithinTheTable() {
    ClickEdit(1);
    Type("1");  // rows 3 to 5 hidden
    ClickCell(Grid(1), 3, 2);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid(1)));
    QCOMPARE(std::make_pair(Grid(1)->Col(), Grid(1)->Row()), std::make_pair(1, 1));
    Key(Qt::Key_Backtab);
    QCOMPARE(std::make_pair(Grid(1)->Col(), Grid(1)->Row()), std::make_pair(3, 2));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    QCOMPARE(std::make_pair(Grid(1)->Col(), Grid(1)->Row()), std::make_pair(2, 1));
    // From an open editor too.
    ClickCell(Grid(2), 3, 3);
    Type("4");
    QVERIFY(Grid(2)->EditorMode());
    Key(Qt::Key_Tab);
    QCOMPARE(std::make_pair(Grid(2)->Col(), Grid(2)->Row()), std::make_pair(1, 1));
    QVERIFY(Grid(2)->HasFocusInside());
    QCOMPARE(Grid(2)->Cell(3, 3), QStringLiteral("4"));
    // Ctrl+Tab leaves the table for the next control.
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form().Edit(1)));
    QCOMPARE(Grid(2)->Col(), -1);
  }

  void leavingATableLeavesNoCurrentCell() {
    ClickCell(Grid(1), 2, 2);
    Type("12");
    QVERIFY(Grid(1)->EditorMode());
    ClickEdit(4);
    QVERIFY(!Grid(1)->EditorMode());
    QCOMPARE(Grid(1)->Cell(2, 2), QStringLiteral("12"));
    QCOMPARE(Grid(1)->Col(), -1);
    QVERIFY(Grid(1)->Selection().IsNone());
    // A box of the program does not count as leaving.
    ClickCell(Grid(2), 2, 2);
    Trigger("Hilfe1");
    QCOMPARE(Grid(2)->Row(), 2);
  }

  void rowsMoveWithAllTheirCells() {
    StringGrid* grid = Grid(1);
    for (int r = 1; r <= 5; ++r) grid->SetCell(2, r, QString::number(100 * r));
    grid->SetRowHeight(4, -1);
    // Drag the heading of row 2 onto row 5.
    const QRect from = grid->visualRect(grid->model()->index(2, 0));
    const QRect to = grid->visualRect(grid->model()->index(5, 0));
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, from.center());
    QTest::mouseMove(grid->viewport(), to.center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, to.center());
    QStringList headings, chords;
    for (int r = 1; r <= 5; ++r) {
      headings << grid->Cell(0, r);
      chords << grid->Cell(2, r);
    }
    QCOMPARE(headings.join(QLatin1Char(' ')), QStringLiteral("Wurzel Knick1 Knick2 Knick3 Endrippe"));
    QCOMPARE(chords.join(QLatin1Char(' ')), QStringLiteral("100 300 400 500 200"));
    // The hidden row moved with its cells.
    QCOMPARE(grid->RowHeight(3), -1);
    QCOMPARE(grid->RowHeight(4), 20);
    QCOMPARE(Form().Sheet().InputCell(trimmora::Grid::WingPlanform, 2, 5), std::string("200"));
  }

  void columnsSizeByTheirHeadingBorder() {
    StringGrid* grid = Grid(2);
    const int border = grid->columnViewportPosition(1) + grid->columnWidth(1) - 1;
    const int y = grid->visualRect(grid->model()->index(0, 1)).center().y();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border, y));
    QTest::mouseMove(grid->viewport(), QPoint(border + 30, y));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border + 30, y));
    QCOMPARE(grid->ColWidth(1), 130);
    QCOMPARE(grid->Col(), -1);  // no cell was chosen on the way
  }
};

int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<WindowEntriesTest>(argc, argv); }

#include "window_entries_test.moc"
