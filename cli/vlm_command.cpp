// trimmora-cli vlm [--json] [--tail-height MM] MODEL.dam|MODEL.trimmora: the
// vortex-lattice neutral point of the model beside the calculation's three
// estimates.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "aero/lattice_analysis.h"
#include "aero/lattice_words.h"
#include "calc/sheet_layout.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/companion_language.h"
#include "cli/field_json.h"
#include "cli/model_run.h"
#include "common/translatable.h"
#include "common/utf8_text.h"
#include "evaluation/model_evaluation.h"

namespace trimmora::cli {

namespace {

using Json = nlohmann::ordered_json;

struct VlmArgs {
  bool json = false;
  BuiltShape shape;  // unset values: the model file's
  std::string path;
};

// Stops at the first step that fails, so out may be partly filled on false; RunVlm then returns 2
// without loading a model.
bool ParseVlmArgs(const Args& args, VlmArgs& out) {
  const std::optional<CommandLine> line =
      CommandLine::Read("vlm", args, {kJsonOption, kTailHeightOption, kWingDihedralOption, kTailVAngleOption});
  if (!line || !ReadBuiltShape(*line, out.shape)) return false;
  out.json = line->Has(kJsonOption.name);
  return line->OneFile(out.path);
}

// A stored float as the shortest decimal that reads back to it, so that
// 118.4f is printed as 118.4.
double StoredValue(float value) {
  // to_chars on the float itself finds the shortest digits for single precision. Widening 118.4f
  // directly would give 118.4000015..., because the double keeps the float's rounding error.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double shown = 0;
  std::from_chars(text, end, shown);
  return shown;
}

// Filled stage by stage by Analyse. analysis is set only when the model opened, could be evaluated
// and gave a lattice, so it decides how much is printed and the exit code. evaluation stays empty
// when opening failed.
struct VlmRun {
  std::unique_ptr<ModelRun> run = std::make_unique<ModelRun>();
  std::optional<ModelEvaluation> evaluation;
  std::optional<std::string> error;
  std::optional<aero::LatticeAnalysis> analysis;
  bool flying_wing = false;
  double tail_height = 0;  // as used: the option's, else the model file's
};

// Returns at the first stage that fails and leaves the later members unset. The options are
// applied to a copy of the setup, so v.run keeps the values as loaded.
void Analyse(const VlmArgs& args, VlmRun& v) {
  LoadModel(args.path, *v.run);
  ModelSetup setup = v.run->setup;
  args.shape.ApplyTo(setup);
  // Taken before the open error is tested, because VlmJson prints tail_height even for a model
  // that did not open.
  v.tail_height = setup.TailHeightOrDefault();
  if (v.run->open_error) return;
  const ModelEvaluation& e = v.evaluation.emplace(v.run->sheet, setup);
  if (!e.Model()) {
    v.error = e.ProblemText();
    return;
  }
  v.flying_wing = e.Model()->IsFlyingWing();
  if (!e.Lattice()) {
    v.error = e.LatticeError();
    return;
  }
  v.analysis = e.Lattice();
}

Json SurfaceJson(const aero::SurfaceLatticeResult& s) {
  return {{"area", s.area}, {"mac", s.mac}, {"cl_alpha", s.cl_alpha}, {"aerodynamic_centre", s.aerodynamic_centre}};
}

// Two numbers in braces become a JSON array, strips first: 12 strips and 6 chordwise give [12, 6].
// The braces in SurfaceJson give an object instead, since each inner pair starts with a string.
Json SizeJson(const aero::LatticeSize& size) { return {size.strips_per_half, size.chordwise}; }

// The calculation's own estimates, for a V-tail with its effective area;
// none where its run stopped with a message.
Json EstimatesJson(const VlmRun& v) {
  const CalcResult& r = v.evaluation->Result();
  const std::optional<VTailEstimates>& v_tail = v.evaluation->VTail();
  const bool ran = v.evaluation->RunWentThrough();
  // Null stands for a missing estimate: the run stopped, or the value does not exist for this
  // model. Position prints it as "-".
  const auto estimate = [&](float value, bool exists) { return ran && exists ? Json(StoredValue(value)) : Json(); };
  // A V-tail has its own neutral points, indexed by the NpEstimate value, so the enum and that
  // array must keep the same order. A flying wing gets null for all three and keeps just the
  // wing's estimate.
  const auto model_estimate = [&](NpEstimate which) {
    return estimate(v_tail ? v_tail->neutral_points[static_cast<int>(which)] : r.NeutralPoint(which), !v.flying_wing);
  };
  return {{"wing", estimate(r.wing.neutral_point, true)},
          {"schenk", model_estimate(NpEstimate::Schenk)},
          {"altenkirch", model_estimate(NpEstimate::Altenkirch)},
          {"russow", model_estimate(NpEstimate::Russow)}};
}

// What the estimates took for a V-tail; null for a flat tailplane.
Json VTailJson(const VlmRun& v) {
  const std::optional<VTailEstimates>& v_tail = v.evaluation->VTail();
  if (!v_tail) return nullptr;
  return {{"angle", v_tail->v_angle}, {"effective_tail_area", StoredValue(v_tail->effective_area)}};
}

// Writes the same top-level keys on success and on failure, with null for what is missing, so a
// script need not test whether a key is there.
Json VlmJson(const VlmRun& v) {
  Json out;
  out["open_error"] = v.run->open_error ? Json(*v.run->open_error) : Json();
  out["error"] = v.error ? Json(*v.error) : Json();
  out["error_field"] = FieldJson(v.evaluation ? v.evaluation->Problem() : std::nullopt);
  out["tail_height"] = v.tail_height;
  if (!v.analysis) {
    // A top-level key added to the successful output below belongs in this list too.
    for (const char* key : {"lattice", "wing", "tailplane", "model", "estimates", "v_tail"}) out[key] = nullptr;
    return out;
  }
  const aero::LatticeAnalysis& a = *v.analysis;
  out["lattice"] = {{"wing", SizeJson(a.wing_lattice)},
                    {"tailplane", a.tail_lattice ? SizeJson(*a.tail_lattice) : Json()}};
  out["wing"] = SurfaceJson(a.wing);
  out["tailplane"] = a.tailplane ? SurfaceJson(*a.tailplane) : Json();
  // Started as an array so that an empty list would print as [] and not as null.
  Json cg = Json::array();
  for (const aero::CgPosition& p : a.model.cg) cg.push_back({{"margin", p.margin}, {"position", p.position}});
  out["model"] = {{"neutral_point", a.model.neutral_point},
                  {"cl_alpha", a.model.cl_alpha},
                  {"downwash_gradient", a.model.downwash_gradient},
                  {"cg", cg}};
  out["estimates"] = EstimatesJson(v);
  out["v_tail"] = VTailJson(v);
  return out;
}

std::string Position(const Json& value) {
  if (value.is_null()) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value.get<double>());
  return text;
}

void PrintHuman(const VlmRun& v, const std::string& path) {
  std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Modellname: %s  (%s)\n")),
              v.run->sheet.EntryText(Entry::ModelName).c_str(), path.c_str());
  if (v.run->open_error)
    std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler beim Öffnen: %s\n")), v.run->open_error->c_str());
  if (v.error) std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler: %s\n")), v.error->c_str());
  if (!v.analysis) return;
  const aero::LatticeAnalysis& a = *v.analysis;
  std::printf("\n%s\n", aero::LatticeSizeWords(a.wing_lattice, a.tail_lattice, v.tail_height).c_str());
  std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "  Auftriebsanstieg Flügel %.3f/rad, Modell %.3f/rad")),
              a.wing.cl_alpha, a.model.cl_alpha);
  if (a.tailplane)
    std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", ", Abwindgradient %.3f")), a.model.downwash_gradient);
  std::fputs(Localized(QT_TRANSLATE_NOOP("Trimmora",
                                         "\n\nNeutralpunkt des Modells, an der Wurzelrippe ab Nase in Millimeter\n")),
             stdout);
  // Takes the values from the JSON form, so both outputs agree on which estimates are missing.
  const Json e = EstimatesJson(v);
  if (v.evaluation->VTail()) std::printf("  %s\n", VTailEstimatesCaption(*v.evaluation->VTail()).c_str());
  // The first three entries of kNpEstimateCaptions must stand in the order of the value row below:
  // Schenk, Altenkirch, Russow.
  std::printf("  %s %s %s %s\n", PadRight(Localized(QT_TRANSLATE_NOOP("Trimmora", "Wirbelgitter")), 16).c_str(),
              PadRight(Localized(kNpEstimateCaptions[0]), 16).c_str(),
              PadRight(Localized(kNpEstimateCaptions[1]), 16).c_str(), Localized(kNpEstimateCaptions[2]));
  std::printf("  %-16.1f %-16s %-16s %s\n", a.model.neutral_point, Position(e["schenk"]).c_str(),
              Position(e["altenkirch"]).c_str(), Position(e["russow"]).c_str());
  if (v.flying_wing) {
    std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "  Nurflügel: Neutralpunkt nach der Tabelle %s\n")),
                Position(e["wing"]).c_str());
  }
  // Needs at least two cg entries, and %d needs margin to be an int; VlmJson takes however many
  // entries there are.
  std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "  Schwerpunkt bei %d%%: %.1f mm, bei %d%%: %.1f mm\n")),
              a.model.cg[0].margin, a.model.cg[0].position, a.model.cg[1].margin, a.model.cg[1].position);
}

}  // namespace

// Returns 0 with an analysis, 1 when a stage of Analyse failed and 2 for a command line that could
// not be read. With 1 the output is still printed.
int RunVlm(const Args& args) {
  VlmArgs parsed;
  if (!ParseVlmArgs(args, parsed)) return 2;
  VlmRun v;
  Analyse(parsed, v);
  if (parsed.json) {
    // replace writes U+FFFD for bytes that are not valid UTF-8, for instance in an error text; the
    // strict default would throw instead of printing.
    std::cout << VlmJson(v).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
  } else {
    PrintHuman(v, parsed.path);
  }
  return v.analysis ? 0 : 1;
}

}  // namespace trimmora::cli
