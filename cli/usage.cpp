/*
 * Defines the help text of the command line as one German literal that is merely marked for
 * translation here, so code that prints it has to look up the translation itself.
 */
#include "cli/commands.h"
#include "common/translatable.h"

namespace trimmora::cli {

// An option that a command gains or loses has to be changed here by hand. BAU stands for the three
// shape options that ParseVlmArgs lists beside --json.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "Trimmora",
    "Aufruf:\n"
    "  trimmora-cli calc [--json] MODELL\n"
    "  trimmora-cli airfoil [--json] [--re RE [--ncrit N]] PROFIL.dat|.koo|.pro\n"
    "  trimmora-cli report MODELL -o BERICHT.pdf\n"
    "  trimmora-cli vlm [--json] [BAU] MODELL\n"
    "  trimmora-cli plan MODELL -o GRUNDRISS.svg|.png|.pdf|.dxf [BAU]\n"
    "  trimmora-cli plan MODELL -o PLAN.pdf --scale 1:1 [--part all|wing|half-wing|tailplane]\n"
    "                    [--paper A4|A3|Letter]\n"
    "  trimmora-cli export MODELL -o DATEI.avl|.xml [BAU]\n"
    "  trimmora-cli balance [--json] --front LAGE:GRAMM --rear LAGE:GRAMM [--target MM]\n"
    "                       [--ballast-at MM] MODELL\n"
    "  trimmora-cli trim [--json] [BAU] [--target-ca CA] MODELL\n"
    "BAU: [--tail-height MM] [--wing-dihedral G1,G2,...] [--tail-v-angle G]\n"
    "MODELL: eine Modelldatei .dam oder .trimmora. Jede Option höchstens einmal, als --name WERT oder\n"
    "--name=WERT; Zahlen mit Dezimalpunkt (etwa 150.5). --lang de|en wählt die Sprache.\n");

}  // namespace trimmora::cli
