// trimmora-cli trim [--json] [--tail-height MM] [--target-ca CA] MODEL: how to
// set the model up, from the vortex lattice with each wing station's twist
// and airfoil: the table over ca with CG, angle of attack, EWD and margin,
// and for a flying wing the ca it trims at and the washout it needs beside
// Panknin's estimate.
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "aero/lattice_words.h"
#include "calc/model_setup_limits.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/companion_language.h"
#include "cli/field_json.h"
#include "cli/model_run.h"
#include "common/translatable.h"
#include "common/utf8_text.h"
#include "evaluation/model_evaluation.h"
#include "trim/trim_tables.h"

namespace trimmora::cli {

namespace {

using Json = nlohmann::ordered_json;

// Computes how a model has to be trimmed and prints the result as JSON or as text tables. RunTrim
// lets ParseTrimArgs fill a TrimArgs, and Evaluate then loads the model, lays the options over its
// setup and records either an evaluation or an error in a TrimRun. TrimJson and PrintHuman only
// read that TrimRun, so both forms show the same run. Whether Analysis() gives a result decides
// both what is printed and the exit status.
struct TrimArgs {
  bool json = false;
  BuiltShape shape;                 // unset values: the model file's
  std::optional<double> target_ca;  // none: the model file's
  std::string path;
};

constexpr CommandOption kTargetCaOption{"--target-ca", QT_TRANSLATE_NOOP("Trimmora", "das Ziel-ca des Nurflügels")};

// On false, out may already be partly filled; RunTrim then discards it and returns 2.
bool ParseTrimArgs(const Args& args, TrimArgs& out) {
  const std::optional<CommandLine> line = CommandLine::Read(
      "trim", args, {kJsonOption, kTailHeightOption, kWingDihedralOption, kTailVAngleOption, kTargetCaOption});
  // The test of line comes first because the calls after it dereference it.
  if (!line || !ReadBuiltShape(*line, out.shape) ||
      !line->Number(kTargetCaOption, out.target_ca, SetupValue::TargetCa)) {
    return false;
  }
  out.json = line->Has(kJsonOption.name);
  return line->OneFile(out.path);
}

struct TrimRun {
  // Set from construction on, so the functions below use it without a null test. On the heap, the
  // sheet keeps its address even if the TrimRun is moved.
  std::unique_ptr<ModelRun> run = std::make_unique<ModelRun>();
  ModelSetup setup;  // the model file's, with the options applied
  std::optional<ModelEvaluation> evaluation;
  std::optional<std::string> error;
  // Null when loading failed or the evaluation has no trim result. The caller does not own the
  // pointer and must not keep it beyond this TrimRun.
  const aero::TrimAnalysis* Analysis() const {
    return evaluation && evaluation->Trim() ? &*evaluation->Trim() : nullptr;
  }
};

// Values are layered: first the model file's, then the options that were given. With 0.4 in the
// file, --target-ca 0.6 gives 0.6, and without the option 0.4 stays.
void Evaluate(const TrimArgs& args, TrimRun& t) {
  LoadModel(args.path, *t.run);
  t.setup = t.run->setup;
  args.shape.ApplyTo(t.setup);
  if (args.target_ca) t.setup.target_ca = args.target_ca;
  // Comes after the setup is complete, because TrimJson reports tail height and target ca even for
  // a model that failed to load. The evaluation stays empty, and so does error, as open_error
  // already holds the message.
  if (t.run->open_error) return;
  const ModelEvaluation& e = t.evaluation.emplace(t.run->sheet, t.setup);
  // A missing model is asked about first, so its problem text is reported rather than the trim
  // error.
  if (!e.Model()) {
    t.error = e.ProblemText();
  } else if (!e.Trim()) {
    t.error = e.TrimError();
  }
}

// An absent value becomes JSON null, which a reader can tell from a real 0.
Json Number(const std::optional<double>& value) { return value ? Json(*value) : Json(); }

Json FlyingWingJson(const aero::FlyingWingTrim& f) {
  // Created as arrays so that an empty list of margins is written as [] and not as null. The three
  // run in parallel, with one entry per margin in the same order.
  Json trim_ca = Json::array(), twist = Json::array(), panknin = Json::array();
  for (const aero::MarginTrim& m : f.margins) {
    trim_ca.push_back({{"margin", m.margin}, {"ca", Number(m.ca)}});
    twist.push_back({{"margin", m.margin}, {"tip_twist", Number(m.tip_twist)}});
    panknin.push_back({{"margin", m.margin},
                       {"total_twist", m.panknin ? Json(m.panknin->total) : Json()},
                       {"geometric_twist", m.panknin ? Json(m.panknin->geometric) : Json()}});
  }
  return {{"trim_ca", trim_ca}, {"twist_for_target", twist}, {"panknin", panknin}};
}

// The same keys appear on success and on failure, in the order they are assigned here, because
// ordered_json keeps insertion order.
Json TrimJson(const TrimRun& t) {
  Json out;
  out["open_error"] = t.run->open_error ? Json(*t.run->open_error) : Json();
  out["error"] = t.error ? Json(*t.error) : Json();
  out["error_field"] = FieldJson(t.evaluation ? t.evaluation->Problem() : std::nullopt);
  out["tail_height"] = t.setup.TailHeightOrDefault();
  out["target_ca"] = t.setup.TargetCaOrDefault();
  const aero::TrimAnalysis* a = t.Analysis();
  if (!a) {
    // These are the keys filled in below when there is an analysis. A key added there belongs in
    // this list too, or it would be missing from failed runs.
    for (const char* key :
         {"neutral_point", "mac", "wing_zero_lift_angle", "wing_cm0", "table", "highlight", "flying_wing"}) {
      out[key] = nullptr;
    }
    return out;
  }
  out["neutral_point"] = a->neutral_point;
  out["mac"] = a->mac;
  out["wing_zero_lift_angle"] = a->wing_zero_lift_angle;
  out["wing_cm0"] = a->wing_cm0;
  Json table = Json::array();
  for (const aero::TrimColumn& c : a->table) {
    table.push_back({{"ca", c.ca}, {"alpha", c.alpha}, {"cg", c.cg}, {"ewd", Number(c.ewd)}, {"margin", c.margin}});
  }
  out["table"] = table;
  // The pair is written as an array of two elements.
  out["highlight"] = a->highlight ? Json{a->highlight->first, a->highlight->second} : Json();
  out["flying_wing"] = a->flying_wing ? FlyingWingJson(*a->flying_wing) : Json();
  return out;
}

// A table with its columns aligned; highlighted columns in brackets, as
// "calc" shows the sheet's.
void PrintTable(const trim::TextTable& t) {
  std::printf("\n%s\n", t.title.c_str());
  // Column 0 holds the row names and is padded on the right; the others are padded on the left.
  // The header needs at least one cell and each row as many cells as the header, since cells and
  // widths are indexed without a check. Widths come from Utf8Length because a byte count would
  // take "ü" as two.
  std::size_t name_width = Utf8Length(t.header[0]);
  for (const auto& row : t.rows) name_width = std::max(name_width, Utf8Length(row[0]));
  std::vector<std::size_t> widths(t.header.size(), 0);
  for (std::size_t c = 1; c < t.header.size(); ++c) {
    widths[c] = Utf8Length(t.header[c]);
    for (const auto& row : t.rows) widths[c] = std::max(widths[c], Utf8Length(row[c]));
  }
  const auto print_row = [&](const std::vector<std::string>& row) {
    std::printf("  %s", PadRight(row[0], name_width).c_str());
    for (std::size_t c = 1; c < row.size(); ++c) {
      // The marks leave out the name column, hence c - 1: with {false, true}, column 2 gets the
      // brackets. The size test lets the list be shorter than the row or empty. Unmarked cells get
      // blanks instead, so the columns stay aligned.
      const bool marked = c - 1 < t.highlighted.size() && t.highlighted[c - 1];
      std::printf(" %c%s%c", marked ? '[' : ' ', PadLeft(row[c], widths[c]).c_str(), marked ? ']' : ' ');
    }
    std::printf("\n");
  };
  print_row(t.header);
  for (const auto& row : t.rows) print_row(row);
  for (const std::string& note : t.notes) std::printf("  %s\n", note.c_str());
}

void PrintHuman(const TrimRun& t, const std::string& path) {
  // The translated text serves as the printf format, so a translation has to keep both %s, with
  // the name before the path.
  std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Modellname: %s  (%s)\n")),
              t.run->sheet.EntryText(Entry::ModelName).c_str(), path.c_str());
  if (t.run->open_error)
    std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler beim Öffnen: %s\n")), t.run->open_error->c_str());
  if (t.error) std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler: %s\n")), t.error->c_str());
  // Only a loading error leaves the evaluation empty. After any other error the tables are still
  // built and printed, just without the line on the lattice size.
  if (!t.evaluation) return;
  const trim::TrimTables tables = trim::TrimTablesOf(*t.evaluation);
  const aero::TrimAnalysis* a = t.Analysis();
  if (a) {
    std::printf("\n%s\n", aero::LatticeSizeWords(a->wing_lattice, a->tail_lattice, a->tail_height).c_str());
  }
  for (const std::string& line : tables.summary) std::printf("  %s\n", line.c_str());
  for (const trim::TextTable* table : tables.All()) PrintTable(*table);
}

}  // namespace

int RunTrim(const Args& args) {
  TrimArgs parsed;
  if (!ParseTrimArgs(args, parsed)) return 2;
  TrimRun t;
  Evaluate(parsed, t);
  if (parsed.json) {
    // Umlauts are written as UTF-8 rather than escaped. Invalid bytes in a text are replaced; with
    // the default handler dump would throw and no JSON would appear.
    std::cout << TrimJson(t).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
  } else {
    PrintHuman(t, parsed.path);
  }
  // A failed run has still printed its output, so a script can read the error there as well as the
  // status 1.
  return t.Analysis() ? 0 : 1;
}

}  // namespace trimmora::cli
