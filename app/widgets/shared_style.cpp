/*
 * Returns fixed colours independent of the system palette; a warning replaces the label's whole
 * style sheet, so earlier styles do not add up.
 */
#include "app/widgets/shared_style.h"

#include <QLabel>

namespace trimmora::app {

QColor ButtonFaceColor() { return QColor(212, 208, 200); }
QColor HighlightColor() { return QColor(0, 0, 128); }
QColor WarningColor() { return QColor(0xb0, 0x10, 0x10); }

void ShowAsWarning(QLabel* label, bool bold) {
  label->setStyleSheet(QStringLiteral("color: %1%2").arg(WarningColor().name(), bold ? "; font-weight: bold" : ""));
}

}  // namespace trimmora::app
