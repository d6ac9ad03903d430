/*
 * Fills a ModelRun from a model file and, on request, calculates on its sheet, keeping a loading
 * error as text instead of throwing it.
 */
#include "cli/model_run.h"

#include <exception>

#include "calc/calculation_run.h"
#include "common/errors.h"
#include "modelfile/model_loader.h"

namespace trimmora::cli {

void LoadModel(const std::string& path, ModelRun& run) {
  LoadedModel loaded;
  try {
    LoadAnyModelFile(run.sheet, path, loaded);
    run.setup = std::move(loaded.setup);
  } catch (const ConversionError& e) {
    // Every entry was read; only a count did not convert.
    run.setup = std::move(loaded.setup);
    run.open_error = ErrorBoxText(e);
  } catch (const std::exception& e) {
    // run.setup keeps the value it had before the call.
    run.open_error = ErrorBoxText(e);
  }
}

void LoadAndRun(const std::string& path, ModelRun& run) {
  LoadModel(path, run);
  // Runs even when open_error is set.
  run.result = RunCalculation(run.sheet, run.result);
}

}  // namespace trimmora::cli
