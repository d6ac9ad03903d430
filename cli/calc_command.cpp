// trimmora-cli calc [--json] MODEL.dam
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/commands.h"
#include "cli/model_run.h"

namespace trimmora::cli {

namespace {

nlohmann::ordered_json SurfaceJson(const MemorySheet& sheet, int col) {
  return {{"area", sheet.Cell(3, col, 1)},
          {"mean_chord", sheet.Cell(3, col, 2)},
          {"aspect_ratio", sheet.Cell(3, col, 3)},
          {"neutral_point", sheet.Cell(3, col, 4)}};
}

nlohmann::ordered_json OptionalText(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json RunJson(const ModelRun& run) {
  const MemorySheet& s = run.sheet;
  nlohmann::ordered_json table = nlohmann::ordered_json::object();
  const char* rows[] = {"sp", "ewd", "stabi"};
  for (int r = 0; r < 3; ++r) {
    nlohmann::ordered_json row = nlohmann::ordered_json::array();
    for (int c = 1; c <= 12; ++c) row.push_back(s.Cell(4, c, r + 1));
    table[rows[r]] = row;
  }
  nlohmann::ordered_json highlight = nullptr;
  if (const auto h = s.CgHighlight()) highlight = {h->first, h->second};
  // Keys in the order in which people read them.
  nlohmann::ordered_json out;
  out["open_error"] = OptionalText(run.open_error);
  out["message"] = OptionalText(run.message);
  out["wing"] = SurfaceJson(s, 2);
  out["tailplane"] = SurfaceJson(s, 3);
  out["relative_tail_area"] = s.Label(35);
  out["flying_wing"] = s.Label(36);
  out["cg_headings"] = {s.Label(30), s.Label(31)};
  out["neutral_points"] = {s.Label(18), s.Label(19), s.Label(20)};
  out["cg_first"] = {s.Label(21), s.Label(22), s.Label(23)};
  out["cg_second"] = {s.Label(32), s.Label(33), s.Label(34)};
  out["table"] = table;
  out["highlight"] = highlight;
  return out;
}

// Pads to `width` characters as a terminal shows them (UTF-8 aware).
std::string PadRight(const std::string& text, std::size_t width) {
  std::size_t chars = 0;
  for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return chars >= width ? text : text + std::string(width - chars, ' ');
}

void PrintHuman(const ModelRun& run, const std::string& path) {
  const MemorySheet& s = run.sheet;
  std::printf("Modellname: %s  (%s)\n", s.EditText(7).c_str(), path.c_str());
  if (run.open_error) std::printf("Fehler beim Öffnen: %s\n", run.open_error->c_str());
  if (run.message) std::printf("Meldung: %s\n", run.message->c_str());
  std::printf("\nErgebnisse\n\n%s %14s %14s\n", PadRight("Geometrische Werte", 27).c_str(), "Flügel",
              "Höhenleitwerk");
  const char* names[] = {"Fläche", "Mittl. Flächentiefe", "Streckung", "Neutralpunkt"};
  const char* units[] = {"dm²", "mm", "", "mm"};
  for (int r = 1; r <= 4; ++r) {
    std::printf("  %s %s %12s %14s\n", PadRight(names[r - 1], 20).c_str(), PadRight(units[r - 1], 4).c_str(),
                s.Cell(3, 2, r).c_str(), s.Cell(3, 3, r).c_str());
  }
  if (!s.Label(35).empty()) std::printf("  %s\n", s.Label(35).c_str());
  std::printf("\nNeutralpunkt und Schwerpunkt des Modells %s\n", s.Label(36).c_str());
  std::printf("  Lage an der Wurzelrippe ab Nase gemessen in Millimeter\n");
  std::printf("  %s %s %s %s\n", PadRight("", 16).c_str(), PadRight("Neutralpkt.", 12).c_str(),
              PadRight(s.Label(30), 18).c_str(), s.Label(31).c_str());
  const char* methods[] = {"nach Schenk", "nach Altenkirch", "nach Russow"};
  for (int i = 0; i < 3; ++i) {
    std::printf("  %s %s %s %s\n", PadRight(methods[i], 16).c_str(), PadRight(s.Label(18 + i), 12).c_str(),
                PadRight(s.Label(21 + i), 18).c_str(), s.Label(32 + i).c_str());
  }
  std::printf("\nSchwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass\n");
  std::printf("  (gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)\n  %-6s", "ca");
  const auto h = s.CgHighlight();
  for (int c = 1; c <= 12; ++c) {
    const bool marked = h && c >= h->first && c <= h->second;
    std::printf(" %c%6s%c", marked ? '[' : ' ', s.Cell(4, c, 0).c_str(), marked ? ']' : ' ');
  }
  std::printf("\n");
  const char* rows[] = {"SP", "EWD", "Stabi"};
  for (int r = 1; r <= 3; ++r) {
    std::printf("  %-6s", rows[r - 1]);
    for (int c = 1; c <= 12; ++c) {
      const bool marked = h && c >= h->first && c <= h->second;
      std::printf(" %c%6s%c", marked ? '[' : ' ', s.Cell(4, c, r).c_str(), marked ? ']' : ' ');
    }
    std::printf("\n");
  }
  std::printf("  Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%%]\n");
  if (h) std::printf("  [ ] Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen\n");
}

}  // namespace

int RunCalc(const Args& args) {
  bool json = false;
  std::string path;
  if (!ParseFileArgs(args, json, path)) return 2;
  auto run = std::make_unique<ModelRun>();
  LoadAndRun(path, *run);
  if (json) {
    std::cout << RunJson(*run).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  } else {
    PrintHuman(*run, path);
  }
  return run->open_error || run->message ? 1 : 0;
}

}  // namespace trimmora::cli
