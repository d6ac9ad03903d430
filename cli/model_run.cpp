#include "cli/model_run.h"

#include <exception>

#include "calc/calculation_run.h"
#include "common/errors.h"
#include "modelfile/model_file.h"

namespace trimmora::cli {

void LoadAndRun(const std::string& path, ModelRun& run) {
  try {
    LoadModelFile(run.sheet, path);
  } catch (const std::exception& e) {
    run.open_error = ErrorBoxText(e);
  }
  const std::size_t before = run.sheet.Messages().size();
  Calculation(run.state, run.sheet).Run();
  if (run.sheet.Messages().size() > before) run.message = run.sheet.Messages().back();
}

}  // namespace trimmora::cli
