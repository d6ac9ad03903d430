// "Datei" → "Exportieren…": the model as an AVL geometry file or an XFLR5
// plane file, the format from the filter chosen or the name's extension.
#pragma once

#include <QString>

namespace trimmora::app {

class ModelEvaluator;
class UiPrompts;
struct FileDialogSettings;

// Asks for the file in `dialog` and writes the model of `evaluator` there,
// evaluated once the name is chosen. `model_file` is
// the model file last opened or saved (empty for a model begun with "Neu"),
// `airfoil_file` the coordinate file "Profildatei" read last: a coordinate
// file of the airfoil's name is looked for beside them. Errors (an unusable
// planform, a failed save) are thrown for the error box; notes on the
// airfoil file go to the message box.
void ExportModelWithDialog(UiPrompts& prompts, FileDialogSettings& dialog, ModelEvaluator& evaluator,
                           const QString& model_file, const QString& airfoil_file);

}  // namespace trimmora::app
