// The neutral point block beside the three estimates and the table of CG,
// decalage and stability margin over the lift coefficient.
#include <algorithm>

#include "calc/calculation_steps.h"
#include "calc/stability_margins.h"
#include "common/float_ops.h"
#include "common/number_reading.h"

namespace trimmora::steps {

namespace {

// The decalage (EWD) in degrees for a lift coefficient ca: the wing's angle
// of attack, ca times 57.3° / 2π widened by (1 + 2 / aspect ratio) for the
// finite wing, plus a0, less the downwash at the tailplane, which grows with
// ca over the aspect ratio and more for a short lever ((b / l)² / 16 + 2).
constexpr long double kDegreesPerCa = 9.119L;
constexpr long double kDownwashDegreesPerCa = 20.53L;

CgRow MakeRow(std::optional<NpEstimate> estimate, float np, const std::array<int, 2>& margins, float mac) {
  CgRow row{estimate, np, {}};
  for (int k = 0; k < 2; ++k) row.position[k] = CgForMargin<Ext>(np, margins[k], mac);
  return row;
}

}  // namespace

void ComputeNpBlock(CalcResult& r) {
  CgBlock block;
  block.margins = CgMargins(r.IsFlyingWing());
  if (!r.IsFlyingWing()) {
    for (int i = 0; i < 3; ++i) {
      block.rows.push_back(MakeRow(kNpEstimates[i], r.neutral_points[i], block.margins, r.wing.mac));
    }
  } else {
    // A flying wing: the wing's own neutral point, and no table over ca.
    block.rows.push_back(MakeRow(std::nullopt, r.wing.neutral_point, block.margins, r.wing.mac));
    r.table = CgTableResult{};
  }
  r.cg = std::move(block);
}

CgTableInputs PrepareCgTable(const ModelGeometry& m, const SheetAccess& sheet, CgTableTrace* trace) {
  CgTableInputs in;
  in.cm0 = Store(ReadLenientReal(sheet.EntryText(Entry::Cm0)));
  in.zero_lift_angle = Store(ReadLenientReal(sheet.EntryText(Entry::ZeroLiftAngle)));
  in.mac_leading_edge = Store(Ext{m.wing.neutral_point} - Ext{m.wing.mac} / 4);
  if (trace) *trace = {in.cm0, in.zero_lift_angle, in.mac_leading_edge};
  return in;
}

void ComputeCaColumn(const ModelGeometry& m, const CgTableInputs& in, int c, CalcResult& r) {
  const SurfaceResult& w = m.wing;
  const float np_russow = r.NeutralPoint(NpEstimate::Russow);
  CaColumn col;
  col.ca = Store(c * 0.1L);
  col.sp = Store((0.25L - Div(Ext{in.cm0}, col.ca)) * w.mac + in.mac_leading_edge);
  const Ext q = Div(Ext{m.wing_span}, m.np_distance);
  col.ewd = Store(((kDegreesPerCa * col.ca) * (Div(2, Ext{w.aspect_ratio}) + 1) + in.zero_lift_angle) -
                  ((q * q / 16) + 2) * Div(kDownwashDegreesPerCa * col.ca, w.aspect_ratio));
  col.stabi = Store(Div(Ext{np_russow} - col.sp, w.mac) * 100);
  r.table.columns[c - 1] = col;
}

void ComputeCaHighlight(CalcResult& r) {
  int last_below_low = 0;   // 0: no column below the preferred range
  int last_below_high = 0;  // 0: no column below its upper end
  for (int c = 1; c <= kCaColumns; ++c) {
    const Ext stabi = r.table.columns[c - 1]->stabi;
    if (stabi - kPreferredMarginLow < 0) last_below_low = c;
    if (stabi - kPreferredMarginHigh < 0) last_below_high = c;
  }
  // The block runs from the column after the last one below the range to the
  // last one below its upper end. Without a column below the upper end there
  // is no preferred range and no highlight; without one below the range the
  // block starts at column 1.
  if (last_below_high == 0) {
    r.table.highlight.reset();
    return;
  }
  const int anchor = last_below_low + 1;
  const int first = std::min(anchor, last_below_high);
  const int last = std::min(std::max(anchor, last_below_high), kCaColumns);
  r.table.highlight = std::make_pair(first, last);
}

}  // namespace trimmora::steps
