// Area, aspect ratio, mean aerodynamic chord and neutral point of the surface
// in work, from integrals that are exact for chords and leading edges varying
// linearly within each panel. Each formula is written in the order in which
// it is evaluated; Store() marks where a value is rounded to float.
#include "calc/calculation_run.h"
#include "common/fixed_format.h"
#include "common/float_ops.h"

namespace trimmora {

namespace {

// Panel j as the integrals see it: the values at its inner station and its
// steps, in extended precision. The slopes m = dc / dy and p = dx / dy are
// computed anew at each use, as they are not stored.
struct Panel {
  Panel(const CalcState& s, int j)
      : c0(s.StationChord[j - 1]),
        y0(s.StationSpan[j - 1]),
        y1(s.StationSpan[j]),
        dc(s.PanelChordStep[j]),
        dy(s.PanelSpanStep[j]),
        x0(s.StationSweep[j - 1]),
        dx(s.PanelSweepStep[j]) {}
  Ext m() const { return Div(dc, dy); }
  Ext p() const { return Div(dx, dy); }
  // The running sum of an integral plus this panel's share, with the
  // panel's three terms a, b and c: (y1 - y0) (a / 2) + sum
  // + (y1² - y0²) (b / 8) + (y1³ - y0³) (c / 24), left to right.
  Ext AddHalfIntegral(float a, float sum, float b, float c) const {
    return (y1 - y0) * (Ext{a} / 2) + sum + (y1 * y1 - y0 * y0) * (Ext{b} / 8) +
           (y1 * y1 * y1 - y0 * y0 * y0) * (Ext{c} / 24);
  }

  Ext c0, y0, y1, dc, dy, x0, dx;
};

}  // namespace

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
    const Panel q(s, j);
    s.PanelMacTermA[j] = Store(q.c0 * q.c0 + (q.m() * q.y0) * (q.m() * q.y0 - 2 * q.c0));
    s.PanelMacTermB[j] = Store(Div(4 * q.dc, q.dy) * (q.c0 - q.m() * q.y0));
    s.PanelMacTermC[j] = Store(Div(q.dc * q.dc * 4, q.dy * q.dy));
    s.MacIntegral = Store(q.AddHalfIntegral(s.PanelMacTermA[j], s.MacIntegral, s.PanelMacTermB[j], s.PanelMacTermC[j]));
  }

  mac = Store(Div(2 * Ext{s.MacIntegral}, s.AreaMm2));

  for (int j = 1; j <= n; ++j) {
    const Panel q(s, j);
    s.PanelNpLineOffset[j] = Store((q.x0 - q.p() * q.y0) + q.c0 / 4 - q.m() * (q.y0 / 4));
    s.PanelNpLineSlope[j] = Store(Div(2 * q.dx, q.dy) + q.m() / 2);
    const Ext offset = s.PanelNpLineOffset[j];
    const Ext slope = s.PanelNpLineSlope[j];
    s.PanelNpTermA[j] = Store((q.c0 - q.m() * q.y0) * offset);
    s.PanelNpTermB[j] = Store((q.c0 - q.m() * q.y0) * slope + Div(2 * offset * q.dc, q.dy));
    s.PanelNpTermC[j] = Store(Div(2 * slope * q.dc, q.dy));
    s.NpIntegral = Store(q.AddHalfIntegral(s.PanelNpTermA[j], s.NpIntegral, s.PanelNpTermB[j], s.PanelNpTermC[j]));
  }

  np = Store(Div(2 * Ext{s.NpIntegral}, s.AreaMm2));
}

void Calculation::WriteWingGeometry() {
  const float values[] = {s_.WingArea, s_.WingMac, s_.WingAspectRatio, s_.WingNp};
  for (int row = kAreaRow; row <= kNeutralPointRow; ++row) {
    sheet_.SetResultCell(Grid::Geometry, kWingColumn, row, FormatFixed(values[row - kAreaRow], 6, 2));
  }
}

void Calculation::WriteTailplaneGeometry() {
  if (s_.LeverArm > 0) {
    const float values[] = {s_.TailArea, s_.TailMac, s_.TailAspectRatio, s_.TailNp};
    for (int row = kAreaRow; row <= kNeutralPointRow; ++row) {
      sheet_.SetResultCell(Grid::Geometry, kTailColumn, row, FormatFixed(values[row - kAreaRow], 6, 2));
    }
    const Ext relative = Div(Ext{s_.TailArea}, s_.WingArea) * 100;
    sheet_.SetLabel(ResultLabel::RelativeTailArea, "Relative Fläche HLW = " + FormatFixed(relative, 4, 1) + "%");
  } else {
    for (int row = kAreaRow; row <= kNeutralPointRow; ++row) sheet_.SetResultCell(Grid::Geometry, kTailColumn, row, "");
    sheet_.SetLabel(ResultLabel::RelativeTailArea, "");
  }
}

}  // namespace trimmora
