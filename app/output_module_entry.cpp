// The entry point the window program looks up when it loads the module.
#include <QtGlobal>

#include "app/print_and_export.h"

extern "C" Q_DECL_EXPORT trimmora::app::OutputModule* trimmora_output_module() {
  return &trimmora::app::PrintAndExport();
}
