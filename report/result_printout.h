// The printed result report as data: every text of the one portrait page with
// its place and font, built from the sheets as they stand and from the
// numbers of the last calculation run's result. No drawing happens here;
// report/page_painter.h puts the list on paper or into a PDF.
#pragma once

#include <string>
#include <vector>

#include "calc/calc_result.h"
#include "calc/sheet_access.h"

namespace trimmora {

// Page coordinates are in 0.1 mm: origin at the top-left corner of the
// printable area, x to the right, y downwards. A text's (x, y) is the top-left
// corner of its first character cell.
constexpr int kReportUnitsPerMm = 10;

// The page is laid out in report lines of 5 mm; line 0 lies 10 mm from the top.
constexpr int ReportLineY(int line) { return 100 + 50 * line; }

// The model name is printed with its first 68 characters only.
constexpr int kReportNameChars = 68;

// Every text uses the fixed-pitch family "Courier New" in one of three
// settings.
enum class ReportFont { Title, Heading, Body };

struct ReportFontSetting {
  int height;  // character cell height in 0.1 mm
  bool bold;
  bool underline;
};

// Title 8.0 mm bold and underlined, heading 4.8 mm bold, body 4.0 mm regular.
ReportFontSetting ReportFontSettingOf(ReportFont font);

inline constexpr const char* kReportFontFamily = "Courier New";

// The face is fixed-pitch: every character advances 1229 of the 2320 font
// units of the cell height (ascent plus descent), in Courier New as in its
// metric twin Liberation Mono.
inline constexpr double kReportAdvancePerHeight = 1229.0 / 2320.0;

// One left-aligned single-line text of the page. An empty text prints
// nothing; it stays in the list so that the list mirrors the page's layout
// (an empty cell, the unused CG column of the other variant).
struct ReportText {
  int line;
  int x;  // 0.1 mm
  int y;  // 0.1 mm, always ReportLineY(line)
  ReportFont font;
  std::string text;
};

// The width of a text on the page in 0.1 mm.
double ReportTextWidth(const ReportText& text);

// Which of the two pages is printed. The variant follows the tail lever of
// the last calculation run, never the current text of the lever entry: a
// lever distance above 0 gives the normal model with tailplane, 0 or less
// (also before any run) the flying wing.
bool IsNormalModelReport(const CalcResult& result);

// The whole page in drawing order: the common part with inputs and geometry,
// the neutral point block, then the closing part of the variant. Within a
// line the texts run from left to right.
std::vector<ReportText> BuildResultPrintout(const SheetTexts& sheets, const CalcResult& result);

}  // namespace trimmora
