#include "cli/commands.h"

namespace trimmora::cli {

const char* const kUsage =
    "Aufruf:\n"
    "  trimmora-cli calc [--json] MODELL\n"
    "  trimmora-cli airfoil [--json] [--re RE [--ncrit N]] PROFIL.dat|.koo|.pro\n"
    "  trimmora-cli report MODELL -o BERICHT.pdf\n"
    "  trimmora-cli vlm [--json] [--tail-height MM] MODELL\n"
    "  trimmora-cli plan MODELL -o GRUNDRISS.svg|.png|.pdf|.dxf [--tail-height MM]\n"
    "  trimmora-cli plan MODELL -o PLAN.pdf --scale 1:1 [--part all|wing|half-wing|tailplane]\n"
    "                    [--paper A4|A3|Letter]\n"
    "  trimmora-cli export MODELL -o DATEI.avl|.xml [--tail-height MM]\n"
    "  trimmora-cli balance [--json] --front LAGE:GRAMM --rear LAGE:GRAMM [--target MM]\n"
    "                       [--ballast-at MM] MODELL\n"
    "  trimmora-cli trim [--json] [--tail-height MM] [--target-ca CA] MODELL\n"
    "MODELL: eine Modelldatei .dam oder .trimmora. Jede Option höchstens einmal, als --name WERT oder\n"
    "--name=WERT; Zahlen mit Dezimalpunkt (etwa 150.5).\n";

}  // namespace trimmora::cli
