// The layout of the window as tables: every control of the client area with
// its Qt object name, place, font, colour and text, and the menu. Each Qt
// object name of the window is written here and nowhere else; the built
// controls go into a ControlTable, where the rest of the window finds them.
#pragma once

#include <QColor>
#include <QRect>
#include <array>
#include <span>

#include "app/main_window/control_table.h"
#include "app/main_window/window_fonts.h"

class QLabel;
class QMainWindow;

namespace trimmora::app {

// Controls stand at their layout position plus the inner border of the
// client area.
constexpr int kBorder = 5;
// The contents reach to the right edge of the table over ca and the bottom
// of the separator bar.
constexpr int kContentsWidth = 1001 + 2 * kBorder;
constexpr int kContentsHeight = 481 + 2 * kBorder;
// The client area below the menu bar at the window's outer size of 1021 × 597.
constexpr int kClientWidth = 1013;
constexpr int kClientHeight = 551;

enum class ControlKind { StaticText, Label, Edit, Table, Button, Bar };

// Colours that differ from the window's: of a label's text, of the
// separator bar, of an entry field's background.
enum class Ink { Default, Green, Blue, Grey, ButtonFace };

// What the window adds to a table's size from the sheet layout: its heading
// columns and the widths of its columns, one width for every column or
// (more than one given) one for each.
struct TableShape {
  int fixed_cols = 0;
  std::array<int, 4> col_widths{};
};

// One row of the control table: one control of the client area.
struct ControlRow {
  ControlKind kind;
  const char* name;  // the Qt object name
  // Left, top, width, height in the layout. Labels size themselves to their
  // text; where the layout gives a label's text a width, it stands here and
  // the label's height is 0.
  QRect place;
  ControlRole role = {};
  FontRole font = FontRole::Inherited;
  Ink ink = Ink::Default;
  const char* text = "";
  // The text in the width of its place is a sample of its font: the font of
  // the control's role is stretched to write such texts in such widths
  // (window_fonts.h).
  bool font_sample = false;
  bool hand = false;  // a pointing hand over it
  TableShape table = {};
  const char* buddy = nullptr;       // the control a label names, for assistive tools
  const char* accessible = nullptr;  // the accessible name, where no label gives a clear one
  // For a result label: the labels of its row and its column, which make up
  // its accessible description ("nach Schenk, Neutralpkt.").
  const char* row_heading = nullptr;
  const char* column_heading = nullptr;
  int tab = 0;  // place in the tab order from 1; 0: none
};

enum class MenuItemKind { Bar, Menu, Command, Separator };

// One row of the menu table: the menu bar, a menu or one of its items.
struct MenuRow {
  MenuItemKind kind;
  const char* name;  // the Qt object name
  const char* caption;
  MenuCommand command = MenuCommand::New;
  bool in_bar = false;  // a command directly in the menu bar (else in the last menu)
};

// The tables themselves: the controls in the order they are made, the menu
// items in the order they stand.
std::span<const ControlRow> ControlLayout();
std::span<const MenuRow> MenuLayout();

// The Qt object names of the main window itself, of its scrolling client
// area and of the widget the controls stand on.
extern const char kMainWindowName[];
extern const char kClientAreaName[];
extern const char kClientName[];

// The colour of an ink; black for the default.
QColor InkColour(Ink ink);

// Label texts: a label sizes itself to its text; an empty caption keeps a
// small box of its own.
void SetLabelCaption(QLabel* label, const QString& text);

// The texts of the layout in the font of `role` with the widths the layout
// gives them, the samples the font is fitted to.
Samples FontSamples(FontRole role);

// Builds the main window's controls in a scrolling client area and its menu
// bar, each control and menu item recorded in `controls`.
void BuildWindow(QMainWindow* window, ControlTable& controls);

// Gives each result label the texts of its row and column as accessible
// description; again whenever a column heading changes.
void DescribeResultLabels(const ControlTable& controls);

}  // namespace trimmora::app
