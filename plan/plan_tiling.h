// The plan at full size tiled over sheets of paper: 1 mm on paper is 1 mm of
// the model, never scaled to fit. Neighbouring pages overlap; each page has
// cut marks at the corners of its drawing area, alignment marks on every edge
// it shares with a neighbour, its row and column with the model name, and a
// check bar of 100 mm to measure that the printer did not scale.
//
// Putting it together: cut a page along its left and top edge (the cut marks
// show where), lay it over its left and upper neighbours so that the cut edge
// runs along their edge marks and the halves of the targets complete theirs.
#pragma once

#include <string>
#include <vector>

#include "common/translatable.h"
#include "plan/plan_drawing.h"

namespace trimmora::plan {

enum class Paper { A4, A3, Letter };

struct PaperSize {
  Paper paper;
  const char* name;
  double width;   // mm, upright
  double height;  // mm
};

inline constexpr PaperSize kPapers[] = {
    {Paper::A4, "A4", 210, 297},
    {Paper::A3, "A3", 297, 420},
    {Paper::Letter, "Letter", 215.9, 279.4},
};

const PaperSize& PaperSizeOf(Paper paper);

inline constexpr double kTileOverlap = 10;      // mm that neighbouring pages both show
inline constexpr double kCheckBarLength = 100;  // mm
// The unprintable edge assumed for a PDF file, which is printed later on a
// printer not known now: wide enough for nearly every printer.
inline constexpr double kPdfPrinterMargin = 10;  // mm
// More pages than this are refused: a plan that large is a typing error.
inline constexpr int kMaxPlanPages = 500;

// The warning for the print dialog and the companion.
inline constexpr const char* kFitToPageWarning =
    QT_TRANSLATE_NOOP("Trimmora",
                      "Beim Drucken muss die \"Seitenanpassung\" ausgeschaltet sein (tatsächliche Größe, 100 %), sonst "
                      "stimmt der Maßstab nicht. Die Prüfstrecke auf jeder Seite muss 100 mm lang sein.");

struct PlanPage {
  int row = 0;     // from 0; row 0 holds the front of the model
  int column = 0;  // from 0; column 0 holds the left tip
  Box window;      // the part of the drawing this page shows, model mm
  // The page's cut and alignment marks, its label and its check bar, in the
  // same model millimetres as the drawing; they lie around and inside the
  // window and are not clipped to it.
  PlanDrawing marks;
};

struct TiledPlan {
  PlanDrawing drawing;  // the plan, model mm
  Paper paper = Paper::A4;
  bool landscape = false;
  double page_width = 0;   // mm, as the paper lies
  double page_height = 0;  // mm
  // Where every page's window starts: its top-left corner in mm from the
  // paper's top-left corner, downward positive.
  Point window_corner;
  double window_width = 0;   // mm
  double window_height = 0;  // mm
  int rows = 0;
  int columns = 0;
  // Row by row; pages with nothing of the plan on them are left out.
  std::vector<PlanPage> pages;

  // A point of the drawing on `page`, in mm from the paper's top-left
  // corner, downward positive.
  Point OnPaper(const PlanPage& page, const Point& model) const {
    return {window_corner.x + model.x - page.window.left, window_corner.y + page.window.top - model.y};
  }
};

// Tiles `drawing` (model mm, bounds set) over pages of `paper` whose
// printer cannot print within `printer_margin` mm of the paper's edge;
// upright or across, whichever needs fewer pages (upright when equal). The
// drawing is centred on the pages it needs. Throws MessageError when the
// printable area is too small or the plan needs more than kMaxPlanPages.
TiledPlan TilePlan(const PlanDrawing& drawing, const std::string& model_name, Paper paper, double printer_margin);

// "6 Seiten A4 hoch (2 Reihen × 3 Spalten)"
std::string PageCountText(const TiledPlan& plan);

}  // namespace trimmora::plan
