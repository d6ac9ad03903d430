/*
 * Turns two constant tables, one for the controls of the client area and one for the menu, into
 * the widgets and actions of the main window. BuildWindow first fills the scrolling client area
 * and then the menu bar, and both halves record what they make in one ControlTable. The control
 * table is read twice on the way: FontSamples takes label texts and widths from it so that
 * WindowFonts can fit its fonts, and then each row is made, placed and recorded. A second pass
 * over the finished controls links labels, tab order and descriptions by object name, so a name in
 * `buddy`, `row_heading` or `column_heading` must match a row of the table. Row order matters in
 * both tables: it sets the stacking of the controls and decides which menu an item lands in.
 */
#include "app/main_window/window_layout.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <algorithm>
#include <vector>

#include "app/main_window/translation.h"
#include "app/widgets/edit_field.h"
#include "app/widgets/mouse_down_button.h"
#include "app/widgets/string_grid.h"
#include "calc/sheet_layout.h"

namespace trimmora::app {

namespace {

// A label's place: where it stands, and the width the layout gives its text
// (0 where it gives none).
constexpr QRect At(int left, int top, int width = 0) { return QRect(left, top, width, 0); }

using K = ControlKind;
using F = FontRole;

// In the order the controls are made, which is also their stacking order.
// clang-format off
const ControlRow kControls[] = {
    // Top strip: the model name.
    {.kind = K::StaticText, .name = "StaticText1", .place = {0, 1, 106, 24}, .font = F::ModelNameLabel,
     .text = QT_TRANSLATE_NOOP("Trimmora", "Modellname:"), .buddy = "Edit7"},
    {.kind = K::Edit, .name = "Edit7", .place = {104, -1, 163, 28}, .role = Entry::ModelName,
     .font = F::ModelNameField, .ink = Ink::ButtonFace, .hand = true, .tab = 9},

    // Left side: inputs.
    {.kind = K::Label, .name = "Label2", .place = At(0, 30, 67), .font = F::GroupHeading, .ink = Ink::Green,
     .text = QT_TRANSLATE_NOOP("Trimmora", "Eingaben"), .font_sample = true},
    {.kind = K::Label, .name = "Label1", .place = At(65, 32, 179), .font = F::Window,
     .text = QT_TRANSLATE_NOOP("Trimmora", "( Alle Massangaben bitte in Millimeter )"), .font_sample = true},
    {.kind = K::Label, .name = "Label3", .place = At(0, 51, 37), .font = F::SectionHeading, .ink = Ink::Blue,
     .text = SurfaceName(false), .font_sample = true},
    {.kind = K::Label, .name = "Label5", .place = At(283, 53, 98), .font = F::Window, .text = QT_TRANSLATE_NOOP("Trimmora", "Anzahl der Trapeze :"),
     .font_sample = true, .buddy = "Edit1"},
    {.kind = K::Edit, .name = "Edit1", .place = {387, 50, 12, 21}, .role = Entry::WingCount, .hand = true,
     .accessible = QT_TRANSLATE_NOOP("Trimmora", "Anzahl der Trapeze Flügel"), .tab = 3},
    {.kind = K::Table, .name = "StringGrid1", .place = {0, 71, 409, 130}, .role = Grid::WingPlanform,
     .font = F::Window, .hand = true, .table = {1, {100}}, .accessible = SurfaceName(false), .tab = 1},
    {.kind = K::Label, .name = "Label4", .place = At(0, 211, 85), .font = F::SectionHeading, .ink = Ink::Blue,
     .text = SurfaceName(true), .font_sample = true},
    {.kind = K::Label, .name = "Label6", .place = At(283, 211), .font = F::Window, .text = QT_TRANSLATE_NOOP("Trimmora", "Anzahl der Trapeze :"),
     .buddy = "Edit2"},
    {.kind = K::Edit, .name = "Edit2", .place = {387, 208, 12, 21}, .role = Entry::TailCount, .hand = true,
     .accessible = QT_TRANSLATE_NOOP("Trimmora", "Anzahl der Trapeze Höhenleitwerk"), .tab = 4},
    {.kind = K::Table, .name = "StringGrid2", .place = {0, 231, 409, 87}, .role = Grid::TailPlanform,
     .font = F::Window, .hand = true, .table = {1, {100}}, .accessible = SurfaceName(true), .tab = 2},
    {.kind = K::Label, .name = "Label7", .place = At(0, 332, 277), .font = F::Window,
     .text = QT_TRANSLATE_NOOP("Trimmora", "Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk"), .font_sample = true, .buddy = "Edit3"},
    {.kind = K::Edit, .name = "Edit3", .place = {286, 328, 45, 21}, .role = Entry::LeverArm, .hand = true, .tab = 5},
    {.kind = K::Label, .name = "Label8", .place = At(0, 359, 66), .font = F::SectionHeading, .ink = Ink::Blue,
     .text = QT_TRANSLATE_NOOP("Trimmora", "Flügelprofil"), .font_sample = true},
    {.kind = K::Button, .name = "Button2", .place = {124, 376, 91, 21}, .role = WindowButton::AirfoilFile,
     .text = QT_TRANSLATE_NOOP("Trimmora", "Profildatei"), .hand = true, .tab = 13},
    {.kind = K::Label, .name = "Label9", .place = At(0, 411, 49), .font = F::Window, .text = QT_TRANSLATE_NOOP("Trimmora", "Profilname"),
     .buddy = "Edit4"},
    {.kind = K::Edit, .name = "Edit4", .place = {124, 403, 91, 21}, .role = Entry::AirfoilName, .hand = true,
     .tab = 6},
    {.kind = K::Label, .name = "Label10", .place = At(0, 438, 113), .font = F::Window, .text = QT_TRANSLATE_NOOP("Trimmora", "Momentenbeiwert (cm0)"),
     .font_sample = true, .buddy = "Edit5"},
    {.kind = K::Edit, .name = "Edit5", .place = {124, 431, 91, 21}, .role = Entry::Cm0, .hand = true, .tab = 7},
    {.kind = K::Label, .name = "Label11", .place = At(0, 466, 109), .font = F::Window,
     .text = QT_TRANSLATE_NOOP("Trimmora", "Nullauftriebswinkel (a0)"), .font_sample = true, .buddy = "Edit6"},
    {.kind = K::Edit, .name = "Edit6", .place = {124, 458, 91, 21}, .role = Entry::ZeroLiftAngle, .hand = true,
     .tab = 8},
    {.kind = K::Button, .name = "Button1", .place = {306, 460, 98, 20}, .role = WindowButton::Run,
     .text = QT_TRANSLATE_NOOP("Trimmora", "Rechnen"), .tab = 12},

    // The grey bar between the sides.
    {.kind = K::Bar, .name = "Shape1", .place = {432, 32, 5, 449}, .ink = Ink::Grey},

    // Right side: results.
    {.kind = K::Label, .name = "Label12", .place = At(465, 32, 80), .font = F::GroupHeading, .ink = Ink::Green,
     .text = kResultsCaption, .font_sample = true},
    {.kind = K::Label, .name = "Label13", .place = At(465, 52, 123), .font = F::SectionHeading, .ink = Ink::Blue,
     .text = kGeometryCaption, .font_sample = true},
    {.kind = K::Table, .name = "StringGrid3", .place = {465, 71, 360, 109}, .role = Grid::Geometry,
     .font = F::Window, .table = {2, {120, 30, 110, 110}}, .accessible = kGeometryCaption, .tab = 10},
    {.kind = K::Label, .name = "Label35", .place = At(832, 100), .role = ResultLabel::RelativeTailArea,
     .font = F::Window},
    {.kind = K::Label, .name = "Label14", .place = At(465, 185, 256), .font = F::SectionHeading, .ink = Ink::Blue,
     .text = kNpBlockCaption, .font_sample = true},
    {.kind = K::Label, .name = "Label36", .place = At(728, 185), .role = ResultLabel::FlyingWingFlag,
     .font = F::FlyingWingFlag, .ink = Ink::Blue},
    {.kind = K::Label, .name = "Label24", .place = At(465, 205, 267), .font = F::Window,
     .text = kPositionNote, .font_sample = true},
    {.kind = K::Label, .name = "Label29", .place = At(560, 224, 52), .font = F::SmallHeading, .text = kNpColumnCaption,
     .font_sample = true},
    {.kind = K::Label, .name = "Label30", .place = At(633, 224), .role = ResultLabel::CgFirstHeading,
     .font = F::Window},
    {.kind = K::Label, .name = "Label31", .place = At(730, 224), .role = ResultLabel::CgSecondHeading,
     .font = F::Window},
    {.kind = K::Label, .name = "Label15", .place = At(464, 248, 64), .font = F::Window, .text = kNpEstimateCaptions[0]},
    {.kind = K::Label, .name = "Label18", .place = At(570, 248), .role = ResultLabel::NpSchenk, .font = F::Window,
     .row_heading = "Label15", .column_heading = "Label29"},
    {.kind = K::Label, .name = "Label21", .place = At(650, 248), .role = ResultLabel::CgFirstSchenk,
     .font = F::Window,
     .row_heading = "Label15", .column_heading = "Label30"},
    {.kind = K::Label, .name = "Label32", .place = At(745, 248), .role = ResultLabel::CgSecondSchenk,
     .font = F::Window,
     .row_heading = "Label15", .column_heading = "Label31"},
    {.kind = K::Label, .name = "Label16", .place = At(464, 264, 74), .font = F::Window,
     .text = kNpEstimateCaptions[1], .font_sample = true},
    {.kind = K::Label, .name = "Label19", .place = At(570, 264), .role = ResultLabel::NpAltenkirch,
     .font = F::Window,
     .row_heading = "Label16", .column_heading = "Label29"},
    {.kind = K::Label, .name = "Label22", .place = At(650, 264), .role = ResultLabel::CgFirstAltenkirch,
     .font = F::Window,
     .row_heading = "Label16", .column_heading = "Label30"},
    {.kind = K::Label, .name = "Label33", .place = At(745, 264), .role = ResultLabel::CgSecondAltenkirch,
     .font = F::Window,
     .row_heading = "Label16", .column_heading = "Label31"},
    {.kind = K::Label, .name = "Label17", .place = At(464, 280, 65), .font = F::Window, .text = kNpEstimateCaptions[2]},
    {.kind = K::Label, .name = "Label20", .place = At(570, 280), .role = ResultLabel::NpRussow, .font = F::Window,
     .row_heading = "Label17", .column_heading = "Label29"},
    {.kind = K::Label, .name = "Label23", .place = At(650, 280), .role = ResultLabel::CgFirstRussow,
     .font = F::Window,
     .row_heading = "Label17", .column_heading = "Label30"},
    {.kind = K::Label, .name = "Label34", .place = At(745, 280), .role = ResultLabel::CgSecondRussow,
     .font = F::Window,
     .row_heading = "Label17", .column_heading = "Label31"},
    {.kind = K::Label, .name = "Label25", .place = At(465, 304, 387), .font = F::SectionHeading, .ink = Ink::Blue,
     .text = kCgTableCaption, .font_sample = true},
    {.kind = K::Label, .name = "Label26", .place = At(465, 323, 226), .font = F::Window,
     .text = kCgTableRangeNote, .font_sample = true},
    {.kind = K::Table, .name = "StringGrid4", .place = {465, 343, 536, 88}, .role = Grid::CgTable,
     .font = F::Window, .table = {1, {40}}, .accessible = QT_TRANSLATE_NOOP("Trimmora", "Schwerpunkt, Einstellwinkeldifferenz, Stabilitätsmass"),
     .tab = 11},
    {.kind = K::Label, .name = "Label27", .place = At(465, 437, 253), .font = F::Window,
     .text = kCgTableUnitsNote, .font_sample = true},
    {.kind = K::Label, .name = "Label28", .place = At(464, 456, 369), .font = F::Window,
     .text = kHighlightNote, .font_sample = true},
};
// clang-format on

using M = MenuItemKind;

// clang-format off
const MenuRow kMenu[] = {
    {M::Bar, "MainMenu1", ""},
    {M::Menu, "Datei1", QT_TRANSLATE_NOOP("Trimmora", "Datei")},
    {M::Command, "Neu1", QT_TRANSLATE_NOOP("Trimmora", "Neu"), MenuCommand::New},
    {M::Command, "ffnen1", QT_TRANSLATE_NOOP("Trimmora", "Öffnen"), MenuCommand::Open},
    {M::Command, "Speichern1", QT_TRANSLATE_NOOP("Trimmora", "Speichern"), MenuCommand::Save},
    {M::Command, "Speichernunter1", QT_TRANSLATE_NOOP("Trimmora", "Speichern unter"), MenuCommand::SaveAs},
    {M::Command, "Exportieren1", QT_TRANSLATE_NOOP("Trimmora", "Exportieren…"), MenuCommand::Export},
    {M::Separator, "N3", ""},
    {M::Command, "ErgebnisDrucken1", QT_TRANSLATE_NOOP("Trimmora", "Drucken"), MenuCommand::Print},
    {M::Command, "N1", QT_TRANSLATE_NOOP("Trimmora", "Drucker einstellen"), MenuCommand::PrinterSetup},
    {M::Separator, "N2", ""},
    {M::Command, "Ende2", QT_TRANSLATE_NOOP("Trimmora", "Ende"), MenuCommand::Exit},
    {M::Menu, "Ansicht1", QT_TRANSLATE_NOOP("Trimmora", "Ansicht")},
    {M::Command, "Grundriss1", QT_TRANSLATE_NOOP("Trimmora", "Grundriss…"), MenuCommand::PlanView},
    {M::Command, "Auswiegen1", QT_TRANSLATE_NOOP("Trimmora", "Auswiegen…"), MenuCommand::BalanceView},
    // "Info" stands in the menu bar itself and acts at once.
    {M::Command, "Info1", QT_TRANSLATE_NOOP("Trimmora", "Info"), MenuCommand::About, true},
    // "Hilfe": the pointer to the document, and the language; each language
    // is named in its own words.
    {M::Menu, "Hilfe1", QT_TRANSLATE_NOOP("Trimmora", "Hilfe")},
    {M::Command, "Hilfe2", QT_TRANSLATE_NOOP("Trimmora", "ReadMe-Dokument"), MenuCommand::Help},
    {M::Separator, "N4", ""},
    {M::Command, "Deutsch1", "Deutsch", MenuCommand::LanguageGerman},
    {M::Command, "English1", "English", MenuCommand::LanguageEnglish},
};
// clang-format on

}  // namespace

// A namespace-scope const array is private to its source file by default; the extern declarations
// in the header give these three names external linkage, so that header has to stay included here.
const char kMainWindowName[] = "Form1";
const char kClientAreaName[] = "ClientArea";
const char kClientName[] = "Client";

// Both spans view the static tables themselves and copy nothing, so they can be kept for as long
// as the program runs.
std::span<const ControlRow> ControlLayout() { return kControls; }
std::span<const MenuRow> MenuLayout() { return kMenu; }

// A new Ink needs its own case here: a value without one leaves the switch and comes out black,
// just as Default does.
QColor InkColour(Ink ink) {
  switch (ink) {
    case Ink::Green:
      return QColor(0, 128, 0);
    case Ink::Blue:
      return QColor(0, 0, 255);
    case Ink::Grey:
      return QColor(128, 128, 128);
    case Ink::ButtonFace:
      // The client palette uses the same function for its Button role, so the background of the
      // model name field matches the button colour.
      return ButtonFaceColor();
    case Ink::Default:
      break;
  }
  return QColor(Qt::black);
}

namespace {

// Starts from the palette the widget already has, so just the one role changes. Which role carries
// the ink depends on the control: Base for an entry field, Window for the bar, WindowText for a
// label.
void SetColour(QWidget* widget, QPalette::ColorRole role, Ink ink) {
  // Without this return a default ink would be painted as black. Entry fields such as "Edit1" have
  // no ink of their own and would get a black background instead of the white Base of the client
  // palette.
  if (ink == Ink::Default) return;
  QPalette pal = widget->palette();
  pal.setColor(role, InkColour(ink));
  widget->setPalette(pal);
}

// Makes the bare widget for a row as a child of `client`, which then owns it. Name, font, cursor
// and position follow in PlaceControl, which uses the result without a null check, so a new
// ControlKind needs a case here.
QWidget* MakeControl(const ControlRow& entry, QWidget* client) {
  // The text is translated once, while the window is built; a widget made here does not follow a
  // later change of language by itself.
  const QString text = Tr(entry.text);
  switch (entry.kind) {
    case K::StaticText: {
      // Gets its text here because PlaceControl captions only the Label kind. It is a QLabel too,
      // which the cast in LinkControls relies on when "StaticText1" names "Edit7" as its buddy.
      // Its box is fixed by the layout, so the text is held at the top left instead of being
      // centred vertically.
      auto* label = new QLabel(text, client);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFocusPolicy(Qt::NoFocus);
      return label;
    }
    case K::Label:
      // Made without text on purpose: the label sizes itself to its caption, which must wait until
      // PlaceControl has set the font.
      return new QLabel(client);
    case K::Edit: {
      auto* edit = new EditField(client);
      SetColour(edit, QPalette::Base, entry.ink);
      return edit;
    }
    case K::Table: {
      // Its size and heading row from the sheet layout, the rest from here.
      const GridSize size = SizeOf(std::get<Grid>(entry.role));
      // The role of a table row must hold a Grid, or std::get throws before the grid is made. The
      // argument 1 stands for the single heading row; the number of heading columns comes from the
      // row's table shape.
      auto* grid = new StringGrid(size.cols, size.rows, entry.table.fixed_cols, 1, client);
      const auto& widths = entry.table.col_widths;
      // A zero second width means that one width serves all columns: {100} makes each column 100
      // wide. With {120, 30, 110, 110} column 0 gets 120, column 1 gets 30 and the other two 110.
      // The array holds four widths, so a table with separate widths can have at most four
      // columns; at() throws for a fifth.
      for (int c = 0; c < size.cols; ++c) grid->SetColWidth(c, widths[1] == 0 ? widths[0] : widths.at(c));
      return grid;
    }
    case K::Button:
      return new MouseDownButton(text, client);
    case K::Bar: {
      auto* bar = new QWidget(client);
      SetColour(bar, QPalette::Window, entry.ink);
      // A plain QWidget does not paint its own background unless told to; without this the grey
      // set above would not show and the bar would be invisible.
      bar->setAutoFillBackground(true);
      return bar;
    }
  }
  // Reached only by a value outside the six kinds, each of which returns from its own case.
  return nullptr;
}

// Gives a new control its object name first, since the later lookups go by that name, and then
// whatever its row asks for. The layout position is shifted by the border on both axes: "Edit7" at
// 104, -1 lands at 109, 4 on the client widget.
void PlaceControl(const ControlRow& entry, QWidget* control, const WindowFonts& fonts) {
  control->setObjectName(QLatin1String(entry.name));
  // An inherited font is left unset, so the control takes the window font that BuildControls puts
  // on the client. The buttons and most entry fields get theirs this way.
  if (entry.font != F::Inherited) control->setFont(fonts.For(entry.font));
  if (entry.hand) control->setCursor(Qt::PointingHandCursor);
  if (entry.accessible != nullptr) control->setAccessibleName(Tr(entry.accessible));
  if (entry.kind == K::Label) {
    // Labels grow to the right from their position.
    control->move(kBorder + entry.place.left(), kBorder + entry.place.top());
    // Has to come after setFont: the caption fixes the label's size, and measured in another font
    // the box would cut the text off or leave a gap. The width in the row's place is not applied
    // here; it serves the font fitting only.
    SetLabelCaption(static_cast<QLabel*>(control), Tr(entry.text));
    SetColour(control, QPalette::WindowText, entry.ink);
  } else {
    // The other kinds keep exactly the size the layout gives them, whatever their text.
    control->setGeometry(entry.place.translated(kBorder, kBorder));
  }
}

// Labels name their fields for assistive tools; the tab order follows the
// layout (the tables keep Tab to themselves).
void LinkControls(const ControlTable& controls) {
  // Pairs of tab number and widget, gathered in table order and sorted afterwards, because the two
  // orders differ: "Edit7" is the second row of the table but ninth in the tab order.
  std::vector<std::pair<int, QWidget*>> order;
  for (const ControlRow& entry : kControls) {
    // This runs as a pass of its own after all controls exist, since a label usually stands before
    // the field it names; "Label5" is made before its buddy "Edit1".
    auto* widget = controls.Get<QWidget>(QLatin1String(entry.name));
    if (entry.buddy != nullptr)
      static_cast<QLabel*>(widget)->setBuddy(controls.Get<QWidget>(QLatin1String(entry.buddy)));
    // A control with tab 0 is left out of the chain built here. The numbers in use must differ,
    // because the sort does not keep the table order of equal ones.
    if (entry.tab > 0) order.emplace_back(entry.tab, widget);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Each call puts the second widget right after the first, so the pairs must be handed over from
  // front to back: 1 and 2, then 2 and 3, and so on. Writing the test as i + 1 keeps it correct
  // for an empty list, where size() - 1 would wrap around to a huge number.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i].second, order[i + 1].second);
}

}  // namespace

// Sizes the label with the font it has at the moment of the call. Whoever changes a label's text
// or font later has to come through here again for the box to fit.
void SetLabelCaption(QLabel* label, const QString& text) {
  label->setText(text);
  if (text.isEmpty()) {
    // The small box is as high as one line of the label's font, so a label without text still has
    // a size and a place.
    label->resize(3, label->fontMetrics().height());
  } else {
    label->adjustSize();
  }
}

// Called while WindowFonts is being constructed, before any control exists, so it reads the table
// and not the widgets. For GroupHeading it returns the texts of "Label2" and "Label12" with 67 and
// 80, which the fit adds up to a target of 147. A role without samples yields an empty list.
Samples FontSamples(FontRole role) {
  Samples samples;
  for (const ControlRow& entry : kControls) {
    // The texts go in untranslated, because the widths were given for the German wording; the
    // stretch is therefore the same in each language. The list holds pointers to the table's
    // texts, not copies. A width alone does not make a sample: "Label9" has one but is not
    // flagged.
    if (entry.font_sample && entry.font == role) samples.emplace_back(entry.text, entry.place.width());
  }
  return samples;
}

// Reads the captions the heading labels show at the moment, not the texts of the table, so the
// description follows the translation and any heading set at run time. The labels must already be
// in `controls`.
void DescribeResultLabels(const ControlTable& controls) {
  for (const ControlRow& entry : kControls) {
    // Only the row heading is tested, so a row that names one must name a column heading as well.
    if (entry.row_heading == nullptr) continue;
    const QString row = controls.Get<QLabel>(QLatin1String(entry.row_heading))->text();
    const QString column = controls.Get<QLabel>(QLatin1String(entry.column_heading))->text();
    // A column heading without text adds nothing, so the description is then the row heading
    // alone, with no trailing comma.
    controls.Get<QLabel>(QLatin1String(entry.name))
        ->setAccessibleDescription(column.isEmpty() ? row : row + QStringLiteral(", ") + column);
  }
}

namespace {

// The loop has to finish before the last two calls, which look controls up by name and read the
// captions of labels anywhere in the table.
void BuildControls(QWidget* client, const WindowFonts& fonts, ControlTable& controls) {
  client->setFont(fonts.Window());
  for (const ControlRow& entry : kControls) {
    QWidget* control = MakeControl(entry, client);
    PlaceControl(entry, control, fonts);
    // No separate name is passed: lookups go by the object name PlaceControl has just set. The
    // role is the second way to find the control.
    controls.Add(control, entry.role);
  }
  LinkControls(controls);
  DescribeResultLabels(controls);
}

// The controls stand on a client widget in a scroll area, so that a window
// made smaller than its contents scrolls.
QScrollArea* BuildClientArea(QMainWindow* window, ControlTable& controls) {
  auto* area = new QScrollArea(window);
  area->setObjectName(QLatin1String(kClientAreaName));
  area->setFrameShape(QFrame::NoFrame);
  // Lets the client grow with the window, while its minimum size of 1011 × 491 (1001 and 481 plus
  // a border of 5 on each side) stops it from shrinking further. Below that size the area shows
  // scroll bars.
  area->setWidgetResizable(true);
  // Made without a parent; setWidget below hands it to the scroll area, which deletes it.
  auto* client = new QWidget;
  client->setObjectName(QLatin1String(kClientName));
  client->setMinimumSize(kContentsWidth, kContentsHeight);
  // Fixed colours for these roles, so that the client area looks the same under a dark or coloured
  // desktop theme and its black text stays readable on the grey.
  QPalette pal = client->palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  pal.setColor(QPalette::WindowText, Qt::black);
  pal.setColor(QPalette::Button, ButtonFaceColor());
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  // Set before the controls are made, because SetColour starts from the palette a control has
  // taken over from the client.
  client->setPalette(pal);
  client->setAutoFillBackground(true);
  area->setWidget(client);
  // The viewport lies behind the client and has a palette of its own; with the same one, no strip
  // of another colour can appear beside the client.
  area->viewport()->setPalette(pal);
  // The fonts are fitted here, once for each window built. The temporary lives until BuildControls
  // returns, and the controls keep their own copies of the fonts.
  BuildControls(client, WindowFonts(), controls);
  return area;
}

// Walks the rows with `menu` as the current menu: a Menu row opens a new one, and the separators
// and commands after it are added there until the next Menu row. "Neu1" thus lands in "Datei1" and
// "Grundriss1" in "Ansicht1". A separator or an ordinary command must not come before the first
// Menu row, as `menu` is still null there.
void BuildMenu(QMainWindow* window, ControlTable& controls) {
  QMenuBar* bar = window->menuBar();
  QMenu* menu = nullptr;
  for (const MenuRow& entry : kMenu) {
    const QString caption = Tr(entry.caption);
    QObject* item = nullptr;
    // Keeps its default value for the bar, the menus and the separators. Their rows carry
    // MenuCommand::New merely as the default of the field, so copying it for them would record
    // them all as the command "Neu".
    ControlRole role;
    if (entry.kind == M::Bar) {
      item = bar;
    } else if (entry.kind == M::Menu) {
      item = menu = bar->addMenu(caption);
    } else if (entry.kind == M::Separator) {
      item = menu->addSeparator();
    } else {
      // The cast is needed because QMenuBar and QMenu pointers have no common type for the
      // conditional. "Info1" goes into the bar this way and leaves the current menu as it is.
      QWidget* parent = entry.in_bar ? static_cast<QWidget*>(bar) : menu;
      auto* action = new QAction(caption, parent);
      // The parent given to the constructor only owns the action; this call is what makes it
      // appear. Nothing is connected to it here, so choosing it has no effect until its trigger is
      // connected.
      parent->addAction(action);
      item = action;
      role = entry.command;
    }
    item->setObjectName(QLatin1String(entry.name));
    controls.Add(item, role);
  }
}

}  // namespace

// Meant to be called once for a window: the menu bar is the one the window already has, so a
// second call would append all menus to it again. The window takes ownership of the client area.
void BuildWindow(QMainWindow* window, ControlTable& controls) {
  window->setObjectName(QLatin1String(kMainWindowName));
  window->setCentralWidget(BuildClientArea(window, controls));
  BuildMenu(window, controls);
}

}  // namespace trimmora::app
