// trimmora-cli balance [--json] --front POS:GRAMS --rear POS:GRAMS
//                      [--target MM] [--ballast-at MM] MODEL.dam|MODEL.trimmora
//
// The weighing on two scales: total mass, CG, the stability margin against
// each neutral point of the model and the lead that brings the CG to the
// target. Target and ballast position not given as options come from the
// model file's weighing (a ".trimmora" file), the tail height for the
// lattice from the model file too.
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "balance/model_neutral_points.h"
#include "balance/weighing.h"
#include "balance/weighing_words.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/companion_language.h"
#include "cli/field_json.h"
#include "cli/model_run.h"
#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/number_reading.h"
#include "common/translatable.h"
#include "common/utf8_text.h"

namespace trimmora::cli {

namespace {

using Json = nlohmann::ordered_json;

// ParseBalanceArgs fills this. Once it has returned true, both positions and both masses hold
// values, and PrintHuman dereferences them without a test; target and ballast_position may still
// be empty.
struct BalanceArgs {
  bool json = false;
  std::string path;
  std::optional<double> front_position, front_mass, rear_position, rear_mass;
  std::optional<double> target, ballast_position;
};

constexpr CommandOption kFrontOption{"--front", QT_TRANSLATE_NOOP("Trimmora", "LAGE:GRAMM")};
constexpr CommandOption kRearOption{"--rear", QT_TRANSLATE_NOOP("Trimmora", "LAGE:GRAMM")};
constexpr CommandOption kTargetOption{"--target", QT_TRANSLATE_NOOP("Trimmora", "den Ziel-Schwerpunkt in mm")};
constexpr CommandOption kBallastOption{"--ballast-at", QT_TRANSLATE_NOOP("Trimmora", "die Lage des Ballasts in mm")};

// "POS:GRAMS", e.g. "-20:850.5".
bool ReadSupport(const CommandLine& line, const CommandOption& option, std::optional<double>& position,
                 std::optional<double>& mass) {
  // Both supports are required, so an absent option is a fault here, whereas CommandLine::Number
  // accepts one.
  const std::optional<std::string> text = line.Text(option.name);
  if (!text)
    return line.Fault(
        TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 %2 fehlt"), {option.name, Translated(option.expects)}));
  const std::size_t colon = text->find(':');
  // The split is at the first colon: "-20:850.5" gives position -20 and mass 850.5. Without a
  // colon both values stay empty, and the fault below covers that case as well as a half that is
  // no number.
  if (colon != std::string::npos) {
    position = ReadOptionNumber(std::string_view(*text).substr(0, colon));
    mass = ReadOptionNumber(std::string_view(*text).substr(colon + 1));
  }
  // The test is for presence and not for the value, so a support at position 0 passes.
  if (position && mass) return true;
  return line.Fault(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora",
                                                       "%1 erwartet LAGE:GRAMM mit Dezimalpunkt, etwa 20:850.5 (Lage "
                                                       "in mm hinter der Nase der Wurzelrippe), nicht %2"),
                                     {option.name, QuotedWord(*text)}));
}

bool ParseBalanceArgs(const Args& args, BalanceArgs& out) {
  const std::optional<CommandLine> line =
      CommandLine::Read("balance", args, {kJsonOption, kFrontOption, kRearOption, kTargetOption, kBallastOption});
  // The chain stops at the first fault, which has already printed its message and the usage, so
  // the usage appears once. By then out may be partly filled; a caller must not use it after
  // false.
  if (!line || !ReadSupport(*line, kFrontOption, out.front_position, out.front_mass) ||
      !ReadSupport(*line, kRearOption, out.rear_position, out.rear_mass) || !line->Number(kTargetOption, out.target) ||
      !line->Number(kBallastOption, out.ballast_position)) {
    return false;
  }
  out.json = line->Has(kJsonOption.name);
  return line->OneFile(out.path);
}

// The evaluation is built from the sheet and the setup inside run. run is declared first, so it is
// destroyed after the evaluation.
struct BalanceRun {
  std::unique_ptr<ModelRun> run = std::make_unique<ModelRun>();
  std::optional<ModelEvaluation> evaluation;
  balance::ModelNeutralPoints points;
  balance::Weighing weighing;
  std::optional<std::string> error;
};

void Evaluate(const BalanceArgs& args, BalanceRun& b) {
  LoadModel(args.path, *b.run);
  // A file without a saved weighing gives empty entries, so the fallbacks below need no further
  // test.
  const BalanceEntries saved = b.run->setup.balance.value_or(BalanceEntries{});
  BalanceEntries entries;
  entries.front_position = args.front_position;
  entries.front_mass = args.front_mass;
  entries.rear_position = args.rear_position;
  entries.rear_mass = args.rear_mass;
  // An option goes before the saved value even when it is 0, since its presence is tested:
  // --target 85 over a saved 90 gives 85. The four support values above come from the command line
  // alone.
  entries.target = args.target ? args.target : saved.target;
  entries.ballast_position = args.ballast_position ? args.ballast_position : saved.ballast_position;
  // After an open error the evaluation stays empty and points keeps its default state; Weigh still
  // runs on the entries.
  if (!b.run->open_error) b.points = balance::NeutralPointsOf(b.evaluation.emplace(b.run->sheet, b.run->setup));
  b.weighing = balance::Weigh(entries, b.points.points);
  // One message is kept: a weighing error hides a problem with the neutral points. An open error
  // is not copied into b.error, so RunBalance has to test both.
  if (!b.weighing.error.empty()) {
    b.error = b.weighing.error;
  } else if (!b.points.problem.empty()) {
    b.error = b.points.problem;
  }
}

Json Number(const std::optional<double>& value) { return value ? Json(*value) : Json(); }

// Writes the same top-level keys whatever the outcome, with null for a missing value, so a script
// can read a key without first asking whether it exists.
Json BalanceJson(const BalanceRun& b) {
  const balance::Weighing& w = b.weighing;
  Json out;
  out["open_error"] = b.run->open_error ? Json(*b.run->open_error) : Json();
  out["error"] = b.error ? Json(*b.error) : Json();
  // The planform's problem, where it is the error.
  const bool planform_error = b.error && b.weighing.error.empty() && b.evaluation && b.evaluation->Problem();
  // planform_error includes the test of b.evaluation, so the dereference is not reached when the
  // model did not open.
  out["error_field"] = FieldJson(planform_error ? b.evaluation->Problem() : std::nullopt);
  out["mass"] = Number(w.mass);
  out["cg"] = Number(w.cg);
  // A method without a margin gives null and not 0, which would read as a neutral point lying
  // exactly on the CG.
  const auto margin = [&](NpMethod method) {
    for (const balance::Margin& m : w.margins) {
      if (m.method == method) return Json(m.percent);
    }
    return Json();
  };
  out["margins"] = {{"lattice", margin(NpMethod::Lattice)},
                    {"schenk", margin(NpMethod::Schenk)},
                    {"altenkirch", margin(NpMethod::Altenkirch)},
                    {"russow", margin(NpMethod::Russow)},
                    {"wing", margin(NpMethod::Wing)}};
  out["target"] = Number(w.target);
  // Each inner brace pair is a string followed by a value, which nlohmann::json turns into an
  // object and not into an array of arrays.
  out["ballast"] = w.ballast ? Json{{"position", w.ballast->position}, {"mass", w.ballast->mass}} : Json();
  out["ballast_wrong_side"] = w.ballast_wrong_side;
  out["target_is_default"] = w.target_is_default;
  out["notes"] = w.notes;
  return out;
}

std::string Fixed(double value, int decimals) { return FormatFixed(value, 0, decimals); }

void PrintHuman(const BalanceRun& b, const BalanceArgs& args) {
  const balance::Weighing& w = b.weighing;
  const balance::WeighingWords words = balance::WeighingWordsOf(w, b.points);
  // The translated text is itself the printf format, so a translation must keep the conversions in
  // number, order and type.
  std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Modellname: %s  (%s)\n")),
              b.run->sheet.EntryText(Entry::ModelName).c_str(), args.path.c_str());
  if (b.run->open_error)
    std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler beim Öffnen: %s\n")), b.run->open_error->c_str());
  std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "\nAuswiegen, Lagen in mm %s\n")),
              Translated(balance::kPositionsFrom).c_str());
  std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "  Vordere Auflage %10s mm, Waage %10s g\n")),
              Fixed(*args.front_position, 1).c_str(), Fixed(*args.front_mass, 1).c_str());
  std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "  Hintere Auflage %10s mm, Waage %10s g\n")),
              Fixed(*args.rear_position, 1).c_str(), Fixed(*args.rear_mass, 1).c_str());
  // The heading and both supports are already printed at this point; the results below are left
  // out.
  if (!words.error.empty()) {
    std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler: %s\n")), words.error.c_str());
    return;
  }
  // printf counts a field width in bytes, and an umlaut takes two in UTF-8, so the labels are
  // padded beforehand and not with %-15s.
  std::printf("  %s %10s g\n  %s %10s mm\n", PadRight(Translated(balance::kMassWord), 15).c_str(), words.mass.c_str(),
              PadRight(Translated(balance::kCgWord), 15).c_str(), words.cg.c_str());
  // Unlike words.error, these problems do not end the output: mass and CG stand, and margins
  // follow where there are some.
  for (const std::string* problem : {&words.lattice_problem, &words.run_problem}) {
    if (!problem->empty()) std::printf("%s\n", problem->c_str());
  }
  if (!words.margins.empty()) {
    std::printf(Localized(QT_TRANSLATE_NOOP(
                    "Trimmora", "\nStabilitätsmaß (Neutralpunkt - Schwerpunkt), mittlere Flächentiefe %s mm\n")),
                Fixed(b.points.points.mac, 1).c_str());
    for (const balance::MarginWords& m : words.margins) {
      std::printf("  %s NP %8s mm  %8s mm  %7s %%  %s\n", PadRight(Translated(m.method.c_str()), 16).c_str(),
                  m.neutral_point.c_str(), m.mm.c_str(), m.percent.c_str(), m.words.c_str());
    }
  }
  if (!words.target.empty()) std::printf("\n%s\n", words.target.c_str());
  if (!words.ballast.empty()) std::printf("%s\n", words.ballast.c_str());
  for (const std::string& note : words.notes)
    std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Hinweis: %s\n")), note.c_str());
}

}  // namespace

int RunBalance(const Args& args) {
  BalanceArgs parsed;
  if (!ParseBalanceArgs(args, parsed)) return 2;
  BalanceRun b;
  Evaluate(parsed, b);
  if (parsed.json) {
    std::cout << BalanceJson(b).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
  } else {
    PrintHuman(b, parsed);
  }
  // Either error gives 1. The output has been written by then, so a status of 1 still comes with a
  // complete JSON object or text.
  return b.run->open_error || b.error ? 1 : 0;
}

}  // namespace trimmora::cli
