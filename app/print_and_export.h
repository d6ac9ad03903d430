// The output module's work, for the module and for programs that link it in.
#pragma once

#include "app/output_module.h"

namespace trimmora::app {

OutputModule& PrintAndExport();

}  // namespace trimmora::app
