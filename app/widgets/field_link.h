// A message about an entry of the input sheet, shown as a link: a click asks
// the main window to select that entry. The Grundriss and Auswiegen windows
// show the problem of a planform this way.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace trimmora::app {

// An empty, hidden link label in the warning colour.
QLabel* MakeFieldLink(QWidget* parent);

// Shows `text` as the link, or hides the label for an empty text.
void ShowFieldLink(QLabel* label, const QString& text);

}  // namespace trimmora::app
