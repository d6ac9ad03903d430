// The planform drawing as a list of primitives in model millimetres, free of
// any toolkit: the painter (screen, printer, SVG, PNG, PDF) and the DXF writer
// are thin back ends over this one list.
//
// Coordinates: x across the span, the right half positive; y is minus the
// distance behind the wing root leading edge, so the root leading edge lies at
// the origin and the nose points up. The front view below the top view shares
// x; its heights are drawn upward from its own base line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trimmora::plan {

struct Point {
  double x = 0;
  double y = 0;
};

// What a primitive shows. The back ends choose pen, fill and DXF layer from it.
enum class Role {
  Wing,  // wing outline
  Tail,  // tailplane outline
  CentreLine,
  Mac,         // mean aerodynamic chords
  WingNp,      // the wing's own neutral point
  EstimateNp,  // the model's neutral point by Schenk, Altenkirch, Russow
  LatticeNp,   // the model's neutral point by the vortex lattice
  Cg,          // the CG positions for the sheet's margins, from the lattice
  Warning,     // a CG of the sheet the lattice finds (barely) unstable
  Leader,      // from a tick to its label
  ScaleBar,
  Label,  // texts beside marks
  Title,
  Station,    // a station's chord line, where a rib goes
  FrontView,  // wing and tailplane seen from the front, below the top view
  PageMark,   // cut and alignment marks of a printed page
};

// A closed polygon; the last point connects back to the first.
struct Outline {
  Role role = Role::Wing;
  std::vector<Point> points;
};

struct Line {
  Role role = Role::Mac;
  Point a;
  Point b;
};

// A target is a circle with a cross through it: the alignment mark of a
// printed page, which its neighbour shows at the same place.
enum class MarkShape { Cross, Triangle, Target };

struct Mark {
  Role role = Role::WingNp;
  MarkShape shape = MarkShape::Cross;
  Point at;
  double size = 0;  // mm, width of the mark
};

enum class HAlign { Left, Centre, Right };

// A text of one line. `size` is the height of its box in mm; the box's width
// is TextWidth(text, size), and the back ends keep the text inside it.
struct Text {
  Role role = Role::Label;
  Point anchor;  // vertically the middle of the box
  HAlign align = HAlign::Left;
  double size = 0;
  std::string text;  // UTF-8
};

// The shaded band of the CG range, across the centre line.
struct Band {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
};

// The CG symbol: a circle quartered, two opposite quarters filled.
struct CgSymbol {
  Point centre;
  double radius = 0;
};

struct Box {
  double left = 0;
  double right = 0;
  double bottom = 0;
  double top = 0;
  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

struct PlanDrawing {
  std::vector<Outline> outlines;
  std::vector<Line> lines;
  std::vector<Mark> marks;
  std::vector<Text> texts;
  std::optional<Band> band;
  std::optional<CgSymbol> cg_symbol;
  Box bounds;            // everything drawn, texts included, with a margin
  double text_size = 0;  // mm, the labels' height
};

// Width of a text's box: a generous average advance of a proportional sans
// face, so that the painted text fits without being squeezed in most cases.
double TextWidth(const std::string& text, double size);
Box TextBox(const Text& text);

}  // namespace trimmora::plan
