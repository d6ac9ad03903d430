// trimmora-cli export as scripts use it: the format from the extension, the
// exit statuses, and nothing written when the model is unusable.
#include <gtest/gtest.h>

#include <string>

#include "tests/companion_process.h"
#include "tests/exchange/avl_reader.h"
#include "tests/support/worked_example.h"

namespace {

using namespace trimmora::testing;

// The extension picks the format whatever its case, and the model may stand before or after -o.
TEST(ExportCli, WritesEitherFormat) {
  const TempDir dir;
  const std::string model = Example("thermik4.dam");
  EXPECT_EQ(RunCli("export " + model + " -o " + (dir / "t.avl")).status, 0);
  EXPECT_EQ(ReadAvl(ReadBytes(dir / "t.avl")).title, "Thermiksegler_3400");
  EXPECT_EQ(RunCli("export -o " + (dir / "t.XML") + " " + model).status, 0);
  // With start position 0, rfind can match only at the beginning, so this demands a prefix.
  EXPECT_EQ(ReadBytes(dir / "t.XML").rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE explane>", 0), 0u);

  EXPECT_EQ(RunCli("export " + model + " -o " + (dir / "h.avl") + " --tail-height 42.5").status, 0);
  // The option takes mm while the AVL file holds metres, so 42.5 becomes 0.0425; without a second
  // surface at() throws and the test fails.
  EXPECT_NEAR(ReadAvl(ReadBytes(dir / "h.avl")).surfaces.at(1).translate[2], 0.0425, 1e-9);
  EXPECT_EQ(ListFolder(dir.path()), "h.avl t.XML t.avl");
}

// Status 2 means a command line that is refused as such, for instance an unknown extension, a
// missing argument or a repeated option; status 1 means a well-formed call whose model cannot be
// read or whose target cannot be written.
TEST(ExportCli, RefusesUsageErrorsAndUnusableModels) {
  const TempDir dir;
  const std::string model = Example("rechteck.dam");
  const struct {
    std::string args;
    int status;
  } cases[] = {
      {"export " + model + " -o " + (dir / "m.txt"), 2},
      {"export " + model + " -o " + (dir / "m"), 2},
      {"export " + model, 2},
      {"export -o " + (dir / "m.avl"), 2},
      {"export " + model + " -o " + (dir / "m.avl") + " --tail-height hoch", 2},
      {"export " + model + " -o " + (dir / "m.avl") + " --tail-height 1 --tail-height 2", 2},
      {"export " + (dir / "fehlt.dam") + " -o " + (dir / "m.avl"), 1},
      {"export " + model + " -o " + (dir / "fehlt/m.avl"), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RunCli(c.args).status, c.status) << c.args;
  // The refused calls may leave neither a partial file nor the missing target folder behind.
  EXPECT_EQ(ListFolder(dir.path()), "");

  // A model without a usable planform: status 1, an existing file unchanged.
  auto lines = WorkedExampleLines();
  lines[1] = "5";  // five wing trapezoids
  const std::string bad = WriteModel(dir, "fuenf.dam", lines);
  WriteBytes(dir / "alt.xml", "alt");
  EXPECT_EQ(RunCli("export " + bad + " -o " + (dir / "alt.xml")).status, 1);
  EXPECT_EQ(ReadBytes(dir / "alt.xml"), "alt");
}

}  // namespace
