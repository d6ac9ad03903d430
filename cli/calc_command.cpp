// trimmora-cli calc [--json] MODEL.dam
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "calc/sheet_layout.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/companion_language.h"
#include "cli/model_run.h"
#include "common/translatable.h"
#include "common/utf8_text.h"

namespace trimmora::cli {

namespace {

// The values are the sheet's cell texts, so a script gets strings here and not JSON numbers.
nlohmann::ordered_json SurfaceJson(const MemorySheet& sheet, int col) {
  constexpr Grid g = Grid::Geometry;
  return {{"area", sheet.Cell(g, col, kAreaRow)},
          {"mean_chord", sheet.Cell(g, col, kMacRow)},
          {"aspect_ratio", sheet.Cell(g, col, kAspectRatioRow)},
          {"neutral_point", sheet.Cell(g, col, kNeutralPointRow)}};
}

// The three labels, Schenk, Altenkirch and Russow.
nlohmann::ordered_json LabelsJson(const MemorySheet& sheet, const ResultLabel (&labels)[3]) {
  // Three strings in braces become a JSON array in the order of the labels passed in. The
  // parameter is a reference to an array of three, so the compiler refuses an array of another
  // length.
  return {sheet.Label(labels[0]), sheet.Label(labels[1]), sheet.Label(labels[2])};
}

nlohmann::ordered_json OptionalText(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json RunJson(const ModelRun& run) {
  const MemorySheet& s = run.sheet;
  nlohmann::ordered_json table = nlohmann::ordered_json::object();
  const char* rows[] = {"sp", "ewd", "stabi"};
  // rows is indexed by r - kSpRow, so its names must follow the sheet rows from kSpRow to
  // kStabiRow. A row added to that range needs a name there too, or the index runs past the array.
  for (int r = kSpRow; r <= kStabiRow; ++r) {
    nlohmann::ordered_json row = nlohmann::ordered_json::array();
    // The loop starts at sheet column 1, while JSON elements count from 0: column c lands at index
    // c - 1.
    for (int c = 1; c <= kCaColumns; ++c) row.push_back(s.Cell(Grid::CgTable, c, r));
    table[rows[r - kSpRow]] = row;
  }
  nlohmann::ordered_json highlight = nullptr;
  // The first and last marked column, both included, in the sheet's numbering. A highlight of [3,
  // 5] therefore means elements 2 to 4 of the arrays in "table"; null means that no range is
  // marked.
  if (const auto h = s.CgHighlight()) highlight = {h->first, h->second};
  // Keys in the order in which people read them.
  nlohmann::ordered_json out;
  out["open_error"] = OptionalText(run.open_error);
  // The calculation keeps its message as the sheet writes it; a person and a
  // script read it in the language in use, as the window shows it.
  out["message"] = run.result.message ? nlohmann::ordered_json(Translated(run.result.message->c_str()))
                                      : nlohmann::ordered_json(nullptr);
  out["wing"] = SurfaceJson(s, kWingColumn);
  out["tailplane"] = SurfaceJson(s, kTailColumn);
  out["relative_tail_area"] = s.Label(ResultLabel::RelativeTailArea);
  out["flying_wing"] = s.Label(ResultLabel::FlyingWingFlag);
  // Two plain strings in braces become an array; nlohmann::json would make an object only if each
  // element were itself a pair starting with a string.
  out["cg_headings"] = {s.Label(ResultLabel::CgFirstHeading), s.Label(ResultLabel::CgSecondHeading)};
  out["neutral_points"] = LabelsJson(s, kNpLabels);
  out["cg_first"] = LabelsJson(s, kCgFirstLabels);
  out["cg_second"] = LabelsJson(s, kCgSecondLabels);
  out["table"] = table;
  out["highlight"] = highlight;
  return out;
}

void PrintHuman(const ModelRun& run, const std::string& path) {
  const MemorySheet& s = run.sheet;
  std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Modellname: %s  (%s)\n")), s.EntryText(Entry::ModelName).c_str(),
              path.c_str());
  if (run.open_error)
    std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler beim Öffnen: %s\n")), run.open_error->c_str());
  // Neither an open error nor a message ends the output; the tables follow with what the sheet
  // holds.
  if (run.result.message)
    std::printf(Localized(QT_TRANSLATE_NOOP("Trimmora", "Meldung: %s\n")),
                Translated(run.result.message->c_str()).c_str());
  std::printf("\n%s\n\n%s %14s %14s\n", Localized(kResultsCaption), PadRight(Localized(kGeometryCaption), 27).c_str(),
              Localized(SurfaceName(false)), Localized(SurfaceName(true)));
  for (int r = kAreaRow; r <= kNeutralPointRow; ++r) {
    std::printf("  %s %s %12s %14s\n", PadRight(Localized(GeometryRowHeading(r)), 20).c_str(),
                PadRight(GeometryUnit(r), 4).c_str(), s.Cell(Grid::Geometry, kWingColumn, r).c_str(),
                s.Cell(Grid::Geometry, kTailColumn, r).c_str());
  }
  const std::string relative = s.Label(ResultLabel::RelativeTailArea);
  if (!relative.empty()) std::printf("  %s\n", relative.c_str());
  std::printf("\n%s %s\n", Localized(kNpBlockCaption), s.Label(ResultLabel::FlyingWingFlag).c_str());
  std::printf("  %s\n", Localized(kPositionNote));
  // The widths 16, 12 and 18 must match those in the loop below, or the captions no longer stand
  // over their columns.
  std::printf("  %s %s %s %s\n", PadRight("", 16).c_str(), PadRight(Localized(kNpColumnCaption), 12).c_str(),
              PadRight(s.Label(ResultLabel::CgFirstHeading), 18).c_str(),
              s.Label(ResultLabel::CgSecondHeading).c_str());
  // One index runs through four arrays, so position i must mean the same estimate in each of them.
  for (int i = 0; i < 3; ++i) {
    std::printf("  %s %s %s %s\n", PadRight(Localized(kNpEstimateCaptions[i]), 16).c_str(),
                PadRight(s.Label(kNpLabels[i]), 12).c_str(), PadRight(s.Label(kCgFirstLabels[i]), 18).c_str(),
                s.Label(kCgSecondLabels[i]).c_str());
  }
  std::printf("\n%s\n", Localized(kCgTableCaption));
  std::printf("  %s\n  %-6s", Localized(kCgTableRangeNote), CgTableRowHeading(0));
  const auto h = s.CgHighlight();
  const auto print_row = [&](int r) {
    for (int c = 1; c <= kCaColumns; ++c) {
      const bool marked = h && c >= h->first && c <= h->second;
      // Blanks stand in for the brackets, so a text of up to six characters fills nine either way:
      // 12.3 prints as " [  12.3]" when marked and as "    12.3 " when not.
      std::printf(" %c%6s%c", marked ? '[' : ' ', s.Cell(Grid::CgTable, c, r).c_str(), marked ? ']' : ' ');
    }
    std::printf("\n");
  };
  // Row 0 carries the column headings and goes through the same lambda for the same widths and
  // brackets. Its row heading was printed above without a line break.
  print_row(0);
  for (int r = kSpRow; r <= kStabiRow; ++r) {
    std::printf("  %-6s", Localized(CgTableRowHeading(r)));
    print_row(r);
  }
  std::printf("  %s\n", Localized(kCgTableUnitsNote));
  if (h) std::printf("  [ ] %s\n", Localized(kHighlightNote));
}

}  // namespace

int RunCalc(const Args& args) {
  const std::optional<CommandLine> line = CommandLine::Read("calc", args, {kJsonOption});
  std::string path;
  // line is tested before it is dereferenced. Whichever of the two failed has already printed the
  // fault and the usage.
  if (!line || !line->OneFile(path)) return 2;
  const bool json = line->Has(kJsonOption.name);
  auto run = std::make_unique<ModelRun>();
  LoadAndRun(path, *run);
  if (json) {
    std::cout << RunJson(*run).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  } else {
    PrintHuman(*run, path);
  }
  // A message from the calculation counts as a failure too, although the tables have been printed.
  return run->open_error || run->result.message ? 1 : 0;
}

}  // namespace trimmora::cli
