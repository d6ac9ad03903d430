/*
 * Gives the window program its one OutputModule, the interface it prints and saves drawings
 * through. Output() hands out the pointer kept here and, when there is none yet, loads the shared
 * library and calls its entry point.
 */
#include "app/output_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "common/errors.h"

namespace trimmora::app {

namespace {

// Not owned. A failed load leaves it null, so the next Output() call searches again.
OutputModule* provided = nullptr;

// The name of the module's C entry point, which returns its OutputModule.
constexpr char kEntryPoint[] = "trimmora_output_module";

}  // namespace

void ProvideOutputModule(OutputModule& module) { provided = &module; }

void PrinterRelease::operator()(QPrinter* printer) const {
  if (printer != nullptr && module != nullptr) module->DeletePrinter(printer);
}

QString OutputModuleFileName() { return QStringLiteral("trimmora-output.so"); }

QStringList OutputModuleFolders(const QString& program_folder) {
  const QDir folder(program_folder);
  // A relative TRIMMORA_MODULE_FOLDER is resolved against the program's folder, not the working
  // directory.
  return {folder.absolutePath(), QDir::cleanPath(folder.absoluteFilePath(QStringLiteral(TRIMMORA_MODULE_FOLDER)))};
}

OutputModule* LoadOutputModule(const QStringList& folders, QString* error) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).absoluteFilePath(OutputModuleFileName());
    // Just a missing file moves the search on. One that is there but does not load, or lacks the
    // entry point, ends it, so the user reads the library's own error instead of "nicht gefunden".
    if (!QFileInfo::exists(path)) continue;
    // The library stays loaded for the rest of the program: the printer it
    // made lives on in the window.
    QLibrary library(path);
    using Entry = OutputModule* (*)();
    if (const auto entry = reinterpret_cast<Entry>(library.resolve(kEntryPoint))) return entry();
    if (error != nullptr) *error = library.errorString();
    return nullptr;
  }
  if (error != nullptr) *error = OutputModuleFileName() + QStringLiteral(" nicht gefunden");
  return nullptr;
}

OutputModule& Output() {
  if (provided == nullptr) {
    QString error;
    provided = LoadOutputModule(OutputModuleFolders(QCoreApplication::applicationDirPath()), &error);
    if (provided == nullptr) {
      throw MessageError("Drucken und Exportieren sind nicht verfügbar (" + error.toStdString() + ")");
    }
  }
  return *provided;
}

}  // namespace trimmora::app
