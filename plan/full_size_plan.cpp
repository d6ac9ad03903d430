/*
 * Lays out a wing, a tailplane or both as outlines, lines and texts in millimetres, with x across
 * the span and y falling towards the rear. Each surface is added at its own distance behind the
 * wing's origin, and a box then grows around what was drawn. The order matters: the centre line
 * and the note take their places from the box as it stands, and the texts are measured last,
 * before the border is added.
 */
#include "plan/full_size_plan.h"

#include <algorithm>

#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/translatable.h"
#include "plan/surface_outline.h"

namespace trimmora::plan {

namespace {

// Free paper around the part, mm.
constexpr double kBorder = 5;

// Only ever widens, so the box must start on a point that belongs to the drawing.
void Include(Box& box, const Point& p) {
  box.left = std::min(box.left, p.x);
  box.right = std::max(box.right, p.x);
  box.bottom = std::min(box.bottom, p.y);
  box.top = std::max(box.top, p.y);
}

// `offset` shifts the surface rearwards: with offset 800, a station of sweep 20 and chord 150 runs
// from y -820 to -970.
void AddSurface(PlanDrawing& d, const SurfacePlanform& surface, double offset, Role role, bool both_halves) {
  std::vector<Point> outline = SurfaceOutline(surface, offset);
  // The outline runs over the right half first, from the root's leading
  // edge to its trailing edge; closing that part closes the half along the
  // root rib.
  if (!both_halves) outline.resize(2 * surface.stations.size());
  d.outlines.push_back({role, outline});

  for (const double side : both_halves ? std::vector<double>{1, -1} : std::vector<double>{1}) {
    for (const PlanformStation& s : surface.stations) {
      if (s.span == 0 && side < 0) continue;  // the root once
      // `span` is measured tip to tip at the station, so a span of 1000 puts its lines at x 500
      // and -500.
      const double x = side * s.span / 2;
      d.lines.push_back({Role::Station, {x, -(offset + s.sweep)}, {x, -(offset + s.sweep + s.chord)}});
    }
  }

  const MeanChord mac = SurfaceMeanChord(surface);
  const double front = -(offset + mac.leading_edge);
  for (const double side : both_halves ? std::vector<double>{1, -1} : std::vector<double>{1}) {
    d.lines.push_back({Role::Mac, {side * mac.station, front}, {side * mac.station, front - mac.length}});
  }
  // Labelled once, beside the right half's line, which is there for a half wing too.
  d.texts.push_back({Role::Label,
                     {mac.station + 0.5 * kFullSizeTextSize, front - mac.length / 2},
                     HAlign::Left,
                     kFullSizeTextSize,
                     MeanChordLabel(mac.length)});
}

// "Abgewickelt: jedes Trapez flach wie auf dem Baubrett – V-Form 0°, 6°,
// 10°; V-Leitwerk 40°", "" for a part that is flat as built.
std::string LaidFlatNote(const ModelPlanform& model, PlanPart part, const BuiltAngles& angles) {
  // Stays empty until a part turns out to be folded, which also tells `add` whether a separator is
  // due.
  std::string built;
  const auto add = [&](const std::string& words) { built += (built.empty() ? "" : "; ") + words; };
  if (part != PlanPart::Tailplane) {
    const std::size_t count = static_cast<std::size_t>(model.wing.TrapezoidCount());
    std::string list;
    bool folded = false;
    for (std::size_t k = 0; k < count; ++k) {
      // Angles missing at the end count as 0. Zeros are listed too, so that the position names the
      // trapezoid: {0, 6} on three trapezoids gives 0°, 6°, 0°.
      const double angle = k < angles.wing_dihedral.size() ? angles.wing_dihedral[k] : 0;
      folded = folded || angle != 0;
      list += (k ? ", " : "") + ShortestText(angle) + "°";
    }
    if (folded) add(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "V-Form %1"), {list}));
  }
  if ((part == PlanPart::All || part == PlanPart::Tailplane) && model.tailplane && angles.tail_v_angle != 0)
    add(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "V-Leitwerk %1°"), {ShortestText(angles.tail_v_angle)}));
  return built.empty()
             ? ""
             : TranslatedFormat(
                   QT_TRANSLATE_NOOP("Trimmora", "Abgewickelt: jedes Trapez flach wie auf dem Baubrett – %1"), {built});
}

}  // namespace

std::optional<PlanPart> PlanPartOfOption(const std::string& option) {
  for (const PlanPartName& p : kPlanParts) {
    if (option == p.option) return p.part;
  }
  return std::nullopt;
}

// A missing tailplane is an error only when it alone is asked for; with the whole model it is just
// left out. At least one outline therefore exists below.
PlanDrawing FullSizeDrawing(const ModelPlanform& model, PlanPart part, const BuiltAngles& angles) {
  if (part == PlanPart::Tailplane && !model.tailplane)
    throw MessageError(Translated(QT_TRANSLATE_NOOP("Trimmora", "Das Modell hat kein Höhenleitwerk")));
  PlanDrawing d;
  d.text_size = kFullSizeTextSize;
  const bool both_halves = part != PlanPart::HalfWing;
  if (part != PlanPart::Tailplane) AddSurface(d, model.wing, 0, Role::Wing, both_halves);
  if ((part == PlanPart::All || part == PlanPart::Tailplane) && model.tailplane) {
    AddSurface(d, *model.tailplane, model.lever_arm, Role::Tail, true);
  }

  // Starts at the first outline's own y, not at 0: a tailplane alone with a lever arm of 800 would
  // otherwise get a long empty strip above it.
  Box box{0, 0, d.outlines[0].points[0].y, d.outlines[0].points[0].y};
  for (const Outline& o : d.outlines) {
    for (const Point& p : o.points) Include(box, p);
  }
  // Between wing and tailplane the centre line is the fuselage's axis; a
  // single surface has its root station there.
  if (d.outlines.size() > 1) d.lines.push_back({Role::CentreLine, {0, box.top}, {0, box.bottom}});
  for (const Line& l : d.lines) {
    Include(box, l.a);
    Include(box, l.b);
  }
  // Placed below everything drawn so far, so the box must already hold the outlines and lines.
  if (const std::string note = LaidFlatNote(model, part, angles); !note.empty()) {
    d.texts.push_back(
        {Role::Label, {box.left, box.bottom - 1.5 * kFullSizeTextSize}, HAlign::Left, kFullSizeTextSize, note});
  }
  // Two opposite corners are enough to take in a text's whole rectangle.
  for (const Text& t : d.texts) {
    const Box b = TextBox(t);
    Include(box, {b.left, b.bottom});
    Include(box, {b.right, b.top});
  }
  d.bounds = {box.left - kBorder, box.right + kBorder, box.bottom - kBorder, box.top + kBorder};
  return d;
}

}  // namespace trimmora::plan
