// The model-file reading onto a fresh sheet, the row visibility step and a
// calculation run, as "Öffnen" and then "Rechnen" do.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "common/errors.h"
#include "common/text_file.h"
#include "fuzz/fuzz_check.h"
#include "modelfile/model_file.h"

namespace {

using namespace trimmora;

// Every text a calculation run may write, and its highlight.
std::vector<std::string> ResultTexts(const MemorySheet& sheet) {
  std::vector<std::string> texts;
  for (int col = 2; col <= 3; ++col)
    for (int row = 1; row <= 4; ++row) texts.push_back(sheet.Cell(3, col, row));
  for (int col = 1; col <= 12; ++col)
    for (int row = 1; row <= 3; ++row) texts.push_back(sheet.Cell(4, col, row));
  for (int label : {18, 19, 20, 21, 22, 23, 30, 31, 32, 33, 34, 35, 36}) texts.push_back(sheet.Label(label));
  const auto h = sheet.CgHighlight();
  texts.push_back(h ? std::to_string(h->first) + ":" + std::to_string(h->second) : "-");
  return texts;
}

// The headings of the four tables and the root span cells, which no file
// and no run may change.
std::vector<std::string> FixedTexts(const MemorySheet& sheet) {
  std::vector<std::string> texts;
  const int cols[] = {0, 4, 4, 4, 13};
  const int rows[] = {0, 6, 4, 5, 4};
  for (int g = 1; g <= 4; ++g) {
    for (int c = 0; c < cols[g]; ++c) texts.push_back(sheet.Cell(g, c, 0));
    for (int r = 1; r < rows[g]; ++r) texts.push_back(sheet.Cell(g, 0, r));
  }
  texts.push_back(sheet.Cell(3, 1, 1));
  texts.push_back(sheet.Cell(3, 1, 2));
  texts.push_back(sheet.Cell(3, 1, 4));
  texts.push_back(sheet.Cell(1, 1, 1));
  texts.push_back(sheet.Cell(2, 1, 1));
  return texts;
}

void Run(CalcState& state, MemorySheet& sheet) {
  const std::size_t before = sheet.Messages().size();
  Calculation(state, sheet).Button1MouseDown();
  const auto& messages = sheet.Messages();
  FUZZ_CHECK(messages.size() <= before + 1, "%zu messages in one run", messages.size() - before);
  if (messages.size() > before) {
    FUZZ_CHECK(messages.back() == "Anzahl der Trapeze min. 1" || messages.back() == "Fehler bei den Eingabewerten!",
               "message '%s'", messages.back().c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  static const std::vector<std::string> fixed = FixedTexts(MemorySheet());

  MemorySheet sheet;
  ReadModelBlocks(sheet, bytes);
  const std::vector<std::string> lines = ModelFileLines(sheet);

  // What was read saves to a file that reads back to the same entries.
  std::string saved;
  for (const std::string& line : lines) saved += Utf8ToCp1252(line) + "\r\n";
  MemorySheet reread;
  ReadModelBlocks(reread, saved);
  FUZZ_CHECK(ModelFileLines(reread) == lines, "save and reload differ");

  try {
    ApplyRowVisibility(sheet);
  } catch (const ConversionError&) {
    // The count conversion message of "Öffnen"; the run goes on.
  }
  for (int g = 1; g <= 2; ++g) {
    FUZZ_CHECK(sheet.RowVisible(g, 0) && sheet.RowVisible(g, 1), "heading or root row of grid %d hidden", g);
  }

  CalcState state;
  Run(state, sheet);
  const std::vector<std::string> first = ResultTexts(sheet);
  for (const std::string& text : first) {
    FUZZ_CHECK(text.find("NAN") == std::string::npos && text.find("INF") == std::string::npos, "'%s' shown",
               text.c_str());
  }
  if (const auto h = sheet.CgHighlight()) {
    FUZZ_CHECK(1 <= h->first && h->first <= h->second && h->second <= 12, "highlight %d..%d", h->first, h->second);
  }
  // A second press on "Rechnen" with the same inputs shows the same texts.
  Run(state, sheet);
  FUZZ_CHECK(ResultTexts(sheet) == first, "second run differs");
  FUZZ_CHECK(FixedTexts(sheet) == fixed, "a heading changed");
  return 0;
}
