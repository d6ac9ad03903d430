// The layout of the window as tables: every control of the client area with
// its Qt object name, place, font, colour and text, and the menu. Each Qt
// object name of the window is written here and nowhere else; the built
// controls go into a ControlTable, where the rest of the window finds them.
#pragma once

#include <QRect>
#include <array>
#include <functional>

#include "app/control_table.h"
#include "app/window_fonts.h"

class QLabel;
class QMainWindow;
class QWidget;

namespace trimmora::app {

// Controls stand at their layout position plus the inner border of the
// client area.
constexpr int kBorder = 5;
// The contents reach to the right edge of StringGrid4 and the bottom of the
// separator bar.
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

struct ControlSpec {
  ControlKind kind;
  const char* name;  // the Qt object name
  QRect place;       // left, top, width, height in the layout; labels size themselves
  ControlRole role = {};
  FontRole font = FontRole::Inherited;
  Ink ink = Ink::Default;
  const char* text = "";
  // The width the layout gives the text; the font of the control's role is
  // stretched to write such texts in such widths (window_fonts.h). 0: not a
  // sample of its font.
  int fit_width = 0;
  bool hand = false;  // a pointing hand over it
  TableShape table = {};
  const char* buddy = nullptr;       // the control a label names, for assistive tools
  const char* accessible = nullptr;  // the accessible name, where no label gives a clear one
  // For a result label: the labels of its row and its column, which make up
  // its accessible description ("nach Schenk, Neutralpkt.").
  const char* row_heading = nullptr;
  const char* column_heading = nullptr;
  int tab = 0;                       // place in the tab order from 1; 0: none
};

// The commands of the menu.
enum class MenuCommand {
  New,
  Open,
  Save,
  SaveAs,
  Export,
  Print,
  PrinterSetup,
  Exit,
  PlanView,
  BalanceView,
  About,
  Help
};

enum class MenuItemKind { Bar, Menu, Command, Separator };

struct MenuItemSpec {
  MenuItemKind kind;
  const char* name;  // the Qt object name
  const char* caption;
  MenuCommand command = MenuCommand::New;
  bool in_bar = false;  // a command directly in the menu bar (else in the last menu)
};

// Label texts: a label sizes itself to its text; an empty caption keeps a
// small box of its own.
void SetLabelCaption(QLabel* label, const QString& text);

// The texts of the layout in the font of `role` with the widths the layout
// gives them, the samples the font is fitted to.
Samples FontSamples(FontRole role);

// Builds every control of the layout on `client` and records it in `controls`.
void BuildControls(QWidget* client, const WindowFonts& fonts, ControlTable& controls);

// Gives each result label the texts of its row and column as accessible
// description; again whenever a column heading changes.
void DescribeResultLabels(const ControlTable& controls);

// Builds the menu bar of `window`; each command item is recorded in
// `controls` and triggers `run` with its command.
void BuildMenu(QMainWindow* window, ControlTable& controls, const std::function<void(MenuCommand)>& run);

}  // namespace trimmora::app
