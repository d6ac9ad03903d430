// A model loaded as "Öffnen" loads it into a freshly started program, then
// either one calculation run on that sheet as a press on "Rechnen" starts it
// (calc, report), or the model's one evaluation (every other command).
#pragma once

#include <optional>
#include <string>

#include "calc/calc_result.h"
#include "calc/memory_sheet.h"
#include "calc/model_setup.h"

namespace trimmora::cli {

struct ModelRun {
  MemorySheet sheet;
  ModelSetup setup;  // values beyond the sheet; defaults for a ".dam" file
  // The run's numbers; result.message is the message the run showed.
  CalcResult result;
  std::optional<std::string> open_error;  // error-box text of the loading
};

// Loads a model file of either kind (".dam" or ".trimmora"). Loading errors
// are kept in open_error; what was loaded stays, as a user closing the error
// box keeps it.
void LoadModel(const std::string& path, ModelRun& run);

// LoadModel, then one calculation run on the loaded sheet, as a user
// pressing "Rechnen" after closing the error box.
void LoadAndRun(const std::string& path, ModelRun& run);

}  // namespace trimmora::cli
