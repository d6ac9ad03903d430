#include "plan/plan_tiling.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora::plan {

namespace {

// The page inside its printable area, mm: a frame on the left, top and right
// for the cut marks and the outer halves of the targets, and below the window
// the check bar and the label.
constexpr double kFrame = 6;
constexpr double kFooter = 17;
// Marks: cut marks reach from kMarkGap to kMarkReach outside the window; a
// target is kTargetSize wide.
constexpr double kMarkGap = 1.5;
constexpr double kMarkReach = 5;
constexpr double kTargetSize = 9;
// Below the window: the check bar's line and the label's middle.
constexpr double kBarBelow = 9;
constexpr double kBarIndent = 5;
constexpr double kLabelBelow = 14.5;
// The largest grid whose pages are looked at one by one for something on
// them; a larger one is refused at once.
constexpr double kMaxGridPages = 100000;
// The smallest window that holds the check bar and a useful piece of plan.
constexpr double kMinWindowWidth = kBarIndent + kCheckBarLength + 25;
constexpr double kMinWindowHeight = 4 * kTileOverlap;

// How many windows of `window` mm, overlapping by kTileOverlap, cover
// `extent` mm.
int WindowsFor(double extent, double window) {
  if (extent <= window) return 1;
  return 1 + static_cast<int>(std::ceil((extent - window) / (window - kTileOverlap) - 1e-9));
}

// Whether the segment a–b runs through the inside of `box` (Liang–Barsky).
bool SegmentMeets(const Point& a, const Point& b, const Box& box) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const std::pair<double, double> sides[] = {
      {-dx, a.x - box.left}, {dx, box.right - a.x}, {-dy, a.y - box.bottom}, {dy, box.top - a.y}};
  for (const auto& [p, q] : sides) {
    if (p == 0) {
      if (q <= 0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 >= t1) return false;
  }
  return true;
}

bool ShowsSomething(const PlanDrawing& d, const Box& window) {
  for (const Outline& o : d.outlines) {
    for (std::size_t i = 0; i < o.points.size(); ++i) {
      if (SegmentMeets(o.points[i], o.points[(i + 1) % o.points.size()], window)) return true;
    }
  }
  for (const Line& l : d.lines) {
    if (SegmentMeets(l.a, l.b, window)) return true;
  }
  for (const Text& t : d.texts) {
    if (TextBox(t).Overlaps(window)) return true;
  }
  return false;
}

struct Grid {
  bool landscape = false;
  double width = 0, height = 0;  // paper, mm
  double window_width = 0, window_height = 0;
  int rows = 0, columns = 0;
  std::vector<std::pair<int, int>> kept;  // row, column
};

Grid Arrange(const PlanDrawing& d, const PaperSize& size, bool landscape, double margin) {
  Grid g;
  g.landscape = landscape;
  g.width = landscape ? size.height : size.width;
  g.height = landscape ? size.width : size.height;
  g.window_width = g.width - 2 * margin - 2 * kFrame;
  g.window_height = g.height - 2 * margin - kFrame - kFooter;
  if (g.window_width < kMinWindowWidth || g.window_height < kMinWindowHeight) return g;
  g.columns = WindowsFor(d.bounds.Width(), g.window_width);
  g.rows = WindowsFor(d.bounds.Height(), g.window_height);
  return g;
}

Box WindowOf(const PlanDrawing& d, const Grid& g, int row, int column) {
  const double step_x = g.window_width - kTileOverlap, step_y = g.window_height - kTileOverlap;
  const double covered_x = g.window_width + (g.columns - 1) * step_x;
  const double covered_y = g.window_height + (g.rows - 1) * step_y;
  const double left = d.bounds.left - (covered_x - d.bounds.Width()) / 2 + column * step_x;
  const double top = d.bounds.top + (covered_y - d.bounds.Height()) / 2 - row * step_y;
  return {left, left + g.window_width, top - g.window_height, top};
}

// A page is needed when the plan meets its own share of the area: its window
// without the strips the neighbours to the right and below show as well.
// These shares do not overlap, so each piece of the plan keeps one page.
void KeepPagesWithPlan(const PlanDrawing& d, Grid& g) {
  for (int row = 0; row < g.rows; ++row) {
    for (int column = 0; column < g.columns; ++column) {
      Box share = WindowOf(d, g, row, column);
      if (column + 1 < g.columns) share.right -= kTileOverlap;
      if (row + 1 < g.rows) share.bottom += kTileOverlap;
      if (ShowsSomething(d, share)) g.kept.emplace_back(row, column);
    }
  }
}

void AddLine(PlanDrawing& m, Role role, Point a, Point b) { m.lines.push_back({role, a, b}); }

void AddTarget(PlanDrawing& m, Point at) { m.marks.push_back({Role::PageMark, MarkShape::Target, at, kTargetSize}); }

// Cut marks at the window's corners, continuing its edges outward.
void AddCutMarks(PlanDrawing& m, const Box& w) {
  for (const double x : {w.left, w.right}) {
    const double out_x = x == w.left ? -1 : 1;
    for (const double y : {w.top, w.bottom}) {
      const double out_y = y == w.top ? 1 : -1;
      AddLine(m, Role::PageMark, {x, y + out_y * kMarkGap}, {x, y + out_y * kMarkReach});
      AddLine(m, Role::PageMark, {x + out_x * kMarkGap, y}, {x + out_x * kMarkReach, y});
    }
  }
}

// The marks of the edges shared with neighbours. A neighbour on the right or
// below is cut along its window's edge, which lies kTileOverlap inside this
// window: there this page has ticks outside its window and targets on the
// line. A neighbour on the left or above has the same targets on this
// window's edge, half of them outside it, cut away with the margin.
void AddSeamMarks(PlanDrawing& m, const Box& w, bool left, bool right, bool above, bool below) {
  const double ys[] = {w.top - w.Height() / 4, w.top - 3 * w.Height() / 4};
  const double xs[] = {w.left + w.Width() / 4, w.left + 3 * w.Width() / 4};
  if (right) {
    const double x = w.right - kTileOverlap;
    AddLine(m, Role::PageMark, {x, w.top + kMarkGap}, {x, w.top + kMarkReach});
    AddLine(m, Role::PageMark, {x, w.bottom - kMarkGap}, {x, w.bottom - kMarkReach});
    for (const double y : ys) AddTarget(m, {x, y});
  }
  if (below) {
    const double y = w.bottom + kTileOverlap;
    AddLine(m, Role::PageMark, {w.left - kMarkGap, y}, {w.left - kMarkReach, y});
    AddLine(m, Role::PageMark, {w.right + kMarkGap, y}, {w.right + kMarkReach, y});
    for (const double x : xs) AddTarget(m, {x, y});
  }
  if (left) {
    for (const double y : ys) AddTarget(m, {w.left, y});
  }
  if (above) {
    for (const double x : xs) AddTarget(m, {x, w.top});
  }
}

// The check bar with a tick every 10 mm, "100 mm" beside it, and the label.
void AddFooter(PlanDrawing& m, const Box& w, const std::string& label) {
  const double y = w.bottom - kBarBelow;
  const double x0 = w.left + kBarIndent;
  AddLine(m, Role::ScaleBar, {x0, y}, {x0 + kCheckBarLength, y});
  for (int i = 0; i <= 10; ++i) {
    const double x = x0 + i * kCheckBarLength / 10;
    const bool end = i == 0 || i == 10;
    AddLine(m, Role::ScaleBar, {x, end ? y - 1.5 : y}, {x, y + (end ? 1.5 : i == 5 ? 1.2 : 0.8)});
  }
  m.texts.push_back(
      {Role::Label, {x0 + kCheckBarLength + 2, y}, HAlign::Left, 3.5, FormatFixed(kCheckBarLength, 0, 0) + " mm"});
  m.texts.push_back({Role::Title, {w.left, w.bottom - kLabelBelow}, HAlign::Left, 3.5, label});
}

std::string PageLabel(int row, int column, const std::string& model_name, std::size_t page, std::size_t pages) {
  std::string label = TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Reihe %1, Spalte %2"),
                                       {std::to_string(row + 1), std::to_string(column + 1)});
  if (!model_name.empty()) label += " – " + model_name;
  return label + TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", " (Seite %1 von %2)"),
                                  {std::to_string(page), std::to_string(pages)});
}

}  // namespace

const PaperSize& PaperSizeOf(Paper paper) {
  for (const PaperSize& p : kPapers) {
    if (p.paper == paper) return p;
  }
  return kPapers[0];
}

TiledPlan TilePlan(const PlanDrawing& drawing, const std::string& model_name, Paper paper, double printer_margin) {
  const PaperSize& size = PaperSizeOf(paper);
  Grid best;
  for (const bool landscape : {false, true}) {
    Grid g = Arrange(drawing, size, landscape, printer_margin);
    if (g.rows == 0) continue;
    // Which pages show something is looked at only where that can end below
    // the limit in reasonable time.
    if (static_cast<double>(g.rows) * g.columns <= kMaxGridPages) {
      KeepPagesWithPlan(drawing, g);
    } else {
      g.kept.resize(static_cast<std::size_t>(kMaxPlanPages) + 1);
    }
    if (best.rows == 0 || g.kept.size() < best.kept.size()) best = std::move(g);
  }
  if (best.rows == 0) {
    throw MessageError(TranslatedFormat(
        QT_TRANSLATE_NOOP("Trimmora",
                          "Der bedruckbare Bereich des Papiers %1 ist zu klein für den Plan in Originalgröße"),
        {size.name}));
  }
  if (best.kept.size() > static_cast<std::size_t>(kMaxPlanPages)) {
    throw MessageError(
        TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Der Plan in Originalgröße bräuchte mehr als %1 Seiten %2"),
                         {std::to_string(kMaxPlanPages), size.name}));
  }

  TiledPlan plan;
  plan.drawing = drawing;
  plan.paper = paper;
  plan.landscape = best.landscape;
  plan.page_width = best.width;
  plan.page_height = best.height;
  plan.window_corner = {printer_margin + kFrame, printer_margin + kFrame};
  plan.window_width = best.window_width;
  plan.window_height = best.window_height;
  plan.rows = best.rows;
  plan.columns = best.columns;
  const std::set<std::pair<int, int>> kept(best.kept.begin(), best.kept.end());
  for (const auto& [row, column] : best.kept) {
    PlanPage page;
    page.row = row;
    page.column = column;
    page.window = WindowOf(drawing, best, row, column);
    AddCutMarks(page.marks, page.window);
    AddSeamMarks(page.marks, page.window, kept.count({row, column - 1}) > 0, kept.count({row, column + 1}) > 0,
                 kept.count({row - 1, column}) > 0, kept.count({row + 1, column}) > 0);
    AddFooter(page.marks, page.window, PageLabel(row, column, model_name, plan.pages.size() + 1, best.kept.size()));
    page.marks.text_size = 3.5;
    page.marks.bounds = page.window;
    plan.pages.push_back(std::move(page));
  }
  return plan;
}

std::string PageCountText(const TiledPlan& plan) {
  const std::size_t n = plan.pages.size();
  // Word by word, each in the language in use: one or more pages, rows and
  // columns.
  const auto words = [](std::size_t count, const char* one, const char* more) {
    return std::to_string(count) + " " + Translated(count == 1 ? one : more);
  };
  std::string text =
      words(n, QT_TRANSLATE_NOOP("Trimmora", "Seite"), QT_TRANSLATE_NOOP("Trimmora", "Seiten")) + " " +
      PaperSizeOf(plan.paper).name + " " +
      Translated(plan.landscape ? QT_TRANSLATE_NOOP("Trimmora", "quer") : QT_TRANSLATE_NOOP("Trimmora", "hoch")) +
      " (" +
      words(static_cast<std::size_t>(plan.rows), QT_TRANSLATE_NOOP("Trimmora", "Reihe"),
            QT_TRANSLATE_NOOP("Trimmora", "Reihen")) +
      " × " +
      words(static_cast<std::size_t>(plan.columns), QT_TRANSLATE_NOOP("Trimmora", "Spalte"),
            QT_TRANSLATE_NOOP("Trimmora", "Spalten"));
  const std::size_t empty = static_cast<std::size_t>(plan.rows) * static_cast<std::size_t>(plan.columns) - n;
  if (empty > 0) {
    text += TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", ", %1 leere weggelassen"), {std::to_string(empty)});
  }
  return text + ")";
}

}  // namespace trimmora::plan
