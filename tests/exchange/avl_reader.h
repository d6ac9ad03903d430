// A small reader of AVL geometry files for the tests: it takes the lines as
// AVL does (comments and blank lines skipped, keywords by their first four
// letters, each keyword's data on the following line) and keeps what the
// export writes. Anything else fails the test that reads it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/model_planform.h"

namespace trimmora::testing {

struct AvlControl {
  std::string name;
  std::array<double, 6> values{};  // gain, hinge, hinge vector x y z, sign of the duplicate
};

struct AvlSection {
  double xle = 0, yle = 0, zle = 0, chord = 0, ainc = 0;
  std::string airfoil_keyword;  // "NACA", "AFILE" or empty
  std::string airfoil_data;     // the line after it
  std::vector<AvlControl> controls;
};

struct AvlSurface {
  std::string name;
  int nchord = 0, nspan = 0;
  double cspace = 0, sspace = 0;
  std::optional<double> yduplicate;
  std::array<double, 3> translate{};
  std::vector<AvlSection> sections;
};

struct AvlFile {
  std::string title;
  double mach = -1;
  std::array<double, 3> symmetry{-1, -1, -1};
  double sref = 0, cref = 0, bref = 0;
  std::array<double, 3> ref{};
  std::vector<AvlSurface> surfaces;
  std::vector<std::string> comments;  // every comment line, "#" and all
};

// Throws std::runtime_error naming the line it could not read.
AvlFile ReadAvl(const std::string& text);

// The planform the file describes, back in mm: the first surface is the
// wing, a second the tailplane (its TRANSLATE the lever and the height).
struct AvlPlanform {
  ModelPlanform model;
  double tail_height = 0;
};
AvlPlanform PlanformOf(const AvlFile& file);

}  // namespace trimmora::testing
