// The main window driven through its real widgets, headless: typing into
// fields and cells, mouse presses, menu commands, with the boxes and dialogs
// answered by a recording stand-in.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>
#include <optional>

#include "app/about_box.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/ui_prompts.h"
#include "tests/app/window_fixture.h"

using trimmora::app::FileDialogSettings;
using trimmora::app::GridRect;
using trimmora::app::StringGrid;
using trimmora::app::TForm1;

using trimmora::app::test::ReadAll;
using trimmora::app::test::RecordingPrompts;
using trimmora::app::test::WindowFixture;
using trimmora::app::test::WriteAll;

// Checks the main window by sending mouse and key events to its widgets and reading back cells,
// field texts, row heights, labels, recorded boxes and written files. The private helpers turn a
// table or field number into events; characters go to whatever has the focus, so a test clicks or
// focuses a widget before it types. Answers for file dialogs are queued in prompts_ before the
// menu command that asks for them, and messages and errors pile up there until the test ends.
// Cells are addressed as column, then row, with row 0 and column 0 holding headings.
class WindowTest : public QObject, public WindowFixture {
  Q_OBJECT

 private:
  StringGrid* Grid(int n) { return form_->Grid(n); }
  QString EditText(int n) { return form_->Edit(n)->text(); }

  // Key presses go where the keyboard focus is, as at a real keyboard.
  static void Type(const QString& text) {
    // The focus is looked up again for each character, because a keystroke can open or close a
    // cell editor and so change the receiver. A failed QVERIFY leaves only this helper: the test
    // is marked as failed, but the calling slot runs on.
    for (QChar ch : text) {
      QWidget* target = QApplication::focusWidget();
      QVERIFY(target != nullptr);
      QTest::keyClick(target, ch.toLatin1());
    }
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, mods);
  }
  // Takes column before row like Cell(), while the model's index() wants row first, hence the
  // swap. visualRect() answers in viewport coordinates, so the click must go to the viewport and
  // not to the table itself.
  void ClickCell(StringGrid* grid, int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    const QRect r = grid->visualRect(grid->model()->index(row, col));
    QTest::mouseClick(grid->viewport(), button, Qt::NoModifier, r.center());
  }
  // The press also empties fields 1 to 3, so typing after it replaces their text; fields 4 to 6
  // keep theirs and typing adds to it.
  void ClickEdit(int n) { QTest::mouseClick(form_->Edit(n), Qt::LeftButton); }
  QList<int> ShownRows(StringGrid* grid) {
    QList<int> rows;
    // A hidden row reports a negative height, so the heights alone tell which rows show. Row 0,
    // the heading, is part of the result.
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->RowHeight(r) >= 0) rows << r;
    return rows;
  }
  // The full example: a rectangular wing and tailplane.
  void EnterFullExample() {
    // The count goes first, since "1" leaves rows 0, 1 and 2 showing, and row 2 is the one filled
    // next. In row 2 Tab carries the entry from column 1 to 2 and then to 3.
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
    // Typed with a comma on purpose: the field turns it into a point, and later tests expect
    // "-0.05".
    Type("-0,05");
    ClickEdit(6);
    Type("-2.5");
  }

 private slots:
  // Qt Test calls init before and cleanup after each test function, and again for each row of a
  // data-driven one, so no text, focus or recorded message passes from one case to the next.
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
    // Before a count is entered all rows show, hidden ones appearing only once a valid count has
    // been typed.
    QCOMPARE(ShownRows(Grid(1)), (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(ShownRows(Grid(2)), (QList<int>{0, 1, 2, 3}));
    // Column -1 together with an empty selection is how a table says that it has no current cell.
    for (int n = 1; n <= 4; ++n) {
      QCOMPARE(Grid(n)->Col(), -1);
      QVERIFY(Grid(n)->Selection().IsNone());
    }
    QCOMPARE(Form().Label(30)->text(), QString());
    QCOMPARE(Form().Label(31)->text(), QString());
    // An empty label does not shrink to nothing: it stays 3 pixels wide and one text line high.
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
    // The minimum size of the client widget is taken as the extent of the layout, so the check
    // does not depend on how far the window has stretched that widget.
    const QRect contents(QPoint(0, 0), client->minimumSize());
    QVERIFY(Form().ClientArea()->viewport()->rect().contains(contents));
    QList<QWidget*> controls, labels;
    // Only direct children are compared: geometry() is relative to the parent, so the rectangles
    // of viewports or scroll bars inside a table could not be set against those of the tables.
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!w->isVisible()) continue;
      QVERIFY2(contents.contains(w->geometry()), qPrintable(w->objectName()));
      (qobject_cast<QLabel*>(w) != nullptr ? labels : controls) << w;
    }
    // Seven fields, four tables, two buttons and the bar make 14. Fixing the numbers keeps the
    // pair checks below from passing merely because a control is hidden or gone.
    QCOMPARE(controls.size(), 14);
    QCOMPARE(labels.size(), 37);
    // Measures how deep two widgets run into each other as the shorter side of their common
    // rectangle: a shared strip 2 pixels wide and 15 high counts as 2, and widgets that are apart
    // count as 0.
    auto overlap = [](QWidget* a, QWidget* b) {
      const QRect both = a->geometry() & b->geometry();
      return both.isEmpty() ? 0 : std::min(both.width(), both.height());
    };
    // The loops meet each pair twice and each widget with itself; a == b must be let through
    // because a widget overlaps itself completely.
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
    // Positions are given relative to the layout's own origin; the window puts everything 5 pixels
    // further right and down, so Label2 at (0, 30) is expected at (5, 35).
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
      // The expected texts are plain char strings with umlauts in UTF-8, so they need fromUtf8
      // before they can be compared.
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
    // The hand cursor is checked on a field, a table and a button that have it, and the arrow on a
    // button and a table that do not.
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
      // The tolerance is a twentieth of the width but at least 4 pixels: Label25 with 387 may be
      // off by 19, Label3 with 37 by 4, as 37 / 20 gives only 1 in whole numbers.
      QVERIFY2(std::abs(actual - width) <= std::max(4, width / 20),
               qPrintable(QStringLiteral("Label%1: %2 instead of %3").arg(n).arg(actual).arg(width)));
    }
    // right() names the last pixel column inside the label, so a plain "less than" already means
    // that the two share no column.
    QVERIFY(Form().Label(14)->geometry().right() < Form().Label(36)->x());
    QVERIFY(Form().Label(7)->geometry().right() < Form().Edit(3)->x());
    QVERIFY(Form().Label(5)->geometry().right() < Form().Edit(1)->x());
  }

  void tabOrderFollowsTheLayout() {
    QStringList order;
    QWidget* start = Grid(1);
    QWidget* w = start;
    // The focus chain is a ring, so the walk ends when it is back at StringGrid1. Starting there
    // fixes which name comes first in the joined text.
    do {
      // The chain also runs through inner widgets such as viewports and scroll bars, which the
      // name prefixes leave out. "StaticText1" does not begin with "String", so it is missed here
      // too and gets its own check at the end.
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
    // Remembered before the window shrinks: the geometry is relative to the client widget, so it
    // stays equal when the contents are scrolled and would change if they were laid out anew.
    const QRect grid4 = Grid(4)->geometry();
    Form().resize(600, 300);
    // The scroll bar appears only after the resize has been processed by the event loop, so this
    // check waits and retries; once it holds, the vertical bar can be tested at once.
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(Grid(4)->geometry(), grid4);
  }

  // The count is judged after each typed character, so the expected lists hold what all the
  // keystrokes together produce. A count n shows rows 0 to n + 1, that is the heading, the root
  // row, the end rib and n - 1 kinks: "3" gives rows 0 to 4.
  void trapezoidCountRules_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("errors");
    // All six rows of the wing table, which is also what remains when no valid count was ever
    // reached.
    const QList<int> all1{0, 1, 2, 3, 4, 5};
    QTest::newRow("wing 3") << 1 << "3" << QList<int>{0, 1, 2, 3, 4} << QStringList{} << QStringList{};
    // The "3" is valid and shows rows 0 to 4; the "5" makes it 35, which brings the message and
    // leaves the rows as the "3" set them.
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
    // "$" marks a hexadecimal number: alone it is no number yet and brings the error, then "$3"
    // counts as 3.
    QTest::newRow("wing hex") << 1 << "$3" << QList<int>{0, 1, 2, 3, 4} << QStringList{}
                              << QStringList{"'$' ist kein gültiger Integerwert."};
    QTest::newRow("tail 1") << 2 << "1" << QList<int>{0, 1, 2} << QStringList{} << QStringList{};
    QTest::newRow("tail 2") << 2 << "2" << QList<int>{0, 1, 2, 3} << QStringList{} << QStringList{};
    // The tailplane allows only 2, so its full table is rows 0 to 3. The rejected "3" leaves all
    // of them showing.
    QTest::newRow("tail 3") << 2 << "3" << QList<int>{0, 1, 2, 3} << QStringList{"Anzahl der Trapeze max. 2"}
                            << QStringList{};
  }
  void trapezoidCountRules() {
    QFETCH(int, edit);
    QFETCH(QString, typed);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, errors);
    // The same number serves for field and table, as Edit1 governs StringGrid1 and Edit2 governs
    // StringGrid2.
    ClickEdit(edit);
    Type(typed);
    QCOMPARE(EditText(edit), typed);
    QCOMPARE(ShownRows(Grid(edit)), rows);
    // Whole lists are compared, so a message shown twice or in the wrong list fails the case as
    // much as a missing one.
    QCOMPARE(prompts_->messages, messages);
    QCOMPARE(prompts_->errors, errors);
  }

  void countRuleRewritesKinkHeadingsAndKeepsHiddenTexts() {
    // Row 4 is hidden by the count 1 and shown again by the count 3. Its heading is changed first
    // to tell the two kinds of text apart: the heading comes back as "Knick2", while the entry
    // "150" must be the one set here.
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
    // Press and release are sent apart because keyClick would give both to Edit1, whereas the
    // press already moves the focus.
    QTest::keyPress(Form().Edit(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form().Edit(2));
    QTest::keyRelease(Form().Edit(2), Qt::Key_Tab);
    QCOMPARE(prompts_->messages, QStringList{"Zum Ändern mit Mouse anklicken"});
  }

  void mousePressEmptiesCountsAndLeverArmOnly() {
    ClickEdit(1);
    Type("2");
    // setText fills the fields without mouse or keys, so whatever is missing afterwards was
    // removed by the click alone.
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

  // Each case types wanted and unwanted characters mixed. The unwanted ones vanish without
  // stopping the entry: "-2a.5 x" loses the a, the blank and the x and ends as "-2.5".
  void fieldFiltersLetThroughTheirCharacters_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cm0 with comma") << 5 << "-0,05" << "-0.05";
    QTest::newRow("a0 letters dropped") << 6 << "-2a.5 x" << "-2.5";
    // The lever arm takes neither "+" nor an exponent letter, so "8+00e" ends as "800".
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
    // Backspace must still get through the filter that stops Enter and the paste below.
    Key(Qt::Key_Backspace);
    QCOMPARE(EditText(3), QStringLiteral("1"));
    // The clipboard text consists of digits that the field would accept when typed, so an
    // unchanged "1" shows that the paste itself is refused.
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
    // A minus sign is dropped here although Edit5 and Edit6 accept one; the letter and the blank
    // go the same way.
    Type("-");
    Type("a");
    Type(" ");
    QCOMPARE(Grid(1)->Cell(2, 2), QStringLiteral("1.5"));
    Key(Qt::Key_Backspace);
    QCOMPARE(Grid(1)->Cell(2, 2), QStringLiteral("1."));
    // The first typed character replaces the text of a closed cell.
    Key(Qt::Key_Down);
    // Set only after the Down key has moved on and closed the editor, so that the "5" typed next
    // meets a closed cell that already has a text.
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
    // The dropped "x" opened nothing, but the "7" opens the editor; the Enter after it must leave
    // that editor open.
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
      // The root cell and the cell below it start with the same "200", so the same keystroke shows
      // the difference: the root row appends and gives "2005", row 2 starts afresh and gives "5".
      grid->SetCell(2, 1, QStringLiteral("200"));
      grid->SetCell(2, 2, QStringLiteral("200"));
      ClickCell(grid, 1, 1);
      // Root span cell (1, 1) must swallow a digit, Backspace and a comma alike, and F2 must not
      // open an editor on it either.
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
      // The first Backspace takes the "5" just typed, the second a digit of the old text: "2005",
      // "200", "20".
      Key(Qt::Key_Backspace);
      Key(Qt::Key_Backspace);
      QCOMPARE(grid->Cell(2, 1), QStringLiteral("20"));
      // Enter in the root row opens the editor with the caret at the end.
      Key(Qt::Key_Tab);
      // Tab has moved to column 3, whose starting text is "0". If Enter selected that text, the
      // next "5" would replace it; with the caret at its end the cell becomes "05".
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
    // In a result table Enter switches the editor: the first one closes the editor that typing
    // opened, the second opens it again. In the planform tables it does not close an open one.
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
    // With rows 3 to 5 hidden, (3, 2) is the last cell that shows. Tab goes from there to (1, 1),
    // passing over the hidden rows and the headings, and Shift+Tab goes back the same way.
    ClickCell(Grid(1), 3, 2);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid(1)));
    QCOMPARE(std::make_pair(Grid(1)->Col(), Grid(1)->Row()), std::make_pair(1, 1));
    Key(Qt::Key_Backtab);
    QCOMPARE(std::make_pair(Grid(1)->Col(), Grid(1)->Row()), std::make_pair(3, 2));
    Key(Qt::Key_Tab);
    // The first of the two Tabs wraps from (3, 2) to (1, 1), the second goes on to (2, 1), so the
    // table keeps the focus and steps on normally after a wrap.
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
    // A click into another field must do three things at once: close the editor, keep the typed
    // "12" and drop both current cell and selection.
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
    // Each row gets a value that names its old place, so the order after the drag can be read from
    // the values.
    for (int r = 1; r <= 5; ++r) grid->SetCell(2, r, QString::number(100 * r));
    grid->SetRowHeight(4, -1);
    // Drag the heading of row 2 onto row 5.
    const QRect from = grid->visualRect(grid->model()->index(2, 0));
    const QRect to = grid->visualRect(grid->model()->index(5, 0));
    // Row 2 is taken out and put in at 5, so rows 3, 4 and 5 each move up by one: 100 200 300 400
    // 500 becomes 100 300 400 500 200. Row 4, hidden beforehand, ends as row 3.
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
    // The sheet behind the window must have moved along with the table, or it would still hold the
    // order from before the drag.
    QCOMPARE(Form().Sheet().InputCell(trimmora::Grid::WingPlanform, 2, 5), std::string("200"));
  }

  void columnsSizeByTheirHeadingBorder() {
    StringGrid* grid = Grid(2);
    // The last pixel of column 1 is where its right border can be gripped. Pulling it 30 pixels to
    // the right must widen the column by exactly that much, to 130.
    const int border = grid->columnViewportPosition(1) + grid->columnWidth(1) - 1;
    const int y = grid->visualRect(grid->model()->index(0, 1)).center().y();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border, y));
    QTest::mouseMove(grid->viewport(), QPoint(border + 30, y));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border + 30, y));
    QCOMPARE(grid->ColWidth(1), 130);
    QCOMPARE(grid->Col(), -1);  // no cell was chosen on the way
  }

  void calculationStartsOnAnyMouseButtonAndFillsTheResults() {
    EnterFullExample();
    // The entries are checked before the button is pressed, so a wrong result below points to the
    // calculation and not to the typing.
    QCOMPARE(EditText(5), QStringLiteral("-0.05"));
    QCOMPARE(Grid(1)->Cell(1, 2), QStringLiteral("2000"));
    QCOMPARE(Grid(1)->Cell(3, 2), QStringLiteral("0"));
    QCOMPARE(Grid(2)->Cell(2, 2), QStringLiteral("120"));
    QVERIFY(prompts_->messages.isEmpty());
    QVERIFY(prompts_->errors.isEmpty());
    PressRechnen(Qt::RightButton);
    QVERIFY2(prompts_->messages.isEmpty(), qPrintable(prompts_->messages.join('|')));
    // Numbers are padded to six characters, hence the leading blank. A wing of 2000 mm by 200 mm
    // has 400000 mm², which is 40.00 dm²; the 10.00 in row 3, which has no unit, equals 2000 /
    // 200.
    QCOMPARE(Grid(3)->Cell(2, 1), QStringLiteral(" 40.00"));
    QCOMPARE(Grid(3)->Cell(2, 2), QStringLiteral("200.00"));
    QCOMPARE(Grid(3)->Cell(2, 3), QStringLiteral(" 10.00"));
    QCOMPARE(Grid(3)->Cell(2, 4), QStringLiteral(" 50.00"));
    QCOMPARE(Form().Label(18)->text(), QStringLiteral(" 122.0"));
    QCOMPARE(Form().Label(30)->text(), QStringLiteral("Schwerpkt bei 8%"));
    QVERIFY(!Grid(4)->Cell(1, 1).isEmpty());
    // The rectangle reads left, top, right, bottom: columns 2 and 3, headed 0.2 and 0.3, over rows
    // 1 to 3. It is marked without giving the table the focus, so the mark is there although
    // nobody clicked into the table.
    QCOMPARE(Grid(4)->Selection(), (GridRect{2, 1, 3, 3}));
    QVERIFY(!Grid(4)->HasFocusInside());
    // Leaving StringGrid4 after clicking into it removes the block.
    ClickCell(Grid(4), 7, 2);
    QCOMPARE(Grid(4)->Selection(), (GridRect{7, 2, 7, 2}));
    ClickEdit(4);
    QVERIFY(Grid(4)->Selection().IsNone());
  }

  void rechnenIgnoresTheKeyboard() {
    // Space would normally click a focused button. The counts are empty, so a calculation started
    // by a key would show the minimum message; the mouse press below proves that it does.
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
    // Read before clearing, since its exact text must be found unchanged afterwards while Label18
    // and Label20 become empty.
    const QString cg = Form().Label(21)->text();
    QVERIFY(!cg.isEmpty());
    Trigger("Neu1");
    for (int n = 1; n <= 7; ++n) QCOMPARE(EditText(n), QString());
    // The fixed "-----" and "0" of the root row are emptied too; only headings, such as the unit
    // and the 0.1 below, stay.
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
    // Row 5 is hidden by the count 1. Its text is there to show that hidden rows are written too,
    // to check the encoding of the umlaut, and later to be emptied on opening.
    Grid(1)->SetCell(2, 5, QStringLiteral("Hü"));
    // "Speichern" before any "Öffnen" writes nothing and shows nothing.
    Trigger("Speichern1");
    QVERIFY(prompts_->save_requests.empty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // The answer has no extension, so the file must appear as modell.dam through the dialog's
    // default extension.
    prompts_->save_answers.push_back(dir.filePath(QStringLiteral("modell")));
    Trigger("Speichernunter1");
    QCOMPARE(prompts_->save_requests.size(), std::size_t{1});
    QCOMPARE(prompts_->save_requests[0].Filter, QStringLiteral("Modelldatei(*.dam)|*.dam"));
    // The filter holds a single pair of text and pattern, so index 1 means the first one: filter
    // indexes count from 1.
    QCOMPARE(prompts_->save_requests[0].FilterIndex, 1);
    QCOMPARE(prompts_->save_requests[0].DefaultExt, QStringLiteral("dam"));
    const QString saved = dir.filePath(QStringLiteral("modell.dam"));
    const QByteArray bytes = ReadAll(saved);
    QCOMPARE(bytes.count("\r\n"), 29);
    // The file begins with the model name, then the wing count, then the span from row 2; the
    // "-----" of the root row does not come before it.
    QVERIFY(bytes.startsWith("Rechteck\r\n1\r\n2000\r\n"));
    QVERIFY(bytes.contains("H\xfc\r\n"));  // Windows-1252 on disk
    QCOMPARE(Form().SaveDialog1().FileName, saved);
    // "Speichern" with no file opened empties the name the save dialog
    // keeps, so its next use starts empty.
    Trigger("Speichern1");
    QCOMPARE(Form().SaveDialog1().FileName, QString());

    // The window is emptied first, so that all values found after opening can only come from the
    // file.
    Trigger("Neu1");
    prompts_->open_answers.push_back(saved);
    Trigger("ffnen1");
    QCOMPARE(prompts_->open_requests.back().Filter, QStringLiteral("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*"));
    QCOMPARE(prompts_->open_requests.back().FilterIndex, 1);
    QVERIFY(prompts_->errors.isEmpty());
    QCOMPARE(EditText(7), QStringLiteral("Rechteck"));
    QCOMPARE(EditText(5), QStringLiteral("-0.05"));
    QCOMPARE(Grid(1)->Cell(1, 2), QStringLiteral("2000"));
    // The file does contain "Hü" for this cell, but its count is 1, so opening leaves rows 3 to 5
    // empty.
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
    // This request starts with no name because the earlier "Speichern", given with no file opened,
    // had emptied it.
    QCOMPARE(prompts_->save_requests[1].FileName, QString());
    QVERIFY(ReadAll(saved).contains("\r\n900\r\n"));
    QVERIFY(ReadAll(dir.filePath(QStringLiteral("kopie.dam"))).contains("\r\n800\r\n"));
    // "Speichern" leaves the name of the opened file in the save dialog, replacing the name of the
    // copy.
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
    // Taking back the appended "8" restores the old entry, so the saved file can be compared byte
    // for byte with the one opened, line ends and order included.
    Key(Qt::Key_Backspace);
    Trigger("Speichern1");
    QCOMPARE(ReadAll(path), file);
  }

  void fileErrorsGoToTheErrorBoxAndTheProgramGoesOn() {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("fehlt.dam"));
    // The text serves as a marker: a failed opening must not have emptied or overwritten any of
    // it.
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
    // The file ends after the name, so the wing count reads as an empty text. That explains the
    // quotes with nothing between them in the message, and the name has been taken over by then.
    WriteAll(bad, QByteArray("Leer\r\n"));
    prompts_->open_answers.push_back(bad);
    Trigger("ffnen1");
    QCOMPARE(prompts_->errors.last(), QStringLiteral("'' ist kein gültiger Integerwert."));
    QCOMPARE(EditText(7), QStringLiteral("Leer"));
    // Saving into a folder that does not exist.
    prompts_->save_answers.push_back(dir.filePath(QStringLiteral("nicht/da.dam")));
    Trigger("Speichernunter1");
    // Only the closing full stop is checked, not the wording of the message. The three errors in
    // total are the missing file, the empty count and this one; the cancelled dialog added none.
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
    // Asking a second time must show the box that exists and not build another, so exactly one is
    // found among the children.
    Trigger("Info1");
    const auto boxes = Form().findChildren<trimmora::app::TAboutBox1*>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0]->isVisible());
    QCOMPARE(boxes[0]->windowTitle(), QStringLiteral("Info"));
    QVERIFY(!boxes[0]->isModal());
    QCOMPARE(boxes[0]->findChild<QLabel*>("Version")->text(), QStringLiteral("Version 3.0  (12/2001)"));
    // Enter on the button hides the box without deleting it, which is why the pointer can still be
    // asked for its visibility.
    QTest::keyClick(boxes[0]->OKButton(), Qt::Key_Return);
    QVERIFY(!boxes[0]->isVisible());
    Trigger("N1");
    QCOMPARE(prompts_->printer_setups, 1);
    QStringList captions;
    for (QAction* a : Form().menuBar()->actions()) captions << a->text();
    QCOMPARE(captions.join(QLatin1Char('|')), QStringLiteral("Datei|Ansicht|Info|Hilfe"));
  }

  void endeClosesTheWindowAndTheAboutBox() {
    // The box is not modal, so it can still be open when the program is ended and has to disappear
    // together with the window.
    Trigger("Info1");
    QVERIFY(Form().AboutBox()->isVisible());
    Trigger("Ende2");
    QVERIFY(!Form().isVisible());
    QVERIFY(!Form().AboutBox()->isVisible());
    QVERIFY(prompts_->messages.isEmpty());
  }

  void druckenWithoutAPrinterShowsTheMessage() {
    // With an empty output file name the printer has nowhere to print to, which must give the
    // message about the missing default printer. Naming a file below lets the same command
    // succeed.
    Form().Printer().setOutputFormat(QPrinter::PdfFormat);
    Form().Printer().setOutputFileName(QString());
    Trigger("ErgebnisDrucken1");
    QCOMPARE(prompts_->errors, QStringList{"Zur Zeit ist kein Standard-Drucker gewählt."});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
    Form().Printer().setOutputFileName(pdf);
    Trigger("ErgebnisDrucken1");
    // Still the one error from the first attempt, so the second print added none; "%PDF" is how a
    // PDF file begins.
    QCOMPARE(prompts_->errors.size(), 1);
    QVERIFY(ReadAll(pdf).startsWith("%PDF"));
  }

  void profildateiFillsTheAirfoilFields() {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("probe.dat"));
    // A title line, then one point per line with x before y, running from 1.0 to 0.0 and back to
    // 1.0.
    WriteAll(good, QByteArray("test\r\n1.0 0.0\r\n0.5 0.02\r\n0.0 0.0\r\n0.5 -0.01\r\n1.0 0.0\r\n"));
    prompts_->open_answers.push_back(good);
    // Only a press is sent, with no release, because the dialog must open on the press and with
    // any button, the right one included.
    QTest::mousePress(Form().Button2(), Qt::RightButton);
    QCOMPARE(prompts_->open_requests.size(), std::size_t{1});
    QCOMPARE(prompts_->open_requests[0].Filter,
             QStringLiteral("Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro"));
    // Index 2 preselects the *.koo pair, although the files picked in this test end in .dat.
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
    // The release that follows must not open a second dialog, which the count of two requests at
    // the end confirms.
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
        // The timer must be set before the box is shown, because showing it blocks until it is
        // closed. It sends only the press of Enter; the release is sent by hand later, as if it
        // had arrived after the box was gone.
        QTimer::singleShot(50, [] {
          if (QWidget* box = QApplication::activeModalWidget()) QTest::keyPress(box, Qt::Key_Return);
        });
        QtUiPrompts::ShowMessage(text);
      }
    } prompts;
    // A window of its own is needed here, as the fixture's window answers through the recording
    // prompts. It is declared after prompts and so destroyed before them, which keeps its
    // reference to them valid.
    TForm1 form(prompts);
    prompts.SetOwner(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    trimmora::app::EditField* edit2 = form.Edit(2);
    edit2->setFocus();
    // The release of Tab in the empty field brings up the message for the first time.
    QTest::keyRelease(edit2, Qt::Key_Tab);
    QCOMPARE(prompts.messages, 1);
    QTest::keyRelease(edit2, Qt::Key_Return);  // the release the box left behind
    QCOMPARE(prompts.messages, 1);
    // keyClick sends a press and a release, and this press is what makes the field listen again;
    // the field is still empty, so the message returns.
    QTest::keyClick(edit2, Qt::Key_Backspace);  // the next real key counts again
    QCOMPARE(prompts.messages, 2);
  }

  void filtersAndDefaultExtensionInQtForm() {
    using trimmora::app::QtNameFilters;
    using trimmora::app::WithDefaultExtension;
    // Pairs of text and pattern divided by "|" become one entry each, with the pattern in brackets
    // behind the text. "*.*" turns into "*", so that files without a dot in their name match too.
    QCOMPARE(QtNameFilters(QStringLiteral("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*")),
             (QStringList{"Modelldatei(*.dam) (*.dam)", "Alle Dateien(*.*) (*)"}));
    QCOMPARE(WithDefaultExtension(QStringLiteral("/a/modell"), QStringLiteral("dam")), QStringLiteral("/a/modell.dam"));
    // A name that already has an extension keeps it, even if it differs from the default one.
    QCOMPARE(WithDefaultExtension(QStringLiteral("/a/modell.txt"), QStringLiteral("dam")),
             QStringLiteral("/a/modell.txt"));
    // Only a dot in the last part of the path counts as an extension: the one in the folder "a.b"
    // does not stop ".dam" from being added.
    QCOMPARE(WithDefaultExtension(QStringLiteral("/a.b/modell"), QStringLiteral("dam")),
             QStringLiteral("/a.b/modell.dam"));
  }
};

// WindowTest carries Q_OBJECT inside a .cpp file, so the code moc generates for it has to be
// included in this same file, after the class is complete; otherwise the test would not link.
int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<WindowTest>(argc, argv); }

#include "window_test.moc"
