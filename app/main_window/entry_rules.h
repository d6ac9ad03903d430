// The entry rules of the input sheet, hung on the fields and tables: the
// trapezoid counts decide which kink rows show, a mouse press empties a count
// or the lever arm for a new value, the character filters, the root span cell
// that typing never changes, the window background of the fields, and no
// current cell in a table the focus has left.
#pragma once

#include <QChar>
#include <QObject>

#include "calc/sheet_names.h"

namespace trimmora::app {

class ControlTable;
class EditField;
class StringGrid;
class UiPrompts;

// A QObject so that the connections to the controls go with it.
class EntryRules : public QObject {
  Q_OBJECT
 public:
  EntryRules(const ControlTable& controls, UiPrompts& prompts) : controls_(controls), prompts_(prompts) {}

  // Hangs the rules on the controls; once, after they are built.
  void Connect();

  // A key released in the count of the wing or of the tailplane: shows the
  // kink rows in use, or says why the count is not taken.
  void ApplyWingCount();
  void ApplyTailCount();

 private:
  void ConnectFields();
  void ConnectTables();
  void ApplyTrapezoidCount(EditField* edit, Grid planform);
  static void SetWindowColour(EditField* edit);
  static void PlanformKeyPress(StringGrid* grid, QChar& key);

  const ControlTable& controls_;
  UiPrompts& prompts_;
};

}  // namespace trimmora::app
