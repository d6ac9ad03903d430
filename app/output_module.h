// Printing and the drawing's files: the parts of the window program that
// need Qt's print support, its SVG writer and the DXF library. They live in
// a module of their own, loaded the first time the user prints or saves a
// drawing, so that the window's start does not wait for those libraries to
// load (together about a millisecond, a noticeable part of the start).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "calc/calc_result.h"
#include "calc/model_planform.h"
#include "calc/sheet_access.h"
#include "plan/plan_drawing.h"
#include "trim/trim_tables.h"

class QPrinter;
class QWidget;

namespace trimmora::app {

class OutputModule;

// A printer made by the module goes back to it to be deleted: the program
// itself never touches QPrinter's code, not even its type information,
// which the undefined-behaviour checks would look up on a delete.
struct PrinterRelease {
  OutputModule* module = nullptr;
  void operator()(QPrinter* printer) const;
};
using PrinterHandle = std::unique_ptr<QPrinter, PrinterRelease>;

class OutputModule {
 public:
  virtual ~OutputModule() = default;

  // A printer on the platform's default; the print system starts with it.
  virtual PrinterHandle NewPrinter() = 0;
  virtual void DeletePrinter(QPrinter* printer) = 0;
  // Qt's print dialog on `printer` as a choice of printer ("Drucker
  // einstellen"): its accept button says "OK". False on cancel.
  virtual bool ChoosePrinter(QPrinter& printer, QWidget* owner) = 0;
  // "Drucken": the report page on `printer` (see report/print_job.h for its
  // messages).
  virtual void PrintReport(QPrinter& printer, const SheetTexts& sheets, const CalcResult& result) = 0;
  // The drawing on one landscape page of a printer the user picks in the
  // print dialog, the trim's tables (if given) on a second. Throws
  // MessageError when the printer cannot be opened.
  virtual void PrintPlan(const plan::PlanDrawing& drawing, const QString& title, QWidget* owner,
                         const trim::TrimTables* tables) = 0;
  // "Drucken in Originalgröße…": the plan of `model` at full size on a
  // printer, after the dialog for part, paper and printer (see
  // full_size_print_dialog.h). Throws MessageError when the printer cannot
  // be opened.
  virtual void PrintPlanFullSize(const ModelPlanform& model, QWidget* owner) = 0;
  // The drawing as a file in the format of the name's extension, a PDF with
  // the trim's tables (if given) on a second page (see plan_qt/plan_export.h).
  virtual void SavePlan(const std::string& path, const plan::PlanDrawing& drawing, const std::string& title,
                        const trim::TrimTables* tables) = 0;
};

// The module: the one given to ProvideOutputModule, else the one loaded from
// beside the program on first use. Throws MessageError when it cannot be
// loaded.
OutputModule& Output();

// For programs that link the module in (the tests): Output() returns
// `module` from now on.
void ProvideOutputModule(OutputModule& module);

// The module's file name and the folders Output() looks in, relative to the
// program's folder: the program's own folder (the build tree), then the
// installed library folder.
QString OutputModuleFileName();
QStringList OutputModuleFolders(const QString& program_folder);

// Loads the module from the first of `folders` that holds it; null, with
// the reason in `error`, when none does.
OutputModule* LoadOutputModule(const QStringList& folders, QString* error);

}  // namespace trimmora::app
