/*
 * Formats lattice sizes and the tailplane's height as translated text, with SizeWords giving both
 * surfaces the same form: strips per half span, then chordwise panels.
 */
#include "aero/lattice_words.h"

#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora::aero {

namespace {

std::string SizeWords(const LatticeSize& size) {
  return std::to_string(size.strips_per_half) + " x " + std::to_string(size.chordwise);
}

}  // namespace

std::string TailHeightWords(double height, int decimals) {
  return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Höhenleitwerk %1 mm über der Flügelebene"),
                          {FormatFixed(height, 0, decimals)});
}

std::string LatticeSizeWords(const LatticeSize& wing, const std::optional<LatticeSize>& tailplane, double tail_height) {
  // Without a tailplane the height is left out too, whatever value tail_height holds.
  if (!tailplane) {
    return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Wirbelgitter (Flügel %1)"), {SizeWords(wing)});
  }
  return TranslatedFormat(
      QT_TRANSLATE_NOOP("Trimmora", "Wirbelgitter (Flügel %1, Höhenleitwerk %2, %3 mm über der Flügelebene)"),
      {SizeWords(wing), SizeWords(*tailplane), FormatFixed(tail_height, 0, 1)});
}

}  // namespace trimmora::aero
