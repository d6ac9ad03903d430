/*
 * Turns a confirmed save dialog into one call of exchange::ExportModel. The filter index picks the
 * extension, the finished name decides the format, and the folders of the model and airfoil files
 * go along for the airfoil search. A cancel returns before the model is evaluated, and exceptions
 * pass through to the caller.
 */
#include "app/dialogs/model_export_dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "app/dialogs/ui_prompts.h"
#include "app/main_window/model_evaluator.h"
#include "common/errors.h"
#include "common/translatable.h"
#include "exchange/model_export.h"

namespace trimmora::app {

namespace {

// The extensions of the dialog's filters, in their order.
const char* const kExtensions[] = {"avl", "xml"};

QString ExtensionOf(const FileDialogSettings& dialog) {
  return QLatin1String(dialog.filter_index == 2 ? kExtensions[1] : kExtensions[0]);
}

std::string FolderOf(const QString& file) {
  return file.isEmpty() ? std::string() : QFile::encodeName(QFileInfo(file).absolutePath()).toStdString();
}

}  // namespace

void ExportModelWithDialog(UiPrompts& prompts, FileDialogSettings& dialog, ModelEvaluator& evaluator,
                           const QString& model_file, const QString& airfoil_file) {
  dialog.filter = QCoreApplication::translate("Trimmora", "AVL-Geometrie(*.avl)|*.avl|XFLR5-Flugzeug(*.xml)|*.xml");
  // The extension follows the filter chosen, so the dialog appends none.
  dialog.default_ext.clear();
  if (dialog.file_name.isEmpty() && !model_file.isEmpty()) {
    const QFileInfo model(model_file);
    // completeBaseName drops only the last extension: with filter 1, /m/segler.v2.dam proposes
    // /m/segler.v2.avl.
    dialog.file_name =
        model.absolutePath() + QLatin1Char('/') + model.completeBaseName() + QLatin1Char('.') + ExtensionOf(dialog);
  }
  if (!prompts.GetSaveFileName(dialog)) return;
  // Needs the filter index the dialog has just written: "rumpf" with filter 2 becomes "rumpf.xml",
  // while a typed "rumpf.avl" stays as it is whatever the filter.
  dialog.file_name = WithDefaultExtension(dialog.file_name, ExtensionOf(dialog));
  exchange::ExportRequest request;
  request.target = QFile::encodeName(dialog.file_name).toStdString();
  if (!exchange::ExportFormatOf(request.target)) throw MessageError(Translated(exchange::kExportExtensionsText));
  request.model_file = QFile::encodeName(model_file).toStdString();
  // Empty names are skipped, so no empty folder gets into the list; the model's folder comes
  // before that of the airfoil file.
  for (const QString& file : {model_file, airfoil_file}) {
    if (!file.isEmpty()) request.airfoil_folders.push_back(FolderOf(file));
  }
  const exchange::ExportReport report = exchange::ExportModel(evaluator.Current(), request);
  if (!report.warnings.empty()) {
    QStringList lines;
    for (const std::string& w : report.warnings) lines << QString::fromStdString(w);
    prompts.ShowMessage(lines.join(QLatin1Char('\n')));
  }
}

}  // namespace trimmora::app
