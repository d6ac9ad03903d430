// The colours and the few styles the program's windows share, in one place:
// the old-look face and highlight of the main window's tables, and the red
// of a warning or a message that something cannot be used.
#pragma once

#include <QColor>

class QLabel;

namespace trimmora::app {

QColor ButtonFaceColor();
QColor HighlightColor();
QColor WarningColor();

// A label that says what is wrong: in the warning colour, and bold where it
// stands alone (not in a list of results).
void ShowAsWarning(QLabel* label, bool bold = true);

}  // namespace trimmora::app
