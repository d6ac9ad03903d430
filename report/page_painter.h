// Draws the report page (report/result_printout.h) with Qt on any paint
// device: a printer, a PDF writer or an image.
#pragma once

#include <QFont>
#include <vector>

#include "report/result_printout.h"

class QPainter;

namespace trimmora {

// Switches the painter to the page coordinates of the report: 0.1 mm per
// unit, origin where the painter's origin is (for a printer or a PDF writer
// the top-left corner of the printable area), x to the right, y downwards.
// The scale comes from the device's logical resolution.
void SetReportCoordinates(QPainter& painter);

// Fonts are resolved at whole pixel sizes, which at 0.1 mm units would put
// the cell height off by up to a percent (over a line of 60 characters more
// than a millimetre). Texts are therefore drawn with fonts this many times
// larger under a transform that scales them back.
inline constexpr int kReportFontScale = 64;

// The font of one setting: family "Courier New" (on Linux resolved to its
// metric twin "Liberation Mono", in any case a fixed-pitch face), sized so
// that the character cell (ascent plus descent) is kReportFontScale times
// the setting's height in 0.1 mm.
QFont ReportQFont(ReportFont font);

// Draws every text of the list: black, opaque on white, each with the
// top-left corner of its first character cell at (x, y). Sets up the report
// coordinates first; the painter must be active. Empty texts draw nothing.
void PaintReportPage(QPainter& painter, const std::vector<ReportText>& texts);

}  // namespace trimmora
