// The controls of the window by name: the Qt object name every control and
// menu item carries, and the role of the fields of the sheets and of the
// buttons. Built once from the layout; everything else finds its widgets
// here.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <variant>

#include "calc/sheet_names.h"

class QLabel;

namespace trimmora::app {

class EditField;
class MouseDownButton;
class StringGrid;

// The two buttons of the window.
enum class WindowButton { Run, AirfoilFile };

// What a control is to the program besides its object name: a field of the
// sheets (an entry, a table, a result label) or one of the buttons.
using ControlRole = std::variant<std::monostate, Entry, Grid, ResultLabel, WindowButton>;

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

 private:
  QObject* ByRole(ControlRole role) const;
  [[noreturn]] static void Missing(const QString& name);

  std::map<QString, QObject*> by_name_;
  std::map<ControlRole, QObject*> by_role_;
};

}  // namespace trimmora::app
