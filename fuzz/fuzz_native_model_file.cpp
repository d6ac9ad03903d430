// The native model file's reader, as "Öffnen" meets a ".trimmora" file:
// either a short German refusal (deep nesting and long texts included), or a
// model that saves to the same text it reads
// back from, with every value in its range, onto a sheet that holds it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/memory_sheet.h"
#include "calc/model_setup_limits.h"
#include "calc/sheet_layout.h"
#include "common/errors.h"
#include "common/utf8_text.h"
#include "fuzz/fuzz_check.h"
#include "modelfile/model_file.h"
#include "modelfile/model_loader.h"
#include "modelfile/native_model_file.h"

namespace {

using namespace trimmora;

void CheckRange(SetupValue which, const std::optional<double>& value) {
  FUZZ_CHECK(!value || InRange(which, *value), "value %g out of range", *value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  NativeModel model;
  try {
    model = ParseNativeModel(bytes);
  } catch (const MessageError& e) {
    const std::string text = e.what();
    FUZZ_CHECK(!text.empty() && FirstInvalidUtf8(text) == text.size(), "refusal text '%s'", e.what());
    // A refusal quotes what it names, never the whole of it.
    FUZZ_CHECK(text.size() < 512, "refusal of %zu bytes", text.size());
    return 0;
  }
  FUZZ_CHECK(IsNativeModelText(bytes), "read but not told apart as a native file");
  FUZZ_CHECK(KindOfModelFile("x.dam", bytes) == ModelFileKind::Native, "kind by content");
  FUZZ_CHECK(model.sheet.size() == static_cast<std::size_t>(kModelFileLines), "%zu texts", model.sheet.size());
  for (const std::string& text : model.sheet) {
    FUZZ_CHECK(text.find_first_of("\r\n\x1A") == std::string::npos, "a text a .dam line cannot hold");
    FUZZ_CHECK(Utf8Length(text) <= kMaxSheetTextChars, "a text of %zu characters", Utf8Length(text));
  }
  const ModelSetup& s = model.setup;
  CheckRange(SetupValue::TailHeight, s.tail_height);
  CheckRange(SetupValue::TargetCa, s.target_ca);
  for (const auto& [row, station] : s.wing_stations) {
    FUZZ_CHECK(row >= kRootRow && row <= LastStationRow(Grid::WingPlanform), "station row %d", row);
    FUZZ_CHECK(WingStationInUse(model.sheet[1], row), "station row %d not in use", row);
    FUZZ_CHECK(station != StationSetup{}, "empty station %d kept", row);
    FUZZ_CHECK(row != kRootRow || !station.twist, "root twist kept");
    CheckRange(SetupValue::Twist, station.twist);
    CheckRange(SetupValue::Cm0, station.cm0);
    CheckRange(SetupValue::A0, station.a0);
  }
  if (s.balance) {
    CheckRange(SetupValue::FrontPosition, s.balance->front_position);
    CheckRange(SetupValue::FrontReading, s.balance->front_mass);
    CheckRange(SetupValue::RearPosition, s.balance->rear_position);
    CheckRange(SetupValue::RearReading, s.balance->rear_mass);
    CheckRange(SetupValue::TargetCg, s.balance->target);
    CheckRange(SetupValue::BallastPosition, s.balance->ballast_position);
  }

  // What was read saves and reads back the same, and saving that again
  // gives the same text.
  const std::string saved = NativeModelText(model.sheet, model.setup);
  const NativeModel again = ParseNativeModel(saved);
  FUZZ_CHECK(again.sheet == model.sheet, "sheet differs after save and reload");
  FUZZ_CHECK(again.setup == model.setup, "setup differs after save and reload");
  FUZZ_CHECK(NativeModelText(again.sheet, again.setup) == saved, "second save differs");

  // The texts go onto a sheet and come back as they were.
  MemorySheet sheet;
  SetModelFileLines(sheet, model.sheet);
  FUZZ_CHECK(ModelFileLines(sheet) == model.sheet, "sheet does not hold the texts");
  return 0;
}
