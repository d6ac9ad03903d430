// The main window's face and its entries, driven through the real widgets,
// headless: the fixed texts, layout, fonts and tab order, typing into the
// fields and the cells of the tables, moving rows and sizing columns.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <map>
#include <vector>

#include "app/main_window/main_window.h"
#include "app/main_window/window_layout.h"
#include "tests/app/window_fixture.h"

using trimmora::Entry;
using trimmora::Grid;
using trimmora::ResultLabel;
using trimmora::app::ControlKind;
using trimmora::app::ControlLayout;
using trimmora::app::ControlRow;
using trimmora::app::MenuCommand;
using trimmora::app::MenuItemKind;
using trimmora::app::MenuLayout;
using trimmora::app::MenuRow;
using trimmora::app::StringGrid;
using trimmora::app::WindowButton;
using trimmora::app::test::WindowFixture;

// Entry is the type of a data column in trapezoidCountRules_data and
// fieldFiltersLetThroughTheirCharacters_data. QTest keeps column values in QVariants, so the type
// must be declared to the meta-type system, at global scope and before the first addColumn or
// QFETCH that uses it.
Q_DECLARE_METATYPE(trimmora::Entry)

namespace {

// Both kinds end up as QLabel widgets. The layout test sorts the window's widgets by casting to
// QLabel and compares the number with this count, so leaving out either kind here would make the
// two disagree.
bool IsLabel(const ControlRow& row) { return row.kind == ControlKind::Label || row.kind == ControlKind::StaticText; }

// The planform table a trapezoid count belongs to.
Grid TableOfCount(Entry count) { return count == Entry::WingCount ? Grid::WingPlanform : Grid::TailPlanform; }

}  // namespace

// QtTest calls the private slots by name and takes the rows for a slot from its partner ending in
// _data. init and cleanup run around each test and also around each data row, so no row sees what
// another typed. The tests compare whole lists of messages and errors, which relies on the fixture
// starting each row with empty ones.
class WindowEntriesTest : public QObject, public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  // Cells are addressed column first, then row: Cell(0, 5) is the heading of row 5, Cell(5, 0)
  // would be the heading of column 5. SetCell, ClickCell and the sheet's InputCell take the same
  // order.
  void startsWithTheFixedTextsAndNoCurrentCell() {
    QCOMPARE(Window().windowTitle(), QStringLiteral("Schwerpunkt und Einstellwinkel berechnen"));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(1, 0), QStringLiteral("Spannweite"));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(0, 5), QStringLiteral("Knick3"));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(1, 1), QStringLiteral("-----"));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(3, 1), QStringLiteral("0"));
    QCOMPARE(Table(Grid::TailPlanform)->Cell(0, 3), QStringLiteral("Knick1"));
    QCOMPARE(Table(Grid::Geometry)->Cell(3, 0), QStringLiteral("Höhenleitwerk"));
    QCOMPARE(Table(Grid::Geometry)->Cell(1, 1), QStringLiteral("dm²"));
    QCOMPARE(Table(Grid::Geometry)->Cell(1, 3), QString());
    QCOMPARE(Table(Grid::Geometry)->ColWidth(0), 120);
    QCOMPARE(Table(Grid::Geometry)->ColWidth(1), 30);
    // Row 0 of the table read across its 13 columns: the heading "ca" in column 0, then the twelve
    // values from 0.1 to 1.2. Joining them gives one comparison that shows the whole row when it
    // fails.
    QStringList ca;
    for (int c = 0; c < 13; ++c) ca << Table(Grid::CgTable)->Cell(c, 0);
    QCOMPARE(ca.join(QLatin1Char(' ')), QStringLiteral("ca 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1 1.2"));
    QCOMPARE(Table(Grid::CgTable)->Cell(0, 3), QStringLiteral("Stabi"));
    QCOMPARE(ShownRows(Table(Grid::WingPlanform)), (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(ShownRows(Table(Grid::TailPlanform)), (QList<int>{0, 1, 2, 3}));
    for (const Grid grid : trimmora::kAllGrids) {
      // Column -1 stands for "no current cell". Later tests use the same value to tell that a
      // click or a change of focus chose nothing.
      QCOMPARE(Table(grid)->Col(), -1);
      QVERIFY(Table(grid)->Selection().IsNone());
    }
    QCOMPARE(Label(ResultLabel::CgFirstHeading)->text(), QString());
    QCOMPARE(Label(ResultLabel::CgSecondHeading)->text(), QString());
    // A heading without text does not collapse to nothing: it stays 3 pixels wide and one text
    // line high. The height comes from the label's own font metrics, so the check holds for
    // whichever font is loaded.
    QCOMPARE(Label(ResultLabel::CgFirstHeading)->size(),
             QSize(3, Label(ResultLabel::CgFirstHeading)->fontMetrics().height()));
  }

  // The layout as properties: every control lies inside the contents of the
  // client area, which the window shows whole at its start size; fields,
  // tables, buttons and the bar never overlap; a label touches nothing by
  // more than the two pixels the layout gives some neighbours; every table
  // shows all its rows.
  void layoutKeepsControlsApartAndInsideTheWindow() {
    // Positions below are relative to the client widget inside the scroll area, not to the window,
    // so the size of the frame and the menu bar plays no part.
    QWidget* client = Window().ClientArea()->widget();
    QVERIFY(client != nullptr);
    // The client's minimum size is the extent of the contents. If the viewport holds it whole,
    // nothing has to be scrolled at the start size.
    const QRect contents(QPoint(0, 0), client->minimumSize());
    QVERIFY(Window().ClientArea()->viewport()->rect().contains(contents));
    QList<QWidget*> controls, labels;
    // Direct children only: tables and fields have inner widgets of their own, such as a viewport,
    // which lie on top of their parent and would count as overlaps.
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!w->isVisible()) continue;
      QVERIFY2(contents.contains(w->geometry()), qPrintable(w->objectName()));
      (qobject_cast<QLabel*>(w) != nullptr ? labels : controls) << w;
    }
    // Every control of the layout shows.
    const auto layout_labels = std::count_if(ControlLayout().begin(), ControlLayout().end(), IsLabel);
    // Hidden widgets were skipped above, so a control that fails to show makes one of these two
    // counts fall short of the layout.
    QCOMPARE(labels.size(), layout_labels);
    QCOMPARE(controls.size(), static_cast<qsizetype>(ControlLayout().size()) - layout_labels);
    // Measures an overlap by its shorter side, so that a long but thin contact counts as thin: a
    // shared area 40 pixels wide and 2 high gives 2, which passes for labels but not between two
    // controls.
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
    // fall outside (the tailplane's table is one pixel short of it).
    for (const Grid name : trimmora::kAllGrids) {
      // A table could scroll its last row into view and still seem complete, so the lower edge of
      // that row is compared with the height of the viewport.
      StringGrid* grid = Table(name);
      const int last = grid->rowCount() - 1;
      QVERIFY(grid->rowViewportPosition(last) + grid->RowHeight(last) <= grid->viewport()->height());
    }
  }

  // The layout table and the window agree: every control and menu item of
  // the tables is there under its object name and reached by what it is,
  // and the window has no named control the tables do not hold.
  void objectNamesAreTheLayoutTables() {
    // Two directions are checked: from each layout row to its widget, then from the client's
    // children back to the layout. Only both together prove that the table and the window hold the
    // same controls.
    const trimmora::app::ControlTable& controls = Window().Controls();
    QCOMPARE(Window().objectName(), QLatin1String(trimmora::app::kMainWindowName));
    QCOMPARE(Window().ClientArea()->objectName(), QLatin1String(trimmora::app::kClientAreaName));
    QWidget* client = Window().ClientArea()->widget();
    QCOMPARE(client->objectName(), QLatin1String(trimmora::app::kClientName));
    QSet<QString> names;
    std::map<trimmora::app::ControlRole, int> roles;
    for (const ControlRow& row : ControlLayout()) {
      const QString name = QLatin1String(row.name);
      QVERIFY2(!names.contains(name), row.name);
      names << name;
      QObject* control = controls.Find(name);
      QVERIFY2(control != nullptr && control->objectName() == name, row.name);
      QCOMPARE(control->parent(), client);
      // A role not yet in the map starts at 0, so after the loop the map holds how many rows claim
      // each role. Roles that no row claims are caught further down, where the lookup yields 0
      // instead of 1.
      ++roles[row.role];
      // The role holds one alternative at a time and get_if gives null for the others, so at most
      // one of these four comparisons runs for a row. Each checks that the typed accessor and the
      // lookup by name lead to the same object.
      if (const auto* entry = std::get_if<Entry>(&row.role))
        QCOMPARE(static_cast<QObject*>(controls.Edit(*entry)), control);
      if (const auto* grid = std::get_if<Grid>(&row.role))
        QCOMPARE(static_cast<QObject*>(controls.Table(*grid)), control);
      if (const auto* label = std::get_if<ResultLabel>(&row.role))
        QCOMPARE(static_cast<QObject*>(controls.Label(*label)), control);
      if (const auto* button = std::get_if<WindowButton>(&row.role))
        QCOMPARE(static_cast<QObject*>(controls.Button(*button)), control);
    }
    QSet<QString> shown;
    // Hidden children are included here, unlike in the layout test. A child without a name adds an
    // empty string to the set, so a forgotten name shows up in the comparison as well.
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) shown << w->objectName();
    QCOMPARE(shown, names);
    // Each field of the sheets and each button has exactly one control.
    for (const Entry entry : trimmora::kAllEntries) QCOMPARE(roles[entry], 1);
    for (const Grid grid : trimmora::kAllGrids) QCOMPARE(roles[grid], 1);
    for (const ResultLabel label : trimmora::kAllResultLabels) QCOMPARE(roles[label], 1);
    for (const WindowButton button : {WindowButton::Run, WindowButton::AirfoilFile}) QCOMPARE(roles[button], 1);

    QSet<QString> menu_names;
    for (const MenuRow& item : MenuLayout()) {
      const QString name = QLatin1String(item.name);
      // Controls and menu items are found through the same Find, by name alone, so a name may not
      // occur twice even across the two layouts.
      QVERIFY2(!names.contains(name) && !menu_names.contains(name), item.name);
      menu_names << name;
      QObject* object = controls.Find(name);
      QVERIFY2(object != nullptr && object->objectName() == name, item.name);
      if (item.kind == MenuItemKind::Command) {
        // emplace reports false when the key is already there, so a second item with the same
        // command fails here. The map is the one the control roles were counted in.
        QVERIFY2(roles.emplace(item.command, 1).second, item.name);  // one item per command
        QCOMPARE(static_cast<QObject*>(controls.Action(item.command)), object);
        QCOMPARE(controls.Action(item.command)->text(), QString::fromUtf8(item.caption));
      }
    }
    // The set starts with the menu bar's own name because the menu layout has a row for the bar
    // too; without it the final comparison would come out one name short.
    QSet<QString> in_menu{Window().menuBar()->objectName()};
    for (QAction* action : Window().menuBar()->actions()) {
      // A menu counts under the name of the QMenu, not of the action that opens it. Separators are
      // actions as well, so they need a named row in the layout.
      in_menu << (action->menu() != nullptr ? action->menu()->objectName() : action->objectName());
      if (action->menu() != nullptr)
        for (QAction* item : action->menu()->actions()) in_menu << item->objectName();
    }
    QCOMPARE(in_menu, menu_names);
  }

  // Every label of the layout stands at its place with its text, in the font
  // of its role and the colour of its ink; the roles' fonts are the
  // layout's. Fields, tables and buttons show a pointing hand where the
  // layout says so.
  void labelsHaveTheirTextsFontsAndColours() {
    using trimmora::app::FontRole;
    // The expected fonts are written out here rather than taken from the program, so a change to a
    // role's font has to be made in both places. A role used in the layout but missing from this
    // list fails at the search below.
    const struct {
      FontRole role;
      int pixels;
      bool bold;
      bool underline;
    } fonts[] = {{FontRole::Inherited, 10, false, false},      {FontRole::Window, 10, false, false},
                 {FontRole::GroupHeading, 15, true, false},    {FontRole::SectionHeading, 15, false, true},
                 {FontRole::FlyingWingFlag, 15, false, false}, {FontRole::SmallHeading, 11, false, false},
                 {FontRole::ModelNameLabel, 16, true, false},  {FontRole::ModelNameField, 16, false, false}};
    const std::map<trimmora::app::Ink, QColor> inks = {{trimmora::app::Ink::Default, QColor(0, 0, 0)},
                                                       {trimmora::app::Ink::Green, QColor(0, 128, 0)},
                                                       {trimmora::app::Ink::Blue, QColor(0, 0, 255)}};
    const trimmora::app::ControlTable& controls = Window().Controls();
    for (const ControlRow& row : ControlLayout()) {
      // Fonts and cursors are checked for rows of every kind, hence the plain QWidget; what
      // follows the kind check applies to labels only.
      auto* widget = controls.Get<QWidget>(QLatin1String(row.name));
      const auto font =
          std::find_if(std::begin(fonts), std::end(fonts), [&](const auto& f) { return f.role == row.font; });
      QVERIFY(font != std::end(fonts));
      QVERIFY2(widget->font().pixelSize() == font->pixels, row.name);
      QVERIFY2(widget->font().bold() == font->bold, row.name);
      QVERIFY2(widget->font().underline() == font->underline, row.name);
      QCOMPARE(widget->cursor().shape(), row.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
      // Only the kind Label passes on to the checks of place, text and colour. Static text, which
      // IsLabel also counts as a label, is left out of them.
      if (row.kind != ControlKind::Label) continue;
      auto* label = static_cast<QLabel*>(widget);
      // Labels stand 5 pixels to the right of and below the place in the layout: a row placed at
      // (10, 20) puts its label at (15, 25).
      QVERIFY2(label->pos() == row.place.topLeft() + QPoint(5, 5), row.name);
      QVERIFY2(label->text() == QString::fromUtf8(row.text), row.name);
      // Must come before the palette check: at() throws for an ink missing from the map, while
      // this check ends the test with the name of the row.
      QVERIFY2(inks.contains(row.ink), row.name);
      QVERIFY2(label->palette().color(QPalette::WindowText) == inks.at(row.ink), row.name);
    }
    QCOMPARE(Window().ClientArea()->widget()->palette().color(QPalette::Window), QColor(192, 192, 192));
  }

  void labelsTakeTheWidthsOfTheLayout() {
    // Labels size themselves to their text; the stand-in fonts are fitted so
    // that the widths stay close to the layout and no label runs into the
    // field it names or the result beside it.
    const trimmora::app::ControlTable& controls = Window().Controls();
    // Counts the labels that were really measured, so that the test cannot pass because the
    // condition below skipped them.
    int fitted = 0;
    for (const ControlRow& row : ControlLayout()) {
      // A width of 0 in the layout means that no width is given, so there is nothing to compare
      // the label with.
      if (row.kind != ControlKind::Label || row.place.width() == 0) continue;
      ++fitted;
      auto* label = controls.Get<QLabel>(QLatin1String(row.name));
      const int width = row.place.width();
      // The allowance is a twentieth of the width but at least 4 pixels. A label of 60 may be off
      // by 4, since 60 / 20 is only 3; one of 200 may be off by 10.
      QVERIFY2(std::abs(label->width() - width) <= std::max(4, width / 20),
               qPrintable(QStringLiteral("%1: %2 instead of %3").arg(row.name).arg(label->width()).arg(width)));
      // The neighbours a label may run into: the field it names, if the layout gives one, and the
      // result labels to its right on the same line.
      std::vector<QWidget*> beside;
      if (row.buddy != nullptr) beside.push_back(controls.Get<QWidget>(QLatin1String(row.buddy)));
      for (const ResultLabel result : trimmora::kAllResultLabels) {
        QLabel* other = controls.Label(result);
        // The rectangle is a strip as high as the label that reaches far beyond the right edge of
        // the window. Asking for a larger x leaves out results to the left and also the label
        // itself when it is a result.
        if (other->x() > label->x() &&
            other->geometry().intersects(QRect(label->x(), label->y(), 10000, label->height())))
          beside.push_back(other);
      }
      // QRect::right() is the last pixel inside, x + width - 1. A label at 10 with width 50 ends
      // at 59, so a neighbour starting at 60 just passes.
      for (QWidget* other : beside)
        QVERIFY2(label->geometry().right() < other->x(),
                 qPrintable(QLatin1String(row.name) + " / " + other->objectName()));
    }
    // The number of label rows with a width in the layout. Adding or removing such a row means
    // changing it here.
    QCOMPARE(fitted, 22);
  }

  // Tab goes through the fields, tables and buttons in the order the layout
  // numbers them; the model name's label takes no focus.
  void tabOrderFollowsTheLayout() {
    // Rows with a tab number above 0 take part in the order; the others are left out of the
    // expectation and are passed over in the walk below.
    std::vector<std::pair<int, QWidget*>> numbered;
    for (const ControlRow& row : ControlLayout()) {
      if (row.tab > 0) numbered.emplace_back(row.tab, Window().Controls().Get<QWidget>(QLatin1String(row.name)));
      if (row.kind == ControlKind::StaticText)
        QCOMPARE(Window().Controls().Get<QWidget>(QLatin1String(row.name))->focusPolicy(), Qt::NoFocus);
    }
    std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList expected;
    for (const auto& [tab, widget] : numbered) expected << widget->objectName();
    QStringList order;
    // The focus chain is a ring, so the walk may begin at any of its widgets. Beginning at the
    // lowest number makes the two lists comparable without rotating one of them.
    QWidget* start = numbered.front().second;
    QWidget* w = start;
    // The test for the end comes last because the walk begins on the very widget that ends it;
    // tested first, the loop would never run.
    do {
      const bool numbered_control =
          std::any_of(numbered.begin(), numbered.end(), [w](const auto& n) { return n.second == w; });
      // The chain also runs through widgets without a number, such as the insides of tables, so
      // those are filtered out. A numbered control that is hidden or refuses Tab drops out too and
      // makes the lists differ.
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && numbered_control) order << w->objectName();
      w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(order, expected);
  }

  void windowScrollsWhenSmallerThanItsContents() {
    QScrollArea* area = Window().ClientArea();
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    // The geometry is relative to the client widget, so it stays equal when the contents are
    // scrolled and changes only if they are squeezed or laid out anew.
    const QRect grid4 = Table(Grid::CgTable)->geometry();
    Window().resize(600, 300);
    // The scroll bars may appear only once pending events have been handled, so this check waits
    // for the first; the second is then expected to be there already.
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(Table(Grid::CgTable)->geometry(), grid4);
  }

  // The text goes in one character at a time and the rule answers after each, so messages and
  // errors list what has gathered by the last character, not just the verdict on the finished
  // text.
  void trapezoidCountRules_data() {
    QTest::addColumn<Entry>("count");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("errors");
    // The six rows of the wing's table: heading, root, three kinks and tip. A count n shows the
    // rows 0 to n + 1, so 3 gives 0 to 4 and 4 gives them all.
    const QList<int> all1{0, 1, 2, 3, 4, 5};
    QTest::newRow("wing 3") << Entry::WingCount << "3" << QList<int>{0, 1, 2, 3, 4} << QStringList{} << QStringList{};
    // The "3" already sets the rows to 0 to 4. The "35" that follows is refused with a message and
    // leaves them so, instead of bringing back all six.
    QTest::newRow("wing 35") << Entry::WingCount << "35" << QList<int>{0, 1, 2, 3, 4}
                             << QStringList{"Anzahl der Trapeze max. 4"} << QStringList{};
    QTest::newRow("wing 1") << Entry::WingCount << "1" << QList<int>{0, 1, 2} << QStringList{} << QStringList{};
    QTest::newRow("wing 4") << Entry::WingCount << "4" << all1 << QStringList{} << QStringList{};
    QTest::newRow("wing 0") << Entry::WingCount << "0" << all1 << QStringList{"Anzahl der Trapeze min. 1"}
                            << QStringList{};
    // "-" alone is no whole number yet; "-2" is below the minimum.
    QTest::newRow("wing -2") << Entry::WingCount << "-2" << all1 << QStringList{"Anzahl der Trapeze min. 1"}
                             << QStringList{"'-' ist kein gültiger Integerwert."};
    // A leading blank is skipped, a trailing one is not.
    QTest::newRow("wing blank 2") << Entry::WingCount << " 2" << QList<int>{0, 1, 2, 3} << QStringList{}
                                  << QStringList{"' ' ist kein gültiger Integerwert."};
    QTest::newRow("wing 2 blank") << Entry::WingCount << "2 " << QList<int>{0, 1, 2, 3} << QStringList{}
                                  << QStringList{"'2 ' ist kein gültiger Integerwert."};
    QTest::newRow("wing a") << Entry::WingCount << "a" << all1 << QStringList{}
                            << QStringList{"'a' ist kein gültiger Integerwert."};
    // The "$" marks a hexadecimal number. Alone it is no number and gives the error; with the 3
    // behind it the text is valid and sets the rows for 3.
    QTest::newRow("wing hex") << Entry::WingCount << "$3" << QList<int>{0, 1, 2, 3, 4} << QStringList{}
                              << QStringList{"'$' ist kein gültiger Integerwert."};
    QTest::newRow("tail 1") << Entry::TailCount << "1" << QList<int>{0, 1, 2} << QStringList{} << QStringList{};
    QTest::newRow("tail 2") << Entry::TailCount << "2" << QList<int>{0, 1, 2, 3} << QStringList{} << QStringList{};
    QTest::newRow("tail 3") << Entry::TailCount << "3" << QList<int>{0, 1, 2, 3}
                            << QStringList{"Anzahl der Trapeze max. 2"} << QStringList{};
  }
  void trapezoidCountRules() {
    QFETCH(Entry, count);
    QFETCH(QString, typed);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, errors);
    // The click empties a count field, so the typed text stands alone in it.
    ClickField(count);
    Type(typed);
    // Even a refused entry stays in the field as typed: the rule reports it and leaves the rows
    // alone but does not correct the text.
    QCOMPARE(FieldText(count), typed);
    QCOMPARE(ShownRows(Table(TableOfCount(count))), rows);
    QCOMPARE(prompts_->messages, messages);
    QCOMPARE(prompts_->errors, errors);
  }

  void countRuleRewritesKinkHeadingsAndKeepsHiddenTexts() {
    // Column 2 of row 4 is a chord that a count of 1 hides; the false heading beside it shows
    // whether the rule writes the headings again.
    Table(Grid::WingPlanform)->SetCell(2, 4, QStringLiteral("150"));
    Table(Grid::WingPlanform)->SetCell(0, 4, QStringLiteral("verschoben"));
    ClickField(Entry::WingCount);
    Type("1");
    QCOMPARE(ShownRows(Table(Grid::WingPlanform)), (QList<int>{0, 1, 2}));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 4), QStringLiteral("150"));
    ClickField(Entry::WingCount);
    Type("3");
    // A count of 3 shows row 4 again. Its heading has been restored to "Knick2", while the chord
    // kept its 150 through being hidden.
    QCOMPARE(Table(Grid::WingPlanform)->Cell(0, 4), QStringLiteral("Knick2"));
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 4), QStringLiteral("150"));
  }

  void keyReleaseInAnEmptyCountAsksForAClick() {
    // Tab from the wing's count into the empty tailplane's count: the release
    // lands there.
    Field(Entry::WingCount)->setFocus();
    // Press and release are sent separately because the focus moves in between: the press belongs
    // to the field being left, the release to the one that now has the focus.
    QTest::keyPress(Field(Entry::WingCount), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Field(Entry::TailCount));
    QTest::keyRelease(Field(Entry::TailCount), Qt::Key_Tab);
    QCOMPARE(prompts_->messages, QStringList{"Zum Ändern mit Mouse anklicken"});
  }

  void mousePressEmptiesCountsAndLeverArmOnly() {
    ClickField(Entry::WingCount);
    Type("2");
    // Texts are set directly, without a click, so that each field holds "12" before the mouse
    // first touches it.
    for (const Entry entry : {Entry::LeverArm, Entry::AirfoilName, Entry::Cm0, Entry::ZeroLiftAngle})
      Field(entry)->setText(QStringLiteral("12"));
    ClickField(Entry::WingCount);
    QCOMPARE(FieldText(Entry::WingCount), QString());
    QCOMPARE(ShownRows(Table(Grid::WingPlanform)), (QList<int>{0, 1, 2, 3}));  // rows stay until a valid count
    // Other mouse buttons empty the field too.
    Field(Entry::TailCount)->setText(QStringLiteral("1"));
    QTest::mouseClick(Field(Entry::TailCount), Qt::RightButton);
    QCOMPARE(FieldText(Entry::TailCount), QString());
    ClickField(Entry::LeverArm);
    QCOMPARE(FieldText(Entry::LeverArm), QString());
    for (const Entry entry : {Entry::AirfoilName, Entry::Cm0, Entry::ZeroLiftAngle}) {
      ClickField(entry);
      QCOMPARE(FieldText(entry), QStringLiteral("12"));
    }
  }

  // Unwanted characters are dropped one by one while the rest of the text goes on, and in Cm0 a
  // comma turns into a point: "-0,05" arrives as "-0.05", "-2a.5 x" as "-2.5".
  void fieldFiltersLetThroughTheirCharacters_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cm0 with comma") << Entry::Cm0 << "-0,05"
                                    << "-0.05";
    QTest::newRow("a0 letters dropped") << Entry::ZeroLiftAngle << "-2a.5 x"
                                        << "-2.5";
    QTest::newRow("lever arm") << Entry::LeverArm << "8+00e"
                               << "800";
    QTest::newRow("model name drops blanks") << Entry::ModelName << "Mein Segler 2"
                                             << "MeinSegler2";
    QTest::newRow("airfoil name free") << Entry::AirfoilName << "RG 15, 3%"
                                       << "RG 15, 3%";
  }
  void fieldFiltersLetThroughTheirCharacters() {
    QFETCH(Entry, entry);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    ClickField(entry);
    Type(typed);
    QCOMPARE(FieldText(entry), expected);
  }

  void enterAndControlCharactersDoNothingInNumberFields() {
    ClickField(Entry::LeverArm);
    Type("12");
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter);
    QCOMPARE(FieldText(Entry::LeverArm), QStringLiteral("12"));
    Key(Qt::Key_Backspace);
    QCOMPARE(FieldText(Entry::LeverArm), QStringLiteral("1"));
    QApplication::clipboard()->setText(QStringLiteral("99"));
    // The clipboard holds only digits, which the field would accept if typed, so the unchanged "1"
    // shows that the paste itself is refused.
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(FieldText(Entry::LeverArm), QStringLiteral("1"));
    // A blank pasted into the model name stays; a typed one does not.
    QApplication::clipboard()->setText(QStringLiteral("a b"));
    ClickField(Entry::ModelName);
    Key(Qt::Key_V, Qt::ControlModifier);
    Type(" ");
    QCOMPARE(FieldText(Entry::ModelName), QStringLiteral("a b"));
    QVERIFY(prompts_->messages.isEmpty());
  }

  void planformCellsTypeNumbersWithAPoint() {
    // The test walks down column 2 from here: row 2 for typing, row 3 for replacing a text, row 4
    // for the refused character and for Enter.
    ClickCell(Table(Grid::WingPlanform), 2, 2);
    Type("1,5");
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 2), QStringLiteral("1.5"));
    Type("-");
    Type("a");
    Type(" ");
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 2), QStringLiteral("1.5"));
    Key(Qt::Key_Backspace);
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 2), QStringLiteral("1."));
    // The first typed character replaces the text of a closed cell.
    Key(Qt::Key_Down);
    Table(Grid::WingPlanform)->SetCell(2, 3, QStringLiteral("200"));
    QCOMPARE(Table(Grid::WingPlanform)->Row(), 3);
    QVERIFY(!Table(Grid::WingPlanform)->EditorMode());
    Type("5");
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 3), QStringLiteral("5"));
    // A discarded character opens nothing.
    Key(Qt::Key_Down);
    Type("x");
    QVERIFY(!Table(Grid::WingPlanform)->EditorMode());
    // Enter outside the root row neither opens nor closes the editor.
    Key(Qt::Key_Return);
    QVERIFY(!Table(Grid::WingPlanform)->EditorMode());
    Type("7");
    Key(Qt::Key_Return);
    QVERIFY(Table(Grid::WingPlanform)->EditorMode());
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 4), QStringLiteral("7"));
    // No paste into a planform cell.
    QApplication::clipboard()->setText(QStringLiteral("99"));
    // The editor is still open at this point, with "7" in it, so the paste is refused even where
    // typing would be accepted.
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 4), QStringLiteral("7"));
  }

  void rootRowKeepsItsSpanAndAppendsElsewhere() {
    for (const Grid name : trimmora::kPlanformGrids) {
      StringGrid* grid = Table(name);
      // The same text goes into the root row and the row below it, so that the difference at the
      // end, appended or replaced, comes from the row alone.
      grid->SetCell(2, 1, QStringLiteral("200"));
      grid->SetCell(2, 2, QStringLiteral("200"));
      // The root has no span to enter: typing, Backspace and F2 all leave the dashes in place and
      // the editor closed.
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
      // In the root row typing continues the text, 200 becoming 2005, whereas in the rows below
      // the first character replaces it. Two Backspaces then take off the 5 and a 0.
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
    ClickCell(Table(Grid::CgTable), 5, 2);
    Type("x-1");
    QCOMPARE(Table(Grid::CgTable)->Cell(5, 2), QStringLiteral("x-1"));
    // Here Enter toggles the editor, closing it first and then opening it again, unlike the rows
    // below the root in the planform tables, where it does neither.
    Key(Qt::Key_Return);
    QVERIFY(!Table(Grid::CgTable)->EditorMode());
    Key(Qt::Key_Return);
    QVERIFY(Table(Grid::CgTable)->EditorMode());
    // Heading cells are never edited.
    ClickCell(Table(Grid::Geometry), 1, 2);
    // The click on a heading cell chose no cell, so the 7 typed next has nowhere to go and the
    // unit stays.
    QCOMPARE(Table(Grid::Geometry)->Col(), -1);
    Type("7");
    QCOMPARE(Table(Grid::Geometry)->Cell(1, 2), QStringLiteral("mm"));
  }

  void tabWrapsWithinTheTable() {
    ClickField(Entry::WingCount);
    Type("1");  // rows 3 to 5 hidden
    // With one trapezoid the last visible cell is column 3 of row 2. Tab has to wrap from there to
    // (1, 1) instead of stepping into the hidden rows, and Shift+Tab has to come back the same
    // way.
    ClickCell(Table(Grid::WingPlanform), 3, 2);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Table(Grid::WingPlanform)));
    QCOMPARE(std::make_pair(Table(Grid::WingPlanform)->Col(), Table(Grid::WingPlanform)->Row()), std::make_pair(1, 1));
    Key(Qt::Key_Backtab);
    QCOMPARE(std::make_pair(Table(Grid::WingPlanform)->Col(), Table(Grid::WingPlanform)->Row()), std::make_pair(3, 2));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    // Two steps from (3, 2): the first wraps to (1, 1), the second goes one column to the right,
    // so Tab runs along a row before it changes to the next.
    QCOMPARE(std::make_pair(Table(Grid::WingPlanform)->Col(), Table(Grid::WingPlanform)->Row()), std::make_pair(2, 1));
    // From an open editor too.
    ClickCell(Table(Grid::TailPlanform), 3, 3);
    Type("4");
    QVERIFY(Table(Grid::TailPlanform)->EditorMode());
    Key(Qt::Key_Tab);
    QCOMPARE(std::make_pair(Table(Grid::TailPlanform)->Col(), Table(Grid::TailPlanform)->Row()), std::make_pair(1, 1));
    QVERIFY(Table(Grid::TailPlanform)->HasFocusInside());
    // Tab out of the open editor kept what had been typed in the cell it left.
    QCOMPARE(Table(Grid::TailPlanform)->Cell(3, 3), QStringLiteral("4"));
    // Ctrl+Tab leaves the table for the next control.
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Field(Entry::WingCount)));
    QCOMPARE(Table(Grid::TailPlanform)->Col(), -1);
  }

  void leavingATableLeavesNoCurrentCell() {
    ClickCell(Table(Grid::WingPlanform), 2, 2);
    Type("12");
    QVERIFY(Table(Grid::WingPlanform)->EditorMode());
    ClickField(Entry::AirfoilName);
    QVERIFY(!Table(Grid::WingPlanform)->EditorMode());
    // Leaving closes the editor but keeps its text; only the current cell and the selection are
    // dropped.
    QCOMPARE(Table(Grid::WingPlanform)->Cell(2, 2), QStringLiteral("12"));
    QCOMPARE(Table(Grid::WingPlanform)->Col(), -1);
    QVERIFY(Table(Grid::WingPlanform)->Selection().IsNone());
    // A box of the program does not count as leaving.
    ClickCell(Table(Grid::TailPlanform), 2, 2);
    Trigger(MenuCommand::Help);
    QCOMPARE(Table(Grid::TailPlanform)->Row(), 2);
  }

  void rowsMoveWithAllTheirCells() {
    StringGrid* grid = Table(Grid::WingPlanform);
    // The chord of each row is a hundred times its number, so after the move every value tells
    // which row it came from.
    for (int r = 1; r <= 5; ++r) grid->SetCell(2, r, QString::number(100 * r));
    // Height -1 hides a row. Row 4 is hidden so that the drag passes over it and has to carry its
    // height along with its cells.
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
    // The headings name positions, not contents, so they read in the usual order after the move,
    // while the chords show row 2 put last and rows 3 to 5 each moved up by one.
    QCOMPARE(headings.join(QLatin1Char(' ')), QStringLiteral("Wurzel Knick1 Knick2 Knick3 Endrippe"));
    QCOMPARE(chords.join(QLatin1Char(' ')), QStringLiteral("100 300 400 500 200"));
    // The hidden row moved with its cells.
    QCOMPARE(grid->RowHeight(3), -1);
    // The former row 5 now stands in place 4 and brought its own normal height; had the heights
    // stayed behind, this visible row would now be hidden.
    QCOMPARE(grid->RowHeight(4), 20);
    // The sheet has to follow the move as well, since it is asked for input cells by the same
    // column and row as the table.
    QCOMPARE(Window().Sheet().InputCell(trimmora::Grid::WingPlanform, 2, 5), std::string("200"));
  }

  void columnsSizeByTheirHeadingBorder() {
    StringGrid* grid = Table(Grid::TailPlanform);
    // The last pixel of column 1, where the heading can be gripped for sizing. The y below lies in
    // heading row 0, since the grip is on the heading's border.
    const int border = grid->columnViewportPosition(1) + grid->columnWidth(1) - 1;
    const int y = grid->visualRect(grid->model()->index(0, 1)).center().y();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border, y));
    QTest::mouseMove(grid->viewport(), QPoint(border + 30, y));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border + 30, y));
    // The border follows the mouse: a width of 100 plus the 30 pixels of the drag.
    QCOMPARE(grid->ColWidth(1), 130);
    QCOMPARE(grid->Col(), -1);  // no cell was chosen on the way
  }
};

// The class uses Q_OBJECT inside a .cpp file, so the output of moc has to be included here after
// it; without that include its meta-object, through which QtTest finds the slots, would be
// undefined.
int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<WindowEntriesTest>(argc, argv); }

#include "window_entries_test.moc"
