// Exporting the model for AVL or XFLR5: from the sheet's planform and the
// values beyond the sheet to the file, through the safe save. The companion
// ("trimmora-cli export") and the window ("Datei" → "Exportieren…") both
// come here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/model_evaluation.h"

namespace trimmora::exchange {

enum class ExportFormat { Avl, Xflr5 };

// The format of a file name by its extension, ".avl" or ".xml" in any case.
std::optional<ExportFormat> ExportFormatOf(std::string_view path);

// "Der Name muss auf .avl oder .xml enden."
extern const char* const kExportExtensionsText;

struct ExportRequest {
  std::string target;  // the file to write
  // Where a coordinate file of the airfoil's name is looked for, in this
  // order: the model file's folder first.
  std::vector<std::string> airfoil_folders;
  // The model's own file, if it has one: never written over.
  std::string model_file;
};

struct ExportReport {
  // German notes on what was written differently from what the user might
  // expect (an airfoil file not usable, one not replaced).
  std::vector<std::string> warnings;
};

// Writes the model to request.target in the format of its extension; for
// AVL with a coordinate file, that file goes beside the target too (an
// existing file of its name that differs is kept, with a warning). Nothing
// is written when the model is unusable or the target cannot take the file
// (a missing folder, the model file itself: MessageError; a target that may
// not be written: FileError); a save that fails all the same leaves the
// target as it was and takes back the coordinate file it placed.
// The planform, the lattice (at the evaluation's tail height) and each
// station's values come from the model's evaluation.
ExportReport ExportModel(const ModelEvaluation& evaluation, const ExportRequest& request);

}  // namespace trimmora::exchange
