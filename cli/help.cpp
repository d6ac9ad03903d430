// trimmora-cli --help and --version.
#include <cstdio>

#include "cli/commands.h"
#include "common/translatable.h"

namespace trimmora::cli {

namespace {

// Prints the two informational answers of the companion, the help and the version, to standard
// output. PrintHelp writes the usage text and then this constant, each translated just before it
// is written. Both functions turn the result of the final flush into the exit status. The constant
// is one string made of adjacent literals and marked as a single message for translation, so
// changing any line changes the whole message. Its ranges and defaults, such as 0.05 to 1.5 for
// --target-ca, are plain text and have to be kept in step with the options by hand.
const char* const kHelpDetails =
    QT_TRANSLATE_NOOP("Trimmora",
                      "\n"
                      "Trimmora ohne Fenster: Modelle laden wie \"Öffnen\", rechnen wie \"Rechnen\"\n"
                      "und dieselben Texte ausgeben, die das Fenster zeigt; Profile auswerten wie\n"
                      "\"Profildatei\"; ein gebautes Modell auswiegen wie \"Auswiegen\".\n"
                      "\n"
                      "Optionen:\n"
                      "  --json        Ergebnis als JSON statt als Tabelle für den Menschen\n"
                      "  -o DATEI      Zieldatei (report: PDF der Seite, die \"Drucken\" druckt;\n"
                      "                plan: Grundriss als .svg, .png, .pdf oder .dxf;\n"
                      "                export: Geometrie für AVL (.avl) oder XFLR5 (.xml))\n"
                      "  --tail-height MM\n"
                      "                Höhe des Höhenleitwerks über der Flügelebene für das\n"
                      "                Wirbelgitter (vlm, plan, export, trim; ohne Angabe die der\n"
                      "                .trimmora-Datei, sonst 0)\n"
                      "  --wing-dihedral G1,G2,...\n"
                      "                V-Form jedes Flügeltrapezes in Grad von der Wurzel aus\n"
                      "                (-45 bis 45; vlm, plan, export, trim; ohne Angabe die der\n"
                      "                .trimmora-Datei, sonst 0)\n"
                      "  --tail-v-angle G\n"
                      "                V-Leitwerk: jede Hälfte des Höhenleitwerks um G Grad\n"
                      "                hochgeklappt (-60 bis 60, 0 = eben; wie --wing-dihedral)\n"
                      "  --scale 1:1   plan: der Plan in Originalgröße als PDF, auf so viele Seiten\n"
                      "                verteilt, wie er braucht (10 mm Überlappung, Schnitt- und\n"
                      "                Passmarken, 100-mm-Prüfstrecke auf jeder Seite)\n"
                      "  --part TEIL   all (Vorgabe), wing, half-wing (rechte Hälfte) oder tailplane\n"
                      "  --paper PAPIER\n"
                      "                A4 (Vorgabe), A3 oder Letter\n"
                      "  --front LAGE:GRAMM, --rear LAGE:GRAMM\n"
                      "                balance: Lage der vorderen und der hinteren Auflage in mm\n"
                      "                hinter der Nase der Wurzelrippe und die Anzeige ihrer Waage\n"
                      "  --target MM   balance: Ziel-Schwerpunkt (ohne Angabe der der .trimmora-Datei,\n"
                      "                sonst Neutralpunkt des Wirbelgitters - 10 %, Nurflügel 6 %,\n"
                      "                der mittleren Flächentiefe)\n"
                      "  --ballast-at MM\n"
                      "                balance: Lage des Ballasts; gibt die nötige Bleimasse\n"
                      "  --target-ca CA\n"
                      "                trim: das ca, für das die Schränkung eines Nurflügels\n"
                      "                bemessen wird (0.05 bis 1.5; ohne Angabe das der\n"
                      "                .trimmora-Datei, sonst 0.3)\n"
                      "  --re RE       airfoil: das Profil mit XFOIL bei dieser Reynoldszahl\n"
                      "                (1000 bis 100000000), cm0 und a0 aus den Punkten mit ca 0.2\n"
                      "                bis 0.7\n"
                      "  --ncrit N     airfoil mit --re: Ncrit für XFOIL (Vorgabe 9)\n"
                      "  --lang de|en  die Sprache der Texte (ohne Angabe aus LANGUAGE, LC_ALL,\n"
                      "                LC_MESSAGES, LANG; Deutsch, wenn sie nicht Englisch nennen)\n"
                      "  --help, -h    diese Hilfe\n"
                      "  --version     Programmversion\n"
                      "\n"
                      "Rückgabewert: 0 ohne Fehler, 1 wenn Laden, Rechnen oder Schreiben scheitert,\n"
                      "2 bei falschem Aufruf.\n"
                      "\n"
                      "Mehr in der Handbuchseite: man trimmora-cli\n");

}  // namespace

// Returns the exit status for main: 0 when the flush succeeds, otherwise 1, in line with the rule
// the help text itself gives for failed writing.
int PrintHelp() {
  std::fputs(Translated(kUsage).c_str(), stdout);
  // Written with fputs because the text holds bare percent signs, as in "10 %, Nurflügel 6 %,".
  // Used as a printf format, these would be read as conversions. The leading line break of the
  // text sets it off from the usage text above.
  std::fputs(Translated(kHelpDetails).c_str(), stdout);
  // Output to a file or a pipe is buffered, so a full disk may show only when the buffer is
  // written out. Without this flush the program would report 0 before that write was tried.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// The line holds no translatable words, so a script reads the same form whatever language was
// chosen.
int PrintVersion() {
  // TRIMMORA_VERSION has to expand to a C string, since it is passed for %s.
  std::printf("trimmora-cli %s\n", TRIMMORA_VERSION);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace trimmora::cli
