// The AVL file read back: its sections, TRANSLATE and reference values give
// the model's own geometry, so the project's lattice run on them finds the
// same neutral point.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "calc/model_setup.h"
#include "calc/sheet_names.h"
#include "common/errors.h"
#include "exchange/avl_file.h"
#include "tests/companion_process.h"
#include "tests/exchange/avl_reader.h"
#include "tests/exchange/export_test_model.h"
#include "tests/support/worked_example.h"

namespace {

using namespace trimmora;
using namespace trimmora::testing;

void ExpectSurface(const AvlSurface& read, const SurfacePlanform& own, const std::string& name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(read.name, name);
  ASSERT_TRUE(read.yduplicate);
  EXPECT_EQ(*read.yduplicate, 0.0);
  EXPECT_GT(read.nchord, 0);
  EXPECT_GT(read.nspan, 0);
  ASSERT_EQ(read.sections.size(), own.stations.size());
  for (std::size_t i = 0; i < own.stations.size(); ++i) {
    const AvlSection& s = read.sections[i];
    EXPECT_NEAR(s.yle, own.stations[i].span / 2000, 1e-6) << i;
    EXPECT_NEAR(s.xle, own.stations[i].sweep / 1000, 1e-6) << i;
    EXPECT_EQ(s.zle, 0.0) << i;
    EXPECT_NEAR(s.chord, own.stations[i].chord / 1000, 1e-6) << i;
  }
}

TEST(AvlExport, ReadBackGivesTheModelsGeometryAndNeutralPoint) {
  const TempDir dir;
  for (const char* name : {"rechteck.dam", "zweitrapez.dam", "thermik4.dam", "nurfluegel.dam"}) {
    for (const double height : {0.0, 120.0}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(height) + " mm");
      const auto run = LoadRun(Example(name));
      Export(*run, dir / "modell.avl", "", height);
      const AvlFile file = ReadAvl(ReadBytes(dir / "modell.avl"));
      const ModelPlanform own = PlanformOf(run->sheet);
      const aero::LatticeAnalysis lattice = LatticeOf(own, height);

      EXPECT_EQ(file.title, own.name);
      EXPECT_EQ(file.mach, 0.0);
      EXPECT_EQ(file.symmetry, (std::array<double, 3>{0, 0, 0}));
      EXPECT_NEAR(file.sref, lattice.wing.area / 100, 1e-6);
      EXPECT_NEAR(file.cref, lattice.wing.mac / 1000, 1e-6);
      EXPECT_NEAR(file.bref, own.wing.Span() / 1000, 1e-6);
      // The reference point is the CG for the smaller margin.
      EXPECT_EQ(lattice.model.cg[0].margin, own.IsFlyingWing() ? 4 : 8);
      EXPECT_NEAR(file.ref[0] * 1000, lattice.model.cg[0].position, 1e-3);
      EXPECT_EQ(file.ref[1], 0.0);
      EXPECT_EQ(file.ref[2], 0.0);

      ASSERT_EQ(file.surfaces.size(), own.IsFlyingWing() ? 1u : 2u);
      ExpectSurface(file.surfaces[0], own.wing, exchange::kAvlWingName);
      // A flying wing trims with elevons from its first kink outward.
      for (std::size_t i = 0; i < file.surfaces[0].sections.size(); ++i) {
        const AvlSection& s = file.surfaces[0].sections[i];
        if (own.IsFlyingWing() && i > 0) {
          ASSERT_EQ(s.controls.size(), 1u);
          EXPECT_EQ(s.controls[0].name, "elevon");
          EXPECT_EQ(s.controls[0].values, (std::array<double, 6>{1.0, 0.75, 0, 0, 0, 1.0}));
        } else {
          EXPECT_TRUE(s.controls.empty()) << i;
        }
      }
      if (own.tailplane) {
        const AvlSurface& tail = file.surfaces[1];
        ExpectSurface(tail, *own.tailplane, exchange::kAvlTailName);
        EXPECT_NEAR(tail.translate[0] * 1000, own.lever_arm, 1e-3);
        EXPECT_EQ(tail.translate[1], 0.0);
        EXPECT_NEAR(tail.translate[2] * 1000, height, 1e-3);
        for (const AvlSection& s : tail.sections) {
          ASSERT_EQ(s.controls.size(), 1u);
          EXPECT_EQ(s.controls[0].name, "elevator");
          EXPECT_EQ(s.controls[0].values, (std::array<double, 6>{1.0, 0.7, 0, 0, 0, 1.0}));
          EXPECT_TRUE(s.airfoil_keyword.empty());
        }
      }

      // The same geometry: the lattice on the read sections finds the same
      // neutral point.
      const AvlPlanform back = PlanformOf(file);
      const aero::LatticeAnalysis again = LatticeOf(back.model, back.tail_height);
      EXPECT_NEAR(again.model.neutral_point, lattice.model.neutral_point, 0.001 * lattice.wing.mac);
      EXPECT_NEAR(again.model.cg[0].position, file.ref[0] * 1000, 0.001 * lattice.wing.mac);
    }
  }
}

TEST(AvlExport, TwistAndTailHeightFromTheModelSetup) {
  const TempDir dir;
  auto run = LoadRun(Example("thermik4.dam"));
  run->setup.wing_stations[kRootRow].twist = 3.0;  // the root is the reference: stays 0
  run->setup.wing_stations[kKink2Row].twist = -1.0;
  run->setup.wing_stations[kTipRow].twist = -2.5;
  run->setup.wing_stations[kTipRow].cm0 = -0.02;
  run->setup.tail_height = 75;
  Export(*run, dir / "verwunden.avl");
  const AvlFile file = ReadAvl(ReadBytes(dir / "verwunden.avl"));
  const auto stations = ResolveWingStations(run->setup, PlanformOf(run->sheet));
  const std::vector<double> expected = {0, 0, -1.0, 0, -2.5};
  ASSERT_EQ(file.surfaces[0].sections.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(stations[i].twist, expected[i]);
    EXPECT_NEAR(file.surfaces[0].sections[i].ainc, expected[i], 1e-9) << i;
  }
  // The tailplane set to trim the model at the target ca about the file's
  // CG; a V-tail's sections by that times cos Γ, as AVL turns them in the
  // plane of each half.
  const ModelEvaluation e(run->sheet, run->setup);
  ASSERT_TRUE(e.Trim() && e.Trim()->target);
  const double incidence = e.Trim()->target->tail_incidence;
  EXPECT_LT(incidence, 0);
  for (const AvlSection& s : file.surfaces[1].sections) EXPECT_NEAR(s.ainc, incidence, 5e-4);
  run->setup.tail_v_angle = 40;
  Export(*run, dir / "v.avl");
  const double v_incidence = ModelEvaluation(run->sheet, run->setup).Trim()->target->tail_incidence;
  const AvlFile v_file = ReadAvl(ReadBytes(dir / "v.avl"));
  for (const AvlSection& s : v_file.surfaces[1].sections)
    EXPECT_NEAR(s.ainc, v_incidence * std::cos(40 * std::numbers::pi / 180), 5e-4);
  run->setup.tail_v_angle.reset();
  EXPECT_NEAR(file.surfaces[1].translate[2], 0.075, 1e-9);
  // The tip's own cm0 is named in its comment.
  EXPECT_NE(ReadBytes(dir / "verwunden.avl").find("cm0 -0.0200"), std::string::npos);

  // A height given for the export goes before the model's.
  Export(*run, dir / "hoch.avl", "", 200.0);
  EXPECT_NEAR(ReadAvl(ReadBytes(dir / "hoch.avl")).surfaces[1].translate[2], 0.2, 1e-9);
}

// The model as built: each section where the folded surface puts its rib
// (the sheet's spans measured laid flat), the V-tail's halves turned up.
TEST(AvlExport, DihedralAndVTailFoldTheSections) {
  const TempDir dir;
  auto run = LoadRun(Example("thermik4.dam"));
  run->setup.wing_dihedral = {0, 3, 6, 10};
  run->setup.tail_v_angle = 40;
  Export(*run, dir / "gebaut.avl");
  const AvlFile file = ReadAvl(ReadBytes(dir / "gebaut.avl"));
  const ModelPlanform own = PlanformOf(run->sheet);
  const auto& wing = file.surfaces[0].sections;
  ASSERT_EQ(wing.size(), 5u);
  double y = 0, z = 0;
  for (std::size_t i = 1; i < wing.size(); ++i) {
    const double flat = (own.wing.stations[i].span - own.wing.stations[i - 1].span) / 2000;
    const double angle = run->setup.wing_dihedral[i - 1] * std::numbers::pi / 180;
    y += flat * std::cos(angle);
    z += flat * std::sin(angle);
    EXPECT_NEAR(wing[i].yle, y, 1e-6) << i;
    EXPECT_NEAR(wing[i].zle, z, 1e-6) << i;
  }
  const auto& tail = file.surfaces[1].sections;
  const double tip = own.tailplane->stations.back().span / 2000;
  EXPECT_NEAR(tail.back().yle, tip * std::cos(40 * std::numbers::pi / 180), 1e-6);
  EXPECT_NEAR(tail.back().zle, tip * std::sin(40 * std::numbers::pi / 180), 1e-6);
}

TEST(AvlExport, UnusableModelWritesNothing) {
  const TempDir dir;
  auto lines = WorkedExampleLines();
  lines[6] = "";  // the wing's root chord
  const auto run = LoadRun(WriteModel(dir, "ohne-tiefe.dam", lines));
  const PlanformReading reading = ReadModelPlanform(run->sheet);
  ASSERT_TRUE(reading.problem);
  const std::string problem = reading.problem->message;
  for (const char* target : {"ohne-tiefe.avl", "ohne-tiefe.xml"}) {
    try {
      Export(*run, dir / target);
      ADD_FAILURE() << "exported " << target;
    } catch (const MessageError& e) {
      EXPECT_EQ(e.what(), problem);
    }
  }
  EXPECT_EQ(ListFolder(dir.path()), "ohne-tiefe.dam");

  // An unknown extension is refused before anything is read.
  const auto good = LoadRun(Example("rechteck.dam"));
  EXPECT_THROW(Export(*good, dir / "modell.txt"), MessageError);
  EXPECT_EQ(ListFolder(dir.path()), "ohne-tiefe.dam");
}

}  // namespace
