// The set-up of the four tables when the window is made: column widths,
// heading texts and fixed texts, and no current cell.
#pragma once

namespace trimmora::app {

class ControlTable;

void SetUpTables(const ControlTable& controls);

}  // namespace trimmora::app
