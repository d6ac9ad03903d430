// The neutral point block beside the three estimates and the table of CG,
// decalage and stability margin over the lift coefficient.
#include <algorithm>
#include <string>

#include "calc/calculation_steps.h"
#include "calc/stability_margins.h"
#include "common/fixed_format.h"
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

std::string CgHeading(int percent) { return "Schwerpkt bei " + PercentText(percent); }

CgRow MakeRow(std::optional<NpEstimate> estimate, float np, const std::array<int, 2>& margins, float mac) {
  CgRow row{estimate, np, {}};
  for (int k = 0; k < 2; ++k) row.position[k] = CgForMargin<Ext>(np, margins[k], mac);
  return row;
}

}  // namespace

void WriteNpLabels(CalcResult& r, SheetAccess& sheet) {
  CgBlock block;
  block.margins = CgMargins(r.IsFlyingWing());
  sheet.SetLabel(ResultLabel::CgFirstHeading, CgHeading(block.margins[0]));
  sheet.SetLabel(ResultLabel::CgSecondHeading, CgHeading(block.margins[1]));
  if (!r.IsFlyingWing()) {
    sheet.SetLabel(ResultLabel::FlyingWingFlag, "");
    for (int i = 0; i < 3; ++i) {
      const CgRow& row =
          block.rows.emplace_back(MakeRow(kNpEstimates[i], r.neutral_points[i], block.margins, r.wing.mac));
      sheet.SetLabel(kNpLabels[i], FormatFixed(row.neutral_point, 6, 1));
      sheet.SetLabel(kCgFirstLabels[i], CgPositionText(row.position[0]));
      sheet.SetLabel(kCgSecondLabels[i], CgPositionText(row.position[1]));
    }
    r.cg = std::move(block);
    return;
  }
  // A flying wing: the wing's own neutral point, the CG beside it only.
  const CgRow& row = block.rows.emplace_back(MakeRow(std::nullopt, r.wing.neutral_point, block.margins, r.wing.mac));
  sheet.SetLabel(ResultLabel::FlyingWingFlag, "( Nurflügel )");
  sheet.SetLabel(ResultLabel::NpSchenk, FormatFixed(row.neutral_point, 6, 2));
  sheet.SetLabel(ResultLabel::CgFirstSchenk, CgPositionText(row.position[0]));
  sheet.SetLabel(ResultLabel::CgSecondSchenk, CgPositionText(row.position[1]));
  for (int i = 1; i < 3; ++i) {
    for (const ResultLabel label : {kNpLabels[i], kCgFirstLabels[i], kCgSecondLabels[i]}) sheet.SetLabel(label, " ");
  }
  sheet.ClearCgHighlight();
  for (int col = 1; col <= kCaColumns; ++col) {
    for (int row_number = kSpRow; row_number <= kStabiRow; ++row_number) {
      sheet.SetResultCell(Grid::CgTable, col, row_number, "");
    }
  }
  r.table = CgTableResult{};
  r.cg = std::move(block);
}

void FillCgTable(const ModelGeometry& m, CalcResult& r, SheetAccess& sheet, CgTableTrace* trace) {
  const SurfaceResult& w = m.wing;
  const float np_russow = r.NeutralPoint(NpEstimate::Russow);
  const float cm0 = Store(ReadLenientReal(sheet.EntryText(Entry::Cm0)));
  const float zero_lift_angle = Store(ReadLenientReal(sheet.EntryText(Entry::ZeroLiftAngle)));
  const float mac_leading_edge = Store(Ext{w.neutral_point} - Ext{w.mac} / 4);
  if (trace) *trace = {cm0, zero_lift_angle, mac_leading_edge};

  int last_below_low = 0;   // 0: no column below the preferred range
  int last_below_high = 0;  // 0: no column below its upper end
  for (int c = 1; c <= kCaColumns; ++c) {
    CaColumn col;
    col.ca = Store(c * 0.1L);
    col.sp = Store((0.25L - Div(Ext{cm0}, col.ca)) * w.mac + mac_leading_edge);
    const Ext q = Div(Ext{m.wing_span}, m.np_distance);
    col.ewd = Store(((kDegreesPerCa * col.ca) * (Div(2, Ext{w.aspect_ratio}) + 1) + zero_lift_angle) -
                    ((q * q / 16) + 2) * Div(kDownwashDegreesPerCa * col.ca, w.aspect_ratio));
    col.stabi = Store(Div(Ext{np_russow} - col.sp, w.mac) * 100);
    if (Ext{col.stabi} - kPreferredMarginLow < 0) last_below_low = c;
    if (Ext{col.stabi} - kPreferredMarginHigh < 0) last_below_high = c;
    sheet.SetResultCell(Grid::CgTable, c, kSpRow, FormatFixed(col.sp, 6, 2));
    sheet.SetResultCell(Grid::CgTable, c, kEwdRow, FormatFixed(col.ewd, 6, 2));
    sheet.SetResultCell(Grid::CgTable, c, kStabiRow, FormatFixed(col.stabi, 6, 2));
    r.table.columns[c - 1] = col;
  }

  // The block runs from the column after the last one below the range to the
  // last one below its upper end. Without a column below the upper end there
  // is no preferred range and no highlight; without one below the range the
  // block starts at column 1.
  if (last_below_high == 0) {
    sheet.ClearCgHighlight();
    r.table.highlight.reset();
    return;
  }
  const int anchor = last_below_low + 1;
  const int first = std::min(anchor, last_below_high);
  const int last = std::min(std::max(anchor, last_below_high), kCaColumns);
  sheet.SetCgHighlight(first, last);
  r.table.highlight = std::make_pair(first, last);
}

}  // namespace trimmora::steps
