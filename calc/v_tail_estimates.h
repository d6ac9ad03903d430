// The three estimates of the neutral point for a model with a V-tail. They
// know only a flat tailplane, so a V-tail enters them with the horizontal
// tailplane it acts as in pitch: its area times cos²Γ (each half sees the
// pitch angle times cos Γ and its lift is tilted by Γ once more; Drela's
// rule, good for tail aspect ratios above about 3). The aspect ratio stays
// that of both halves laid flat, which is what each half's lift slope
// follows; the span is the one seen from above.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/calc_result.h"

namespace trimmora {

struct VTailEstimates {
  double v_angle = 0;                     // degrees, each half turned up from the horizontal
  float effective_area = 0;               // dm², the tailplane's area times cos²Γ
  std::array<float, 3> neutral_points{};  // by NpEstimate, mm behind the wing root leading edge
  CgBlock cg;                             // the CG positions beside them, as the sheet's block
};

// The estimates with the V-tail's effective area, from a run that went
// through; none for a flying wing, a V angle of 0 or a floating-point fault.
// `wing_span` and `tail_span` (mm) as entered, the tail's laid flat.
std::optional<VTailEstimates> EstimateVTail(const CalcResult& result, float wing_span, float tail_span, double v_angle);

// "V-Leitwerk 40°: wirksame Höhenleitwerksfläche 3.21 dm²".
std::string VTailEstimatesCaption(const VTailEstimates& estimates);

}  // namespace trimmora
