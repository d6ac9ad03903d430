// The companion reads either kind of model file: a ".trimmora" file gives
// calc and vlm what the ".dam" file with the same sheet gives, and vlm takes
// the tail height from it unless the option names one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "calc/model_setup.h"
#include "modelfile/native_model_file.h"
#include "tests/companion_process.h"
#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {

using nlohmann::json;

TEST(CompanionModelKinds, CalcAndVlmReadANativeFile) {
  TempDir dir;
  ModelSetup setup;
  setup.tail_height = 150;
  const std::string native = dir / "rechteck.trimmora";
  WriteBytes(native, NativeModelText(WorkedExampleLines(), setup));
  const std::string dam = WriteModel(dir, "rechteck.dam", WorkedExampleLines());

  const CliResult calc = RunCli("calc --json " + native);
  EXPECT_EQ(calc.status, 0);
  EXPECT_EQ(json::parse(calc.out), json::parse(RunCli("calc --json " + dam).out));

  const json from_file = json::parse(RunCli("vlm --json " + native).out);
  const json from_option = json::parse(RunCli("vlm --json --tail-height 150 " + dam).out);
  EXPECT_EQ(from_file["tail_height"], 150.0);
  EXPECT_EQ(from_file, from_option);
  // The option wins over the file.
  const json overridden = json::parse(RunCli("vlm --json --tail-height 0 " + native).out);
  EXPECT_EQ(overridden, json::parse(RunCli("vlm --json " + dam).out));
  EXPECT_NE(overridden["model"]["neutral_point"], from_file["model"]["neutral_point"]);
}

TEST(CompanionModelKinds, ARefusedNativeFileIsTheOpenError) {
  TempDir dir;
  json doc = json::parse(NativeModelText(WorkedExampleLines(), {}));
  doc["version"] = 3;
  const std::string path = dir / "neu.trimmora";
  WriteBytes(path, doc.dump());
  const std::string expected =
      "Die Datei hat Version 3 des Trimmora-Modells; dieses Programm liest die Versionen 1 und 2.";
  for (const char* command : {"calc", "vlm"}) {
    const CliResult r = RunCli(std::string(command) + " --json " + path);
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_EQ(json::parse(r.out)["open_error"], expected) << command;
  }
}

}  // namespace
}  // namespace trimmora::testing
