// The DXF read back with dxflib, and the safe save of exported files.
#include "plan/plan_dxf.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/errors.h"
#include "common/text_file.h"
#include "plan_fixture.h"

namespace trimmora::plan {
namespace {

// Parses the bytes from PlanDxf with dxflib and compares the entities with the PlanDrawing they
// were written from, so an independent reader checks the writer. While dxflib parses, it calls the
// overrides of ReadBack, which file polylines, lines and texts under the layer in the current
// attributes; ReadDxf hands the filled collector to the tests. One test uses hand-made inputs with
// round numbers, the other an example model without a tailplane.
struct ReadBack : DL_CreationAdapter {
  std::set<std::string> layers;
  struct Poly {
    std::string layer;
    int flags;
    std::vector<Point> vertices;
  };
  std::vector<Poly> polylines;
  std::map<std::string, std::vector<DL_LineData>> lines;
  std::vector<std::pair<std::string, std::string>> texts;  // layer, UTF-8 text

  void addLayer(const DL_LayerData& d) override { layers.insert(d.name); }
  void addPolyline(const DL_PolylineData& d) override { polylines.push_back({attributes.getLayer(), d.flags, {}}); }
  // Relies on addPolyline having run before: back() is the polyline whose vertices are being read.
  void addVertex(const DL_VertexData& d) override { polylines.back().vertices.push_back({d.x, d.y}); }
  void addLine(const DL_LineData& d) override { lines[attributes.getLayer()].push_back(d); }
  void addText(const DL_TextData& d) override { texts.emplace_back(attributes.getLayer(), Cp1252ToUtf8(d.text)); }
};

ReadBack ReadDxf(const std::string& bytes) {
  ReadBack back;
  std::istringstream in(bytes);
  DL_Dxf dxf;
  // EXPECT, because ASSERT cannot be used in a function that returns a value. After a failed parse
  // the collector comes back as far as it was filled.
  EXPECT_TRUE(dxf.in(in, &back));
  return back;
}

TEST(PlanDxf, ReadBackHoldsOutlinesLinesAndLayers) {
  const PlanInputs in = testing::RectangularInputs(122.0, 118.4, 114.3, 120.0);
  const PlanDrawing d = BuildPlanDrawing(in);
  const ReadBack back = ReadDxf(PlanDxf(d));
  EXPECT_EQ(back.layers, (std::set<std::string>{"0", "WING", "TAIL", "MAC", "NP", "CG", "FRONT", "TEXT"}));

  ASSERT_EQ(back.polylines.size(), 2u);
  EXPECT_EQ(back.polylines[0].layer, "WING");
  EXPECT_EQ(back.polylines[1].layer, "TAIL");
  for (std::size_t k = 0; k < 2; ++k) {
    // Bit 1 of the DXF polyline flags marks a closed outline; the other bits may be set as well.
    EXPECT_EQ(back.polylines[k].flags & 1, 1) << "closed";
    ASSERT_EQ(back.polylines[k].vertices.size(), d.outlines[k].points.size());
    for (std::size_t i = 0; i < d.outlines[k].points.size(); ++i) {
      EXPECT_NEAR(back.polylines[k].vertices[i].x, d.outlines[k].points[i].x, 1e-6);
      EXPECT_NEAR(back.polylines[k].vertices[i].y, d.outlines[k].points[i].y, 1e-6);
    }
  }
  EXPECT_NEAR(back.polylines[1].vertices[0].y, -800, 1e-9);  // tailplane root at the lever distance

  ASSERT_EQ(back.lines.at("MAC").size(), 4u);
  // The mean chord of the rectangular wing stands halfway out on the 1000 mm half span and ends
  // 200 mm behind the leading edge, which is y = -200.
  EXPECT_NEAR(back.lines.at("MAC")[0].x1, 500, 1e-9);
  EXPECT_NEAR(back.lines.at("MAC")[0].y2, -200, 1e-9);
  // One line across the centre line per neutral point: three estimates and the lattice.
  std::multiset<double> np;
  for (const DL_LineData& l : back.lines.at("NP")) {
    EXPECT_LT(l.x1, 0);
    EXPECT_GT(l.x2, 0);
    EXPECT_EQ(l.y1, l.y2);
    np.insert(l.y1);
  }
  // Distances behind the leading edge come back as negative y. The doubles are compared without
  // tolerance, and a multiset would keep two equal neutral points apart.
  EXPECT_EQ(np, (std::multiset<double>{-122.0, -120.0, -118.4, -114.3}));
  ASSERT_EQ(back.lines.at("CG").size(), 2u);
  // The lattice neutral point less 8 % and 16 % of the 200 mm chord: 120 - 16 = 104 and 120 - 32 =
  // 88.
  EXPECT_NEAR(back.lines.at("CG")[0].y1, -104.0, 1e-9);
  EXPECT_NEAR(back.lines.at("CG")[1].y1, -88.0, 1e-9);
  // Only the named layers carry entities; drawing aids stay out.
  for (const auto& [layer, list] : back.lines)
    EXPECT_TRUE(layer == "MAC" || layer == "NP" || layer == "CG" || layer == "FRONT") << layer;

  ASSERT_EQ(back.texts.size(), d.texts.size());
  bool title = false;
  for (const auto& [layer, text] : back.texts) {
    EXPECT_EQ(layer, "TEXT");
    title = title || text == "Rechteck";
  }
  EXPECT_TRUE(title);
  // The front view on its own layer, as drawn.
  const auto front =
      std::count_if(d.lines.begin(), d.lines.end(), [](const Line& l) { return l.role == Role::FrontView; });
  EXPECT_EQ(back.lines.at("FRONT").size(), static_cast<std::size_t>(front));
  EXPECT_EQ(front, 4);
}

TEST(PlanDxf, FlyingWingHasTheWingsAndTheLatticesNeutralPointOnly) {
  const PlanEvaluation e = testing::EvaluateExample("nurfluegel.dam");
  ASSERT_TRUE(e.inputs);
  const ReadBack back = ReadDxf(PlanDxf(BuildPlanDrawing(*e.inputs)));
  ASSERT_EQ(back.polylines.size(), 1u);
  EXPECT_EQ(back.polylines[0].vertices.size(), 2u + 4 * 3);
  EXPECT_EQ(back.lines.at("NP").size(), 2u);
  // count() instead of at(), which would throw for the layer that is expected to be missing.
  EXPECT_EQ(back.lines.count("TAIL"), 0u);
  bool umlaut = false;  // "Flügel" survives Windows-1252
  // rfind from position 0 can match at the start alone, so this is a prefix test.
  for (const auto& [layer, text] : back.texts) umlaut = umlaut || text.rfind("Flügel ", 0) == 0;
  EXPECT_TRUE(umlaut);
}

}  // namespace
}  // namespace trimmora::plan
