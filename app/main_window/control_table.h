// The controls of the window by name: the Qt object name every control and
// menu item carries, and what it is to the program (a field of the sheets, a
// button, a menu command). Built once from the layout; everything else finds
// its widgets here by what they are.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <variant>

#include "calc/sheet_names.h"

class QAction;
class QLabel;

namespace trimmora::app {

class EditField;
class MouseDownButton;
class StringGrid;

// The two buttons of the window: "Rechnen" and "Profildatei".
enum class WindowButton { Run, AirfoilFile };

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
  Help,
  LanguageGerman,
  LanguageEnglish
};

// What a control is to the program besides its object name: a field of the
// sheets (an entry, a table, a result label), one of the buttons or a
// command of the menu.
using ControlRole = std::variant<std::monostate, Entry, Grid, ResultLabel, WindowButton, MenuCommand>;

class ControlTable {
 public:
  // Adds a control under its object name (and its role, if any).
  void Add(QObject* control, ControlRole role = {});

  // The control of that object name; nullptr if there is none.
  QObject* Find(const QString& name) const;
  // The control of that object name as a `T`; throws std::out_of_range
  // when there is none of that kind.
  template <class T>
  T* Get(const QString& name) const {
    T* control = qobject_cast<T*>(Find(name));
    if (control == nullptr) Missing(name);
    return control;
  }

  EditField* Edit(Entry entry) const;
  StringGrid* Table(Grid grid) const;
  QLabel* Label(ResultLabel label) const;
  MouseDownButton* Button(WindowButton button) const;
  QAction* Action(MenuCommand command) const;

 private:
  QObject* ByRole(ControlRole role) const;
  [[noreturn]] static void Missing(const QString& name);

  std::map<QString, QObject*> by_name_;
  std::map<ControlRole, QObject*> by_role_;
};

}  // namespace trimmora::app
