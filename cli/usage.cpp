#include "cli/commands.h"

namespace trimmora::cli {

const char* const kUsage =
    "Aufruf:\n"
    "  trimmora-cli calc [--json] MODELL.dam\n"
    "  trimmora-cli airfoil [--json] PROFIL.dat|.koo|.pro\n"
    "  trimmora-cli report MODELL.dam -o BERICHT.pdf\n";

}  // namespace trimmora::cli
