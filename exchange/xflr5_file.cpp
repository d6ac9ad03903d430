/*
 * Writes an ExchangeModel as the XML text of an XFLR5 plane. WingSections() and TailSections()
 * bring both planforms into one list form, which Wing() writes for either surface, and Text() puts
 * the whole document together. Open() and Close() share a stack of open tags that gives the
 * indentation and the closing names, so every Open() needs its Close(). Element() escapes its
 * text, while Raw() writes a line as it stands.
 */
#include "exchange/xflr5_file.h"

#include <vector>

namespace trimmora::exchange {

std::string XmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        // The cast lets the bytes of UTF-8 umlauts through: where char is signed they are negative
        // and would be dropped as control characters.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
    }
  }
  return out;
}

namespace {

std::string Millimetres(double mm) { return DecimalText(mm, 3); }
std::string Degrees(double degrees) { return DecimalText(degrees, 3); }

// One station of a surface with the values of the panel that starts there and runs outboard. The
// tip starts no panel, so its `spanwise` and `dihedral` are 0.
struct WingSection {
  PlanformStation station;
  double twist = 0;
  int spanwise = 0;  // panels to the next section
  bool last = false;
  double dihedral = 0;  // degrees, of the panel to the next section
};

class Xflr5Writer {
 public:
  explicit Xflr5Writer(const ExchangeModel& m) : m_(m) {}

  // To be called once per writer: out_ is not cleared, so a second call would append a second
  // document.
  std::string Text() {
    Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    Raw("<!DOCTYPE explane>");
    // Raw() escapes nothing, and XML forbids a double hyphen inside a comment, so these texts must
    // do without one.
    Raw("<!-- Flugzeug für XFLR5 aus Trimmora: Längen in mm, Massen in g. Die Profilnamen müssen");
    Raw("     Profile nennen, die in XFLR5 geladen sind (siehe Description des Flugzeugs). -->");
    // The start tag carries an attribute that the end tag must not repeat, hence the separate name
    // for the stack.
    Open("explane version=\"1.0\"", "explane");
    Open("Units");
    Element("length_unit_to_meter", "0.001");
    Element("mass_unit_to_kg", "0.001");
    Close();
    Open("Plane");
    Element("Name", TitleOf(m_));
    Element("Description", Note());
    Open("Inertia");
    // Without a weighed mass the Inertia element stays empty.
    if (m_.mass) {
      // The weighed mass at the CG the file names: XFLR5 takes its CG from
      // the masses, the surfaces weigh nothing.
      Open("Point_Mass");
      Element("Tag", "Schwerpunkt");
      Element("Mass", DecimalText(*m_.mass, 1));
      Element("coordinates",
              Millimetres(m_.lattice.model.cg[0].position) + ", " + Millimetres(0) + ", " + Millimetres(0));
      Close();
    }
    Close();
    Element("has_body", "false");
    Wing(kXflr5WingName, "MAINWING", 0, 0, 0, WingSections(), m_.airfoil.foil_name);
    if (m_.model.tailplane)
      Wing(kXflr5TailName, "ELEVATOR", m_.model.lever_arm, m_.tail_height, m_.TailIncidence(), TailSections(),
           kTailFoilName);
    Close();
    Close();
    return out_;
  }

 private:
  // What the user must know to go on in XFLR5.
  std::string Note() const {
    // The same CG that Text() gives the point mass, so the description and the masses agree.
    const aero::CgPosition& cg = m_.lattice.model.cg[0];
    std::string text = "Aus Trimmora exportiert (Längen in mm). Profile: Flügel \"" + m_.airfoil.foil_name + "\"";
    if (m_.model.tailplane) text += ", Höhenleitwerk \"" + std::string(kTailFoilName) + "\"";
    text += ". XFLR5 findet ein Profil nur, wenn eines genau dieses Namens geladen ist";
    // A tailplane is enough for this remark, since its airfoil is a NACA section even when the
    // wing's is not.
    if (m_.airfoil.kind == ExchangeAirfoil::Kind::Naca || m_.model.tailplane) {
      text += " (NACA-Profile erzeugt XFLR5 selbst)";
    }
    text += ". Schwerpunkt für " + std::to_string(cg.margin) + " % Stabilitätsmaß: " + Millimetres(cg.position) +
            " mm hinter der Nasenleiste der Flügelwurzel (Neutralpunkt des Wirbelgitters " +
            Millimetres(m_.lattice.model.neutral_point) + " mm).";
    if (m_.target_trim) {
      text += " Höhenleitwerk um " + Degrees(m_.target_trim->tail_incidence) + "° angestellt (EWD " +
              Degrees(m_.target_trim->ewd) + "°): so fliegt das Modell mit diesem Schwerpunkt bei CL " +
              DecimalText(m_.target_trim->ca, 2) + ", Höhenruder neutral.";
    }
    if (m_.mass) text += " Masse aus der Wägung: " + DecimalText(*m_.mass, 1) + " g, als Punktmasse im Schwerpunkt.";
    return text;
  }

  // Needs one entry in wing_stations per planform station. There is one trapezoid fewer than
  // stations, so the tip must not index `strips` or the dihedrals: three stations with strips {9,
  // 5} give 9, 5 and 0.
  std::vector<WingSection> WingSections() const {
    const SurfacePlanform& wing = m_.model.wing;
    const std::vector<int> strips = StripsPerTrapezoid(wing, m_.lattice.wing_lattice.strips_per_half);
    std::vector<WingSection> out;
    for (std::size_t i = 0; i < wing.stations.size(); ++i) {
      const bool last = i + 1 == wing.stations.size();
      out.push_back(
          {wing.stations[i], m_.wing_stations[i].twist, last ? 0 : strips[i], last, last ? 0.0 : m_.wing_dihedral[i]});
    }
    return out;
  }

  // Only for a model with a tailplane: both the planform and its lattice are dereferenced
  // unchecked.
  std::vector<WingSection> TailSections() const {
    const SurfacePlanform& tail = *m_.model.tailplane;
    const std::vector<int> strips = StripsPerTrapezoid(tail, m_.lattice.tail_lattice->strips_per_half);
    std::vector<WingSection> out;
    for (std::size_t i = 0; i < tail.stations.size(); ++i) {
      const bool last = i + 1 == tail.stations.size();
      // The twist stays 0 because the incidence tilts the whole surface through Tilt_angle; the V
      // angle is the same for each panel.
      out.push_back({tail.stations[i], 0, last ? 0 : strips[i], last, last ? 0.0 : m_.tail_v_angle});
    }
    return out;
  }

  // `x` and `z` place the surface in millimetres, `tilt` is in degrees. `sections` runs from the
  // root to the tip of one half, and the symmetry flag stands for the other half.
  void Wing(const char* name, const char* type, double x, double z, double tilt,
            const std::vector<WingSection>& sections, const std::string& foil) {
    Open("wing");
    Element("Name", name);
    Element("Type", type);
    Open("Color");
    // Through string_view the characters are compared; two plain pointers would compare addresses.
    const bool main = std::string_view(type) == "MAINWING";
    Element("red", main ? "210" : "110");
    Element("green", main ? "190" : "150");
    Element("blue", main ? "120" : "210");
    Element("alpha", "255");
    Close();
    Element("Description", "");
    Element("Position", Millimetres(x) + ", " + Millimetres(0) + ", " + Millimetres(z));
    Element("Tilt_angle", Degrees(tilt));
    Element("Symetric", "true");
    Element("isFin", "false");
    Element("isDoubleFin", "false");
    Element("isSymFin", "false");
    Open("Inertia");
    Element("Volume_Mass", DecimalText(0, 3));
    Close();
    Open("Sections");
    for (const WingSection& s : sections) {
      Open("Section");
      // Stations hold the full span, a section its distance from the middle: a span of 1200 mm
      // becomes 600.000.
      Element("y_position", Millimetres(0.5 * s.station.span));
      Element("Chord", Millimetres(s.station.chord));
      Element("xOffset", Millimetres(s.station.sweep));
      // The dihedral of the panel outboard of the section; y_position is
      // measured along the surface laid flat, as the sheet's spans are.
      Element("Dihedral", Degrees(s.dihedral));
      Element("Twist", Degrees(s.twist));
      Element("x_number_of_panels", std::to_string(kXflr5Chordwise));
      Element("x_panel_distribution", "COSINE");
      // The tip's spanwise panels lead nowhere; XFLR5 gives a new tip 5.
      Element("y_number_of_panels", std::to_string(s.last ? 5 : s.spanwise));
      Element("y_panel_distribution", s.last ? "UNIFORM" : "COSINE");
      Element("Left_Side_FoilName", foil);
      Element("Right_Side_FoilName", foil);
      Close();
    }
    Close();
    Close();
  }

  // Four blanks per open tag. Open() writes before it pushes and Close() after it pops, so a start
  // tag and its end tag line up.
  void Raw(const std::string& line) { out_ += std::string(4 * open_.size(), ' ') + line + "\n"; }
  void Open(const std::string& tag, const std::string& name = "") {
    Raw("<" + tag + ">");
    open_.push_back(name.empty() ? tag : name);
  }
  void Close() {
    // Needs an open tag: back() on an empty stack is undefined.
    const std::string name = open_.back();
    open_.pop_back();
    Raw("</" + name + ">");
  }
  void Element(const std::string& name, const std::string& text) {
    Raw("<" + name + ">" + XmlEscaped(text) + "</" + name + ">");
  }

  // Held by reference, so the model must outlive the writer.
  const ExchangeModel& m_;
  std::string out_;
  std::vector<std::string> open_;
};

}  // namespace

std::string Xflr5PlaneText(const ExchangeModel& m) { return Xflr5Writer(m).Text(); }

}  // namespace trimmora::exchange
