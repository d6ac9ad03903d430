// trimmora-cli plan: files by extension, exit status 0 / 1 / 2, also for the
// plan at full size.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/companion_process.h"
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

std::string Output(const std::string& cmd) { return trimmora::testing::RunShell(cmd).out; }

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

// The drawing as built in every format: the front view with the angles in
// the painted ones (read back from SVG and from the PDF's text), the plan at
// full size laid flat and saying so. DXF's FRONT layer is read back in its
// own test.
TEST_F(PlanCli, FrontViewAndLaidFlatPlanInTheFiles) {
  const std::string model = std::string(TRIMMORA_EXAMPLES) + "/thermik4.dam";
  const std::string built = " --wing-dihedral 0,0,6,10 --tail-v-angle 40 --tail-height 60";
  ASSERT_EQ(RunPlan(model + " -o " + Out("v.svg") + built), 0);
  ASSERT_EQ(RunPlan(model + " -o " + Out("v.pdf") + built), 0);
  ASSERT_EQ(RunPlan(model + " -o " + Out("v.png") + built), 0);
  ASSERT_EQ(RunPlan(model + " -o " + Out("flat.png")), 0);
  ASSERT_EQ(RunPlan(model + " -o " + Out("full.pdf") + built + " --scale 1:1"), 0);
  const std::string svg = Head(Out("v.svg"), 1 << 22);
  const std::string pdf = Output("pdftotext '" + Out("v.pdf") + "' - 2>/dev/null");
  for (const char* text : {"Ansicht von vorn", "6°", "10°", "40°", "V-Leitwerk 40°: wirksame Höhenleitwerksfläche"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
    EXPECT_NE(pdf.find(text), std::string::npos) << text;
  }
  EXPECT_NE(Head(Out("v.png"), 1 << 22), Head(Out("flat.png"), 1 << 22));
  const std::string full = Output("pdftotext '" + Out("full.pdf") + "' - 2>/dev/null");
  EXPECT_NE(full.find("jedes Trapez flach wie auf dem Baubrett"), std::string::npos) << full;
  EXPECT_NE(full.find("V-Leitwerk 40°"), std::string::npos) << full;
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
