// What the dialogs of the window keep between uses: the file dialogs with
// their filters and the names last chosen, and the application's printer.
#pragma once

#include <QPrinter>
#include <memory>

#include "app/dialogs/ui_prompts.h"

namespace trimmora::app {

struct DialogState {
  FileDialogSettings model_open;    // model files: "Öffnen"; "Speichern" writes to its name
  FileDialogSettings model_save;    // model files: "Speichern unter"
  FileDialogSettings airfoil_open;  // airfoil files: "Profildatei"
  FileDialogSettings model_export;  // "Exportieren…": AVL or XFLR5

  // The printer chosen in "Drucker einstellen" and used by "Drucken". Made
  // on first use: making it starts the print system, which a start of the
  // program need not wait for.
  QPrinter& Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
  }

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace trimmora::app
