// The weighing against hand-worked cases: mass and CG from two scales, the
// margins against each neutral point, the target and the lead.
#include "balance/weighing.h"

#include <gtest/gtest.h>

#include <string>

namespace trimmora::testing {
namespace {

using Method = trimmora::NpMethod;
using balance::NeutralPoints;
using balance::Stability;
using balance::Weigh;
using balance::Weighing;

// The worked example's neutral points: mean chord 200 mm, the lattice at
// 124 mm and the three estimates.
NeutralPoints Glider() {
  NeutralPoints p;
  p.mac = 200;
  p.lattice = 124;
  p.schenk = 122;
  p.altenkirch = 118.4;
  p.russow = 114.3;
  return p;
}

BalanceEntries Readings(double front_at, double front_g, double rear_at, double rear_g) {
  BalanceEntries e;
  e.front_position = front_at;
  e.front_mass = front_g;
  e.rear_position = rear_at;
  e.rear_mass = rear_g;
  return e;
}

// Where the CG goes with the lead added.
double CgWithBallast(const Weighing& w) {
  return (*w.mass * *w.cg + w.ballast->mass * w.ballast->position) / (*w.mass + w.ballast->mass);
}

TEST(Weighing, NoseHeavyGliderGetsLeadInTheTail) {
  // 1800 g under the nose at 20 mm, 200 g under the tail at 700 mm:
  // 2000 g, CG (20·1800 + 700·200) / 2000 = 88 mm.
  BalanceEntries e = Readings(20, 1800, 700, 200);
  e.target = 100;
  e.ballast_position = 900;
  const Weighing w = Weigh(e, Glider());
  ASSERT_EQ(w.error, "");
  EXPECT_DOUBLE_EQ(*w.mass, 2000);
  EXPECT_DOUBLE_EQ(*w.cg, 88);
  // 2000 · (100 - 88) / (900 - 100) = 30 g.
  ASSERT_TRUE(w.ballast);
  EXPECT_DOUBLE_EQ(w.ballast->mass, 30);
  EXPECT_DOUBLE_EQ(w.ballast->position, 900);
  EXPECT_DOUBLE_EQ(CgWithBallast(w), 100);
  EXPECT_FALSE(w.target_is_default);
  EXPECT_TRUE(w.notes.empty());

  // Margins: NP - 88 mm, in % of 200 mm; lattice first.
  ASSERT_EQ(w.margins.size(), 4u);
  const struct {
    Method method;
    double mm;
  } expected[] = {{Method::Lattice, 36}, {Method::Schenk, 34}, {Method::Altenkirch, 30.4}, {Method::Russow, 26.3}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(w.margins[i].method, expected[i].method);
    EXPECT_NEAR(w.margins[i].mm, expected[i].mm, 1e-9);
    EXPECT_NEAR(w.margins[i].percent, expected[i].mm / 2, 1e-9);
    EXPECT_EQ(w.margins[i].stability, Stability::Stable);
  }
}

TEST(Weighing, TailHeavyGliderGetsLeadInTheNoseAndTheDefaultTarget) {
  // 1000 g on each scale at 20 and 700 mm: CG 360 mm, far behind every
  // neutral point. Default target: 124 - 10 % of 200 = 104 mm. Lead at
  // -150 mm: 2000 · (104 - 360) / (-150 - 104) = 2015.748... g.
  BalanceEntries e = Readings(20, 1000, 700, 1000);
  e.ballast_position = -150;
  const Weighing w = Weigh(e, Glider());
  EXPECT_DOUBLE_EQ(*w.cg, 360);
  EXPECT_TRUE(w.target_is_default);
  EXPECT_DOUBLE_EQ(*w.target, 104);
  ASSERT_TRUE(w.ballast);
  EXPECT_DOUBLE_EQ(w.ballast->mass, 2000.0 * 256 / 254);
  EXPECT_NEAR(CgWithBallast(w), 104, 1e-9);
  for (const balance::Margin& m : w.margins) EXPECT_EQ(m.stability, Stability::Unstable);
  EXPECT_STREQ(balance::StabilityWords(Stability::Unstable), "instabil");
}

TEST(Weighing, BallastOnTheWrongSideIsSaidNotSized) {
  // CG 88 mm must go back to 100 mm: lead ahead of the target would pull it
  // further forward.
  BalanceEntries e = Readings(20, 1800, 700, 200);
  e.target = 100;
  e.ballast_position = -50;
  Weighing w = Weigh(e, Glider());
  EXPECT_FALSE(w.ballast);
  ASSERT_EQ(w.notes.size(), 1u);
  EXPECT_EQ(w.notes[0],
            "Ballast bei -50.0 mm verschöbe den Schwerpunkt vom Ziel weg: er muss hinter dem Ziel-Schwerpunkt "
            "(100.0 mm) liegen, zum Heck hin.");
  // The other way round: CG 360 mm, lead behind the target.
  e = Readings(20, 1000, 700, 1000);
  e.target = 100;
  e.ballast_position = 400;
  w = Weigh(e, Glider());
  EXPECT_FALSE(w.ballast);
  EXPECT_NE(w.notes.at(0).find("vor dem Ziel-Schwerpunkt (100.0 mm) liegen, zur Nase hin."), std::string::npos);
  // Lead at the target itself moves nothing; a CG on the target needs none.
  e.ballast_position = 100;
  w = Weigh(e, Glider());
  EXPECT_FALSE(w.ballast);
  EXPECT_EQ(w.notes.at(0), "Ballast genau im Ziel-Schwerpunkt (100.0 mm) verschiebt den Schwerpunkt nicht.");
  e.target = 360;
  w = Weigh(e, Glider());
  ASSERT_TRUE(w.ballast);
  EXPECT_EQ(w.ballast->mass, 0);
}

TEST(Weighing, TheWordsWhereTheCgIsTooFarBack) {
  // CG 120 mm: 2 % ahead of the lattice's NP (below half of 8 %), 1 % ahead
  // of Schenk's, behind Altenkirch's and Russow's.
  const Weighing near = Weigh(Readings(100, 800, 200, 200), Glider());
  ASSERT_DOUBLE_EQ(*near.cg, 120);
  EXPECT_EQ(near.margins[0].stability, Stability::BarelyStable);
  EXPECT_EQ(near.margins[1].stability, Stability::BarelyStable);
  EXPECT_EQ(near.margins[2].stability, Stability::Unstable);
  EXPECT_EQ(near.margins[3].stability, Stability::Unstable);
  EXPECT_STREQ(balance::StabilityWords(Stability::BarelyStable), "kaum stabil");
  // Exactly on the neutral point is unstable.
  const Weighing on = Weigh(Readings(100, 760, 200, 240), Glider());
  ASSERT_DOUBLE_EQ(*on.cg, 124);
  EXPECT_EQ(on.margins[0].stability, Stability::Unstable);
}

TEST(Weighing, FlyingWingAgainstItsOwnNeutralPoints) {
  NeutralPoints p;
  p.flying_wing = true;
  p.mac = 200;
  p.lattice = 60;
  p.wing = 50;
  // CG 50 mm; default target 60 - 6 % of 200 = 48 mm; 2 % is its limit of
  // "kaum stabil" (half of 4 %).
  const Weighing w = Weigh(Readings(0, 600, 125, 400), p);
  ASSERT_DOUBLE_EQ(*w.cg, 50);
  EXPECT_DOUBLE_EQ(*w.target, 48);
  ASSERT_EQ(w.margins.size(), 2u);
  EXPECT_EQ(w.margins[0].method, Method::Lattice);
  EXPECT_DOUBLE_EQ(w.margins[0].percent, 5);
  EXPECT_EQ(w.margins[0].stability, Stability::Stable);
  EXPECT_EQ(w.margins[1].method, Method::Wing);
  EXPECT_EQ(w.margins[1].stability, Stability::Unstable);
}

TEST(Weighing, EmptyZeroAndAbsurdEntries) {
  const struct {
    const char* what;
    BalanceEntries entries;
    std::string error;
  } cases[] = {
      {"nothing", {}, "Lage der vorderen Auflage fehlt"},
      {"no rear reading", {20, 850, 700, std::nullopt, std::nullopt, std::nullopt}, "Anzeige der hinteren Waage fehlt"},
      {"both zero", Readings(20, 0, 700, 0), "Die Summe der Anzeigen (0 g) muss mindestens 1 g sein"},
      {"under a gram", Readings(20, 0.25, 700, 0.5), "Die Summe der Anzeigen (0.75 g) muss mindestens 1 g sein"},
      {"a reading below zero", Readings(20, 100, 700, -300),
       "Anzeige der hinteren Waage -300 g: eine Waage, auf der das Modell liegt, zeigt nicht weniger als 0 g"},
      {"the CG outside the supports", Readings(0, -100, 500, 1100),
       "Anzeige der vorderen Waage -100 g: eine Waage, auf der das Modell liegt, zeigt nicht weniger als 0 g"},
      {"one place", Readings(300, 500, 300, 500),
       "Beide Auflagen liegen an derselben Stelle; so lässt sich kein Schwerpunkt bestimmen"},
      {"absurd reading", Readings(20, 250000, 700, 1),
       "Anzeige der vorderen Waage 250000 liegt nicht zwischen -100000 und 100000 g"},
      {"absurd target",
       {20, 850, 700, 150, 20000, std::nullopt},
       "Ziel-Schwerpunkt 20000 liegt nicht zwischen -10000 und 10000 mm"},
  };
  for (const auto& c : cases) {
    const Weighing w = Weigh(c.entries, Glider());
    EXPECT_EQ(w.error, c.error) << c.what;
    EXPECT_FALSE(w.mass || w.cg || w.ballast) << c.what;
    EXPECT_TRUE(w.margins.empty()) << c.what;
  }
}

// Lead that no model carries is said in words, not given as a figure: a
// 2000 g glider whose target lies 1 mm ahead of a ballast position just
// behind it would need tonnes.
TEST(Weighing, LeadNoModelCarriesIsSaidNotSized) {
  BalanceEntries e = Readings(20, 1800, 700, 200);  // CG 88 mm, 2000 g
  e.target = 100;
  e.ballast_position = 101;
  const Weighing w = Weigh(e, Glider());
  EXPECT_FALSE(w.ballast);
  ASSERT_EQ(w.notes.size(), 1u);
  EXPECT_NE(w.notes[0].find("mehr als 10-mal so schwer"), std::string::npos) << w.notes[0];
  // Ten times the model's mass is still a figure.
  e.ballast_position = 101.2;
  EXPECT_NEAR(Weigh(e, Glider()).ballast->mass, 20000, 1e-6);
}

TEST(Weighing, WithoutTheLatticeThereIsNoDefaultTarget) {
  NeutralPoints p = Glider();
  p.lattice.reset();
  BalanceEntries e = Readings(20, 1800, 700, 200);
  e.ballast_position = 900;
  Weighing w = Weigh(e, p);
  EXPECT_FALSE(w.target);
  EXPECT_FALSE(w.ballast);
  EXPECT_EQ(w.margins.size(), 3u);
  EXPECT_NE(w.notes.at(0).find("bitte einen Ziel-Schwerpunkt eingeben"), std::string::npos);
  e.target = 100;
  w = Weigh(e, p);
  EXPECT_DOUBLE_EQ(w.ballast->mass, 30);
}

}  // namespace
}  // namespace trimmora::testing
