#include "exchange/export_airfoil.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

#include "airfoil/airfoil_reader.h"
#include "common/number_reading.h"
#include "common/text_file.h"
#include "common/translatable.h"

namespace trimmora::exchange {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[text.size() - end.size() + i]);
    if (std::tolower(a) != end[i]) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// The name without the extension of a coordinate file.
std::string_view Stem(std::string_view name) {
  for (const std::string_view ext : {".dat", ".koo", ".pro"}) {
    if (EndsWithNoCase(name, ext)) return name.substr(0, name.size() - ext.size());
  }
  return name;
}

// XFLR5's rule for the name of an airfoil loaded from a ".dat" file: the
// file's first line that is not blank, cut at a "#"; a first line of two
// numbers (a file that starts with its coordinates) is no name, and the
// airfoil takes the file's name. A name written otherwise makes XFLR5 miss
// the airfoil and fly the wing without it.
std::string DatFoilName(const std::string& bytes, std::string_view stem) {
  TextLineReader reader(bytes);
  while (!reader.AtEnd()) {
    std::string line = reader.ReadLine();
    if (Trimmed(line).empty()) continue;
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    const std::string_view name = Trimmed(line);
    // A line of two numbers is a point, not a name.
    const std::optional<std::vector<double>> numbers = ReadNumberLine(name);
    if (name.empty() || (numbers && numbers->size() == 2)) break;
    return std::string(name);
  }
  return std::string(stem);
}

// A contour in the plain ".dat" layout: the name, then one point "x y" per
// line in fractions of the chord, in the contour's order.
std::string PlainDatText(const AirfoilContour& contour, std::string_view name) {
  std::string text = std::string(name) + "\n";
  const std::size_t points = std::min(contour.X.size(), contour.Y.size());
  for (std::size_t k = 0; k < points; ++k) {
    text += DecimalText(contour.X[k] / 100.0, 6) + " " + DecimalText(contour.Y[k] / 100.0, 6) + "\n";
  }
  return text;
}

std::string Unusable(const std::string& path, const std::string& why) {
  return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Profildatei %1: %2; das Profil wird ohne Wölbung exportiert."),
                          {path, why});
}

}  // namespace

std::optional<std::string> NacaDigits(std::string_view name) {
  std::string_view s = Trimmed(Stem(Trimmed(name)));
  if (s.size() < 8 || !EndsWithNoCase(s.substr(0, 4), "naca")) return std::nullopt;
  s.remove_prefix(4);
  while (!s.empty() && (s.front() == ' ' || s.front() == '-' || s.front() == '_')) s.remove_prefix(1);
  if (s.size() != 4) return std::nullopt;
  for (const char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  return std::string(s);
}

ExportAirfoil FindExportAirfoil(const std::string& name, const std::vector<std::string>& folders) {
  ExportAirfoil out;
  ExchangeAirfoil& a = out.airfoil;
  a.sheet_name = name;
  a.foil_name = std::string(Trimmed(Stem(name)));
  if (const auto digits = NacaDigits(name)) {
    a.kind = ExchangeAirfoil::Kind::Naca;
    a.naca_digits = *digits;
    a.foil_name = "NACA " + *digits;
    return out;
  }
  if (name.empty() || name.find('/') != std::string::npos) return out;
  const std::string kind = SplitAirfoilFileName(name).kind;
  if (kind != "dat" && kind != "koo" && kind != "pro") return out;
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const std::string path = folder + "/" + name;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) continue;
    try {
      std::string bytes = ReadFileBytes(path);
      const AirfoilContour contour = ReadAirfoilContour(bytes, kind);
      if (AirfoilWarningDue(contour)) {
        out.warning = Unusable(
            path, Translated(QT_TRANSLATE_NOOP("Trimmora", "Die Punkte stehen nicht in der erwarteten Reihenfolge")));
        return out;
      }
      const std::string_view stem = Stem(name);
      a.kind = ExchangeAirfoil::Kind::File;
      out.source_path = path;
      if (kind == "dat" && !IsLednicerLayout(bytes)) {
        a.file_name = name;
        a.foil_name = DatFoilName(bytes, stem);
        out.avl_bytes = std::move(bytes);
      } else if (kind == "dat") {
        // AVL reads a Lednicer file's point counts as a point and the sides
        // in the wrong order, without a word: it gets the contour in the
        // plain layout, under a name of its own so that it never replaces
        // the original beside the model.
        a.file_name = std::string(stem) + "-avl.dat";
        a.foil_name = DatFoilName(bytes, stem);
        out.avl_bytes = PlainDatText(contour, a.foil_name);
      } else {
        a.file_name = std::string(stem) + ".dat";
        a.foil_name = std::string(stem);
        out.avl_bytes = PlainDatText(contour, stem);
      }
    } catch (const std::exception& e) {
      out.warning = Unusable(path, e.what());
    }
    return out;
  }
  // Said, not only written as a comment into the file: the wing would fly
  // without its camber.
  out.warning = TranslatedFormat(
      QT_TRANSLATE_NOOP("Trimmora",
                        "Profildatei %1 liegt nicht neben dem Modell; das Profil wird ohne Wölbung exportiert."),
      {name});
  return out;
}

}  // namespace trimmora::exchange
