// The airfoil reading followed by both sweeps, as "Profildatei" runs them.
//
// Input: byte 0 picks the kind ("dat", "koo", "pro" or an unknown one) and,
// with its top bit, whether the bytes also go through the whole operation on
// a file (name splitting, reading, warning, entry texts); the rest are the
// file's bytes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "airfoil/airfoil_coefficients.h"
#include "airfoil/airfoil_operation.h"
#include "airfoil/airfoil_reader.h"
#include "common/errors.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace trimmora;

// What the reading and the sweeps gave in memory, as the yardstick for CheckOperation(). An empty
// text means that the value was not reached; cm0 can be set beside an error when only the second
// sweep failed.
struct Outcome {
  std::string cm0;
  std::string a0;
  std::optional<std::string> error;
  bool warned = false;
};

// Keeps the last text set for each entry and counts the warnings, so that a warning shown twice is
// noticed.
class RecordingSheet : public AirfoilSheet {
 public:
  void SetEntryText(Entry entry, std::string_view text) override { entries[entry] = text; }
  void ShowAirfoilWarning() override { ++warnings; }
  std::map<Entry, std::string> entries;
  int warnings = 0;
};

// `width` is a minimum, longer texts pass. The second check catches a result that is not a finite
// number and was formatted all the same.
void CheckText(const std::string& text, std::size_t width) {
  FUZZ_CHECK(text.size() >= width, "'%s' shorter than %zu", text.c_str(), width);
  FUZZ_CHECK(text.find("NAN") == std::string::npos && text.find("INF") == std::string::npos, "'%s'", text.c_str());
}

Outcome InMemory(const std::string& bytes, const std::string& kind) {
  Outcome out;
  AirfoilContour contour;
  try {
    // Only a TrimmoraError is an expected refusal; any other exception leaves the fuzz target and
    // ends the run as a finding.
    contour = ReadAirfoilContour(bytes, kind);
  } catch (const TrimmoraError& e) {
    out.error = e.what();
    return out;
  }
  FUZZ_CHECK(contour.X.size() == contour.Y.size(), "%zu x, %zu y", contour.X.size(), contour.Y.size());
  if (contour.LastIndex >= 0) {
    // Fewer points than the last index promises are accepted, more are not: last index 9 allows up
    // to ten. The sum is done in 64 bits because LastIndex + 1 could overflow an int.
    FUZZ_CHECK(static_cast<std::int64_t>(contour.X.size()) <= std::int64_t{contour.LastIndex} + 1,
               "%zu points stored for last index %d", contour.X.size(), contour.LastIndex);
    FUZZ_CHECK(contour.SplitIndex >= 0 && contour.SplitIndex <= contour.LastIndex, "split %d of %d", contour.SplitIndex,
               contour.LastIndex);
  } else {
    FUZZ_CHECK(contour.X.empty() && contour.SplitIndex == 0, "points behind a negative last index");
  }
  // Taken before the check for too few points, so a contour that ends in that error can still
  // expect a warning.
  out.warned = AirfoilWarningDue(contour);
  if (contour.LastIndex < 1) {
    out.error = kTooFewAirfoilPoints;
    return out;
  }
  try {
    // The order matters for the comparison: if this sweep throws, both texts stay empty; if the
    // next one does, cm0 is kept and the operation must have set it too.
    out.cm0 = ComputeMomentCoefficient(contour);
    CheckText(out.cm0, 6);
    out.a0 = ComputeZeroLiftAngle(contour);
    CheckText(out.a0, 5);
  } catch (const TrimmoraError& e) {
    out.error = e.what();
  }
  return out;
}

// The whole operation on a file of that kind gives the same texts, the same
// error and the same warning.
void CheckOperation(const std::string& bytes, const std::string& kind, const Outcome& expected) {
  // Made on the first call and reused by later ones; the file in it is truncated and rewritten for
  // each input of its kind.
  static const std::string dir = [] {
    char templ[] = "/tmp/trimmora-fuzz-XXXXXX";
    const char* made = mkdtemp(templ);
    FUZZ_CHECK(made != nullptr, "no temporary folder");
    return std::string(made);
  }();
  const std::string path = dir + "/profil." + kind;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  FUZZ_CHECK(fd >= 0, "cannot write %s", path.c_str());
  FUZZ_CHECK(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "short write");
  ::close(fd);

  RecordingSheet sheet;
  // Marker texts that show afterwards whether the operation touched an entry it had no result for.
  sheet.entries[Entry::Cm0] = "old5";
  sheet.entries[Entry::ZeroLiftAngle] = "old6";
  std::optional<std::string> error;
  try {
    AnalyseAirfoilFile(path, sheet);
  } catch (const TrimmoraError& e) {
    error = e.what();
  }
  // The name must be entered even when the reading or a sweep failed, so this does not depend on
  // `expected`.
  FUZZ_CHECK(sheet.entries[Entry::AirfoilName] == "profil." + kind, "name '%s'",
             sheet.entries[Entry::AirfoilName].c_str());
  // Compares the optionals: both without an error, or both with the same text.
  FUZZ_CHECK(error == expected.error, "error '%s' instead of '%s'", error.value_or("-").c_str(),
             expected.error.value_or("-").c_str());
  FUZZ_CHECK(sheet.warnings == (expected.warned ? 1 : 0), "%d warnings", sheet.warnings);
  if (!expected.cm0.empty())
    FUZZ_CHECK(sheet.entries[Entry::Cm0] == expected.cm0, "cm0 '%s'", sheet.entries[Entry::Cm0].c_str());
  if (!expected.a0.empty())
    FUZZ_CHECK(sheet.entries[Entry::ZeroLiftAngle] == expected.a0, "a0 '%s'",
               sheet.entries[Entry::ZeroLiftAngle].c_str());
  if (expected.cm0.empty()) FUZZ_CHECK(sheet.entries[Entry::Cm0] == "old5", "cm0 changed by a failed operation");
  if (expected.a0.empty())
    FUZZ_CHECK(sheet.entries[Entry::ZeroLiftAngle] == "old6", "a0 changed by a failed operation");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without the kind byte there is nothing to choose by, and size - 1 below would wrap around.
  if (size < 1) return 0;
  static const char* const kKinds[] = {"dat", "koo", "pro", "txt"};
  // The low two bits always give a valid index: 0x82 picks "pro" and, by its top bit, also runs
  // CheckOperation().
  const std::string kind = kKinds[data[0] & 3];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const Outcome outcome = InMemory(bytes, kind);
  if (data[0] & 0x80) CheckOperation(bytes, kind, outcome);
  return 0;
}
