// What a calculation run gives: the numbers of both surfaces, the model's
// neutral point by the three estimates, the CG positions beside them, the
// table over ca with its highlight, and the message that stopped the run.
// The result sheet shows these as texts; the printed page, the drawing, the
// companion and the window read them here.
//
// A run starts from the result of the run before and overwrites each value
// where it computes it, as the result sheet keeps the texts a run does not
// reach. After a run that stopped with a message the values it reached are
// new and the others are those of the runs before; the printed page prints
// them as they stand. Everyone else reads a result only when `message` is
// empty.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/sheet_names.h"
#include "common/float_ops.h"

namespace trimmora {

// Area, mean aerodynamic chord, aspect ratio and neutral point of one lifting
// surface, as stored (float).
struct SurfaceResult {
  float area = 0;  // dm²
  float mac = 0;   // mm
  float aspect_ratio = 0;
  float neutral_point = 0;  // mm behind the root leading edge of this surface
  bool operator==(const SurfaceResult&) const = default;
};

// The three estimates of the model's neutral point, in the order the result
// sheet lists them.
enum class NpEstimate { Schenk, Altenkirch, Russow };
inline constexpr NpEstimate kNpEstimates[] = {NpEstimate::Schenk, NpEstimate::Altenkirch, NpEstimate::Russow};

// One row of the neutral point block of the result sheet: a neutral point and
// the CG positions for the two margins beside it.
struct CgRow {
  // None: a flying wing's row, the wing's own neutral point.
  std::optional<NpEstimate> estimate;
  float neutral_point = 0;  // mm behind the wing root leading edge
  // For margins[0] and margins[1] of the block, mm behind the wing root
  // leading edge. Never stored as float: the sheet formats them from the
  // extended precision they are computed in.
  std::array<Ext, 2> position{};
  bool operator==(const CgRow&) const = default;
};

// The neutral point block as the last run that reached it wrote it.
struct CgBlock {
  std::array<int, 2> margins{};  // per cent of the wing's mean chord; CgMargins()
  std::vector<CgRow> rows;       // Schenk, Altenkirch, Russow; or the flying wing's one row
  bool operator==(const CgBlock&) const = default;
};

// One column of the table over ca.
struct CaColumn {
  float ca = 0;
  float sp = 0;     // CG at which the airfoil's moment is balanced, mm behind the wing root leading edge
  float ewd = 0;    // decalage, degrees
  float stabi = 0;  // stability margin, per cent of the wing's mean chord
  bool operator==(const CaColumn&) const = default;
};

struct CgTableResult {
  // Column 1 (ca = 0.1) first; none where the sheet's column is empty.
  std::array<std::optional<CaColumn>, kCaColumns> columns;
  // First and last highlighted column (1 to 12): the preferred range.
  std::optional<std::pair<int, int>> highlight;
  bool operator==(const CgTableResult&) const = default;
};

struct CalcResult {
  // The tail lever as the run read it, mm; above 0 a model with a tailplane,
  // 0 or less a flying wing.
  float lever_arm = 0;
  SurfaceResult wing;
  // Meaningful for a model with a tailplane only.
  SurfaceResult tailplane;
  // Tailplane area in per cent of the wing's, in the extended precision the
  // sheet formats it from; none for a flying wing.
  std::optional<Ext> relative_tail_area;
  // The model's neutral point by each estimate, indexed by NpEstimate, mm
  // behind the wing root leading edge. A flying-wing run leaves them as
  // they were.
  std::array<float, 3> neutral_points{};
  CgBlock cg;
  CgTableResult table;
  // "Anzahl der Trapeze min. 1" or "Fehler bei den Eingabewerten!"; none
  // when the run went through.
  std::optional<std::string> message;

  bool operator==(const CalcResult&) const = default;
  bool IsFlyingWing() const { return !(lever_arm > 0); }
  float NeutralPoint(NpEstimate estimate) const { return neutral_points[static_cast<int>(estimate)]; }
};

}  // namespace trimmora
