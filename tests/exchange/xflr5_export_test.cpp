// The XFLR5 plane file parsed with Qt's XML reader: every section and the
// elevator's position against the planform, the airfoil names, a flying wing
// with its wing alone, and texts that need escaping.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

#include "calc/sheet_names.h"
#include "exchange/export_airfoil.h"
#include "exchange/xflr5_file.h"
#include "tests/companion_process.h"
#include "tests/exchange/export_test_model.h"

namespace {

using namespace trimmora;
using namespace trimmora::testing;

// Child elements' texts keyed by element name. Number looks up with at(), so an element missing
// from the file throws and fails the test, whereas text that is no number reads as 0.
struct XmlSection {
  std::map<QString, QString> values;
  double Number(const char* name) const { return values.at(QString::fromLatin1(name)).toDouble(); }
};

struct XmlWing {
  std::map<QString, QString> values;
  std::vector<XmlSection> sections;
};

struct XmlPlane {
  QString version;
  std::map<QString, QString> units;
  QString name;
  QString description;
  // Starts as true so that a file lacking the element fails the test's check for false.
  bool has_body = true;
  std::vector<XmlWing> wings;
  std::vector<std::map<QString, QString>> point_masses;
};

// The texts of the children of the current element, sections and colour
// aside.
void ReadWing(QXmlStreamReader& xml, XmlWing& wing) {
  // readNextStartElement returns false at the end tag of the enclosing element, so each branch has
  // to consume its child up to the end tag; otherwise the loop would descend into the child and
  // stop too early.
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("Sections")) {
      while (xml.readNextStartElement()) {
        EXPECT_EQ(xml.name(), QLatin1String("Section"));
        XmlSection section;
        while (xml.readNextStartElement()) section.values[xml.name().toString()] = xml.readElementText();
        wing.sections.push_back(section);
      }
    } else if (xml.name() == QLatin1String("Color") || xml.name() == QLatin1String("Inertia")) {
      // These elements have children of their own, on which readElementText would raise a parse
      // error.
      xml.skipCurrentElement();
    } else {
      wing.values[xml.name().toString()] = xml.readElementText();
    }
  }
}

// Reads the file into plain maps and leaves judging the values to the tests. The checks here are
// EXPECT because ASSERT cannot be used in a function that returns a value; an unreadable file
// therefore yields an almost empty plane along with the failures.
XmlPlane ParsePlane(const std::string& path) {
  QFile file(QString::fromStdString(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  XmlPlane plane;
  EXPECT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QLatin1String("explane"));
  plane.version = xml.attributes().value(QLatin1String("version")).toString();
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("Units")) {
      while (xml.readNextStartElement()) plane.units[xml.name().toString()] = xml.readElementText();
    } else if (xml.name() == QLatin1String("Plane")) {
      while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Name")) {
          plane.name = xml.readElementText();
        } else if (xml.name() == QLatin1String("Description")) {
          plane.description = xml.readElementText();
        } else if (xml.name() == QLatin1String("has_body")) {
          plane.has_body = xml.readElementText() == QLatin1String("true");
        } else if (xml.name() == QLatin1String("wing")) {
          // Wings keep the order of the file, and the tests rely on it: index 0 is the main wing,
          // index 1 the elevator.
          plane.wings.emplace_back();
          ReadWing(xml, plane.wings.back());
        } else if (xml.name() == QLatin1String("Inertia")) {
          while (xml.readNextStartElement()) {
            EXPECT_EQ(xml.name(), QLatin1String("Point_Mass"));
            auto& mass = plane.point_masses.emplace_back();
            while (xml.readNextStartElement()) mass[xml.name().toString()] = xml.readElementText();
          }
        } else {
          xml.skipCurrentElement();
        }
      }
    } else {
      xml.skipCurrentElement();
    }
  }
  // A parse error makes readNextStartElement return false just as a normal end does, so only this
  // check tells a broken file from a complete one.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return plane;
}

// `dihedral`: of the panel outboard of each section, root first.
void ExpectSections(const XmlWing& wing, const SurfacePlanform& own, const std::vector<double>& twist,
                    const std::vector<double>& dihedral, const QString& foil) {
  // Fatal, because the loop indexes both lists by the planform's station number; twist needs one
  // value per station as well.
  ASSERT_EQ(wing.sections.size(), own.stations.size());
  for (std::size_t i = 0; i < own.stations.size(); ++i) {
    SCOPED_TRACE(i);
    const XmlSection& s = wing.sections[i];
    // A station holds the full span and the file the distance from the centre plane: a station of
    // 2000 mm span lies at y 1000.
    EXPECT_NEAR(s.Number("y_position"), own.stations[i].span / 2, 1e-3);
    EXPECT_NEAR(s.Number("Chord"), own.stations[i].chord, 1e-3);
    EXPECT_NEAR(s.Number("xOffset"), own.stations[i].sweep, 1e-3);
    // Dihedral belongs to panels, of which there is one fewer than sections, so the tip section
    // has none outboard and is expected to say 0.
    EXPECT_NEAR(s.Number("Dihedral"), i < dihedral.size() ? dihedral[i] : 0.0, 1e-3);
    EXPECT_NEAR(s.Number("Twist"), twist[i], 1e-3);
    EXPECT_EQ(s.Number("x_number_of_panels"), exchange::kXflr5Chordwise);
    EXPECT_EQ(s.values.at("x_panel_distribution"), QLatin1String("COSINE"));
    EXPECT_GE(s.Number("y_number_of_panels"), 1);
    EXPECT_TRUE(QStringList({"COSINE", "UNIFORM"}).contains(s.values.at("y_panel_distribution")));
    EXPECT_EQ(s.values.at("Left_Side_FoilName"), foil);
    EXPECT_EQ(s.values.at("Right_Side_FoilName"), foil);
  }
}

TEST(Xflr5Export, SectionsAndElevatorOfEveryExample) {
  const TempDir dir;
  for (const char* name : {"rechteck.dam", "zweitrapez.dam", "thermik4.dam", "nurfluegel.dam"}) {
    SCOPED_TRACE(name);
    auto run = LoadRun(Example(name));
    run->setup.tail_height = 60;
    run->setup.wing_stations[kTipRow].twist = -2;
    // The model as built: dihedral per trapezoid (beyond the count: not
    // written), a V-tail.
    run->setup.wing_dihedral = {2, 4, 6, 8};
    run->setup.tail_v_angle = 35;
    // No airfoil folder is passed, so the foil name follows from the entry alone; the lookup below
    // gets an empty folder list to match.
    Export(*run, dir / "modell.xml");
    const XmlPlane plane = ParsePlane(dir / "modell.xml");
    // Read from the sheet alone, so the twist, dihedral, tail height and V angle set above are not
    // in it and are passed to the checks separately.
    const ModelPlanform own = PlanformOf(run->sheet);

    EXPECT_EQ(plane.version, QLatin1String("1.0"));
    EXPECT_EQ(plane.units.at("length_unit_to_meter").toDouble(), 0.001);
    EXPECT_EQ(plane.units.at("mass_unit_to_kg").toDouble(), 0.001);
    EXPECT_EQ(plane.name.toStdString(), own.name);
    EXPECT_FALSE(plane.has_body);
    // The description says the airfoils must be loaded under these names.
    const QString foil = QString::fromStdString(exchange::FindExportAirfoil(own.airfoil_name, {}).airfoil.foil_name);
    EXPECT_TRUE(plane.description.contains(QLatin1Char('"') + foil + QLatin1Char('"')));
    EXPECT_TRUE(plane.description.contains(QStringLiteral("geladen")));

    ASSERT_EQ(plane.wings.size(), own.IsFlyingWing() ? 1u : 2u);
    const XmlWing& wing = plane.wings[0];
    EXPECT_EQ(wing.values.at("Type"), QLatin1String("MAINWING"));
    EXPECT_EQ(wing.values.at("Symetric"), QLatin1String("true"));
    EXPECT_EQ(wing.values.at("isFin"), QLatin1String("false"));
    EXPECT_EQ(wing.values.at("Position").split(QLatin1Char(',')).size(), 3);
    std::vector<double> twist(own.wing.stations.size(), 0.0);
    // The tip row's twist has to arrive at the last station, however many trapezoids the wing has.
    twist.back() = -2;
    std::vector<double> dihedral = {2, 4, 6, 8};
    // Cuts the list to the trapezoids present: a wing with two keeps 2 and 4, and the entries 6
    // and 8 must not appear in the file.
    dihedral.resize(static_cast<std::size_t>(own.wing.TrapezoidCount()));
    ExpectSections(wing, own.wing, twist, dihedral, foil);

    if (own.tailplane) {
      const XmlWing& elevator = plane.wings[1];
      EXPECT_EQ(elevator.values.at("Type"), QLatin1String("ELEVATOR"));
      EXPECT_EQ(elevator.values.at("Symetric"), QLatin1String("true"));
      const QStringList position = elevator.values.at("Position").split(QLatin1Char(','));
      ASSERT_EQ(position.size(), 3);
      // Position is x, y, z in mm: the lever arm, the centre plane and the tail height of 60 set
      // above.
      EXPECT_NEAR(position[0].toDouble(), own.lever_arm, 1e-3);
      EXPECT_EQ(position[1].trimmed().toDouble(), 0.0);
      EXPECT_NEAR(position[2].toDouble(), 60.0, 1e-3);
      // The V angle appears as the dihedral of each tail panel, while y_position stays at half the
      // sheet's span and is not shortened by the angle.
      ExpectSections(elevator, *own.tailplane, std::vector<double>(own.tailplane->stations.size(), 0.0),
                     std::vector<double>(static_cast<std::size_t>(own.tailplane->TrapezoidCount()), 35.0),
                     QString::fromLatin1(exchange::kTailFoilName));
    }
  }
}

// The elevator set at the incidence that trims the model at the target ca
// about the file's CG, and the weighed mass at that CG, so that XFLR5 flies
// the model where Trimmora says.
TEST(Xflr5Export, TrimmedElevatorAndTheWeighedMass) {
  const TempDir dir;
  for (const double v_angle : {0.0, 35.0}) {
    SCOPED_TRACE(v_angle);
    auto run = LoadRun(Example("thermik4.dam"));
    run->setup.tail_v_angle = v_angle;
    run->setup.target_ca = 0.5;
    Export(*run, dir / "ohne.xml");
    const XmlPlane plain = ParsePlane(dir / "ohne.xml");
    // Evaluates the same sheet and setup as the export, so the expected incidence comes from the
    // program's own trim calculation and not from a fixed number.
    const ModelEvaluation e(run->sheet, run->setup);
    ASSERT_TRUE(e.Trim() && e.Trim()->target);
    const double incidence = e.Trim()->target->tail_incidence;
    // Keeps the next comparison meaningful: with an incidence of 0, a file that left the elevator
    // untilted would pass too.
    EXPECT_LT(incidence, 0);
    EXPECT_EQ(plain.wings[0].values.at("Tilt_angle").toDouble(), 0.0);
    // The tolerance is what rounding to three decimals can cost.
    EXPECT_NEAR(plain.wings[1].values.at("Tilt_angle").toDouble(), incidence, 5e-4);
    EXPECT_TRUE(plain.description.contains(QStringLiteral("bei CL 0.50")));
    EXPECT_TRUE(plain.point_masses.empty());

    // Weighed: 400 g at 50 mm and 800 g at 150 mm.
    run->setup.balance = BalanceEntries{50, 400, 150, 800, std::nullopt, std::nullopt};
    Export(*run, dir / "gewogen.xml");
    const XmlPlane weighed = ParsePlane(dir / "gewogen.xml");
    ASSERT_EQ(weighed.point_masses.size(), 1u);
    // The two readings add up, 400 + 800 = 1200, in grams as the file's mass unit of 0.001 kg
    // says.
    EXPECT_EQ(weighed.point_masses[0].at("Mass").toDouble(), 1200.0);
    const QStringList at = weighed.point_masses[0].at("coordinates").split(QLatin1Char(','));
    ASSERT_EQ(at.size(), 3);
    // The mass must sit at the first CG of the lattice model, the point about which the trim is
    // calculated; otherwise the elevator setting would not fit it.
    EXPECT_NEAR(at[0].toDouble(), e.Lattice()->model.cg[0].position, 5e-4);
    EXPECT_EQ(at[1].toDouble(), 0.0);
    EXPECT_EQ(at[2].toDouble(), 0.0);
    EXPECT_TRUE(weighed.description.contains(QStringLiteral("Masse aus der Wägung: 1200.0 g")));
  }
}

// Writes markup characters, quotes and umlauts and expects the parser to give back the same text.
// The double hyphen is allowed in element text but not inside an XML comment, so the name would
// break the file if it were put there unchanged.
TEST(Xflr5Export, TextsAreEscaped) {
  const TempDir dir;
  auto run = LoadRun(Example("nurfluegel.dam"));
  const std::string name = "Brett <\"Ä&Ö\"> 'x' -- Test";
  run->sheet.SetEntryText(Entry::ModelName, name);
  // With no matching file and no file extension to drop, the entry itself becomes the foil name.
  run->sheet.SetEntryText(Entry::AirfoilName, "Eppler <&> 205");
  Export(*run, dir / "zeichen.xml");
  const XmlPlane plane = ParsePlane(dir / "zeichen.xml");
  EXPECT_EQ(plane.name.toStdString(), name);
  ASSERT_EQ(plane.wings.size(), 1u);
  EXPECT_EQ(plane.wings[0].sections.at(0).values.at("Left_Side_FoilName").toStdString(), "Eppler <&> 205");
}

}  // namespace
