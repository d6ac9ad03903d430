// The native model file ".trimmora": its round trip, every refusal, and the
// one loader that reads either kind.
#include "modelfile/native_model_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/memory_sheet.h"
#include "calc/sheet_layout.h"
#include "common/errors.h"
#include "common/text_file.h"
#include "modelfile/model_file.h"
#include "modelfile/model_loader.h"
#include "tests/support/test_files.h"

namespace trimmora::testing {
namespace {

using Json = nlohmann::ordered_json;

// The four-trapezoid glider of the examples: every wing station in use.
std::vector<std::string> GliderLines() {
  // The lines come by way of the ".dam" loader and a sheet, so they have the form the native file
  // stores: 29 UTF-8 texts in file order.
  MemorySheet sheet;
  LoadModelFile(sheet, std::string(TRIMMORA_EXAMPLES) + "/thermik4.dam");
  return ModelFileLines(sheet);
}

// A setup with a value in every place a file can hold one.
ModelSetup FullSetup() {
  // Dihedral and V angle stay unset because they would raise the file to version 2, and Knick2 has
  // no entry, so a gap between stations is covered too.
  ModelSetup s;
  s.tail_height = 152.5;
  s.target_ca = 0.45;
  s.flight_speed = 12.5;
  s.ncrit = 7;
  s.wing_stations[kRootRow] = {.cm0 = -0.041, .a0 = -1.8, .airfoil_file = "/profile/rg15.dat"};
  s.wing_stations[kKink1Row] = {.twist = -0.5};
  s.wing_stations[kKink3Row] = {.twist = -1.75, .cm0 = -0.02, .a0 = -0.9};
  // The cm0 of 0.0 is a value that is set, not a missing one, and must be written; on the root and
  // the kinks some values are left unset to show the difference.
  s.wing_stations[kTipRow] = {
      .twist = -2.5, .cm0 = 0.0, .a0 = 0.3, .airfoil_file = "/profile/mh45.dat", .airfoil_theory = AirfoilTheory::Thin};
  // The last reading is left unset: it must get no key in the file and come back unset.
  s.balance = BalanceEntries{-30, 1800, 700, 200, 95.5, std::nullopt};
  return s;
}

class NativeModelFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_ / name; }

  // A file of the glider with `patch` merged into it (RFC 7386: null takes
  // a key away).
  static std::string Patched(const std::string& patch) {
    // The patch replaces a list as a whole, so it cannot change one text of "sheet"; tests that
    // need this edit the parsed document themselves. The result is dumped without spaces or line
    // breaks, unlike a saved file.
    Json doc = Json::parse(NativeModelText(GliderLines(), {}));
    doc.merge_patch(Json::parse(patch));
    return doc.dump();
  }

  TempDir dir_;
};

TEST_F(NativeModelFileTest, SavesAndLoadsTheSheetAndEverySetupValue) {
  MemorySheet sheet;
  SetModelFileLines(sheet, GliderLines());
  // Texts beyond Windows-1252 are kept as they are.
  sheet.SetEntryText(Entry::ModelName, "Möwe ✈ 3,4 m");
  ModelSetup setup = FullSetup();
  // The setup holds full paths and the file holds relative ones. One airfoil lies below the
  // model's folder and one beside it, so a path that has to climb with ".." is covered as well.
  setup.wing_stations[kRootRow].airfoil_file = Path("profile/rg15.dat");
  setup.wing_stations[kTipRow].airfoil_file = Path("../nebenan/mh45.dat");
  SaveNativeModelFile(sheet, setup, Path("m.trimmora"));

  const std::string text = ReadBytes(Path("m.trimmora"));
  // The 54 characters are 2 for the brace line, 30 for "format", 16 for "version" and 6 of the
  // next line. They fix the indent of two spaces and put the format and version first.
  EXPECT_EQ(text.substr(0, 54), "{\n  \"format\": \"trimmora-model\",\n  \"version\": 1,\n  \"she");
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text.find("\"Möwe ✈ 3,4 m\""), std::string::npos);
  const Json doc = Json::parse(text);
  std::vector<std::string> keys;
  for (const auto& item : doc.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"format", "version", "sheet", "tail_height", "target_ca", "flight_speed",
                                            "ncrit", "wing_stations", "balance"}));
  // Stations from the root outward, only the values that are set; airfoil
  // files relative to the model's folder.
  EXPECT_EQ(doc["wing_stations"], Json::parse(R"([
      {"station": "Wurzel", "cm0": -0.041, "a0": -1.8, "airfoil": "profile/rg15.dat"},
      {"station": "Knick1", "twist": -0.5},
      {"station": "Knick3", "twist": -1.75, "cm0": -0.02, "a0": -0.9},
      {"station": "Endrippe", "twist": -2.5, "cm0": 0.0, "a0": 0.3, "airfoil": "../nebenan/mh45.dat",
       "airfoil_values": "thin"}])"));
  EXPECT_EQ(doc["balance"], Json::parse(R"({"front_position": -30.0, "front_mass": 1800.0, "rear_position": 700.0,
                                             "rear_mass": 200.0, "target": 95.5})"));

  MemorySheet loaded;
  LoadedModel model;
  LoadAnyModelFile(loaded, Path("m.trimmora"), model);
  EXPECT_EQ(model.kind, ModelFileKind::Native);
  EXPECT_EQ(ModelFileLines(loaded), ModelFileLines(sheet));
  ModelSetup expected = setup;
  // Loading joins the stored name to the model's folder and resolves the "..", so the path comes
  // back shorter than it was set though it means the same place.
  expected.wing_stations[kTipRow].airfoil_file =
      std::filesystem::path(Path("../nebenan/mh45.dat")).lexically_normal().string();
  EXPECT_EQ(model.setup, expected);

  // The model's folder moved elsewhere with its airfoils: they are found
  // there, and the file written again is the same.
  TempDir other;
  // Only the model file is copied and the test creates no airfoil file, so loading has to work out
  // the paths without opening what they point at.
  std::filesystem::copy_file(Path("m.trimmora"), other / "m.trimmora");
  LoadAnyModelFile(loaded, other / "m.trimmora", model);
  EXPECT_EQ(model.setup.wing_stations.at(kRootRow).airfoil_file, other / "profile/rg15.dat");
  SaveNativeModelFile(loaded, model.setup, other / "m.trimmora");
  // Both paths are made relative again, now to the new folder, and give the same names as before;
  // one full path in the file would break this.
  EXPECT_EQ(ReadBytes(other / "m.trimmora"), text);

  // A model with nothing beyond the sheet holds the three keys alone.
  EXPECT_EQ(Json::parse(NativeModelText(GliderLines(), {})).size(), 3u);
}

TEST_F(NativeModelFileTest, WhatIsNotSetOrNotInUseStaysOut) {
  std::vector<std::string> lines = GliderLines();
  // The count also decides which stations are written, so Knick3 of the full setup is in the
  // sheet's third kink row but out of use.
  lines[1] = "2";  // wing count: root, Knick1 and the tip in use
  ModelSetup setup = FullSetup();
  setup.wing_stations[kRootRow].twist = 3;  // the root's twist is 0 whatever is set
  setup.wing_stations[kKink2Row] = {};      // nothing set
  // No folder is passed to either function, so the airfoil paths go through as they stand and the
  // full setup can be compared directly.
  const NativeModel read = ParseNativeModel(NativeModelText(lines, setup));
  EXPECT_EQ(read.sheet, lines);
  // Only Knick3 has to be taken out: the root's twist of 3 and the empty Knick2 were never
  // written, so reading makes no entry or value for them.
  ModelSetup expected = FullSetup();
  expected.wing_stations.erase(kKink3Row);
  EXPECT_EQ(read.setup, expected);

  // A file of that count names Knick2 and Knick3 with values no station may
  // have: passed over, values, types and all.
  Json doc = Json::parse(NativeModelText(lines, {}));
  // A twist of 99 and a cm0 of "x" would each be refused at a station in use. For Knick1 the null
  // twist counts as missing, while a0 beside it is still read.
  doc["wing_stations"] = Json::parse(R"([{"station": "Knick2", "twist": 99}, {"station": "Knick3", "cm0": "x"},
                                         {"station": "Knick1", "twist": null, "a0": 1}])");
  doc["tail_height"] = nullptr;
  doc["zukunft"] = {{"was", "auch immer"}};  // keys this version does not know
  const NativeModel passed = ParseNativeModel(doc.dump());
  // A null tail height and an unknown key leave no trace, so Knick1's a0 is the whole setup.
  ModelSetup only_knick1;
  only_knick1.wing_stations[kKink1Row].a0 = 1;
  EXPECT_EQ(passed.setup, only_knick1);
}

// The model as built makes a file of version 2, which an older reader
// refuses instead of flying the model flat; a flat model stays version 1.
// Dihedral of trapezoids the count does not use is dropped, trailing zeros
// too; a V angle of 0 keeps version 1.
TEST_F(NativeModelFileTest, DihedralAndVTailMakeVersionTwo) {
  std::vector<std::string> lines = GliderLines();
  lines[1] = "3";
  ModelSetup setup;
  // Three trapezoids use the first three angles, so 12 and 20 are dropped. The leading 0 must
  // stay, since an angle belongs to its trapezoid by position and 3 would otherwise move to the
  // first.
  setup.wing_dihedral = {0, 3, 8, 12, 20};
  setup.tail_v_angle = 40;
  const Json doc = Json::parse(NativeModelText(lines, setup));
  EXPECT_EQ(doc["version"], 2);
  EXPECT_EQ(doc["wing_dihedral"], Json::parse("[0.0, 3.0, 8.0]"));
  EXPECT_EQ(doc["tail_v_angle"], 40.0);
  const NativeModel read = ParseNativeModel(doc.dump());
  EXPECT_EQ(read.setup.wing_dihedral, (std::vector<double>{0, 3, 8}));
  EXPECT_EQ(read.setup.tail_v_angle, 40);

  ModelSetup flat;
  // Taking away trailing zeros leaves nothing of this list, so the key is left out and the version
  // stays at 1.
  flat.wing_dihedral = {0, 0};
  flat.tail_v_angle = 0;
  const Json flat_doc = Json::parse(NativeModelText(lines, flat));
  EXPECT_EQ(flat_doc["version"], 1);
  EXPECT_FALSE(flat_doc.contains("wing_dihedral"));
  EXPECT_EQ(ParseNativeModel(flat_doc.dump()).setup.tail_v_angle, 0);
  // An angle of a trapezoid not in use is passed over, whatever it is.
  Json unused = Json::parse(NativeModelText(lines, setup));
  // 99 is beyond the limit of 45 degrees, but the sheet has three trapezoids and the fourth angle
  // is cut off before the range is checked.
  unused["wing_dihedral"] = Json::parse("[1, 2, 3, 99]");
  EXPECT_EQ(ParseNativeModel(unused.dump()).setup.wing_dihedral, (std::vector<double>{1, 2, 3}));
  // A version 1 file is read as ever, also with the new keys.
  EXPECT_EQ(ParseNativeModel(Patched(R"({"version": 1, "wing_dihedral": [5]})")).setup.wing_dihedral,
            std::vector<double>{5});
}

TEST_F(NativeModelFileTest, ValuesOnTheLimitsAreTaken) {
  // Both ends of a range belong to it: -20 and 20 for the twist, -0.5 and 0.5 for cm0, -15 and 15
  // for a0. A comparison that shut out the limit itself would throw here.
  const NativeModel m = ParseNativeModel(Patched(R"({"tail_height": -2000, "target_ca": 1.5,
      "wing_stations": [{"station": "Endrippe", "twist": -20, "cm0": 0.5, "a0": -15},
                        {"station": "Knick1", "twist": 20, "cm0": -0.5, "a0": 15},
                        {"station": "Wurzel", "twist": 0}],
      "balance": {"front_position": -10000, "front_mass": -100000, "rear_position": 10000, "rear_mass": 100000}})"));
  EXPECT_EQ(m.setup.tail_height, -2000);
  EXPECT_EQ(m.setup.wing_stations.at(kTipRow).twist, -20);
  // A station entry that holds nothing would make this setup differ from one that never named the
  // root, so none is made.
  EXPECT_FALSE(m.setup.wing_stations.contains(kRootRow));  // a root twist of 0 is no value
  EXPECT_EQ(ParseNativeModel(Patched(R"({"target_ca": 0.05})")).setup.target_ca, 0.05);
  // The longest text an entry holds, in characters, not bytes.
  Json doc = Json::parse(Patched("{}"));
  std::string longest;
  // The text has 255 characters but 510 bytes, as ü takes two in UTF-8; a limit counted in bytes
  // would refuse it.
  for (int i = 0; i < 255; ++i) longest += "ü";
  doc["sheet"][0] = longest;
  EXPECT_EQ(ParseNativeModel(doc.dump()).sheet[0], longest);
}

TEST_F(NativeModelFileTest, RefusesWhatIsNoSuchModelAndLoadsNothing) {
  // Built on the parsed document because a merge patch cannot take a single element out of a list.
  const std::string sheet28 = [] {
    Json doc = Json::parse(NativeModelText(GliderLines(), {}));
    doc["sheet"].erase(doc["sheet"].begin());
    return doc.dump();
  }();
  const std::string sheet30 = [] {
    Json doc = Json::parse(NativeModelText(GliderLines(), {}));
    doc["sheet"].push_back("");
    return doc.dump();
  }();
  const std::string sheet_number = [] {
    Json doc = Json::parse(NativeModelText(GliderLines(), {}));
    // Index 2 is reported as entry 3, since the messages count entries from 1.
    doc["sheet"][2] = 3400;
    return doc.dump();
  }();
  // Dumping escapes line breaks and control characters, so the file stays valid JSON and the
  // refusal has to come from the check on the text itself.
  const auto sheet_text = [](const std::string& name) {
    Json doc = Json::parse(NativeModelText(GliderLines(), {}));
    doc["sheet"][0] = name;
    return doc.dump();
  };
  const std::string sheet_cr = sheet_text("Zwei\r\nZeilen");
  // Hostile files: nesting far beyond a model's, a key given twice, bytes
  // hidden behind a NUL, texts no sheet shows.
  const std::string nested = std::string(85000, '[') + std::string(85000, ']');
  const std::string glider = Patched("{}");
  // The glider without its closing brace. Cases add keys as raw text after it, which allows a key
  // given twice; a Json object could not hold that.
  const std::string glider_open = glider.substr(0, glider.size() - 1);
  // Byte positions count from 1: in the first case 36 bytes precede the \xF6, so byte 37 is named,
  // and a file cut to 100 bytes fails at byte 101, its end. The outer object counts as a level, so
  // 64 lists inside it make 65 and are too deep. A wrong "format" is quoted up to 40 characters
  // and then cut with "…", which keeps a text of 100,000 out of the message.
  const struct {
    const char* what;
    // A std::string because one case has a zero byte inside, where a C string would end.
    std::string bytes;
    std::string message;
  } cases[] = {
      {"not UTF-8", "{\"format\": \"trimmora-model\", \"x\": \"M\xF6we\"}",
       "Die Datei ist kein UTF-8-Text: Byte 37 gehört zu keinem Zeichen"},
      {"empty", "", "Die Datei ist kein gültiges JSON: Fehler bei Byte 1"},
      {"a .dam file", "Rechteck\r\n1\r\n2000\r\n", "Die Datei ist kein gültiges JSON: Fehler bei Byte 1"},
      {"cut short", Patched("{}").substr(0, 100), "Die Datei ist kein gültiges JSON: Fehler bei Byte 101"},
      {"number too large", Patched("{}").insert(1, "\"x\": 1e400, "), "Die Datei ist kein gültiges JSON"},
      {"an array", "[1, 2]", "Die Datei ist kein Trimmora-Modell: sie enthält kein JSON-Objekt"},
      {"no format", Patched(R"({"format": null})"),
       "Die Datei ist kein Trimmora-Modell: der Schlüssel \"format\" fehlt"},
      {"other format", Patched(R"({"format": "trimmora-plan"})"),
       "Die Datei ist kein Trimmora-Modell: ihr \"format\" ist \"trimmora-plan\" statt trimmora-model"},
      {"newer version", Patched(R"({"version": 3})"),
       "Die Datei hat Version 3 des Trimmora-Modells; dieses Programm liest die Versionen 1 und 2"},
      {"version 0", Patched(R"({"version": 0})"), "Eine Version 0 des Trimmora-Modells gibt es nicht"},
      {"version as text", Patched(R"({"version": "1"})"), "Die Version der Datei muss eine ganze Zahl sein"},
      {"version 1.5", Patched(R"({"version": 1.5})"), "Die Version der Datei muss eine ganze Zahl sein"},
      {"no version", Patched(R"({"version": null})"), "Der Schlüssel \"version\" fehlt in der Datei"},
      {"no sheet", Patched(R"({"sheet": null})"), "Der Schlüssel \"sheet\" mit den 29 Eingaben fehlt in der Datei"},
      {"sheet as text", Patched(R"({"sheet": "Rechteck"})"), "\"sheet\" muss eine Liste von 29 Texten sein"},
      {"28 texts", sheet28, "\"sheet\" muss genau 29 Texte enthalten, die Datei hat 28"},
      {"30 texts", sheet30, "\"sheet\" muss genau 29 Texte enthalten, die Datei hat 30"},
      {"a number in the sheet", sheet_number, "Eintrag 3 von \"sheet\" ist kein Text"},
      {"format nested 85,000 deep", "{\"format\": " + nested + ", \"version\": 1}",
       "Die Datei ist zu tief verschachtelt (mehr als 64 Ebenen)"},
      {"an unknown key 65 deep", glider_open + ", \"x\": " + std::string(64, '[') + std::string(64, ']') + "}",
       "Die Datei ist zu tief verschachtelt (mehr als 64 Ebenen)"},
      {"a long format text", "{\"format\": \"" + std::string(100000, 'x') + "\"}",
       "Die Datei ist kein Trimmora-Modell: ihr \"format\" ist \"" + std::string(40, 'x') + "…\" statt trimmora-model"},
      {"format as object", R"({"format": {"a": [1, 2]}})",
       "Die Datei ist kein Trimmora-Modell: ihr \"format\" ist ein Objekt statt trimmora-model"},
      {"a key twice", glider_open + ", \"tail_height\": 10, \"tail_height\": 20}",
       "Der Schlüssel \"tail_height\" steht zweimal im selben Objekt"},
      {"a key twice in a station", glider_open + R"(, "wing_stations": [{"station": "Knick1", "a0": 1, "a0": 2}]})",
       "Der Schlüssel \"a0\" steht zweimal im selben Objekt"},
      {"bytes after a NUL", glider + std::string(1, '\0') + "}",
       "Die Datei enthält ein Nullbyte (Byte " + std::to_string(glider.size() + 1) + ") und ist damit kein Text"},
      {"LF in a text", sheet_text("Zwei\nZeilen"),
       "Eintrag 1 von \"sheet\" enthält einen Zeilenumbruch (CR oder LF) oder das Zeichen 0x1A, die eine Zeile der "
       ".dam-Datei nicht halten kann"},
      {"a text longer than the sheet shows", sheet_text(std::string(256, 'x')),
       "Eintrag 1 von \"sheet\" ist 256 Zeichen lang; ein Eintrag des Blatts hat höchstens 255"},
      {"a file over 1 MB", glider_open + ", \"x\": \"" + std::string(1024 * 1024, ' ') + "\"}",
       kModelFileLimit.refusal},
      {"CR in a text", sheet_cr,
       "Eintrag 1 von \"sheet\" enthält einen Zeilenumbruch (CR oder LF) oder das Zeichen 0x1A, die eine Zeile der "
       ".dam-Datei nicht halten kann"},
      {"tail height as text", Patched(R"({"tail_height": "150"})"), "\"tail_height\" muss eine Zahl sein"},
      {"target ca true", Patched(R"({"target_ca": true})"), "\"target_ca\" muss eine Zahl sein"},
      {"stations as object", Patched(R"({"wing_stations": {"Knick1": {}}})"),
       "\"wing_stations\" muss eine Liste von Stationen sein"},
      {"station as text", Patched(R"({"wing_stations": ["Knick1"]})"),
       "Eintrag 1 von \"wing_stations\" ist kein Objekt"},
      {"station without name", Patched(R"({"wing_stations": [{"station": "Knick1"}, {"twist": 1}]})"),
       "Eintrag 2 von \"wing_stations\" nennt keine Station als Text"},
      {"unknown station", Patched(R"({"wing_stations": [{"station": "Knick4", "twist": 1}]})"),
       "Unbekannte Station \"Knick4\" in \"wing_stations\": es gibt Wurzel, Knick1, Knick2, Knick3 und Endrippe"},
      {"station in other case", Patched(R"({"wing_stations": [{"station": "endrippe"}]})"),
       "Unbekannte Station \"endrippe\" in \"wing_stations\": es gibt Wurzel, Knick1, Knick2, Knick3 und Endrippe"},
      {"station twice", Patched(R"({"wing_stations": [{"station": "Knick2"}, {"station": "Knick2"}]})"),
       "In \"wing_stations\" steht die Station Knick2 zweimal"},
      {"twist as text", Patched(R"({"wing_stations": [{"station": "Knick1", "twist": "-1"}]})"),
       "Station Knick1: \"twist\" muss eine Zahl sein"},
      {"root twist", Patched(R"({"wing_stations": [{"station": "Wurzel", "twist": 0.5}]})"),
       "Station Wurzel: die Schränkung der Wurzel muss 0 sein, die Datei hat 0.5"},
      {"twist too large", Patched(R"({"wing_stations": [{"station": "Knick1", "twist": 20.5}]})"),
       "Station Knick1: Schränkung (twist) 20.5 liegt nicht zwischen -20 und 20 Grad"},
      {"twist too small", Patched(R"({"wing_stations": [{"station": "Endrippe", "twist": -21}]})"),
       "Station Endrippe: Schränkung (twist) -21 liegt nicht zwischen -20 und 20 Grad"},
      {"cm0", Patched(R"({"wing_stations": [{"station": "Wurzel", "cm0": 0.51}]})"),
       "Station Wurzel: Momentenbeiwert cm0 (cm0) 0.51 liegt nicht zwischen -0.5 und 0.5"},
      {"a0", Patched(R"({"wing_stations": [{"station": "Knick3", "a0": -15.5}]})"),
       "Station Knick3: Nullauftriebswinkel a0 (a0) -15.5 liegt nicht zwischen -15 und 15 Grad"},
      {"tail height", Patched(R"({"tail_height": 2001})"),
       "Höhe des Höhenleitwerks über dem Flügel (tail_height) 2001 liegt nicht zwischen -2000 und 2000 mm"},
      {"tail height below", Patched(R"({"tail_height": -2000.5})"),
       "Höhe des Höhenleitwerks über dem Flügel (tail_height) -2000.5 liegt nicht zwischen -2000 und 2000 mm"},
      {"target ca low", Patched(R"({"target_ca": 0.04})"),
       "Ziel-ca des Nurflügels (target_ca) 0.04 liegt nicht zwischen 0.05 und 1.5"},
      {"target ca high", Patched(R"({"target_ca": 1.6})"),
       "Ziel-ca des Nurflügels (target_ca) 1.6 liegt nicht zwischen 0.05 und 1.5"},
      {"balance as list", Patched(R"({"balance": [1, 2]})"), "\"balance\" muss ein Objekt sein"},
      {"reading as text", Patched(R"({"balance": {"front_mass": "850"}})"),
       "Auswiegen: \"front_mass\" muss eine Zahl sein"},
      {"support far away", Patched(R"({"balance": {"rear_position": 20000}})"),
       "Auswiegen: Lage der hinteren Auflage (rear_position) 20000 liegt nicht zwischen -10000 und 10000 mm"},
      {"reading too large", Patched(R"({"balance": {"front_mass": 1e6}})"),
       "Auswiegen: Anzeige der vorderen Waage (front_mass) 1000000 liegt nicht zwischen -100000 und 100000 g"},
      {"target far away", Patched(R"({"balance": {"target": -12000}})"),
       "Auswiegen: Ziel-Schwerpunkt (target) -12000 liegt nicht zwischen -10000 und 10000 mm"},
      {"ballast far away", Patched(R"({"balance": {"ballast_position": 1e5}})"),
       "Auswiegen: Lage des Ballasts (ballast_position) 100000 liegt nicht zwischen -10000 und 10000 mm"},
      {"dihedral as number", Patched(R"({"wing_dihedral": 5})"),
       "\"wing_dihedral\" muss eine Liste von Winkeln in Grad sein"},
      {"dihedral as text", Patched(R"({"wing_dihedral": [2, "3"]})"),
       "Eintrag 2 von \"wing_dihedral\" muss eine Zahl sein"},
      {"dihedral too steep", Patched(R"({"wing_dihedral": [0, 0, 46]})"),
       "V-Form (wing_dihedral, Trapez 3) 46 liegt nicht zwischen -45 und 45 Grad"},
      {"V angle too steep", Patched(R"({"tail_v_angle": -61})"),
       "V-Leitwerk (tail_v_angle) -61 liegt nicht zwischen -60 und 60 Grad"},
      {"V angle as text", Patched(R"({"tail_v_angle": "40"})"), "\"tail_v_angle\" muss eine Zahl sein"},
      {"flight speed", Patched(R"({"flight_speed": 0.5})"),
       "Fluggeschwindigkeit (flight_speed) 0.5 liegt nicht zwischen 1 und 100 m/s"},
      {"ncrit", Patched(R"({"ncrit": 0})"), "Ncrit (ncrit) 0 liegt nicht zwischen 0.1 und 20"},
      {"ncrit as text", Patched(R"({"ncrit": "9"})"), "\"ncrit\" muss eine Zahl sein"},
      {"airfoil as number", Patched(R"({"wing_stations": [{"station": "Knick1", "airfoil": 12}]})"),
       "Station Knick1: \"airfoil\" muss der Name einer Profildatei sein"},
      {"airfoil empty", Patched(R"({"wing_stations": [{"station": "Knick1", "airfoil": ""}]})"),
       "Station Knick1: \"airfoil\" ist kein Dateiname: \"\""},
      {"airfoil values unknown", Patched(R"({"wing_stations": [{"station": "Wurzel", "airfoil_values": "dick"}]})"),
       "Station Wurzel: \"airfoil_values\" ist \"dick\" statt \"thin\" oder \"viscous\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Path("kaputt.trimmora");
    // Goes through a real file and the common loader, so the limits on size and the checks on raw
    // bytes are covered along with the parser.
    WriteBytes(path, c.bytes);
    MemorySheet sheet;
    // Marks the sheet, and the tail height of 7 below marks the setup. Both must survive, so the
    // loader may hand over nothing until the whole file has passed its checks.
    sheet.SetEntryText(Entry::ModelName, "bleibt");
    const std::vector<std::string> before = ModelFileLines(sheet);
    LoadedModel loaded;
    loaded.setup.tail_height = 7;
    try {
      LoadAnyModelFile(sheet, path, loaded);
      ADD_FAILURE() << "loaded";
    } catch (const MessageError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(ModelFileLines(sheet), before);
    EXPECT_EQ(loaded.setup.tail_height, 7);
  }
}

TEST_F(NativeModelFileTest, TheLoaderTellsTheKindsApartAndKeepsDamFilesAsTheyWere) {
  // By the name, in any case; by the content whatever the name.
  const std::string native = NativeModelText(GliderLines(), {});
  // The ending ".trimmora" decides even when the content is that of a ".dam" file; such a file is
  // then refused as invalid JSON instead of being read as the other kind.
  EXPECT_EQ(KindOfModelFile("a.trimmora", "Rechteck\r\n"), ModelFileKind::Native);
  EXPECT_EQ(KindOfModelFile("a.TRIMMORA", ""), ModelFileKind::Native);
  // A byte order mark and blanks before the brace do not hide the content.
  EXPECT_EQ(KindOfModelFile("a.json", "\xEF\xBB\xBF  " + native), ModelFileKind::Native);
  EXPECT_EQ(KindOfModelFile("a.dam", native), ModelFileKind::Native);
  EXPECT_EQ(KindOfModelFile("a.trimmora.dam", "{\"format\": \"trimmora-model\"}"), ModelFileKind::Native);
  // A ".dam" file whose model name looks like JSON stays one.
  EXPECT_EQ(KindOfModelFile("a.dam", "{\"format\": \"trimmora-model\"}\r\n1\r\n"), ModelFileKind::Dam);
  // Being a JSON object is not enough for a file with another name; without the "format" key it
  // counts as a ".dam" file.
  EXPECT_EQ(KindOfModelFile("a", "{}"), ModelFileKind::Dam);
  EXPECT_EQ(KindForName("b.Trimmora"), ModelFileKind::Native);
  // The last ending alone counts, and with no content to look at anything but ".trimmora" is taken
  // for a ".dam" file.
  EXPECT_EQ(KindForName("b.trimmora.bak"), ModelFileKind::Dam);

  // A ".dam" file loads as before and leaves the setup at its defaults.
  const std::string dam = ReadBytes(std::string(TRIMMORA_EXAMPLES) + "/thermik4.dam");
  MemorySheet sheet;
  LoadedModel loaded;
  // Unlike a refused file, one that loads must replace this 7, or values of the model before it
  // would carry over.
  loaded.setup.tail_height = 7;
  LoadAnyModelFile(sheet, std::string(TRIMMORA_EXAMPLES) + "/thermik4.dam", loaded);
  EXPECT_EQ(loaded.kind, ModelFileKind::Dam);
  EXPECT_EQ(loaded.setup, ModelSetup{});
  EXPECT_EQ(ModelFileLines(sheet), GliderLines());
  // Saved as either kind and back: the ".dam" bytes exactly.
  SaveAnyModelFile(ModelFileKind::Native, sheet, FullSetup(), Path("m.trimmora"));
  MemorySheet again;
  LoadAnyModelFile(again, Path("m.trimmora"), loaded);
  // The setup is full at this point, but a ".dam" file has no place for it; the bytes must equal
  // those of the example all the same.
  SaveAnyModelFile(ModelFileKind::Dam, again, loaded.setup, Path("m.dam"));
  EXPECT_EQ(ReadBytes(Path("m.dam")), dam);
}

// Sheet texts are UTF-8 in the program and in the native file; a ".dam" file
// holds Windows-1252. Every byte a ".dam" line can hold comes back from the
// native file unchanged; a character Windows-1252 lacks becomes "?" in a
// ".dam" file.
TEST_F(NativeModelFileTest, SheetTextsSurviveBothKindsInEitherOrder) {
  std::string every_byte;
  // 0 is left out as well as CR, LF and 0x1A, which would end the line or the text. That leaves
  // 252 bytes in the one line.
  for (int b = 1; b < 256; ++b) {
    if (b != '\r' && b != '\n' && b != 0x1A) every_byte += static_cast<char>(b);
  }
  std::vector<std::string> lines = GliderLines();
  // Some bytes from 0x80 to 0x9F have no character in Windows-1252, and they too must come back as
  // the same byte.
  lines[0] = Cp1252ToUtf8(every_byte);
  WriteTextFileLines(Path("alle.dam"), lines);
  const std::string dam = ReadBytes(Path("alle.dam"));
  MemorySheet sheet;
  LoadedModel loaded;
  LoadAnyModelFile(sheet, Path("alle.dam"), loaded);
  EXPECT_EQ(sheet.EntryText(Entry::ModelName), lines[0]);
  SaveAnyModelFile(ModelFileKind::Native, sheet, {}, Path("alle.trimmora"));
  MemorySheet native;
  LoadAnyModelFile(native, Path("alle.trimmora"), loaded);
  SaveAnyModelFile(ModelFileKind::Dam, native, {}, Path("wieder.dam"));
  // The sheet went from ".dam" to native and back, so the bytes are equal only if no conversion on
  // the way changed or dropped one.
  EXPECT_EQ(ReadBytes(Path("wieder.dam")), dam);

  native.SetEntryText(Entry::ModelName, "Möwe ✈");
  SaveAnyModelFile(ModelFileKind::Dam, native, {}, Path("moewe.dam"));
  // Eight bytes: ö becomes the single byte \xF6, and the three UTF-8 bytes of ✈ become one "?",
  // not three.
  EXPECT_EQ(ReadBytes(Path("moewe.dam")).substr(0, 8), "M\xF6we ?\r\n");
}

TEST_F(NativeModelFileTest, AValueOutOfItsRangeIsNotSaved) {
  ModelSetup setup;
  // Beyond the 20 degrees the reader accepts; a file written with it could not be opened again.
  setup.wing_stations[kTipRow].twist = 25;
  MemorySheet sheet;
  SetModelFileLines(sheet, GliderLines());
  // An older file is put in the way to show that the values are checked before it is touched: a
  // save that fails must leave the earlier content whole.
  WriteBytes(Path("alt.trimmora"), "alt");
  EXPECT_THROW(SaveNativeModelFile(sheet, setup, Path("alt.trimmora")), MessageError);
  EXPECT_EQ(ReadBytes(Path("alt.trimmora")), "alt");
}

}  // namespace
}  // namespace trimmora::testing
