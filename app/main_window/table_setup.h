// The set-up of the four tables when the window is made: heading texts and
// fixed texts, and no current cell. Their sizes and column widths come with
// them from the layout (window_layout.cpp).
#pragma once

namespace trimmora::app {

class ControlTable;

void SetUpTables(const ControlTable& controls);

}  // namespace trimmora::app
