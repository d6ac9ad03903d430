// The CG labels beside the three neutral points and the table of CG,
// decalage and stability margin over the lift coefficient.
#include <algorithm>
#include <string>

#include "calc/calculation_run.h"
#include "calc/stability_margins.h"
#include "common/fixed_format.h"
#include "common/float_ops.h"
#include "common/number_reading.h"

namespace trimmora {

namespace {

// The decalage (EWD) in degrees for a lift coefficient ca: the wing's angle
// of attack, ca times 57.3° / 2π widened by (1 + 2 / aspect ratio) for the
// finite wing, plus a0, less the downwash at the tailplane, which grows with
// ca over the aspect ratio and more for a short lever ((b / l)² / 16 + 2).
constexpr long double kDegreesPerCa = 9.119L;
constexpr long double kDownwashDegreesPerCa = 20.53L;

std::string CgHeading(int percent) { return "Schwerpkt bei " + PercentText(percent); }

}  // namespace

void Calculation::WriteNpLabels() {
  const CalcState& s = s_;
  const auto& margins = CgMargins(!(s.LeverArm > 0));
  sheet_.SetLabel(ResultLabel::CgFirstHeading, CgHeading(margins[0]));
  sheet_.SetLabel(ResultLabel::CgSecondHeading, CgHeading(margins[1]));
  if (s.LeverArm > 0) {
    sheet_.SetLabel(ResultLabel::FlyingWingFlag, "");
    const float nps[3] = {s.NpSchenk, s.NpAltenkirch, s.NpRussow};
    for (int i = 0; i < 3; ++i) {
      sheet_.SetLabel(kNpLabels[i], FormatFixed(nps[i], 6, 1));
      sheet_.SetLabel(kCgFirstLabels[i], CgPositionText(nps[i], margins[0], s.WingMac));
      sheet_.SetLabel(kCgSecondLabels[i], CgPositionText(nps[i], margins[1], s.WingMac));
    }
    return;
  }
  // A flying wing: the wing's own neutral point, the CG beside it only.
  sheet_.SetLabel(ResultLabel::FlyingWingFlag, "( Nurflügel )");
  sheet_.SetLabel(ResultLabel::NpSchenk, FormatFixed(s.WingNp, 6, 2));
  sheet_.SetLabel(ResultLabel::CgFirstSchenk, CgPositionText(s.WingNp, margins[0], s.WingMac));
  sheet_.SetLabel(ResultLabel::CgSecondSchenk, CgPositionText(s.WingNp, margins[1], s.WingMac));
  for (int i = 1; i < 3; ++i) {
    for (const ResultLabel label : {kNpLabels[i], kCgFirstLabels[i], kCgSecondLabels[i]}) sheet_.SetLabel(label, " ");
  }
  sheet_.ClearCgHighlight();
  for (int col = 1; col <= kCaColumns; ++col) {
    for (int row = kSpRow; row <= kStabiRow; ++row) sheet_.SetResultCell(Grid::CgTable, col, row, "");
  }
}

void Calculation::FillCgTable() {
  CalcState& s = s_;
  s.Cm0 = Store(ReadLenientReal(sheet_.EntryText(Entry::Cm0)));
  s.ZeroLiftAngle = Store(ReadLenientReal(sheet_.EntryText(Entry::ZeroLiftAngle)));
  s.MacLeadingEdge = Store(Ext{s.WingNp} - Ext{s.WingMac} / 4);

  int last_below_low = 0;   // 0: no column below the preferred range
  int last_below_high = 0;  // 0: no column below its upper end
  for (int c = 1; c <= kCaColumns; ++c) {
    s.TableCa = Store(c * 0.1L);
    s.TableSp = Store((0.25L - Div(Ext{s.Cm0}, s.TableCa)) * s.WingMac + s.MacLeadingEdge);
    const Ext q = Div(Ext{s.WingSpan}, s.NpDistance);
    s.TableEwd = Store(((kDegreesPerCa * s.TableCa) * (Div(2, Ext{s.WingAspectRatio}) + 1) + s.ZeroLiftAngle) -
                       ((q * q / 16) + 2) * Div(kDownwashDegreesPerCa * s.TableCa, s.WingAspectRatio));
    s.TableStabi = Store(Div(Ext{s.NpRussow} - s.TableSp, s.WingMac) * 100);
    if (Ext{s.TableStabi} - kPreferredMarginLow < 0) last_below_low = c;
    if (Ext{s.TableStabi} - kPreferredMarginHigh < 0) last_below_high = c;
    sheet_.SetResultCell(Grid::CgTable, c, kSpRow, FormatFixed(s.TableSp, 6, 2));
    sheet_.SetResultCell(Grid::CgTable, c, kEwdRow, FormatFixed(s.TableEwd, 6, 2));
    sheet_.SetResultCell(Grid::CgTable, c, kStabiRow, FormatFixed(s.TableStabi, 6, 2));
  }

  // The block runs from the column after the last one below the range to the
  // last one below its upper end. Without a column below the upper end there
  // is no preferred range and no highlight; without one below the range the
  // block starts at column 1.
  if (last_below_high == 0) {
    sheet_.ClearCgHighlight();
    return;
  }
  const int anchor = last_below_low + 1;
  const int first = std::min(anchor, last_below_high);
  const int last = std::min(std::max(anchor, last_below_high), kCaColumns);
  sheet_.SetCgHighlight(first, last);
}

}  // namespace trimmora
