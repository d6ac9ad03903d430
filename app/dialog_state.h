// What the dialogs of the window keep between uses: the file dialogs with
// their filters and the names last chosen, and the application's printer.
#pragma once

#include <memory>

#include "app/output_module.h"
#include "app/ui_prompts.h"

namespace trimmora::app {

struct DialogState {
  FileDialogSettings OpenDialog1;  // model files: "Öffnen"; "Speichern" writes to its name
  FileDialogSettings SaveDialog1;  // model files: "Speichern unter"
  FileDialogSettings OpenDialog2;  // airfoil files: "Profildatei"
  FileDialogSettings ExportDialog;  // "Exportieren…": AVL or XFLR5

  // The printer chosen in "Drucker einstellen" and used by "Drucken". Made
  // on first use, by the output module: making it starts the print system,
  // which a start of the program need not wait for.
  QPrinter& Printer() {
    if (!printer_) printer_ = Output().NewPrinter();
    return *printer_;
  }

 private:
  PrinterHandle printer_;
};

}  // namespace trimmora::app
