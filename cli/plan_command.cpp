// trimmora-cli plan MODEL.dam|MODEL.trimmora -o FILE [--tail-height MM]
// trimmora-cli plan MODEL.dam|MODEL.trimmora -o FILE.pdf --scale 1:1 [--part all|wing|half-wing|tailplane]
//                   [--paper A4|A3|Letter]
//
// Loads the model as "Öffnen" does (the tail height from a ".trimmora" file
// unless the option gives one) and writes the planform drawing the window
// "Grundriss" shows, in the format of the file name's extension (.svg, .png,
// .pdf, .dxf); with --scale 1:1 the plan at full size, tiled over as many
// pages as it needs, as a PDF. Runs without a display. Exit status: 0
// written, 1 the model could not be loaded or forms no planform (nothing
// written), or the drawing lacks the sheet's or the lattice's neutral points
// (written without them), 2 usage errors.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "calc/memory_sheet.h"
#include "calc/model_planform.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/companion_language.h"
#include "cli/headless_qt.h"
#include "common/errors.h"
#include "common/output_target.h"
#include "common/safe_save.h"
#include "common/translatable.h"
#include "modelfile/model_loader.h"
#include "plan/full_size_plan.h"
#include "plan/plan_evaluation.h"
#include "plan/plan_layout.h"
#include "plan/plan_tiling.h"
#include "plan_qt/full_size_output.h"
#include "plan_qt/plan_export.h"

namespace trimmora::cli {

namespace {

struct PlanOptions {
  BuiltShape shape;  // unset values: the model file's
  bool full_size = false;
  plan::PlanPart part = plan::PlanPart::All;
  plan::Paper paper = plan::Paper::A4;
};

constexpr CommandOption kScaleOption{"--scale", QT_TRANSLATE_NOOP("Trimmora", "1:1 (Originalgröße)")};
constexpr CommandOption kPartOption{"--part", QT_TRANSLATE_NOOP("Trimmora", "all, wing, half-wing oder tailplane")};
constexpr CommandOption kPaperOption{"--paper", QT_TRANSLATE_NOOP("Trimmora", "A4, A3 oder Letter")};

// The options beside "MODEL -o FILE"; prints what is wrong and returns false
// for a usage error.
bool ReadPlanOptions(const CommandLine& line, PlanOptions& options) {
  if (!ReadBuiltShape(line, options.shape)) return false;
  const std::optional<std::string> scale = line.Text(kScaleOption.name);
  const std::optional<std::string> part = line.Text(kPartOption.name);
  const std::optional<std::string> paper = line.Text(kPaperOption.name);
  if (scale && *scale != "1:1") {
    return line.Fault(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "--scale kennt nur 1:1 (Originalgröße), nicht %1"),
                                       {QuotedWord(*scale)}));
  }
  options.full_size = scale.has_value();
  if ((part || paper) && !options.full_size) {
    return line.Fault(Translated(QT_TRANSLATE_NOOP("Trimmora", "--part und --paper gelten nur mit --scale 1:1")));
  }
  if (part) {
    const std::optional<plan::PlanPart> p = plan::PlanPartOfOption(*part);
    if (!p) return line.Unexpected(kPartOption, *part);
    options.part = *p;
  }
  if (paper) {
    const plan::PaperSize* size = nullptr;
    for (const plan::PaperSize& s : plan::kPapers) {
      if (*paper == s.name) size = &s;
    }
    if (size == nullptr) {
      return line.Unexpected(kPaperOption, *paper);
    }
    options.paper = size->paper;
  }
  return true;
}

// The plan at full size as a PDF: only the planform is needed, neither the
// calculation nor the lattice.
int WriteFullSizePlan(const MemorySheet& sheet, const ModelSetup& setup, const PlanOptions& options,
                      const std::string& output) {
  const PlanformReading reading = ReadModelPlanform(sheet);
  if (!reading.model) {
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Kein Grundriss: %s\n")),
                 reading.problem->message.c_str());
    return 1;
  }
  try {
    const plan::TiledPlan tiles = plan::TilePlan(
        plan::FullSizeDrawing(*reading.model, options.part, {setup.wing_dihedral, setup.TailVAngleOrDefault()}),
        reading.model->name, options.paper, plan::kPdfPrinterMargin);
    const auto app = StartHeadlessGui();
    SaveFileSafely(output, plan::TiledPlanPdf(tiles, reading.model->name));
    std::printf("%s\n%s\n", plan::PageCountText(tiles).c_str(), Localized(plan::kFitToPageWarning));
  } catch (const std::exception& error) {
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Plan nicht geschrieben: %s\n")),
                 ErrorBoxText(error).c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int RunPlan(const Args& args) {
  const std::optional<CommandLine> line =
      CommandLine::Read("plan", args,
                        {kOutputOption, kTailHeightOption, kWingDihedralOption, kTailVAngleOption, kScaleOption,
                         kPartOption, kPaperOption});
  PlanOptions options;
  std::string model, output;
  if (!line || !ReadPlanOptions(*line, options) || !line->ModelAndOutput(model, output)) return 2;
  if (options.full_size && plan::PlanFormatOf(output) != plan::PlanFormat::Pdf) {
    std::fprintf(stderr, "trimmora-cli plan: %s: %s\n", output.c_str(),
                 Localized(QT_TRANSLATE_NOOP("Trimmora", "Der Plan in Originalgröße wird als .pdf geschrieben.")));
    return 2;
  }
  if (!plan::PlanFormatOf(output)) {
    std::fprintf(stderr, "trimmora-cli plan: %s: %s\n", output.c_str(),
                 Localized(QT_TRANSLATE_NOOP("Trimmora", "Der Name muss auf .svg, .png, .pdf oder .dxf enden.")));
    return 2;
  }
  auto sheet = std::make_unique<MemorySheet>();
  LoadedModel loaded;
  try {
    LoadAnyModelFile(*sheet, model, loaded);
  } catch (const std::exception& e) {
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler beim Öffnen: %s\n")), ErrorBoxText(e).c_str());
    return 1;
  }
  // Before anything is drawn: a target that cannot take the file, or the
  // model file itself, ends the run with nothing written.
  try {
    CheckOutputTarget(output, {model});
  } catch (const std::exception& e) {
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Nicht geschrieben: %s\n")), ErrorBoxText(e).c_str());
    return 1;
  }
  ModelSetup setup = loaded.setup;
  options.shape.ApplyTo(setup);
  if (options.full_size) return WriteFullSizePlan(*sheet, setup, options, output);
  const plan::PlanEvaluation e = plan::PlanOf(ModelEvaluation(*sheet, setup));
  if (!e.inputs) {
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Kein Grundriss: %s\n")), e.problem.c_str());
    return 1;
  }
  if (!e.run_message.empty())
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Meldung: %s\n")), e.run_message.c_str());
  if (!e.lattice_error.empty())
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Wirbelgitter: %s\n")), e.lattice_error.c_str());
  for (const plan::CgWarning& w : e.inputs->warnings)
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Warnung: %s\n")), plan::WarningText(w).c_str());

  const auto app = StartHeadlessGui();
  try {
    plan::SavePlanFile(output, plan::BuildPlanDrawing(*e.inputs), e.inputs->model.name);
  } catch (const std::exception& error) {
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Grundriss nicht geschrieben: %s\n")),
                 ErrorBoxText(error).c_str());
    return 1;
  }
  return e.run_message.empty() && e.lattice_error.empty() ? 0 : 1;
}

}  // namespace trimmora::cli
