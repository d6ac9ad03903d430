// The ways the program finds the model's neutral point, and their names:
// the vortex lattice, the sheet's three estimates, and for a flying wing
// the wing's own. The weighing, the drawing, its table and the companion
// name a neutral point through here.
#pragma once

#include "calc/calc_result.h"
#include "calc/sheet_layout.h"

namespace trimmora {

enum class NpMethod { Lattice, Schenk, Altenkirch, Russow, Wing };

// The method of a sheet estimate.
constexpr NpMethod MethodOf(NpEstimate estimate) {
  switch (estimate) {
    case NpEstimate::Schenk:
      return NpMethod::Schenk;
    case NpEstimate::Altenkirch:
      return NpMethod::Altenkirch;
    case NpEstimate::Russow:
      return NpMethod::Russow;
  }
  return NpMethod::Schenk;
}

// "Wirbelgitter", "Schenk", "Altenkirch", "Russow", "Flügel": the drawing's
// ticks and its table.
constexpr const char* NpMethodName(NpMethod method) {
  switch (method) {
    case NpMethod::Lattice:
      return QT_TRANSLATE_NOOP("Trimmora", "Wirbelgitter");
    case NpMethod::Schenk:
      return "Schenk";
    case NpMethod::Altenkirch:
      return "Altenkirch";
    case NpMethod::Russow:
      return "Russow";
    case NpMethod::Wing:
      return QT_TRANSLATE_NOOP("Trimmora", "Flügel");
  }
  return "";
}

// The name as a row of a list of neutral points: the sheet's captions
// ("nach Schenk" ...) for its estimates, the short name for the others.
constexpr const char* NpMethodCaption(NpMethod method) {
  switch (method) {
    case NpMethod::Schenk:
      return kNpEstimateCaptions[0];
    case NpMethod::Altenkirch:
      return kNpEstimateCaptions[1];
    case NpMethod::Russow:
      return kNpEstimateCaptions[2];
    default:
      return NpMethodName(method);
  }
}

}  // namespace trimmora
