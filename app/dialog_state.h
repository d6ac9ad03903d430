// What the dialogs of the window keep between uses: the file dialogs with
// their filters and the names last chosen, and the application's printer.
#pragma once

#include <QPrinter>

#include "app/ui_prompts.h"

namespace trimmora::app {

struct DialogState {
  FileDialogSettings OpenDialog1;  // model files: "Öffnen"; "Speichern" writes to its name
  FileDialogSettings SaveDialog1;  // model files: "Speichern unter"
  FileDialogSettings OpenDialog2;  // airfoil files: "Profildatei"
  QPrinter Printer;                // chosen in "Drucker einstellen", used by "Drucken"
};

}  // namespace trimmora::app
