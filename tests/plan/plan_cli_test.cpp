// trimmora-cli plan: files by extension, exit status 0 / 1 / 2, also for the
// plan at full size.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/test_files.h"

namespace {

int RunPlan(const std::string& args) {
  const std::string cmd = std::string(TRIMMORA_CLI) + " plan " + args + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Head(const std::string& path, std::size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(n, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(n));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

class PlanCli : public ::testing::Test {
 protected:
  std::string Out(const std::string& name) const { return dir_ / name; }
  trimmora::testing::TempDir dir_;
};

TEST_F(PlanCli, WritesEveryFormatByItsExtension) {
  const std::string model = std::string(TRIMMORA_EXAMPLES) + "/thermik4.dam";
  const struct {
    const char* name;
    const char* magic;
  } files[] = {{"p.svg", "<?xml"}, {"p.PNG", "\x89PNG"}, {"p.pdf", "%PDF"}, {"p.dxf", "999\ndxflib"}};
  for (const auto& f : files) {
    ASSERT_EQ(RunPlan(model + " -o " + Out(f.name) + " --tail-height 40"), 0) << f.name;
    EXPECT_EQ(Head(Out(f.name), std::string(f.magic).size()), f.magic) << f.name;
  }
}

TEST_F(PlanCli, ExitStatusForUsageAndModelErrors) {
  const std::string model = std::string(TRIMMORA_EXAMPLES) + "/rechteck.dam";
  EXPECT_EQ(RunPlan(model), 2);                          // no -o
  EXPECT_EQ(RunPlan(model + " -o " + Out("p.jpg")), 2);  // unknown format
  EXPECT_EQ(RunPlan(model + " -o " + Out("p.svg") + " --tail-height x"), 2);
  EXPECT_EQ(RunPlan(model + " -o " + Out("p.svg") + " --tail-height"), 2);
  // The plan at full size: only 1:1, only as PDF, known parts and papers.
  EXPECT_EQ(RunPlan(model + " -o " + Out("p.pdf") + " --scale 1:2"), 2);
  EXPECT_EQ(RunPlan(model + " -o " + Out("p.svg") + " --scale 1:1"), 2);
  EXPECT_EQ(RunPlan(model + " -o " + Out("p.pdf") + " --part wing"), 2);  // without --scale 1:1
  EXPECT_EQ(RunPlan(model + " -o " + Out("p.pdf") + " --scale 1:1 --part nose"), 2);
  EXPECT_EQ(RunPlan(model + " -o " + Out("p.pdf") + " --scale 1:1 --paper A5"), 2);
  EXPECT_EQ(RunPlan(model + " -o " + Out("p.pdf") + " --scale 1:1 --paper A4 --paper A3"), 2);
  // A flying wing has no tailplane to print.
  EXPECT_EQ(
      RunPlan(std::string(TRIMMORA_EXAMPLES) + "/nurfluegel.dam -o " + Out("n.pdf") + " --scale 1:1 --part tailplane"),
      1);
  EXPECT_EQ(RunPlan(Out("fehlt.dam") + " -o " + Out("p.svg")), 1);  // cannot be loaded
  // A model without a tip chord forms no planform: nothing is written.
  std::ofstream(Out("kaputt.dam")) << "Kaputt\r\n1\r\n2000\r\n\r\n\r\n\r\n200\r\n\r\n";
  EXPECT_EQ(RunPlan(Out("kaputt.dam") + " -o " + Out("k.svg")), 1);
  EXPECT_EQ(RunPlan(Out("kaputt.dam") + " -o " + Out("k.pdf") + " --scale 1:1"), 1);
  struct stat st {};
  EXPECT_NE(::stat(Out("k.svg").c_str(), &st), 0);
  EXPECT_NE(::stat(Out("k.pdf").c_str(), &st), 0);
  EXPECT_NE(::stat(Out("p.pdf").c_str(), &st), 0);
  EXPECT_NE(::stat(Out("n.pdf").c_str(), &st), 0);
}

}  // namespace
