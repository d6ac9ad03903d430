// The model-file reading onto a fresh sheet, the row visibility step and a
// calculation run, as "Öffnen" and then "Rechnen" do.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "common/errors.h"
#include "common/text_file.h"
#include "fuzz/fuzz_check.h"
#include "modelfile/model_file.h"

namespace {

using namespace trimmora;

void Run(CalcResult& result, MemorySheet& sheet) {
  const std::size_t before = sheet.Messages().size();
  result = RunCalculation(sheet, result);
  const auto& messages = sheet.Messages();
  FUZZ_CHECK(messages.size() <= before + 1, "%zu messages in one run", messages.size() - before);
  FUZZ_CHECK(result.message.has_value() == (messages.size() > before), "message of the result and the sheet differ");
  if (messages.size() > before) {
    FUZZ_CHECK(messages.back() == "Anzahl der Trapeze min. 1" || messages.back() == "Fehler bei den Eingabewerten!",
               "message '%s'", messages.back().c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  static const std::vector<std::string> fixed = MemorySheet().FixedTexts();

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
  for (const Grid grid : kPlanformGrids) {
    FUZZ_CHECK(sheet.RowVisible(grid, 0) && sheet.RowVisible(grid, kRootRow), "heading or root row of table %d hidden",
               static_cast<int>(grid));
  }

  CalcResult result;
  Run(result, sheet);
  const std::vector<std::string> first = sheet.ResultTexts();
  for (const std::string& text : first) {
    FUZZ_CHECK(text.find("NAN") == std::string::npos && text.find("INF") == std::string::npos, "'%s' shown",
               text.c_str());
  }
  if (const auto h = sheet.CgHighlight()) {
    FUZZ_CHECK(1 <= h->first && h->first <= h->second && h->second <= 12, "highlight %d..%d", h->first, h->second);
  }
  // A second press on "Rechnen" with the same inputs shows the same texts.
  Run(result, sheet);
  FUZZ_CHECK(sheet.ResultTexts() == first, "second run differs");
  FUZZ_CHECK(sheet.FixedTexts() == fixed, "a heading changed");
  return 0;
}
