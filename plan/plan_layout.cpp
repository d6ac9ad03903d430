#include "plan/plan_layout.h"

#include <algorithm>
#include <cmath>

#include "aero/lattice_geometry.h"
#include "common/fixed_format.h"
#include "common/translatable.h"
#include "plan/label_stagger.h"
#include "plan/surface_outline.h"

namespace trimmora::plan {

namespace {

std::string Mm(double value) { return FormatFixed(value, 0, 1); }

// A position across the centre line that wants a label in one of the two
// label columns.
struct Tick {
  double y;
  std::string text;
  Role role;
  double leader_from;  // |x| where the leader to the label starts
};

Box Union(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.bottom, b.bottom), std::max(a.top, b.top)};
}

Box PointsBox(const std::vector<Point>& points) {
  Box b{points[0].x, points[0].x, points[0].y, points[0].y};
  for (const Point& p : points) b = Union(b, {p.x, p.x, p.y, p.y});
  return b;
}

// The surface seen from above once folded: each station at the span its
// rib reaches.
SurfacePlanform SeenFromAbove(const SurfacePlanform& flat, const std::vector<aero::RibPlace>& ribs) {
  SurfacePlanform seen = flat;
  for (std::size_t i = 0; i < ribs.size(); ++i) seen.stations[i].span = 2 * ribs[i].y;
  return seen;
}

// Where a point `half_span` mm out along the flat surface lies seen from
// above: each trapezoid is folded as a whole, so straight within it.
double SeenHalfSpan(const SurfacePlanform& flat, const std::vector<aero::RibPlace>& ribs, double half_span) {
  const int n = flat.TrapezoidCount();
  for (int k = 0; k < n; ++k) {
    const double inner = flat.stations[k].span / 2;
    const double outer = flat.stations[k + 1].span / 2;
    if (half_span > outer && k + 1 < n) continue;
    const double t = outer > inner ? (half_span - inner) / (outer - inner) : 0;
    return ribs[k].y + t * (ribs[k + 1].y - ribs[k].y);
  }
  return half_span;
}

// Each trapezoid's angle as drawn beside it: "6°".
std::string Degrees(double angle) { return ShortestText(angle) + "°"; }

// 1, 2 or 5 times a power of ten, near a fifth of `extent`.
double ScaleBarLength(double extent) {
  const double target = extent / 5;
  const double decade = std::pow(10.0, std::floor(std::log10(target)));
  for (const double step : {5.0, 2.0, 1.0}) {
    if (step * decade <= target) return step * decade;
  }
  return decade;
}

class Builder {
 public:
  Builder(const PlanInputs& in, double min_text_size) : in_(in), min_text_size_(min_text_size) {}
  PlanDrawing Build();

 private:
  void AddOutlines();
  void AddMeanChords();
  void AddNeutralPoints();
  void AddCgRange();
  void AddColumn(const std::vector<Tick>& ticks, bool right);
  void AddFreeLabel(Point anchor, const std::string& text, HAlign align);
  void AddFrontView();
  void AddTitleAndScale();
  Box Extent() const;

  const PlanInputs& in_;
  // The folded ribs of each surface, y out and z up from its root.
  std::vector<aero::RibPlace> wing_ribs_, tail_ribs_;
  double min_text_size_;
  PlanDrawing d_;
  Box geometry_;
  double h_ = 0;     // text size
  double tick_ = 0;  // half-width of the ticks across the centre line
  MeanChord wing_mac_;
  std::vector<Tick> right_ticks_, left_ticks_;
  std::vector<Text> free_labels_;
};

PlanDrawing Builder::Build() {
  AddOutlines();
  d_.text_size = h_ = std::max(std::max(geometry_.Width(), geometry_.Height()) / 55, min_text_size_);
  tick_ = 3 * h_;
  d_.lines.push_back({Role::CentreLine, {0, geometry_.top + 1.5 * h_}, {0, geometry_.bottom - 1.5 * h_}});
  AddMeanChords();
  AddNeutralPoints();
  AddCgRange();
  AddColumn(right_ticks_, true);
  AddColumn(left_ticks_, false);
  std::vector<Box> taken;
  for (const Text& t : d_.texts) taken.push_back(TextBox(t));
  for (Text& t : free_labels_) {
    StepClear(t, taken, 0.25 * h_);
    taken.push_back(TextBox(t));
    d_.texts.push_back(t);
  }
  AddFrontView();
  AddTitleAndScale();
  const Box all = Extent();
  d_.bounds = {all.left - h_, all.right + h_, all.bottom - h_, all.top + h_};
  return d_;
}

void Builder::AddOutlines() {
  wing_ribs_ = aero::FoldedRibs(in_.model.wing, in_.wing_dihedral);
  d_.outlines.push_back({Role::Wing, SurfaceOutline(SeenFromAbove(in_.model.wing, wing_ribs_), 0)});
  if (in_.model.tailplane) {
    const SurfacePlanform& tail = *in_.model.tailplane;
    tail_ribs_ = aero::FoldedRibs(tail, aero::VTailFold(tail, in_.tail_v_angle));
    d_.outlines.push_back({Role::Tail, SurfaceOutline(SeenFromAbove(tail, tail_ribs_), in_.model.lever_arm)});
  }
  geometry_ = PointsBox(d_.outlines[0].points);
  for (const Outline& o : d_.outlines) geometry_ = Union(geometry_, PointsBox(o.points));
}

void Builder::AddMeanChords() {
  // The mean chords of the surfaces as entered (the sheet's), each where its
  // station lies seen from above.
  const auto seen = [](const SurfacePlanform& flat, const std::vector<aero::RibPlace>& ribs) {
    MeanChord mc = SurfaceMeanChord(flat);
    mc.station = SeenHalfSpan(flat, ribs, mc.station);
    return mc;
  };
  wing_mac_ = seen(in_.model.wing, wing_ribs_);
  const auto add = [&](const MeanChord& mc, double offset) {
    const double front = -(offset + mc.leading_edge);
    for (const double side : {1.0, -1.0}) {
      d_.lines.push_back({Role::Mac, {side * mc.station, front}, {side * mc.station, front - mc.length}});
    }
    // On the left half: the right one carries the wing's neutral point.
    AddFreeLabel({-mc.station - 0.5 * h_, front - mc.length / 2}, MeanChordLabel(mc.length), HAlign::Right);
  };
  add(wing_mac_, 0);
  if (in_.model.tailplane) add(seen(*in_.model.tailplane, tail_ribs_), in_.model.lever_arm);
}

void Builder::AddNeutralPoints() {
  if (in_.sheet) {
    const Role role = in_.model.IsFlyingWing() ? Role::WingNp : Role::EstimateNp;
    for (const SheetNeutralPoint& np : in_.sheet->neutral_points) {
      right_ticks_.push_back({-np.position, Translated(NpMethodName(np.method)) + " " + Mm(np.position), role, tick_});
    }
    if (!in_.model.IsFlyingWing()) {
      // The wing's own neutral point on its mean chords.
      for (const double side : {1.0, -1.0}) {
        d_.marks.push_back({Role::WingNp, MarkShape::Cross, {side * wing_mac_.station, -in_.sheet->wing_np}, 0.8 * h_});
      }
      AddFreeLabel({wing_mac_.station + 0.6 * h_, -in_.sheet->wing_np},
                   TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "NP Flügel %1"), {Mm(in_.sheet->wing_np)}),
                   HAlign::Left);
    }
  }
  if (in_.lattice) {
    const double np = in_.lattice->model.neutral_point;
    // Broader and longer than the others, drawn first, so that both show
    // where they coincide.
    right_ticks_.push_back(
        {-np, Translated(NpMethodName(NpMethod::Lattice)) + " " + Mm(np), Role::LatticeNp, 1.3 * tick_});
  }
  for (auto t = right_ticks_.rbegin(); t != right_ticks_.rend(); ++t) {
    d_.lines.push_back({t->role, {-t->leader_from, t->y}, {t->leader_from, t->y}});
  }
}

void Builder::AddCgRange() {
  if (!in_.lattice) return;
  const auto& cg = in_.lattice->model.cg;
  const double top = -std::min(cg[0].position, cg[1].position);
  const double bottom = -std::max(cg[0].position, cg[1].position);
  d_.band = Band{-tick_, tick_, top, bottom};
  d_.cg_symbol = CgSymbol{{0, (top + bottom) / 2}, 0.55 * h_};
  for (const aero::CgPosition& p : cg) {
    d_.lines.push_back({Role::Cg, {-tick_, -p.position}, {tick_, -p.position}});
    left_ticks_.push_back(
        {-p.position,
         TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "SP %1 % %2"), {std::to_string(p.margin), Mm(p.position)}),
         Role::Cg, tick_});
  }
  // The sheet's CG positions the lattice warns about, just outside the band.
  for (const CgWarning& w : in_.warnings) {
    const double x = tick_ + 0.6 * h_;
    d_.marks.push_back({Role::Warning, MarkShape::Triangle, {-x, -w.position}, 0.9 * h_});
    left_ticks_.push_back(
        {-w.position,
         TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "! SP %1 %2 % %3"),
                          {Translated(NpMethodName(w.method)), std::to_string(w.margin), Mm(w.position)}),
         Role::Warning, x + 0.45 * h_});
  }
}

// Labels of the ticks in a column beside the centre line, staggered where
// ticks lie close together, each joined to its tick by a leader.
void Builder::AddColumn(const std::vector<Tick>& ticks, bool right) {
  std::vector<double> wanted;
  for (const Tick& t : ticks) wanted.push_back(t.y);
  const std::vector<double> placed = StaggerLabels(wanted, 1.25 * h_);
  const double side = right ? 1 : -1;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const Role role = ticks[i].role == Role::Warning ? Role::Warning : Role::Leader;
    d_.lines.push_back({role, {side * ticks[i].leader_from, ticks[i].y}, {side * (tick_ + 1.2 * h_), placed[i]}});
    d_.texts.push_back({ticks[i].role == Role::Warning ? Role::Warning : Role::Label,
                        {side * (tick_ + 1.5 * h_), placed[i]},
                        right ? HAlign::Left : HAlign::Right,
                        h_,
                        ticks[i].text});
  }
}

void Builder::AddFreeLabel(Point anchor, const std::string& text, HAlign align) {
  free_labels_.push_back({Role::Label, anchor, align, h_, text});
}

// Wing and tailplane from the front, below all of the top view: each
// surface as the line through its folded ribs, the tailplane at its height
// above the wing, the centre line, and each panel's angle beside it.
void Builder::AddFrontView() {
  const auto heights = [](const std::vector<aero::RibPlace>& ribs, double z0, double& low, double& high) {
    for (const aero::RibPlace& r : ribs) {
      low = std::min(low, z0 + r.z);
      high = std::max(high, z0 + r.z);
    }
  };
  double low = 0, high = 0;
  heights(wing_ribs_, 0, low, high);
  heights(tail_ribs_, in_.tail_height, low, high);
  // A caption, then the highest point 1.5 text heights below it.
  const double caption = Extent().bottom - 2 * h_;
  const double base = caption - 1.5 * h_ - high;
  d_.texts.push_back({Role::Label,
                      {geometry_.left, caption},
                      HAlign::Left,
                      h_,
                      Translated(QT_TRANSLATE_NOOP("Trimmora", "Ansicht von vorn"))});
  d_.lines.push_back({Role::CentreLine, {0, base + high + h_}, {0, base + low - h_}});
  std::vector<Box> taken;
  for (const Text& t : d_.texts) taken.push_back(TextBox(t));
  const auto surface = [&](const std::vector<aero::RibPlace>& ribs, double z0, const std::vector<double>& angles) {
    for (std::size_t i = 0; i + 1 < ribs.size(); ++i) {
      for (const double side : {1.0, -1.0}) {
        d_.lines.push_back({Role::FrontView,
                            {side * ribs[i].y, base + z0 + ribs[i].z},
                            {side * ribs[i + 1].y, base + z0 + ribs[i + 1].z}});
      }
      // The angle above the right half's panel, where it is not flat.
      const double angle = i < angles.size() ? angles[i] : 0;
      if (angle == 0) continue;
      // A steep panel (a V-tail) gets it beside its outer end, a flatter
      // one above its middle.
      const bool steep = std::fabs(angle) > 20;
      Text t{Role::Label,
             steep ? Point{ribs[i + 1].y + 0.5 * h_, base + z0 + ribs[i + 1].z}
                   : Point{(ribs[i].y + ribs[i + 1].y) / 2, base + z0 + std::max(ribs[i].z, ribs[i + 1].z) + h_},
             steep ? HAlign::Left : HAlign::Centre, h_, Degrees(angle)};
      StepClear(t, taken, 0.25 * h_);
      taken.push_back(TextBox(t));
      d_.texts.push_back(t);
    }
  };
  surface(wing_ribs_, 0, in_.wing_dihedral);
  if (in_.model.tailplane) {
    surface(tail_ribs_, in_.tail_height, {in_.tail_v_angle});
  }
}

void Builder::AddTitleAndScale() {
  const Box above = Extent();
  // What the estimates were computed with, when not with the sheet's
  // tailplane, right above the drawing; the model name above all.
  double top = above.top;
  if (!in_.estimates_note.empty()) {
    d_.texts.push_back({Role::Label, {0, top + 1.25 * h_}, HAlign::Centre, h_, in_.estimates_note});
    top += 1.75 * h_;
  }
  if (!in_.model.name.empty()) {
    d_.texts.push_back({Role::Title, {0, top + 1.5 * h_}, HAlign::Centre, 1.5 * h_, in_.model.name});
  }
  const double length = ScaleBarLength(geometry_.Width());
  const double y = above.bottom - 1.5 * h_;
  const double x0 = geometry_.left;
  d_.lines.push_back({Role::ScaleBar, {x0, y}, {x0 + length, y}});
  for (const double x : {x0, x0 + length / 2, x0 + length})
    d_.lines.push_back({Role::ScaleBar, {x, y}, {x, y + 0.5 * h_}});
  d_.texts.push_back(
      {Role::Label, {x0 + length + 0.5 * h_, y + 0.25 * h_}, HAlign::Left, h_, FormatFixed(length, 0, 0) + " mm"});
}

Box Builder::Extent() const {
  Box b = geometry_;
  for (const Line& l : d_.lines) b = Union(b, PointsBox({l.a, l.b}));
  for (const Text& t : d_.texts) b = Union(b, TextBox(t));
  for (const Mark& m : d_.marks) b = Union(b, {m.at.x - m.size, m.at.x + m.size, m.at.y - m.size, m.at.y + m.size});
  return b;
}

}  // namespace

PlanDrawing BuildPlanDrawing(const PlanInputs& inputs, double min_text_size) {
  return Builder(inputs, min_text_size).Build();
}

}  // namespace trimmora::plan
