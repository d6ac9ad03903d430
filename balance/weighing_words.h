// The weighing in words, written once for the window "Auswiegen" and the
// companion's table: each lays these texts out in its own way and adds no
// words of its own.
#pragma once

#include <string>
#include <vector>

#include "balance/model_neutral_points.h"
#include "balance/weighing.h"
#include "common/translatable.h"

namespace trimmora::balance {

// Where the positions are measured, as every heading says it.
inline constexpr const char* kPositionsFrom = QT_TRANSLATE_NOOP("Trimmora", "hinter der Nase der Wurzelrippe");
inline constexpr const char* kMassWord = QT_TRANSLATE_NOOP("Trimmora", "Gesamtmasse");
inline constexpr const char* kCgWord = QT_TRANSLATE_NOOP("Trimmora", "Schwerpunkt");

struct MarginWords {
  std::string method;         // "Wirbelgitter", "nach Schenk", ...
  std::string neutral_point;  // mm, one decimal
  std::string mm;             // neutral point - CG, mm
  std::string percent;        // of the mean chord
  std::string words;          // "stabil", "kaum stabil", "instabil"
  bool warned = false;        // not "stabil": shown in the warning colour
};

struct WeighingWords {
  std::string mass;  // g, one decimal; "–" without
  std::string cg;    // mm, one decimal; "–" without
  std::vector<MarginWords> margins;
  // "Ziel-Schwerpunkt: 95.5 mm (Neutralpunkt des Wirbelgitters − 10 % der
  // mittleren Flächentiefe)"; "" without a target.
  std::string target;
  std::string ballast;  // "Ballast: 30.0 g bei 900.0 mm"; "" without
  // Why there are no numbers (with its period); "" when there are.
  std::string error;
  // Why a neutral point is missing: "Kein Neutralpunkt des Wirbelgitters: "
  // and the lattice's problem, "Rechnung: " and the calculation's message;
  // "" where there is none.
  std::string lattice_problem;
  std::string run_problem;
  std::vector<std::string> notes;  // the weighing's notes
};

WeighingWords WeighingWordsOf(const Weighing& weighing, const ModelNeutralPoints& points);

}  // namespace trimmora::balance
