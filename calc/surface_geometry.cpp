// Area, aspect ratio, mean aerodynamic chord and neutral point of the surface
// in work, from integrals that are exact for chords and leading edges varying
// linearly within each panel. Each formula is written in the order in which
// it is evaluated; Store() marks where a value is rounded to float.
#include "calc/calculation_run.h"
#include "common/fixed_format.h"
#include "common/float_ops.h"

namespace trimmora {

void Calculation::ComputeSurfaceGeometry() {
  CalcState& s = s_;
  const int n = s.TrapezoidCount;
  const bool wing = s.SurfaceMode == 1;

  s.AreaMm2 = 0;
  s.MacIntegral = 0;
  s.NpIntegral = 0;
  float& area = wing ? s.WingArea : s.TailArea;
  float& aspect = wing ? s.WingAspectRatio : s.TailAspectRatio;
  float& mac = wing ? s.WingMac : s.TailMac;
  float& np = wing ? s.WingNp : s.TailNp;
  area = aspect = mac = np = 0;

  const float* chord = s.StationChord;
  const float* sweep = s.StationSweep;
  const float* span = s.StationSpan;

  for (int j = 1; j <= n; ++j) {
    s.PanelChordStep[j] = Store(Ext{chord[j]} - chord[j - 1]);
    s.PanelSweepStep[j] = Store(Ext{sweep[j]} - sweep[j - 1]);
    s.PanelSpanStep[j] = Store(Ext{span[j]} - span[j - 1]);
    s.PanelChordSum[j] = Store(Ext{chord[j]} + chord[j - 1]);
  }

  for (int j = 1; j <= n; ++j) {
    s.AreaMm2 = Store(Ext{s.PanelChordSum[j]} * s.PanelSpanStep[j] / 2 + s.AreaMm2);
  }

  aspect = Store(Div(Ext{span[n]} * span[n], s.AreaMm2));
  area = Store(Ext{s.AreaMm2} / 10000);

  for (int j = 1; j <= n; ++j) {
    const Ext c0 = chord[j - 1];
    const Ext y0 = span[j - 1];
    const Ext y1 = span[j];
    const Ext dc = s.PanelChordStep[j];
    const Ext dy = s.PanelSpanStep[j];
    auto m = [&] { return Div(dc, dy); };
    s.PanelMacTermA[j] = Store(c0 * c0 + (m() * y0) * (m() * y0 - 2 * c0));
    s.PanelMacTermB[j] = Store(Div(4 * dc, dy) * (c0 - m() * y0));
    s.PanelMacTermC[j] = Store(Div(dc * dc * 4, dy * dy));
    s.MacIntegral = Store((y1 - y0) * (Ext{s.PanelMacTermA[j]} / 2) + s.MacIntegral +
                          (y1 * y1 - y0 * y0) * (Ext{s.PanelMacTermB[j]} / 8) +
                          (y1 * y1 * y1 - y0 * y0 * y0) * (Ext{s.PanelMacTermC[j]} / 24));
  }

  mac = Store(Div(2 * Ext{s.MacIntegral}, s.AreaMm2));

  for (int j = 1; j <= n; ++j) {
    const Ext c0 = chord[j - 1];
    const Ext y0 = span[j - 1];
    const Ext y1 = span[j];
    const Ext dc = s.PanelChordStep[j];
    const Ext dy = s.PanelSpanStep[j];
    const Ext x0 = sweep[j - 1];
    const Ext dx = s.PanelSweepStep[j];
    auto m = [&] { return Div(dc, dy); };
    auto p = [&] { return Div(dx, dy); };
    s.PanelNpLineOffset[j] = Store((x0 - p() * y0) + c0 / 4 - m() * (y0 / 4));
    s.PanelNpLineSlope[j] = Store(Div(2 * dx, dy) + m() / 2);
    const Ext offset = s.PanelNpLineOffset[j];
    const Ext slope = s.PanelNpLineSlope[j];
    s.PanelNpTermA[j] = Store((c0 - m() * y0) * offset);
    s.PanelNpTermB[j] = Store((c0 - m() * y0) * slope + Div(2 * offset * dc, dy));
    s.PanelNpTermC[j] = Store(Div(2 * slope * dc, dy));
    s.NpIntegral = Store((y1 - y0) * (Ext{s.PanelNpTermA[j]} / 2) + s.NpIntegral +
                         (y1 * y1 - y0 * y0) * (Ext{s.PanelNpTermB[j]} / 8) +
                         (y1 * y1 * y1 - y0 * y0 * y0) * (Ext{s.PanelNpTermC[j]} / 24));
  }

  np = Store(Div(2 * Ext{s.NpIntegral}, s.AreaMm2));
}

void Calculation::WriteWingGeometry() {
  sheet_.SetResultCell(3, 2, 1, FormatFixed(s_.WingArea, 6, 2));
  sheet_.SetResultCell(3, 2, 2, FormatFixed(s_.WingMac, 6, 2));
  sheet_.SetResultCell(3, 2, 3, FormatFixed(s_.WingAspectRatio, 6, 2));
  sheet_.SetResultCell(3, 2, 4, FormatFixed(s_.WingNp, 6, 2));
}

void Calculation::WriteTailplaneGeometry() {
  s_.LeverArm = ReadLeverArm();
  if (s_.LeverArm > 0) {
    sheet_.SetResultCell(3, 3, 1, FormatFixed(s_.TailArea, 6, 2));
    sheet_.SetResultCell(3, 3, 2, FormatFixed(s_.TailMac, 6, 2));
    sheet_.SetResultCell(3, 3, 3, FormatFixed(s_.TailAspectRatio, 6, 2));
    sheet_.SetResultCell(3, 3, 4, FormatFixed(s_.TailNp, 6, 2));
    const Ext relative = Div(Ext{s_.TailArea}, s_.WingArea) * 100;
    sheet_.SetLabel(35, "Relative Fläche HLW = " + FormatFixed(relative, 4, 1) + "%");
  } else {
    for (int row = 1; row <= 4; ++row) sheet_.SetResultCell(3, 3, row, "");
    sheet_.SetLabel(35, "");
  }
}

}  // namespace trimmora
