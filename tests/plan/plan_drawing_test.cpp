// The planform drawing as data: outlines, mean chords, neutral points, CG
// range and warnings, and texts that never overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plan/label_stagger.h"
#include "plan/surface_outline.h"
#include "plan_fixture.h"

namespace trimmora::plan {
namespace {

using testing::EvaluateExample;
using testing::RectangularInputs;
using testing::Surface;

void ExpectPoints(const std::vector<Point>& actual, const std::vector<Point>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "vertex " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "vertex " << i;
  }
}

std::vector<const Line*> LinesOf(const PlanDrawing& d, Role role) {
  std::vector<const Line*> out;
  for (const Line& l : d.lines) {
    if (l.role == role) out.push_back(&l);
  }
  return out;
}

const Text* TextStarting(const PlanDrawing& d, const std::string& prefix) {
  for (const Text& t : d.texts) {
    if (t.text.rfind(prefix, 0) == 0) return &t;
  }
  return nullptr;
}

// A tick across the centre line at y, symmetric, of the given role.
bool HasTick(const PlanDrawing& d, Role role, double y) {
  return std::any_of(d.lines.begin(), d.lines.end(), [&](const Line& l) {
    return l.role == role && std::fabs(l.a.y - y) < 1e-6 && std::fabs(l.b.y - y) < 1e-6 && l.a.x < 0 && l.b.x > 0 &&
           std::fabs(l.a.x + l.b.x) < 1e-9;
  });
}

void ExpectNoOverlap(const PlanDrawing& d) {
  for (std::size_t i = 0; i < d.texts.size(); ++i) {
    for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
      EXPECT_FALSE(TextBox(d.texts[i]).Overlaps(TextBox(d.texts[j])))
          << '"' << d.texts[i].text << "\" and \"" << d.texts[j].text << '"';
    }
  }
}

void ExpectInsideBounds(const PlanDrawing& d) {
  for (const Text& t : d.texts) {
    const Box b = TextBox(t);
    EXPECT_TRUE(b.left >= d.bounds.left && b.right <= d.bounds.right && b.bottom >= d.bounds.bottom &&
                b.top <= d.bounds.top)
        << t.text;
  }
}

TEST(PlanDrawing, RectangularWingAndTailplane) {
  const PlanDrawing d = BuildPlanDrawing(RectangularInputs(122.0, 118.4, 114.3, 120.0));
  ASSERT_EQ(d.outlines.size(), 2u);
  EXPECT_EQ(d.outlines[0].role, Role::Wing);
  ExpectPoints(d.outlines[0].points, {{0, 0}, {1000, 0}, {1000, -200}, {0, -200}, {-1000, -200}, {-1000, 0}});
  ExpectPoints(d.outlines[1].points, {{0, -800}, {300, -800}, {300, -920}, {0, -920}, {-300, -920}, {-300, -800}});

  // Mean chords: the whole chord, halfway out on each half.
  const auto macs = LinesOf(d, Role::Mac);
  ASSERT_EQ(macs.size(), 4u);
  ExpectPoints({macs[0]->a, macs[0]->b, macs[1]->a, macs[1]->b}, {{500, 0}, {500, -200}, {-500, 0}, {-500, -200}});
  ExpectPoints({macs[2]->a, macs[2]->b, macs[3]->a, macs[3]->b},
               {{150, -800}, {150, -920}, {-150, -800}, {-150, -920}});

  // The wing's own neutral point on both mean chords.
  ASSERT_EQ(d.marks.size(), 2u);
  ExpectPoints({d.marks[0].at, d.marks[1].at}, {{500, -50}, {-500, -50}});
  for (const double y : {-122.0, -118.4, -114.3}) EXPECT_TRUE(HasTick(d, Role::EstimateNp, y)) << y;
  EXPECT_TRUE(HasTick(d, Role::LatticeNp, -120.0));
  ASSERT_NE(TextStarting(d, "Schenk 122.0"), nullptr);
  ASSERT_NE(TextStarting(d, "Wirbelgitter 120.0"), nullptr);

  // CG range 8 % to 16 % of 200 mm ahead of the lattice's neutral point.
  EXPECT_TRUE(HasTick(d, Role::Cg, -104.0));
  EXPECT_TRUE(HasTick(d, Role::Cg, -88.0));
  ASSERT_TRUE(d.band && d.cg_symbol);
  EXPECT_DOUBLE_EQ(d.band->top, -88.0);
  EXPECT_DOUBLE_EQ(d.band->bottom, -104.0);
  EXPECT_DOUBLE_EQ(d.cg_symbol->centre.y, -96.0);
  EXPECT_EQ(d.cg_symbol->centre.x, 0);
  ASSERT_NE(TextStarting(d, "Rechteck"), nullptr);
  EXPECT_EQ(TextStarting(d, "Rechteck")->role, Role::Title);
  ExpectNoOverlap(d);
  ExpectInsideBounds(d);
}

// The model as built: seen from above each station lies where its folded rib
// is, the mean chords keep their length at their folded station; the front
// view below shows the ribs' heights, the tailplane at its height, and the
// angles beside their panels.
TEST(PlanDrawing, FoldedModelFromAboveAndFromTheFront) {
  const struct {
    std::vector<double> dihedral;
    double v_angle;
    double tail_height;
  } cases[] = {{{}, 0, 0}, {{10}, 0, 0}, {{-5}, 40, 100}, {{0}, -30, -50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dihedral " << (c.dihedral.empty() ? 0 : c.dihedral[0]) << ", V "
                                      << c.v_angle);
    PlanInputs in = RectangularInputs(122.0, 118.4, 114.3, 120.0);
    in.wing_dihedral = c.dihedral;
    in.tail_v_angle = c.v_angle;
    in.tail_height = c.tail_height;
    const PlanDrawing d = BuildPlanDrawing(in);
    const double g = (c.dihedral.empty() ? 0 : c.dihedral[0]) * std::numbers::pi / 180;
    const double v = c.v_angle * std::numbers::pi / 180;
    const double wing_tip = 1000 * std::cos(g), tail_tip = 300 * std::cos(v);
    ExpectPoints(d.outlines[0].points,
                 {{0, 0}, {wing_tip, 0}, {wing_tip, -200}, {0, -200}, {-wing_tip, -200}, {-wing_tip, 0}});
    EXPECT_NEAR(d.outlines[1].points[1].x, tail_tip, 1e-9);
    const auto macs = LinesOf(d, Role::Mac);
    ASSERT_EQ(macs.size(), 4u);
    ExpectPoints({macs[0]->a, macs[0]->b, macs[2]->a, macs[2]->b},
                 {{wing_tip / 2, 0}, {wing_tip / 2, -200}, {tail_tip / 2, -800}, {tail_tip / 2, -920}});

    // Wing then tailplane, each half as a line from root to tip.
    const auto front = LinesOf(d, Role::FrontView);
    ASSERT_EQ(front.size(), 4u);
    const Point root = front[0]->a;
    EXPECT_LT(root.y, d.outlines[1].points[2].y);  // below the top view
    ExpectPoints({front[0]->b, front[1]->b, front[2]->a, front[2]->b, front[3]->b},
                 {{wing_tip, root.y + 1000 * std::sin(g)},
                  {-wing_tip, root.y + 1000 * std::sin(g)},
                  {0, root.y + c.tail_height},
                  {tail_tip, root.y + c.tail_height + 300 * std::sin(v)},
                  {-tail_tip, root.y + c.tail_height + 300 * std::sin(v)}});
    ASSERT_NE(TextStarting(d, "Ansicht von vorn"), nullptr);
    EXPECT_EQ(TextStarting(d, "10°") != nullptr, g != 0 && c.dihedral[0] == 10);
    EXPECT_EQ(TextStarting(d, "40°") != nullptr, c.v_angle == 40);
    EXPECT_EQ(TextStarting(d, "-30°") != nullptr, c.v_angle == -30);
    ExpectNoOverlap(d);
    ExpectInsideBounds(d);
  }
}

TEST(PlanDrawing, FourTrapezoidWingWithTwoTrapezoidTail) {
  const PlanEvaluation e = EvaluateExample("thermik4.dam");
  ASSERT_TRUE(e.inputs) << e.problem;
  const PlanDrawing d = BuildPlanDrawing(*e.inputs);
  ASSERT_EQ(d.outlines.size(), 2u);
  // clang-format off
  ExpectPoints(d.outlines[0].points, {{0, 0}, {700, -3}, {1100, -10}, {1450, -25}, {1700, -55},
                                      {1700, -165}, {1450, -195}, {1100, -220}, {700, -235}, {0, -240},
                                      {-700, -235}, {-1100, -220}, {-1450, -195}, {-1700, -165},
                                      {-1700, -55}, {-1450, -25}, {-1100, -10}, {-700, -3}});
  ExpectPoints(d.outlines[1].points, {{0, -900}, {200, -908}, {320, -930}, {320, -1020}, {200, -1038},
                                      {0, -1040}, {-200, -1038}, {-320, -1020}, {-320, -930}, {-200, -908}});
  // clang-format on
  // The mean chords drawn have the lengths the result sheet computes.
  ASSERT_TRUE(e.inputs->sheet);
  const auto macs = LinesOf(d, Role::Mac);
  ASSERT_EQ(macs.size(), 4u);
  EXPECT_NEAR(macs[0]->a.y - macs[0]->b.y, e.inputs->sheet->wing_mac, 0.05);
  const MeanChord tail = SurfaceMeanChord(*e.inputs->model.tailplane);
  EXPECT_NEAR(macs[2]->a.y - macs[2]->b.y, tail.length, 1e-9);
  EXPECT_GT(tail.station, 0);
  EXPECT_LT(tail.station, 320);
  EXPECT_EQ(LinesOf(d, Role::EstimateNp).size(), 3u);
  ExpectNoOverlap(d);
}

TEST(PlanDrawing, SweptFlyingWing) {
  // One trapezoid: the textbook mean chord 2/3·c_r·(1+λ+λ²)/(1+λ) at
  // b/6·(1+2λ)/(1+λ) from the centre, on the leading edge.
  PlanInputs in;
  in.model.name = "Pfeil";
  in.model.wing = Surface({{0, 300, 0}, {2000, 150, 400}});
  in.sheet = SheetResults{250, 233.3333, {{NpMethod::Wing, 250, {250 - 0.04 * 233.3333, 250 - 0.08 * 233.3333}}}};
  in.lattice = testing::LatticeAt(255, 233.3333, true);
  const PlanDrawing d = BuildPlanDrawing(in);
  ASSERT_EQ(d.outlines.size(), 1u);
  ExpectPoints(d.outlines[0].points, {{0, 0}, {1000, -400}, {1000, -550}, {0, -300}, {-1000, -550}, {-1000, -400}});
  const auto macs = LinesOf(d, Role::Mac);
  ASSERT_EQ(macs.size(), 2u);
  const double station = 1000.0 / 3 * 2 / 1.5, le = 400 * station / 1000;
  ExpectPoints({macs[0]->a, macs[0]->b}, {{station, -le}, {station, -le - 700.0 / 3}});
  // Flying wing: the wing's own neutral point and the lattice's across the
  // centre line, CG for 4 % and 8 %, no marks on the mean chords.
  EXPECT_TRUE(HasTick(d, Role::WingNp, -250));
  EXPECT_TRUE(HasTick(d, Role::LatticeNp, -255));
  EXPECT_TRUE(HasTick(d, Role::Cg, -(255 - 0.04 * 233.3333)));
  EXPECT_TRUE(HasTick(d, Role::Cg, -(255 - 0.08 * 233.3333)));
  EXPECT_NE(TextStarting(d, "SP 4 %"), nullptr);
  EXPECT_TRUE(d.marks.empty());
  ExpectNoOverlap(d);
}

TEST(PlanDrawing, LabelsOfCloseNeutralPointsNeverOverlap) {
  struct Case {
    double schenk, altenkirch, russow, lattice;
  };
  const Case cases[] = {{120, 120, 120, 120}, {120.2, 120.1, 120.0, 119.9}, {130, 90, 120.5, 121}, {60, 300, 62, 61}};
  for (const Case& c : cases) {
    const PlanDrawing d = BuildPlanDrawing(RectangularInputs(c.schenk, c.altenkirch, c.russow, c.lattice));
    ExpectNoOverlap(d);
    ExpectInsideBounds(d);
  }
  for (const char* name : {"rechteck.dam", "zweitrapez.dam", "thermik4.dam", "nurfluegel.dam"}) {
    const PlanEvaluation e = EvaluateExample(name);
    ASSERT_TRUE(e.inputs) << name << ": " << e.problem;
    ExpectNoOverlap(BuildPlanDrawing(*e.inputs));
  }
}

TEST(LabelStagger, KeepsOrderAndSpacingAndMovesNoMoreThanNeeded) {
  EXPECT_EQ(StaggerLabels({5.0}, 2), std::vector<double>{5.0});
  EXPECT_EQ(StaggerLabels({0.0, 10.0}, 2), (std::vector<double>{0.0, 10.0}));
  // Two at the same place spread evenly about it.
  const auto two = StaggerLabels({4.0, 4.0}, 2);
  EXPECT_DOUBLE_EQ(two[0], 5.0);
  EXPECT_DOUBLE_EQ(two[1], 3.0);
  const std::vector<double> wanted = {1.0, 0.5, 0.9, -10.0, 0.0};
  const auto placed = StaggerLabels(wanted, 1);
  std::vector<double> sorted = placed;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_GE(sorted[i] - sorted[i - 1], 1 - 1e-12);
  EXPECT_GT(placed[0], placed[2]);  // order of the wishes kept
  EXPECT_GT(placed[2], placed[1]);
  EXPECT_DOUBLE_EQ(placed[3], -10.0);  // far away: untouched
}

TEST(PlanWarnings, SheetCgBehindOrCloseToTheLatticeNeutralPoint) {
  // Lattice NP at 100, MAC 200: the sheet's CG for 16 % from Russow (114.3 -
  // 32 = 82.3) has 8.85 %, fine; its 8 % CG from Schenk (130 - 16 = 114) lies
  // behind the lattice's NP; Altenkirch's 8 % CG (105 - 16 = 89) has 5.5 %
  // where 8 % were meant: more than half, fine.
  const PlanInputs in = RectangularInputs(130, 105, 114.3, 100);
  ASSERT_GE(in.warnings.size(), 1u);
  const auto schenk8 = std::find_if(in.warnings.begin(), in.warnings.end(),
                                    [](const CgWarning& w) { return w.method == NpMethod::Schenk && w.margin == 8; });
  ASSERT_NE(schenk8, in.warnings.end());
  EXPECT_NEAR(schenk8->lattice_margin, -7.0, 1e-9);
  EXPECT_NE(WarningText(*schenk8).find("instabil"), std::string::npos);
  for (const CgWarning& w : in.warnings) EXPECT_LT(w.lattice_margin, w.margin / 2.0);
  // Russow 8 %: 114.3 - 16 = 98.3, 0.85 % ahead: barely stable.
  const auto russow8 = std::find_if(in.warnings.begin(), in.warnings.end(),
                                    [](const CgWarning& w) { return w.method == NpMethod::Russow && w.margin == 8; });
  ASSERT_NE(russow8, in.warnings.end());
  EXPECT_NE(WarningText(*russow8).find("kaum stabil"), std::string::npos);

  const PlanDrawing d = BuildPlanDrawing(in);
  const auto warned =
      std::count_if(d.marks.begin(), d.marks.end(), [](const Mark& m) { return m.role == Role::Warning; });
  EXPECT_EQ(static_cast<std::size_t>(warned), in.warnings.size());
  EXPECT_NE(TextStarting(d, "! SP Schenk 8 %"), nullptr);
  ExpectNoOverlap(d);

  EXPECT_TRUE(RectangularInputs(122, 118.4, 114.3, 120).warnings.empty());
}

TEST(PlanEvaluation, UnusableEntriesGiveTheReadingsMessage) {
  MemorySheet sheet;
  LoadModelFile(sheet, testing::ExamplePath("zweitrapez.dam"));
  sheet.SetInputCell(Grid::WingPlanform, kChordColumn, kTipRow, "0");
  const PlanEvaluation e = PlanOf(ModelEvaluation(sheet, {}));
  EXPECT_FALSE(e.inputs);
  EXPECT_NE(e.problem.find("Endrippe"), std::string::npos) << e.problem;
  // The caller's sheet got no results and no message from the run on the copy.
  EXPECT_TRUE(sheet.Messages().empty());
  EXPECT_EQ(sheet.Cell(Grid::Geometry, kWingColumn, kMacRow), "");
}

}  // namespace
}  // namespace trimmora::plan
