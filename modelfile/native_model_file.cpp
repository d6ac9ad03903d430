#include "modelfile/native_model_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "calc/model_setup_limits.h"
#include "calc/sheet_layout.h"
#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/number_reading.h"
#include "common/translatable.h"
#include "common/utf8_text.h"
#include "modelfile/model_file.h"

namespace trimmora {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
namespace fs = std::filesystem;

// The wing stations in file order, root to tip along the span.
constexpr std::array<int, 5> kWingRows = {kRootRow, kKink1Row, kKink2Row, kKink3Row, kTipRow};

// A value of the setup as the file names it, and where a record keeps it.
template <class Record>
struct Field {
  const char* key;
  SetupValue value;
  std::optional<double> Record::*member;
};

constexpr Field<ModelSetup> kTopFields[] = {
    {"tail_height", SetupValue::TailHeight, &ModelSetup::tail_height},
    {"target_ca", SetupValue::TargetCa, &ModelSetup::target_ca},
    {"flight_speed", SetupValue::FlightSpeed, &ModelSetup::flight_speed},
    {"ncrit", SetupValue::Ncrit, &ModelSetup::ncrit},
    {"tail_v_angle", SetupValue::VTailAngle, &ModelSetup::tail_v_angle},
};
constexpr const char* kDihedralKey = "wing_dihedral";
constexpr Field<StationSetup> kStationFields[] = {
    {"twist", SetupValue::Twist, &StationSetup::twist},
    {"cm0", SetupValue::Cm0, &StationSetup::cm0},
    {"a0", SetupValue::A0, &StationSetup::a0},
};
constexpr Field<BalanceEntries> kBalanceFields[] = {
    {"front_position", SetupValue::FrontPosition, &BalanceEntries::front_position},
    {"front_mass", SetupValue::FrontReading, &BalanceEntries::front_mass},
    {"rear_position", SetupValue::RearPosition, &BalanceEntries::rear_position},
    {"rear_mass", SetupValue::RearReading, &BalanceEntries::rear_mass},
    {"target", SetupValue::TargetCg, &BalanceEntries::target},
    {"ballast_position", SetupValue::BallastPosition, &BalanceEntries::ballast_position},
};

constexpr const char* kAirfoilKey = "airfoil";
constexpr const char* kTheoryKey = "airfoil_values";
// A path no file system takes is no airfoil file.
constexpr std::size_t kMaxPathBytes = 4096;

[[noreturn]] void Refuse(const std::string& text) { throw MessageError(text); }

// A text from the file as a message quotes it: its first characters.
std::string Excerpt(const std::string& text) { return Abridged(text, 40); }

// A value from the file as a message names it. Only a short value is turned
// into text: a list or an object could be of any size or depth.
std::string Quoted(const Json& value) {
  if (value.is_string()) return QuotedAbridged(value.get_ref<const std::string&>(), 40);
  if (value.is_array()) return Translated(QT_TRANSLATE_NOOP("Trimmora", "eine Liste"));
  if (value.is_object()) return Translated(QT_TRANSLATE_NOOP("Trimmora", "ein Objekt"));
  return value.dump();
}

// The line of the ".dam" layout that holds the wing trapezoid count.
std::size_t WingCountLine() {
  for (int i = 0; i < kModelFileLines; ++i) {
    if (ModelFileEntry(i).entry == Entry::WingCount) return static_cast<std::size_t>(i);
  }
  return 1;
}

// The values of `record` against their ranges. `where` is "" for a value at
// the top, "Station Knick1: " or "Auswiegen: ".
template <class Record, std::size_t N>
void CheckFields(const Record& record, const Field<Record> (&fields)[N], const std::string& where) {
  for (const Field<Record>& f : fields) {
    const std::optional<double>& value = record.*f.member;
    if (!value || InRange(f.value, *value)) continue;
    Refuse(where + Translated(RangeOf(f.value).name) + " (" + f.key + ") " + ShortestText(*value) + " " +
           OutOfRangeText(f.value));
  }
}

// Numbers or null (nothing) under the keys of `fields` in `object`; anything
// else is refused.
template <class Record, std::size_t N>
void ReadFields(const Json& object, const Field<Record> (&fields)[N], const std::string& where, Record& record) {
  for (const Field<Record>& f : fields) {
    const auto it = object.find(f.key);
    if (it == object.end() || it->is_null()) continue;
    if (!it->is_number())
      Refuse(where + TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "\"%1\" muss eine Zahl sein"), {f.key}));
    record.*f.member = it->template get<double>();
  }
}

// The numbers of `record` that are set, under their keys.
template <class Record, std::size_t N>
void WriteFields(const Record& record, const Field<Record> (&fields)[N], OrderedJson& object) {
  for (const Field<Record>& f : fields) {
    if (const std::optional<double>& value = record.*f.member) object[f.key] = *value;
  }
}

const char* TheoryName(AirfoilTheory theory) { return theory == AirfoilTheory::Thin ? "thin" : "viscous"; }

// A station's airfoil file and which of its values it takes. A relative
// path is the model file's folder's; `folder` empty leaves it as it is.
void ReadStationAirfoil(const Json& item, const std::string& where, const fs::path& folder, StationSetup& station) {
  if (const auto it = item.find(kAirfoilKey); it != item.end() && !it->is_null()) {
    if (!it->is_string())
      Refuse(where + TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "\"%1\" muss der Name einer Profildatei sein"),
                                      {kAirfoilKey}));
    const std::string& path = it->get_ref<const std::string&>();
    if (path.empty() || path.size() > kMaxPathBytes || path.find_first_of("\r\n") != std::string::npos) {
      Refuse(where + TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "\"%1\" ist kein Dateiname: %2"),
                                      {kAirfoilKey, QuotedAbridged(path, 40)}));
    }
    const fs::path file(path);
    station.airfoil_file = (folder.empty() || file.is_absolute() ? file : folder / file).lexically_normal().string();
  }
  if (const auto it = item.find(kTheoryKey); it != item.end() && !it->is_null()) {
    const std::string given = it->is_string() ? it->get<std::string>() : std::string();
    if (given == TheoryName(AirfoilTheory::Thin)) {
      station.airfoil_theory = AirfoilTheory::Thin;
    } else if (given == TheoryName(AirfoilTheory::Viscous)) {
      station.airfoil_theory = AirfoilTheory::Viscous;
    } else {
      Refuse(where + TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "\"%1\" ist %2 statt \"thin\" oder \"viscous\""),
                                      {kTheoryKey, Quoted(*it)}));
    }
  }
}

void WriteStationAirfoil(const StationSetup& station, const fs::path& folder, OrderedJson& object) {
  if (station.airfoil_file) {
    const fs::path file(*station.airfoil_file);
    const fs::path relative = folder.empty() || !file.is_absolute() ? file : file.lexically_relative(folder);
    object[kAirfoilKey] = (relative.empty() ? file : relative).string();
  }
  if (station.airfoil_theory) object[kTheoryKey] = TheoryName(*station.airfoil_theory);
}

// The wing trapezoids in use for the count as the sheet holds it; all of them
// for a count that is no whole number, so that nothing is dropped for it.
int TrapezoidsInUse(std::string_view count_text) {
  const int most = MaxTrapezoids(Grid::WingPlanform);
  try {
    return std::clamp(ReadStrictInteger(count_text), 0, most);
  } catch (const ConversionError&) {
    return most;
  }
}

// The setup as a file keeps it: stations not in use, empty stations and
// the root's twist left out.
ModelSetup Normalised(const ModelSetup& setup, std::string_view count_text) {
  ModelSetup out = setup;
  out.wing_stations.clear();
  // The dihedral of trapezoids the count uses; none at all when all are 0.
  out.wing_dihedral = KeptDihedral(out.wing_dihedral, static_cast<std::size_t>(TrapezoidsInUse(count_text)));
  for (const auto& [row, station] : setup.wing_stations) {
    if (!WingStationInUse(count_text, row)) continue;
    StationSetup kept = station;
    if (row == kRootRow) kept.twist.reset();
    if (kept != StationSetup{}) out.wing_stations[row] = kept;
  }
  return out;
}

// The ranges of every value; the root's twist must be 0.
void CheckSetup(const ModelSetup& setup) {
  CheckFields(setup, kTopFields, "");
  for (std::size_t k = 0; k < setup.wing_dihedral.size(); ++k) {
    const double angle = setup.wing_dihedral[k];
    if (InRange(SetupValue::Dihedral, angle)) continue;
    Refuse(Translated(RangeOf(SetupValue::Dihedral).name) + " (" + kDihedralKey + ", " +
           TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Trapez %1"), {std::to_string(k + 1)}) + ") " +
           ShortestText(angle) + " " + OutOfRangeText(SetupValue::Dihedral));
  }
  for (const auto& [row, station] : setup.wing_stations) {
    const std::string where = TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Station %1: "), {StationName(row)});
    if (row == kRootRow && station.twist && *station.twist != 0) {
      Refuse(where +
             TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "die Schränkung der Wurzel muss 0 sein, die Datei hat %1"),
                              {ShortestText(*station.twist)}));
    }
    CheckFields(station, kStationFields, where);
  }
  if (setup.balance)
    CheckFields(*setup.balance, kBalanceFields, Translated(QT_TRANSLATE_NOOP("Trimmora", "Auswiegen: ")));
}

std::vector<std::string> ReadSheet(const Json& doc) {
  const auto it = doc.find("sheet");
  if (it == doc.end())
    Refuse(Translated(QT_TRANSLATE_NOOP("Trimmora", "Der Schlüssel \"sheet\" mit den 29 Eingaben fehlt in der Datei")));
  if (!it->is_array())
    Refuse(Translated(QT_TRANSLATE_NOOP("Trimmora", "\"sheet\" muss eine Liste von 29 Texten sein")));
  if (it->size() != static_cast<std::size_t>(kModelFileLines)) {
    Refuse(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "\"sheet\" muss genau 29 Texte enthalten, die Datei hat %1"),
                            {std::to_string(it->size())}));
  }
  std::vector<std::string> sheet;
  sheet.reserve(it->size());
  for (const Json& text : *it) {
    const std::string entry = TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Eintrag %1 von \"%2\""),
                                               {std::to_string(sheet.size() + 1), "sheet"});
    if (!text.is_string()) Refuse(entry + Translated(QT_TRANSLATE_NOOP("Trimmora", " ist kein Text")));
    const std::string& s = text.get_ref<const std::string&>();
    if (s.find_first_of("\r\n\x1A") != std::string::npos) {
      Refuse(entry + Translated(QT_TRANSLATE_NOOP("Trimmora",
                                                  " enthält einen Zeilenumbruch (CR oder LF) oder das Zeichen 0x1A, "
                                                  "die eine Zeile der .dam-Datei nicht halten kann")));
    }
    if (Utf8Length(s) > kMaxSheetTextChars) {
      Refuse(entry + TranslatedFormat(
                         QT_TRANSLATE_NOOP("Trimmora", " ist %1 Zeichen lang; ein Eintrag des Blatts hat höchstens %2"),
                         {std::to_string(Utf8Length(s)), std::to_string(kMaxSheetTextChars)}));
    }
    sheet.push_back(s);
  }
  return sheet;
}

// The row of a wing station's name, or 0.
int WingRowNamed(const std::string& name) {
  for (const int row : kWingRows) {
    if (StationName(row) == name) return row;
  }
  return 0;
}

void ReadWingStations(const Json& doc, std::string_view count_text, const fs::path& folder, ModelSetup& setup) {
  const auto it = doc.find("wing_stations");
  if (it == doc.end() || it->is_null()) return;
  if (!it->is_array())
    Refuse(Translated(QT_TRANSLATE_NOOP("Trimmora", "\"wing_stations\" muss eine Liste von Stationen sein")));
  std::set<int> seen;
  int index = 0;
  for (const Json& item : *it) {
    const std::string entry = TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Eintrag %1 von \"%2\""),
                                               {std::to_string(++index), "wing_stations"});
    if (!item.is_object()) Refuse(entry + Translated(QT_TRANSLATE_NOOP("Trimmora", " ist kein Objekt")));
    const auto name = item.find("station");
    if (name == item.end() || !name->is_string())
      Refuse(entry + Translated(QT_TRANSLATE_NOOP("Trimmora", " nennt keine Station als Text")));
    const std::string& station = name->get_ref<const std::string&>();
    const int row = WingRowNamed(station);
    if (row == 0) {
      Refuse(TranslatedFormat(
          QT_TRANSLATE_NOOP(
              "Trimmora",
              "Unbekannte Station \"%1\" in \"wing_stations\": es gibt Wurzel, Knick1, Knick2, Knick3 und Endrippe"),
          {Excerpt(station)}));
    }
    if (!seen.insert(row).second) {
      Refuse(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "In \"wing_stations\" steht die Station %1 zweimal"),
                              {station}));
    }
    // A station the wing's count does not use is passed over, values and all.
    if (!WingStationInUse(count_text, row)) continue;
    const std::string where = TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Station %1: "), {station});
    ReadFields(item, kStationFields, where, setup.wing_stations[row]);
    ReadStationAirfoil(item, where, folder, setup.wing_stations[row]);
  }
}

void ReadDihedral(const Json& doc, std::string_view count_text, ModelSetup& setup) {
  const auto it = doc.find(kDihedralKey);
  if (it == doc.end() || it->is_null()) return;
  if (!it->is_array())
    Refuse(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "\"%1\" muss eine Liste von Winkeln in Grad sein"),
                            {kDihedralKey}));
  for (const Json& angle : *it) {
    if (!angle.is_number()) {
      Refuse(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Eintrag %1 von \"%2\" muss eine Zahl sein"),
                              {std::to_string(setup.wing_dihedral.size() + 1), kDihedralKey}));
    }
    setup.wing_dihedral.push_back(angle.get<double>());
  }
  // Angles of trapezoids the count does not use are passed over, as their
  // stations are.
  setup.wing_dihedral = KeptDihedral(setup.wing_dihedral, static_cast<std::size_t>(TrapezoidsInUse(count_text)));
}

void ReadBalance(const Json& doc, ModelSetup& setup) {
  const auto it = doc.find("balance");
  if (it == doc.end() || it->is_null()) return;
  if (!it->is_object()) Refuse(Translated(QT_TRANSLATE_NOOP("Trimmora", "\"balance\" muss ein Objekt sein")));
  ReadFields(*it, kBalanceFields, Translated(QT_TRANSLATE_NOOP("Trimmora", "Auswiegen: ")), setup.balance.emplace());
}

// While the file is parsed: refuses nesting deeper than a model file has
// (before it is built, so that no depth can exhaust the stack of whatever
// walks the value later) and a key given twice in one object (JSON would
// silently keep the last).
class ParseGuard {
 public:
  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        if (depth >= kMaxNesting) {
          Refuse(TranslatedFormat(
              QT_TRANSLATE_NOOP("Trimmora", "Die Datei ist zu tief verschachtelt (mehr als %1 Ebenen)"),
              {std::to_string(kMaxNesting)}));
        }
        if (event == Json::parse_event_t::object_start) keys_.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        keys_.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!keys_.back().insert(parsed.get<std::string>()).second) {
          Refuse(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Der Schlüssel %1 steht zweimal im selben Objekt"),
                                  {Quoted(parsed)}));
        }
        break;
      default:
        break;
    }
    return true;
  }

 private:
  // A model file nests three deep ("balance" in the top object); this
  // leaves room for whatever a later version adds.
  static constexpr int kMaxNesting = 64;
  std::vector<std::set<std::string>> keys_;
};

Json ParseJson(std::string_view bytes) {
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
    Refuse(TranslatedFormat(
        QT_TRANSLATE_NOOP("Trimmora", "Die Datei enthält ein Nullbyte (Byte %1) und ist damit kein Text"),
        {std::to_string(nul + 1)}));
  }
  const std::size_t bad = FirstInvalidUtf8(bytes);
  if (bad != bytes.size()) {
    Refuse(TranslatedFormat(
        QT_TRANSLATE_NOOP("Trimmora", "Die Datei ist kein UTF-8-Text: Byte %1 gehört zu keinem Zeichen"),
        {std::to_string(bad + 1)}));
  }
  try {
    return Json::parse(bytes.begin(), bytes.end(), ParseGuard{});
  } catch (const Json::parse_error& e) {
    Refuse(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Die Datei ist kein gültiges JSON: Fehler bei Byte %1"),
                            {std::to_string(e.byte)}));
  } catch (const Json::exception&) {
    // A number too large for any value, or the like.
    Refuse(Translated(QT_TRANSLATE_NOOP("Trimmora", "Die Datei ist kein gültiges JSON")));
  }
}

bool HasNativeFormat(const Json& doc) {
  const auto it = doc.find("format");
  return it != doc.end() && it->is_string() && it->get_ref<const std::string&>() == kNativeFormat;
}

}  // namespace

bool WingStationInUse(std::string_view count_text, int row) {
  return StationRowShown(TrapezoidsInUse(count_text), row);
}

std::string NativeModelText(const std::vector<std::string>& sheet, const ModelSetup& given,
                            const std::string& model_folder) {
  const ModelSetup setup = Normalised(given, sheet.at(WingCountLine()));
  CheckSetup(setup);
  OrderedJson doc;
  doc["format"] = kNativeFormat;
  doc["version"] = setup.IsFolded() ? kNativeVersion : kFlatNativeVersion;
  doc["sheet"] = sheet;
  WriteFields(setup, kTopFields, doc);
  if (!setup.wing_dihedral.empty()) doc[kDihedralKey] = setup.wing_dihedral;
  OrderedJson stations = OrderedJson::array();
  for (const int row : kWingRows) {
    const auto it = setup.wing_stations.find(row);
    if (it == setup.wing_stations.end()) continue;
    OrderedJson station;
    station["station"] = StationName(row);
    WriteFields(it->second, kStationFields, station);
    WriteStationAirfoil(it->second, model_folder, station);
    stations.push_back(station);
  }
  if (!stations.empty()) doc["wing_stations"] = stations;
  if (setup.balance) {
    OrderedJson balance = OrderedJson::object();
    WriteFields(*setup.balance, kBalanceFields, balance);
    doc["balance"] = balance;
  }
  // Sheet texts come from the fields as UTF-8; a malformed byte would make
  // the file unreadable and is written as U+FFFD instead.
  return doc.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

NativeModel ParseNativeModel(std::string_view bytes, const std::string& model_folder) {
  const Json doc = ParseJson(bytes);
  if (!doc.is_object())
    Refuse(
        Translated(QT_TRANSLATE_NOOP("Trimmora", "Die Datei ist kein Trimmora-Modell: sie enthält kein JSON-Objekt")));
  const auto format = doc.find("format");
  if (format == doc.end())
    Refuse(Translated(
        QT_TRANSLATE_NOOP("Trimmora", "Die Datei ist kein Trimmora-Modell: der Schlüssel \"format\" fehlt")));
  if (!HasNativeFormat(doc)) {
    Refuse(TranslatedFormat(
        QT_TRANSLATE_NOOP("Trimmora", "Die Datei ist kein Trimmora-Modell: ihr \"format\" ist %1 statt %2"),
        {Quoted(*format), kNativeFormat}));
  }
  const auto version = doc.find("version");
  if (version == doc.end())
    Refuse(Translated(QT_TRANSLATE_NOOP("Trimmora", "Der Schlüssel \"version\" fehlt in der Datei")));
  if (!version->is_number_integer())
    Refuse(Translated(QT_TRANSLATE_NOOP("Trimmora", "Die Version der Datei muss eine ganze Zahl sein")));
  // Signed and unsigned integers alike; a huge one is simply newer.
  const double number = version->get<double>();
  if (number > kNativeVersion) {
    Refuse(TranslatedFormat(
        QT_TRANSLATE_NOOP(
            "Trimmora", "Die Datei hat Version %1 des Trimmora-Modells; dieses Programm liest die Versionen %2 und %3"),
        {version->dump(), std::to_string(kFlatNativeVersion), std::to_string(kNativeVersion)}));
  }
  if (number < kFlatNativeVersion) {
    Refuse(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Eine Version %1 des Trimmora-Modells gibt es nicht"),
                            {version->dump()}));
  }

  NativeModel model;
  model.sheet = ReadSheet(doc);
  const std::string& count_text = model.sheet[WingCountLine()];
  ReadFields(doc, kTopFields, "", model.setup);
  ReadDihedral(doc, count_text, model.setup);
  ReadWingStations(doc, count_text, model_folder, model.setup);
  ReadBalance(doc, model.setup);
  CheckSetup(model.setup);
  model.setup = Normalised(model.setup, count_text);
  return model;
}

bool IsNativeModelText(std::string_view bytes) {
  // Cheap first: a JSON object starts with "{" after blanks and a BOM.
  std::string_view rest = bytes;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  const std::size_t first = rest.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || rest[first] != '{') return false;
  // Lenient: a native file with any fault is still told apart from a
  // ".dam" file, so that its reading names the fault.
  const Json doc = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  return doc.is_object() && HasNativeFormat(doc);
}

void SaveNativeModelFile(const InputSheetAccess& sheet, const ModelSetup& setup, const std::string& path,
                         const ChunkWriter& writer) {
  const fs::path folder = fs::absolute(fs::path(path)).parent_path();
  SaveFileSafely(path, NativeModelText(ModelFileLines(sheet), setup, folder.string()), writer);
}

}  // namespace trimmora
