/*
 * Turns a plan drawing in model millimetres into painter calls. Each of the two entry points picks
 * a Mapping and a Style, one fitting the drawing's bounds into a rectangle, the other keeping true
 * scale for one page of a tiled plan. Both hand over to PaintDrawing, which paints back to front,
 * so later layers cover earlier ones. The helpers leave pen, brush and font changed on the shared
 * painter, which is why both entry points bracket their work with save and restore.
 */
#include "plan_qt/plan_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace trimmora::plan {

namespace {

// Model millimetres to device coordinates, y up: `scale` device units per
// mm, the model's origin at `origin`.
class Mapping {
 public:
  Mapping(double scale, QPointF origin) : scale_(scale), origin_(origin) {}
  // Scaled to fit `target`, centred.
  static Mapping Fit(const Box& bounds, const QRectF& target) {
    const double w = std::max(bounds.Width(), 1e-9), h = std::max(bounds.Height(), 1e-9);
    // The smaller ratio wins, so the drawing fits both ways: bounds of 2000 by 500 mm in a target
    // of 800 by 600 give min(0.4, 1.2) = 0.4. The floor of 1e-9 above keeps these divisions finite
    // for flat bounds.
    const double scale = std::min(target.width() / w, target.height() / h);
    // Puts the middle of the bounds on the middle of the target. operator() subtracts y, so the y
    // offset is added here and cancels out for the middle point.
    return {scale, QPointF(target.center().x() - (bounds.left + bounds.right) / 2 * scale,
                           target.center().y() + (bounds.bottom + bounds.top) / 2 * scale)};
  }
  QPointF operator()(const Point& p) const { return {origin_.x() + p.x * scale_, origin_.y() - p.y * scale_}; }
  double Length(double mm) const { return mm * scale_; }

 private:
  double scale_ = 1;
  QPointF origin_;
};

// How lines are drawn: the base line width in device units (each role draws
// a multiple of it), the widest line allowed, and whether surfaces are
// tinted.
struct Style {
  double line_width = 1;
  // The default is practically no limit; PaintPlanPage sets a real one.
  double max_line_width = 1e9;
  bool fill_surfaces = true;
};

// Cases that only call setWidthF keep the black, solid, round-capped pen made first. The others
// replace the whole pen, so cap and join fall back to Qt's defaults unless given. A role without a
// case is drawn at the plain base width.
QPen RolePenOfWidth(Role role, double lw) {
  QPen pen(Qt::black, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (role) {
    // clang-format off
    case Role::Wing:
    case Role::Tail:
    case Role::FrontView: pen.setWidthF(2 * lw); break;
    case Role::CentreLine: pen = QPen(QColor(90, 90, 90), 0.8 * lw, Qt::DashDotLine); break;
    // Flat caps stop exactly at the end point. Round or square ones would run half a line width
    // past it and eat into the gaps of a dashed line.
    case Role::Mac: pen = QPen(QColor(0, 110, 50), 1.6 * lw, Qt::DashLine, Qt::FlatCap); break;
    case Role::WingNp: pen.setWidthF(1.6 * lw); break;
    case Role::EstimateNp: pen = QPen(QColor(30, 70, 160), 1.4 * lw, Qt::SolidLine, Qt::FlatCap); break;
    case Role::LatticeNp: pen = QPen(QColor(180, 20, 40), 2.6 * lw, Qt::SolidLine, Qt::FlatCap); break;
    case Role::Cg: pen = QPen(QColor(120, 80, 0), 1.0 * lw, Qt::DotLine, Qt::FlatCap); break;
    case Role::Warning: pen = QPen(QColor(200, 30, 20), 1.2 * lw); break;
    case Role::Leader: pen = QPen(QColor(110, 110, 110), 0.6 * lw); break;
    case Role::ScaleBar: pen = QPen(Qt::black, 1.5 * lw, Qt::SolidLine, Qt::FlatCap); break;
    case Role::PageMark: pen = QPen(Qt::black, 0.8 * lw, Qt::SolidLine, Qt::FlatCap); break;
    default: break;
      // clang-format on
  }
  return pen;
}

QPen RolePen(Role role, const Style& style) {
  QPen pen = RolePenOfWidth(role, style.line_width);
  // The limit applies after the role's factor: at full size LatticeNp asks for 2.6 * 0.12 = 0.312
  // mm and gets 0.3, while a wing outline keeps its 0.24.
  pen.setWidthF(std::min(pen.widthF(), style.max_line_width));
  return pen;
}

QColor TextColour(Role role) { return role == Role::Warning ? QColor(190, 20, 10) : QColor(Qt::black); }

void PaintMark(QPainter& p, const Mark& m, const Mapping& fit, const Style& style) {
  const QPointF c = fit(m.at);
  const double r = fit.Length(m.size) / 2;
  const double lw = style.line_width;
  p.setPen(RolePen(m.role, style));
  if (m.shape == MarkShape::Cross) {
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    return;
  }
  if (m.shape == MarkShape::Target) {
    p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
    p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
    // Stays hollow because PaintDrawing clears the brush before the marks and the triangle branch
    // clears it again after use.
    p.drawEllipse(c, r * 2 / 3, r * 2 / 3);
    return;
  }
  // Every remaining shape becomes a triangle pointing up, as device y grows downwards. With r = 8
  // the tip lies 8 above the centre and the base, 16 wide, 6 below it.
  const QPolygonF triangle({c + QPointF(0, -r), c + QPointF(r, r * 0.75), c + QPointF(-r, r * 0.75)});
  p.setPen(QPen(Qt::black, 0.8 * lw));
  p.setBrush(QColor(235, 60, 40));
  p.drawPolygon(triangle);
  p.setBrush(Qt::NoBrush);
}

// The usual CG symbol: a circle, its upper-right and lower-left quarters black.
void PaintCgSymbol(QPainter& p, const CgSymbol& s, const Mapping& fit, double lw) {
  const QPointF c = fit(s.centre);
  const double r = fit.Length(s.radius);
  const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
  p.setPen(QPen(Qt::black, lw));
  p.setBrush(Qt::white);
  p.drawEllipse(circle);
  p.setBrush(Qt::black);
  // drawPie counts in sixteenths of a degree, anticlockwise from three o'clock, so this is the
  // upper right quarter.
  p.drawPie(circle, 0, 90 * 16);
  p.drawPie(circle, 180 * 16, 90 * 16);
  p.setBrush(Qt::NoBrush);
}

// The text inside its box: the font's ascent plus descent fills the box's
// height; a text wider than its box is squeezed to fit.
void PaintText(QPainter& p, const Text& t, const Mapping& fit) {
  const Box box = TextBox(t);
  const QPointF top_left = fit({box.left, box.top});
  const double width = fit.Length(box.Width()), height = fit.Length(box.Height());
  if (height < 1.0) return;  // too small to read; keeps fonts of size 0 away
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  // Takes ascent plus descent as 1.15 times the pixel size: a box 23 units high gets a font of 20
  // pixels. The size is a whole number, so the baseline below is worked out from the real metrics.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(height / 1.15))));
  font.setBold(t.role == Role::Title || t.role == Role::Warning);
  p.setFont(font);
  const QFontMetricsF metrics = p.fontMetrics();
  const QString text = QString::fromStdString(t.text);
  const double advance = metrics.horizontalAdvance(text);
  // Text is narrowed but never stretched: an advance of 120 in a width of 90 gives 0.75. The
  // alignment below must use the squeezed advance.
  const double squeeze = advance > width && advance > 0 ? width / advance : 1.0;
  double x = top_left.x();
  if (t.align == HAlign::Centre) x += (width - advance * squeeze) / 2;
  if (t.align == HAlign::Right) x += width - advance * squeeze;
  // Centres ascent plus descent in the box. With height 23, ascent 18 and descent 4 the baseline
  // lies 18.5 below the top, leaving 0.5 free above and below.
  const double baseline = top_left.y() + (height + metrics.ascent() - metrics.descent()) / 2;
  // A light halo keeps labels readable where they cross a line.
  if (t.role != Role::Title) {
    const double pad = 0.08 * height;
    p.fillRect(QRectF(x - pad, top_left.y() + pad, advance * squeeze + 2 * pad, height - 2 * pad),
               QColor(255, 255, 255, 200));
  }
  p.save();
  // Moving first and scaling second squeezes the text about its own start, so x stays as computed.
  p.translate(x, baseline);
  p.scale(squeeze, 1.0);
  p.setPen(TextColour(t.role));
  p.drawText(QPointF(0, 0), text);
  p.restore();
}

// Surfaces filled first, the CG band over them, then every line on top.
void PaintDrawing(QPainter& p, const PlanDrawing& d, const Mapping& fit, const Style& style) {
  // The mapped outlines are kept for a second pass, since their strokes must go over the band.
  // Index i here matches d.outlines[i], which supplies the role.
  std::vector<QPolygonF> polygons;
  for (const Outline& o : d.outlines) {
    QPolygonF polygon;
    for (const Point& pt : o.points) polygon << fit(pt);
    if (style.fill_surfaces) {
      p.setPen(Qt::NoPen);
      p.setBrush(o.role == Role::Wing ? QColor(232, 238, 247) : QColor(232, 245, 236));
      p.drawPolygon(polygon);
    }
    polygons.push_back(polygon);
  }
  if (d.band) {
    const QRectF band(fit({d.band->left, d.band->top}), fit({d.band->right, d.band->bottom}));
    p.fillRect(band, QColor(250, 215, 120));
    p.fillRect(band, QBrush(QColor(150, 110, 20), Qt::BDiagPattern));
  }
  p.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    p.setPen(RolePen(d.outlines[i].role, style));
    p.drawPolygon(polygons[i]);
  }
  for (const Line& l : d.lines) {
    p.setPen(RolePen(l.role, style));
    p.drawLine(fit(l.a), fit(l.b));
  }
  for (const Mark& m : d.marks) PaintMark(p, m, fit, style);
  if (d.cg_symbol) PaintCgSymbol(p, *d.cg_symbol, fit, style.line_width);
  for (const Text& t : d.texts) PaintText(p, t, fit);
}

}  // namespace

void PaintPlan(QPainter& p, const PlanDrawing& d, const QRectF& target) {
  if (target.isEmpty() || d.bounds.Width() <= 0 || d.bounds.Height() <= 0) return;
  Style style;
  // One 700th of the shorter side, but at least one device unit: a target of 1400 by 2100 gives 2,
  // one of 500 by 500 gives 1.
  style.line_width = std::max(1.0, std::min(target.width(), target.height()) / 700);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  PaintDrawing(p, d, Mapping::Fit(d.bounds, target), style);
  p.restore();
}

void PaintPlanPage(QPainter& p, const TiledPlan& plan, const PlanPage& page, double device_per_mm) {
  // The model's origin on the paper; from there 1 mm of the model is 1 mm of
  // paper.
  const Point origin = plan.OnPaper(page, {0, 0});
  // With 10 device units per mm and the origin at (50, 200) mm on the paper, a model point at (30,
  // 20) lands on (800, 1800).
  const Mapping mapping(device_per_mm, QPointF(origin.x * device_per_mm, origin.y * device_per_mm));
  Style style;
  style.line_width = kFullSizeLineWidth * device_per_mm;
  style.max_line_width = kFullSizeMaxLineWidth * device_per_mm;
  style.fill_surfaces = false;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setClipRect(QRectF(plan.window_corner.x * device_per_mm, plan.window_corner.y * device_per_mm,
                       plan.window_width * device_per_mm, plan.window_height * device_per_mm));
  PaintDrawing(p, plan.drawing, mapping, style);
  // The page's marks may lie outside the window, so the clip must be off before they are drawn.
  // They go through the same mapping as the plan, and restore brings back the caller's clip.
  p.setClipping(false);
  PaintDrawing(p, page.marks, mapping, style);
  p.restore();
}

}  // namespace trimmora::plan
