/*
 * Composes the text of an AVL geometry file in memory: a header with the reference values, the
 * wing, and the tailplane if the model has one. AvlWriter appends line by line to one string. Each
 * surface opens with SurfaceStart, then gets one section per rib from root to tip, with its
 * airfoil or control lines directly behind it. This order is part of the format, since AVL applies
 * such keywords to the section or surface read last. Trimmed angles and airfoil values also appear
 * in comment lines, which AVL skips.
 */
#include "exchange/avl_file.h"

#include <vector>

#include "aero/lattice_geometry.h"
#include "calc/sheet_layout.h"

namespace trimmora::exchange {

namespace {

// Lengths in the file: metres to the micrometre.
std::string Metres(double mm) { return DecimalText(mm / 1000.0, 6); }
// Angles in the file: to a thousandth of a degree.
std::string Degrees(double degrees) { return DecimalText(degrees, 3); }

// A text of the user's on one line of the file: no line breaks or other
// control characters; a title starting like a comment would be skipped.
std::string OneLine(std::string text) {
  for (char& c : text) {
    // The cast keeps the bytes of UTF-8 characters, 0x80 and above, out of this test where char is
    // signed.
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return text;
}

// Keeps a reference to the model, which must outlive the writer, and collects everything in out_.
// Text() appends to out_ without clearing it, so a writer serves for one call.
class AvlWriter {
 public:
  explicit AvlWriter(const ExchangeModel& m) : m_(m) {}

  std::string Text() {
    Header();
    Wing();
    if (m_.model.tailplane) Tailplane();
    return out_;
  }

 private:
  void Line(const std::string& text) { out_ += text + "\n"; }
  void Rule(char c) { Line("#" + std::string(70, c)); }

  void Header() {
    std::string title = OneLine(TitleOf(m_));
    // OneLine has already turned tabs and line breaks into spaces, so leading ones are dropped
    // here as well. "## Test" becomes "Test"; a title with nothing else left becomes "Modell",
    // because AVL takes the first line that is no comment as the title.
    const std::size_t start = title.find_first_not_of(" #!");
    title = start == std::string::npos ? "Modell" : title.substr(start);
    Line(title);
    Line("# Aus Trimmora exportiert: Geometrie fuer AVL.");
    Line("# Laengen in Metern, Winkel in Grad; x nach hinten ab der Nasenleiste der");
    Line("# Fluegelwurzel, y nach rechts, z nach oben. Fluegel und Hoehenleitwerk sind");
    Line("# duenne Flaechen ohne Rumpf und Seitenleitwerk, wie in Trimmoras Wirbelgitter.");
    Line("#");
    Line("#Mach");
    Line("0.0");
    Line("# keine Spiegelung am Rumpf: jede Flaeche traegt ihr Spiegelbild mit YDUPLICATE");
    Line(Columns({"#IYsym", "IZsym", "Zsym"}));
    Line(Columns({"0", "0", "0.0"}));
    Line("# Fluegelflaeche, mittlere Fluegeltiefe, Spannweite");
    Line(Columns({"#Sref", "Cref", "Bref"}));
    const aero::LatticeAnalysis& a = m_.lattice;
    // The area goes from dm² to m², to match the lengths in metres: 45 becomes 0.45.
    Line(Columns({DecimalText(a.wing.area / 100.0, 6), Metres(a.wing.mac), Metres(m_.model.wing.Span())}));
    // The first centre of gravity of the analysis becomes AVL's moment reference point. The trim
    // comment in Tailplane() refers back to it.
    const aero::CgPosition& cg = a.model.cg[0];
    Line("# Schwerpunkt fuer " + std::to_string(cg.margin) + " % Stabilitaetsmass vor dem Neutralpunkt des");
    Line("# Wirbelgitters bei " + Metres(a.model.neutral_point) + " m, auf der Wurzelrippe");
    Line(Columns({"#Xref", "Yref", "Zref"}));
    Line(Columns({Metres(cg.position), Metres(0), Metres(0)}));
  }

  // Writes what precedes a surface's sections. The strip count is that of one half, and YDUPLICATE
  // mirrors the surface at y = 0: 20 strips here make 40 in AVL. The sections that follow must
  // therefore describe the right half only.
  void SurfaceStart(const char* name, const char* what, int strips) {
    Line("#");
    Rule('=');
    Line("# " + std::string(what));
    Line("SURFACE");
    Line(name);
    Line(Columns({"#Nchord", "Cspace", "Nspan", "Sspace"}));
    Line(Columns({std::to_string(kAvlChordwise), DecimalText(kAvlChordSpacing, 1), std::to_string(strips),
                  DecimalText(kAvlSpanSpacing, 1)}));
    Line("# linke Haelfte als Spiegelbild der rechten");
    Line("YDUPLICATE");
    Line("0.0");
  }

  // A section where the folded surface puts its rib: the dihedral (or the
  // V angle) lifts it and brings it inward.
  void SectionLine(const std::string& comment, const PlanformStation& s, const aero::RibPlace& rib, double incidence) {
    Rule('-');
    Line("# " + comment);
    Line("SECTION");
    Line(Columns({"#Xle", "Yle", "Zle", "Chord", "Ainc"}));
    // Leading edge and chord are those of the flat planform; folding changes only y and z.
    Line(Columns({Metres(s.sweep), Metres(rib.y), Metres(rib.z), Metres(s.chord), Degrees(incidence)}));
  }

  // Must follow the SectionLine it belongs to. The station's cm0 and a0 go into the comment only:
  // AVL works out the camber itself from the digits or the coordinates, and without either keyword
  // the section is flat.
  void WingAirfoil(const StationAirfoil& station) {
    const ExchangeAirfoil& a = m_.airfoil;
    const std::string values = "cm0 " + DecimalText(station.cm0, 4) + ", a0 " + DecimalText(station.a0, 3) + " Grad";
    switch (a.kind) {
      case ExchangeAirfoil::Kind::Naca:
        Line("# Profil NACA " + a.naca_digits + " (" + values + "), Woelbung von AVL berechnet");
        Line("NACA");
        Line(a.naca_digits);
        return;
      case ExchangeAirfoil::Kind::File:
        Line("# Profil " + OneLine(a.sheet_name) + " (" + values + "), Koordinaten aus der Datei");
        Line("AFILE");
        Line(a.file_name);
        return;
      case ExchangeAirfoil::Kind::None:
        Line("# Profil " + (a.sheet_name.empty() ? std::string("ohne Namen") : OneLine(a.sheet_name)) + " (" + values +
             ")");
        Line("# ohne Koordinatendatei: ebene Skelettlinie, keine Woelbung");
        return;
    }
  }

  void Wing() {
    SurfaceStart(kAvlWingName, "Fluegel", m_.lattice.wing_lattice.strips_per_half);
    const SurfacePlanform& wing = m_.model.wing;
    const int count = wing.TrapezoidCount();
    if (m_.airfoil.kind == ExchangeAirfoil::Kind::File) {
      Line("# AVL liest " + m_.airfoil.file_name + " im Ordner, in dem es gestartet wird; die Datei");
      Line("# liegt neben dieser.");
    }
    // Rib i belongs to station i of the planform, and to m_.wing_stations[i] below.
    const std::vector<aero::RibPlace> ribs = aero::FoldedRibs(wing, m_.wing_dihedral);
    for (int i = 0; i <= count; ++i) {
      const StationAirfoil& station = m_.wing_stations[i];
      // Half the span in metres: 1800 mm gives 0.900. With dihedral this differs from the
      // section's Yle, which is the folded position.
      SectionLine(StationName(StationRowOf(i, count)) + ", " + DecimalText(0.5 * wing.stations[i].span / 1000, 3) +
                      " m neben der Mitte (flach gemessen), Schraenkung " + Degrees(station.twist) + " Grad",
                  wing.stations[i], ribs[i], station.twist);
      WingAirfoil(station);
      // A flying wing trims with its elevons: from the first kink outward,
      // over the whole span when it is one trapezoid.
      if (m_.model.IsFlyingWing() && (i > 0 || count == 1)) {
        Line("# Elevon hinter " + DecimalText(kElevonHinge * 100, 0) + " % der Tiefe, beide Seiten gleichsinnig");
        Control("elevon", kElevonHinge);
      }
    }
  }

  void Control(const char* name, double hinge) {
    Line(Columns({"#Cname", "Cgain", "Xhinge", "HingeX", "HingeY", "HingeZ", "SgnDup"}));
    Line("CONTROL");
    // A gain of 1 makes one unit of the control one degree, the zero vector lets AVL turn the flap
    // about its own hinge line, and the final 1.0 deflects the mirrored half the same way.
    Line(Columns({name, "1.0", DecimalText(hinge, 2), "0.0", "0.0", "0.0", "1.0"}));
  }

  void Tailplane() {
    // A model with a tailplane must come with a tail lattice, which is read here without a test.
    SurfaceStart(kAvlTailName, "Hoehenleitwerk", m_.lattice.tail_lattice->strips_per_half);
    Line("# um den Hebelarm nach hinten und die Hoehe ueber der Fluegelebene versetzt");
    Line("TRANSLATE");
    // Moves the whole surface, so the sections below keep coordinates relative to the tailplane's
    // own root.
    Line(Columns({Metres(m_.model.lever_arm), Metres(0), Metres(m_.tail_height)}));
    const SurfacePlanform& tail = *m_.model.tailplane;
    const int count = tail.TrapezoidCount();
    const aero::FoldAngles fold = aero::VTailFold(tail, m_.tail_v_angle);
    const std::vector<aero::RibPlace> ribs = aero::FoldedRibs(tail, fold);
    if (m_.tail_v_angle != 0) Line("# V-Leitwerk: jede Haelfte um " + Degrees(m_.tail_v_angle) + " Grad hochgeklappt");
    // These lines only explain the incidence; the value AVL reads is the Ainc of each section.
    if (const std::optional<aero::TargetTrim>& t = m_.target_trim) {
      Line("# Einstellwinkel " + Degrees(t->tail_incidence) + " Grad (EWD " + Degrees(t->ewd) +
           " Grad): so fliegt das");
      Line("# Modell mit dem Schwerpunkt oben bei CL " + DecimalText(t->ca, 2) + " (Anstellwinkel " +
           Degrees(t->alpha) + " Grad),");
      Line(m_.tail_v_angle != 0 ? "# Hoehenruder in Neutrallage; in der Ebene jeder Haelfte gemessen (Ainc) ist das"
                                : "# Hoehenruder in Neutrallage.");
      if (m_.tail_v_angle != 0) Line("# der Einstellwinkel mal cos(V-Winkel).");
    }
    // AVL turns a section's chord in the plane of its surface: a V-tail
    // turned in pitch by i has its sections turned by i · cos Γ there.
    const double section_incidence = m_.TailIncidence() * aero::FoldCosine(fold, 0);
    for (int i = 0; i <= count; ++i) {
      SectionLine(StationName(StationRowOf(i, count)) + ", " + DecimalText(0.5 * tail.stations[i].span / 1000, 3) +
                      " m neben der Mitte (flach gemessen); symmetrisches Profil: keine Woelbung",
                  tail.stations[i], ribs[i], section_incidence);
      Line("# Hoehenruder hinter " + DecimalText(kElevatorHinge * 100, 0) + " % der Tiefe, beide Seiten gleichsinnig");
      // Repeated at each rib, root included, so the elevator runs over the whole span.
      Control("elevator", kElevatorHinge);
    }
  }

  // Values in columns of 12, as the comment lines above them.
  static std::string Columns(const std::vector<std::string>& values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
      line += values[i];
      // A value of 5 characters gets 7 blanks. One of 11 or more still gets a single blank, so it
      // shifts the columns but never runs into its neighbour. The last value gets none.
      if (i + 1 < values.size()) line += std::string(values[i].size() < 11 ? 12 - values[i].size() : 1, ' ');
    }
    return line;
  }

  const ExchangeModel& m_;
  std::string out_;
};

}  // namespace

std::string AvlGeometryText(const ExchangeModel& m) { return AvlWriter(m).Text(); }

}  // namespace trimmora::exchange
