// The German words of Trimmora's texts, for the tests that read a text in
// English: none of them may stand in it. The model's own name is the
// builder's data ("Nurflügel_1800") and is taken out before the look.
#pragma once

#include <string>
#include <string_view>

namespace trimmora::testing {

// Words and word parts of the German texts, and the letters English lacks.
inline constexpr const char* kGermanWords[] = {"Datei",
                                               "Ansicht",
                                               "Hilfe",
                                               "Rechnen",
                                               "Flügel",
                                               "Höhenleitwerk",
                                               "Wurzel",
                                               "Knick",
                                               "Endrippe",
                                               "Spannweite",
                                               "Profil",
                                               "Schwerpunkt",
                                               "Ergebnis",
                                               "nach ",
                                               "Anzahl",
                                               "Fläche",
                                               "Streckung",
                                               "Neutralpunkt",
                                               "Wirbelgitter",
                                               "Schränkung",
                                               "Einstellung",
                                               "Auswiegen",
                                               "Waage",
                                               "Auflage",
                                               "Drucker",
                                               "Fehler",
                                               "Meldung",
                                               "Warnung",
                                               "Hinweis",
                                               "Grundriss",
                                               "Stabilitätsma",
                                               "Auftrieb",
                                               "Abwind",
                                               "Seite",
                                               "Reihe",
                                               "Spalte",
                                               "Trapez",
                                               "Modellname",
                                               " und ",
                                               " oder ",
                                               " nicht ",
                                               " ist ",
                                               " der ",
                                               " die ",
                                               " das ",
                                               " mit ",
                                               " für ",
                                               "ä",
                                               "ö",
                                               "ü",
                                               "ß",
                                               "Ä",
                                               "Ö",
                                               "Ü"};

// The first German word in `text` once `model_name` is taken out of it;
// empty when there is none.
inline std::string GermanWordIn(std::string text, std::string_view model_name = {}) {
  if (!model_name.empty()) {
    for (std::size_t at; (at = text.find(model_name)) != std::string::npos;) text.erase(at, model_name.size());
  }
  for (const char* word : kGermanWords) {
    if (text.find(word) != std::string::npos) return word;
  }
  return {};
}

}  // namespace trimmora::testing
