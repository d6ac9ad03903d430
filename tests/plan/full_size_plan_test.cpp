// The plan at full size as data: what each part shows, and how it is tiled
// over pages.
#include "plan/full_size_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/errors.h"
#include "plan/plan_tiling.h"
#include "plan_fixture.h"

namespace trimmora::plan {
namespace {

// Wing 2000 × 200, tailplane 600 × 120 with its leading edge 800 behind the
// wing's.
ModelPlanform Rectangular() { return testing::RectangularInputs(120, 118, 114, 122).model; }

bool Contains(const Box& b, const Point& p) {
  return b.left <= p.x && p.x <= b.right && b.bottom <= p.y && p.y <= b.top;
}

TEST(FullSizePlan, EachPartShowsItsSurfacesStationsAndMeanChords) {
  const struct {
    PlanPart part;
    std::vector<Role> outlines;
    double left, right, front, back;  // of the outlines, mm
    std::size_t stations, mean_chords, centre_lines;
    const char* mean_chord_label;
  } cases[] = {
      {PlanPart::All, {Role::Wing, Role::Tail}, -1000, 1000, 0, -920, 6, 4, 1, "lµ 200.0"},
      {PlanPart::Wing, {Role::Wing}, -1000, 1000, 0, -200, 3, 2, 0, "lµ 200.0"},
      {PlanPart::HalfWing, {Role::Wing}, 0, 1000, 0, -200, 2, 1, 0, "lµ 200.0"},
      {PlanPart::Tailplane, {Role::Tail}, -300, 300, -800, -920, 3, 2, 0, "lµ 120.0"},
  };
  for (const auto& c : cases) {
    const PlanDrawing d = FullSizeDrawing(Rectangular(), c.part);
    SCOPED_TRACE(static_cast<int>(c.part));
    ASSERT_EQ(d.outlines.size(), c.outlines.size());
    Box box{1e9, -1e9, 1e9, -1e9};
    for (std::size_t i = 0; i < c.outlines.size(); ++i) {
      EXPECT_EQ(d.outlines[i].role, c.outlines[i]);
      for (const Point& p : d.outlines[i].points) {
        box = {std::min(box.left, p.x), std::max(box.right, p.x), std::min(box.bottom, p.y), std::max(box.top, p.y)};
      }
    }
    EXPECT_DOUBLE_EQ(box.left, c.left);
    EXPECT_DOUBLE_EQ(box.right, c.right);
    EXPECT_DOUBLE_EQ(box.top, c.front);
    EXPECT_DOUBLE_EQ(box.bottom, c.back);
    const auto count = [&](Role role) {
      return static_cast<std::size_t>(
          std::count_if(d.lines.begin(), d.lines.end(), [&](const Line& l) { return l.role == role; }));
    };
    EXPECT_EQ(count(Role::Station), c.stations);
    EXPECT_EQ(count(Role::Mac), c.mean_chords);
    EXPECT_EQ(count(Role::CentreLine), c.centre_lines);
    EXPECT_TRUE(
        std::any_of(d.texts.begin(), d.texts.end(), [&](const Text& t) { return t.text == c.mean_chord_label; }));
    EXPECT_TRUE(Contains(d.bounds, {c.left, c.back}) && Contains(d.bounds, {c.right, c.front}));
  }
  ModelPlanform flying_wing;
  flying_wing.wing = Rectangular().wing;
  EXPECT_THROW(FullSizeDrawing(flying_wing, PlanPart::Tailplane), MessageError);
}

// A folded model is drawn as laid flat on the building board, and the plan
// says so with the angles of the part it shows; a flat one says nothing.
TEST(FullSizePlan, AFoldedPartSaysItIsLaidFlat) {
  const BuiltAngles built{{7}, 40};
  const struct {
    PlanPart part;
    BuiltAngles angles;
    const char* note;  // "" none
  } cases[] = {
      {PlanPart::All, built, "Abgewickelt: jedes Trapez flach wie auf dem Baubrett – V-Form 7°; V-Leitwerk 40°"},
      {PlanPart::HalfWing, built, "Abgewickelt: jedes Trapez flach wie auf dem Baubrett – V-Form 7°"},
      {PlanPart::Tailplane, built, "Abgewickelt: jedes Trapez flach wie auf dem Baubrett – V-Leitwerk 40°"},
      {PlanPart::Wing, {{0, 5}, 40}, ""},  // a second trapezoid the wing does not have
      {PlanPart::All, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.part));
    const PlanDrawing d = FullSizeDrawing(Rectangular(), c.part, c.angles);
    const PlanDrawing flat = FullSizeDrawing(Rectangular(), c.part);
    ASSERT_EQ(d.outlines.size(), flat.outlines.size());
    for (std::size_t i = 0; i < d.outlines.size(); ++i)
      EXPECT_EQ(d.outlines[i].points.size(), flat.outlines[i].points.size());
    EXPECT_EQ(d.outlines[0].points[1].x, flat.outlines[0].points[1].x);  // spans as laid flat
    const auto note =
        std::find_if(d.texts.begin(), d.texts.end(), [](const Text& t) { return t.text.rfind("Abgewickelt", 0) == 0; });
    if (*c.note == '\0') {
      EXPECT_EQ(note, d.texts.end());
      continue;
    }
    ASSERT_NE(note, d.texts.end());
    EXPECT_EQ(note->text, c.note);
    const Box b = TextBox(*note);
    EXPECT_TRUE(Contains(d.bounds, {b.left, b.bottom}) && Contains(d.bounds, {b.right, b.top}));
  }
}

// Counted by hand: the printable area is the paper less 10 mm each side, the
// window on it 6 mm less on the left, top and right and 17 mm less at the
// bottom (A4 upright 178 × 254 mm, across 265 × 167 mm), windows overlap by
// 10 mm, and the part has 5 mm of paper around it (the wing 2010 × 210 mm).
TEST(PlanTiling, PageCountsOfTheRectangularModel) {
  const struct {
    PlanPart part;
    Paper paper;
    bool landscape;
    int rows, columns;
  } cases[] = {
      {PlanPart::Wing, Paper::A4, false, 1, 12},      // across: 2 × 8
      {PlanPart::Wing, Paper::A3, true, 1, 6},        // upright: 1 × 8
      {PlanPart::Wing, Paper::Letter, false, 1, 12},  // across: 2 × 9
      {PlanPart::HalfWing, Paper::A4, false, 1, 6},   // across: 2 × 4
      {PlanPart::Tailplane, Paper::A4, true, 1, 3},   // upright: 1 × 4
  };
  for (const auto& c : cases) {
    const TiledPlan t = TilePlan(FullSizeDrawing(Rectangular(), c.part), "Rechteck", c.paper, kPdfPrinterMargin);
    SCOPED_TRACE(PageCountText(t));
    EXPECT_EQ(t.landscape, c.landscape);
    EXPECT_EQ(t.rows, c.rows);
    EXPECT_EQ(t.columns, c.columns);
    EXPECT_EQ(t.pages.size(), static_cast<std::size_t>(c.rows * c.columns));
  }
  const TiledPlan a4 = TilePlan(FullSizeDrawing(Rectangular(), PlanPart::Wing), "Rechteck", Paper::A4, 10);
  EXPECT_EQ(PageCountText(a4), "12 Seiten A4 hoch (1 Reihe × 12 Spalten)");
}

TEST(PlanTiling, EverythingDrawnIsOnAPageAndEmptyPagesAreLeftOut) {
  const TiledPlan t = TilePlan(FullSizeDrawing(Rectangular(), PlanPart::All), "Rechteck", Paper::A4, 10);
  ASSERT_LT(t.pages.size(), static_cast<std::size_t>(t.rows * t.columns));
  const auto on_a_page = [&](const Point& p) {
    return std::any_of(t.pages.begin(), t.pages.end(), [&](const PlanPage& page) { return Contains(page.window, p); });
  };
  for (const Outline& o : t.drawing.outlines) {
    for (const Point& p : o.points) EXPECT_TRUE(on_a_page(p)) << p.x << ", " << p.y;
  }
  // Beside the tail boom, between wing and tailplane, there is nothing.
  EXPECT_FALSE(on_a_page({-900, -500}));
  EXPECT_EQ(t.pages.front().marks.texts.back().text,
            "Reihe 1, Spalte 1 – Rechteck (Seite 1 von " + std::to_string(t.pages.size()) + ")");
}

TEST(PlanTiling, RefusesPlansThatCannotBePrinted) {
  ModelPlanform huge = Rectangular();
  huge.wing.stations.back().span = 200000;  // 200 m
  EXPECT_THROW(TilePlan(FullSizeDrawing(huge, PlanPart::Wing), "", Paper::A4, 10), MessageError);
  // A printer that leaves no room on the paper.
  EXPECT_THROW(TilePlan(FullSizeDrawing(Rectangular(), PlanPart::Wing), "", Paper::A4, 90), MessageError);
}

}  // namespace
}  // namespace trimmora::plan
