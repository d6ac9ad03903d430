// trimmora-cli plan MODEL.dam -o FILE [--tail-height MM]
//
// Loads the model as "Öffnen" does and writes the planform drawing the window
// "Grundriss" shows, in the format of the file name's extension (.svg, .png,
// .pdf, .dxf). Runs without a display. Exit status: 0 written, 1 the model
// could not be loaded or forms no planform (nothing written), or the drawing
// lacks the sheet's or the lattice's neutral points (written without them),
// 2 usage errors.
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "calc/memory_sheet.h"
#include "cli/commands.h"
#include "cli/headless_qt.h"
#include "common/number_reading.h"
#include "common/errors.h"
#include "modelfile/model_file.h"
#include "plan/plan_evaluation.h"
#include "plan/plan_layout.h"
#include "plan_qt/plan_export.h"

namespace trimmora::cli {

namespace {

// Takes "--tail-height MM" out of the arguments; false for a missing,
// unreadable or repeated value.
bool TakeTailHeight(Args& args, double& height) {
  bool seen = false;
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] != "--tail-height") {
      ++i;
      continue;
    }
    if (seen || i + 1 >= args.size()) return false;
    const std::optional<double> value = ReadOptionNumber(args[i + 1]);
    if (!value) return false;
    height = *value;
    seen = true;
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i + 2));
  }
  return true;
}

}  // namespace

int RunPlan(const Args& given) {
  Args args = given;
  double tail_height = 0;
  ModelOutputArgs parsed;
  if (!TakeTailHeight(args, tail_height)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!ParseModelOutputArgs(args, parsed)) return 2;
  if (!plan::PlanFormatOf(parsed.output)) {
    std::fprintf(stderr, "trimmora-cli plan: %s: Der Name muss auf .svg, .png, .pdf oder .dxf enden.\n",
                 parsed.output.c_str());
    return 2;
  }
  auto sheet = std::make_unique<MemorySheet>();
  try {
    LoadModelFile(*sheet, parsed.model);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Fehler beim Öffnen: %s\n", ErrorBoxText(e).c_str());
    return 1;
  }
  const plan::PlanEvaluation e = plan::EvaluatePlan(*sheet, tail_height);
  if (!e.inputs) {
    std::fprintf(stderr, "Kein Grundriss: %s\n", e.problem.c_str());
    return 1;
  }
  if (!e.run_message.empty()) std::fprintf(stderr, "Meldung: %s\n", e.run_message.c_str());
  if (!e.lattice_error.empty()) std::fprintf(stderr, "Wirbelgitter: %s\n", e.lattice_error.c_str());
  for (const plan::CgWarning& w : e.inputs->warnings) std::fprintf(stderr, "Warnung: %s\n", plan::WarningText(w).c_str());

  const auto app = StartHeadlessGui();
  try {
    plan::SavePlanFile(parsed.output, plan::BuildPlanDrawing(*e.inputs), e.inputs->model.name);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Grundriss nicht geschrieben: %s\n", ErrorBoxText(error).c_str());
    return 1;
  }
  return e.run_message.empty() && e.lattice_error.empty() ? 0 : 1;
}

}  // namespace trimmora::cli
