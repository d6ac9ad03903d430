/*
 * Keeps two indexes over the same control objects, one by object name and one by role, and answers
 * typed look-ups from them. The table stores plain pointers and owns none of the controls.
 */
#include "app/main_window/control_table.h"

#include <QAction>
#include <QLabel>
#include <stdexcept>

#include "app/widgets/edit_field.h"
#include "app/widgets/mouse_down_button.h"
#include "app/widgets/string_grid.h"

namespace trimmora::app {

// The object name must be set before this call, as a later renaming is not followed. A second
// control with the same name or role replaces the first.
void ControlTable::Add(QObject* control, ControlRole role) {
  by_name_[control->objectName()] = control;
  if (!std::holds_alternative<std::monostate>(role)) by_role_[role] = control;
}

QObject* ControlTable::Find(const QString& name) const {
  const auto it = by_name_.find(name);
  return it != by_name_.end() ? it->second : nullptr;
}

// Unlike Find, a missing role throws, so the typed getters below return null only when the role's
// control is of another class.
QObject* ControlTable::ByRole(ControlRole role) const {
  const auto it = by_role_.find(role);
  if (it == by_role_.end()) throw std::out_of_range("no control in this role");
  return it->second;
}

EditField* ControlTable::Edit(Entry entry) const { return qobject_cast<EditField*>(ByRole(entry)); }
StringGrid* ControlTable::Table(Grid grid) const { return qobject_cast<StringGrid*>(ByRole(grid)); }
QLabel* ControlTable::Label(ResultLabel label) const { return qobject_cast<QLabel*>(ByRole(label)); }
MouseDownButton* ControlTable::Button(WindowButton button) const {
  return qobject_cast<MouseDownButton*>(ByRole(button));
}

QAction* ControlTable::Action(MenuCommand command) const { return qobject_cast<QAction*>(ByRole(command)); }

void ControlTable::Missing(const QString& name) { throw std::out_of_range("no control named " + name.toStdString()); }

}  // namespace trimmora::app
