/*
 * Collects a model's neutral points from the lattice and from the calculation run. Either may fail
 * alone: its message is kept and the other's values still come through. Without a model, only the
 * problem text is returned.
 */
#include "balance/model_neutral_points.h"

namespace trimmora::balance {

void ReadEstimates(const CalcResult& result, NeutralPoints& points) {
  if (points.flying_wing) {
    points.wing = result.wing.neutral_point;
  } else {
    points.schenk = result.NeutralPoint(NpEstimate::Schenk);
    points.altenkirch = result.NeutralPoint(NpEstimate::Altenkirch);
    points.russow = result.NeutralPoint(NpEstimate::Russow);
  }
  // The lattice's value, set before this call, takes precedence; the negated test also replaces a
  // NaN.
  if (!(points.mac > 0)) points.mac = result.wing.mac;
}

ModelNeutralPoints NeutralPointsOf(const ModelEvaluation& e) {
  ModelNeutralPoints out;
  if (!e.Model()) {
    out.problem = e.ProblemText();
    return out;
  }
  out.points.flying_wing = e.Model()->IsFlyingWing();
  if (e.Lattice()) {
    out.points.lattice = e.Lattice()->model.neutral_point;
    out.points.mac = e.Lattice()->wing.mac;
  } else {
    out.problem = e.LatticeError();
  }
  if (e.RunWentThrough()) {
    ReadEstimates(e.Result(), out.points);
  } else {
    out.run_message = e.RunMessage();
  }
  return out;
}

}  // namespace trimmora::balance
