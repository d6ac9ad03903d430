/*
 * Estimates a V-tail model by running the ordinary estimate steps on a copy of a finished result
 * with a reduced tailplane. The caller's result stays unchanged, and a FloatError in any step
 * gives no estimates at all.
 */
#include "calc/v_tail_estimates.h"

#include <cmath>
#include <numbers>

#include "calc/calculation_steps.h"
#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora {

std::optional<VTailEstimates> EstimateVTail(const CalcResult& result, float wing_span, float tail_span,
                                            double v_angle) {
  using namespace steps;
  if (result.IsFlyingWing() || v_angle == 0) return std::nullopt;
  try {
    const Ext cosine = std::cos(Ext{v_angle} * std::numbers::pi_v<Ext> / 180);
    CalcResult r = result;
    // At 40° the cosine is 0.766 and its square 0.587, so 5 dm² count as 2.93 dm². The span below
    // takes the cosine once: 800 mm become 613 mm.
    r.tailplane.area = Store(Ext{result.tailplane.area} * cosine * cosine);
    const ModelGeometry model{r.wing, r.tailplane, wing_span, Store(Ext{tail_span} * cosine),
                              ComputeNpDistance(r.lever_arm, r.wing, r.tailplane)};
    VTailEstimates out;
    out.v_angle = v_angle;
    out.effective_area = r.tailplane.area;
    out.neutral_points = {ComputeNpSchenk(model, nullptr), ComputeNpAltenkirch(model, nullptr),
                          ComputeNpRussow(model, nullptr)};
    // Replaces the copied flat-tail neutral points before the CG block is computed from r.
    r.neutral_points = out.neutral_points;
    ComputeNpBlock(r);
    out.cg = r.cg;
    return out;
  } catch (const FloatError&) {
    return std::nullopt;
  }
}

std::string VTailEstimatesCaption(const VTailEstimates& e) {
  return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "V-Leitwerk %1°: wirksame Höhenleitwerksfläche %2 dm²"),
                          {ShortestText(e.v_angle), FormatFixed(e.effective_area, 0, 2)});
}

}  // namespace trimmora
