// The trim as tables of texts, written once for every place that shows them:
// the Grundriss window, its printed page and PDF, and the companion's table
// for a person.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/translatable.h"
#include "evaluation/model_evaluation.h"

namespace trimmora::trim {

// A table of texts: the first column holds the row names under header[0].
struct TextTable {
  std::string title;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // each: its name, then one text per column
  std::vector<bool> highlighted;               // per column after the first; empty: none
  std::vector<std::string> notes;              // lines under the table
};

struct TrimTables {
  std::string problem;                   // set when there is nothing else to show
  std::vector<std::string> summary;      // the lattice's neutral point, the wing's zero-lift values
  std::optional<TextTable> stations;     // twist, cm0 and a0 of each wing station in use
  std::optional<TextTable> lattice;      // the table over ca from the lattice
  std::optional<TextTable> sheet;        // the result sheet's table over ca (not for a flying wing)
  std::optional<TextTable> flying_wing;  // trim ca and washout by lattice and by Panknin
  // The tables in the order the page and the companion show them.
  std::vector<const TextTable*> All() const;
};

TrimTables TrimTablesOf(const ModelEvaluation& evaluation);

// The heading of the page of these tables, after the model's name.
inline constexpr const char* kTrimPageHeading = QT_TRANSLATE_NOOP("Trimmora", "Einstellung nach dem Wirbelgitter");

// The lattice's table heading for the kind of model.
inline constexpr const char* kLatticeTableTitle =
    QT_TRANSLATE_NOOP("Trimmora", "Wirbelgitter: Einstellung über ca (Höhenleitwerk ohne Auftrieb)");
inline constexpr const char* kFlyingWingLatticeTableTitle =
    QT_TRANSLATE_NOOP("Trimmora", "Wirbelgitter: Schwerpunkt über ca");

// What the trim assumes, in a line under its tables.
inline constexpr const char* kTrimAssumptions =
    QT_TRANSLATE_NOOP("Trimmora",
                      "Linear und reibungsfrei gerechnet: ein Profil mit S-Schlag hat bei kleinen Reynoldszahlen oft "
                      "ein kleineres cm0 als berechnet, die Schränkung ist ein Ausgangswert für die ersten Flüge.");

}  // namespace trimmora::trim
