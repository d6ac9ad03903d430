// The CG labels beside the three neutral points and the table of CG,
// decalage and stability margin over the lift coefficient.
#include "calc/calculation_run.h"
#include "common/fixed_format.h"
#include "common/float_ops.h"
#include "common/number_reading.h"

namespace trimmora {

namespace {
constexpr int kCaColumns = 12;
}

void Calculation::WriteNpLabels() {
  const CalcState& s = s_;
  if (s.LeverArm > 0) {
    sheet_.SetLabel(36, "");
    sheet_.SetLabel(18, FormatFixed(s.NpSchenk, 6, 1));
    sheet_.SetLabel(19, FormatFixed(s.NpAltenkirch, 6, 1));
    sheet_.SetLabel(20, FormatFixed(s.NpRussow, 6, 1));
    sheet_.SetLabel(30, "Schwerpkt bei 8%");
    sheet_.SetLabel(31, "Schwerpkt bei 16%");
    const float nps[3] = {s.NpSchenk, s.NpAltenkirch, s.NpRussow};
    for (int i = 0; i < 3; ++i) sheet_.SetLabel(21 + i, FormatFixed(nps[i] - 0.08L * s.WingMac, 6, 1));
    for (int i = 0; i < 3; ++i) sheet_.SetLabel(32 + i, FormatFixed(nps[i] - 0.16L * s.WingMac, 6, 1));
    return;
  }
  sheet_.SetLabel(36, "( Nurflügel )");
  sheet_.SetLabel(18, FormatFixed(s.WingNp, 6, 2));
  for (const int label : {19, 20, 22, 23, 33, 34}) sheet_.SetLabel(label, " ");
  sheet_.SetLabel(30, "Schwerpkt bei 4%");
  sheet_.SetLabel(31, "Schwerpkt bei 8%");
  sheet_.SetLabel(21, FormatFixed(s.WingNp - 0.04L * s.WingMac, 6, 1));
  sheet_.SetLabel(32, FormatFixed(s.WingNp - 0.08L * s.WingMac, 6, 1));
  sheet_.ClearCgHighlight();
  for (int col = 1; col <= kCaColumns; ++col) {
    for (int row = 1; row <= 3; ++row) sheet_.SetResultCell(4, col, row, "");
  }
}

void Calculation::FillCgTable() {
  CalcState& s = s_;
  s.Cm0 = Store(ReadLenientReal(sheet_.EditText(5)));
  s.ZeroLiftAngle = Store(ReadLenientReal(sheet_.EditText(6)));
  s.MacLeadingEdge = Store(Ext{s.WingNp} - Ext{s.WingMac} / 4);

  int last_below7 = 0;   // 0: no column below 7 %
  int last_below17 = 0;  // 0: no column below 17 %
  for (int c = 1; c <= kCaColumns; ++c) {
    s.TableCa = Store(c * 0.1L);
    s.TableSp = Store((0.25L - Div(Ext{s.Cm0}, s.TableCa)) * s.WingMac + s.MacLeadingEdge);
    const Ext q = Div(Ext{s.WingSpan}, s.NpDistance);
    s.TableEwd = Store(((9.119L * s.TableCa) * (Div(2, Ext{s.WingAspectRatio}) + 1) + s.ZeroLiftAngle) -
                       ((q * q / 16) + 2) * Div(20.53L * s.TableCa, s.WingAspectRatio));
    s.TableStabi = Store(Div(Ext{s.NpRussow} - s.TableSp, s.WingMac) * 100);
    if (Ext{s.TableStabi} - 7 < 0) last_below7 = c;
    if (Ext{s.TableStabi} - 17 < 0) last_below17 = c;
    sheet_.SetResultCell(4, c, 1, FormatFixed(s.TableSp, 6, 2));
    sheet_.SetResultCell(4, c, 2, FormatFixed(s.TableEwd, 6, 2));
    sheet_.SetResultCell(4, c, 3, FormatFixed(s.TableStabi, 6, 2));
  }

  // The block runs from the column after the last one below 7 % to the last
  // one below 17 %. Without a column below 17 % there is no preferred range
  // and no highlight; without one below 7 % the block starts at column 1.
  if (last_below17 == 0) {
    sheet_.ClearCgHighlight();
    return;
  }
  const int anchor = last_below7 + 1;
  const int first = std::min(anchor, last_below17);
  const int last = std::min(std::max(anchor, last_below17), kCaColumns);
  sheet_.SetCgHighlight(first, last);
}

}  // namespace trimmora
