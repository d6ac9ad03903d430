// trimmora-cli export MODEL.dam|MODEL.trimmora -o FILE.avl|FILE.xml [--tail-height MM]
//
// Loads the model as "Öffnen" does and writes it as an AVL geometry file or
// an XFLR5 plane file, the format from the extension. Exit status: 0
// written; 1 the model could not be loaded, forms no usable planform or the
// file could not be written (nothing written); 2 usage errors (also an
// unknown extension or an unreadable --tail-height).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/companion_language.h"
#include "cli/model_run.h"
#include "common/errors.h"
#include "common/translatable.h"
#include "exchange/model_export.h"

namespace trimmora::cli {

int RunExport(const Args& args) {
  const std::optional<CommandLine> line =
      CommandLine::Read("export", args, {kOutputOption, kTailHeightOption, kWingDihedralOption, kTailVAngleOption});
  BuiltShape shape;
  std::string model, output;
  if (!line || !ReadBuiltShape(*line, shape) || !line->ModelAndOutput(model, output)) {
    return 2;
  }
  if (!exchange::ExportFormatOf(output)) {
    std::fprintf(stderr, "trimmora-cli export: %s: %s\n", output.c_str(), Localized(exchange::kExportExtensionsText));
    return 2;
  }
  const auto run = std::make_unique<ModelRun>();
  LoadModel(model, *run);
  if (run->open_error) {
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler beim Öffnen: %s\n")),
                 run->open_error->c_str());
    return 1;
  }
  exchange::ExportRequest request;
  request.target = output;
  // The airfoil's coordinate file is looked for beside the model.
  const std::filesystem::path folder = std::filesystem::path(model).parent_path();
  request.airfoil_folders.push_back(folder.empty() ? std::string(".") : folder.string());
  request.model_file = model;
  ModelSetup setup = run->setup;
  shape.ApplyTo(setup);
  try {
    const exchange::ExportReport report = exchange::ExportModel(ModelEvaluation(run->sheet, setup), request);
    for (const std::string& w : report.warnings)
      std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Warnung: %s\n")), w.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Nicht exportiert: %s\n")), ErrorBoxText(e).c_str());
    return 1;
  }
  return 0;
}

}  // namespace trimmora::cli
