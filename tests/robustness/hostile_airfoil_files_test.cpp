// Hostile airfoil files through the whole "Profildatei" operation: each ends
// with the texts written or with a clear message, never a crash or a hang,
// and a failed operation leaves cm0 and a0 as the program describes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "airfoil/airfoil_coefficients.h"
#include "airfoil/airfoil_operation.h"
#include "common/errors.h"
#include "common/text_file.h"
#include "tests/support/recording_airfoil_sheet.h"
#include "tests/support/test_files.h"

namespace trimmora::testing {
namespace {

using namespace std::string_literals;

// Each test hands bytes or a path to AnalyseAirfoilFile with a recording sheet and gets back an
// Outcome, the sheet plus the error text if one was raised. Analyse checks the rules common to all
// outcomes, so even a test that drops the returned Outcome has asserted something. Open first
// writes the bytes into the test's temporary folder; paths that cannot be opened as files go to
// Analyse directly.
struct Outcome {
  RecordingAirfoilSheet sheet;
  std::optional<std::string> error;  // the error-box text
};

// Fixed messages must match whole. The two that quote text from outside, a count or a path, are
// recognised by their ending alone.
bool KnownMessage(const std::string& box) {
  for (const char* text :
       {"Datei nicht gefunden.", "Dateizugriff verweigert.", "Gleitkommadivision durch Null.",
        "Ungültige Gleitkommaoperation.", "Gleitkommaüberlauf.", "Die Profildatei enthält zu viele Punkte."}) {
    if (box == text) return true;
  }
  return box == ErrorBoxText(std::string(kTooFewAirfoilPoints)) || box.ends_with("' ist kein gültiger Integerwert.") ||
         box.ends_with("\" ist keine Datei.");
}

Outcome Analyse(const std::string& path) {
  Outcome out;
  try {
    // The sheet lives outside the try block, so whatever was written before a throw can still be
    // checked. Only TrimmoraError is caught; any other exception fails the test.
    AnalyseAirfoilFile(path, out.sheet);
  } catch (const TrimmoraError& e) {
    out.error = ErrorBoxText(e);
  }
  const RecordingAirfoilSheet& s = out.sheet;
  if (out.error) {
    EXPECT_TRUE(KnownMessage(*out.error)) << *out.error;
    // cm0 is written before the a0 sweep: a failure leaves a0 as it was.
    EXPECT_EQ(s.A0(), "alt6");
  } else {
    // The untouched texts "alt5" and "alt6" have four characters, so these minimum lengths also
    // show that both were replaced.
    EXPECT_GE(s.Cm0().size(), 6u);
    EXPECT_GE(s.A0().size(), 5u);
  }
  for (const std::string& text : {s.Cm0(), s.A0()}) {
    EXPECT_EQ(text.find("NAN"), std::string::npos) << text;
    EXPECT_EQ(text.find("INF"), std::string::npos) << text;
  }
  EXPECT_LE(s.warnings, 1);
  return out;
}

class HostileAirfoilFiles : public ::testing::Test {
 protected:
  Outcome Open(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ / name;
    WriteBytes(path, bytes);
    Outcome out = Analyse(path);
    // The name is expected even when the contents turn out bad; only a file that cannot be opened
    // leaves "alt4" standing.
    EXPECT_EQ(out.sheet.Name(), name);
    return out;
  }
  TempDir dir_;
};

// x runs from 1.0 down to 0.0 and back. This contour calculates without error, so tests can spoil
// one part of it or compare against it.
const std::string kFivePoints = "test\r\n1.0 0.0\r\n0.5 0.02\r\n0.0 0.0\r\n0.5 -0.01\r\n1.0 0.0\r\n";

TEST_F(HostileAirfoilFiles, FiftyMegabytes) {
  // A real contour followed by millions of further points.
  std::string bytes = kFivePoints;
  const std::string more = "0.5 0.01\r\n0.25 -0.01\r\n";
  bytes.reserve(50u << 20);
  while (bytes.size() < (50u << 20)) bytes += more;
  // 22 bytes for two points make about 4.8 million points, which must still be accepted.
  const Outcome big = Open("gross.dat", bytes);
  // The streamed part is evaluated only on failure, so the empty optional is not dereferenced.
  EXPECT_FALSE(big.error) << *big.error;

  // Fifty megabytes of one line each: a name, and a header.
  const Outcome name = Open("name.dat", std::string(50u << 20, 'A'));
  EXPECT_EQ(name.error, ErrorBoxText(std::string(kTooFewAirfoilPoints)));
  // A .koo header must hold a count; the blanks are dropped, which leaves '' in the message.
  const Outcome blanks = Open("leer.koo", std::string(50u << 20, ' '));
  EXPECT_EQ(blanks.error, "'' ist kein gültiger Integerwert.");
}

TEST_F(HostileAirfoilFiles, BinaryGarbage) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(14122026);
  for (const char* name : {"muell.dat", "muell.koo", "muell.pro"}) {
    for (int round = 0; round < 10; ++round) {
      std::string bytes(1 << 16, '\0');
      for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
      Open(name, bytes);
    }
  }
}

TEST_F(HostileAirfoilFiles, LinesOfAMillionCharacters) {
  const std::string million(1000000, '9');
  // The first line of a .dat file is its name, so these digits are never read as a number; one
  // line later they overflow.
  EXPECT_EQ(Open("name.dat", million).error, ErrorBoxText(std::string(kTooFewAirfoilPoints)));
  EXPECT_EQ(Open("punkt.dat", "test\r\n" + million + " 0\r\n0 0\r\n1 0\r\n").error, "Gleitkommaüberlauf.");
  EXPECT_EQ(Open("kopf.koo", "test, " + million + "\r\n").error,
            std::string("'").append(million, 0, 80) + "…' ist kein gültiger Integerwert.");
  // A million blanks and tabs between x and y are nothing but separators.
  const Outcome wide = Open("breit.dat", "test\r\n1.0" + std::string(1000000, ' ') +
                                             "0.0\r\n0.5 0.02\r\n0.0 0.0\r\n0.5 -0.01\r\n1.0 0.0\r\n");
  const Outcome plain = Open("schmal.dat", kFivePoints);
  EXPECT_FALSE(wide.error);
  EXPECT_EQ(wide.sheet.Cm0(), plain.sheet.Cm0());
  EXPECT_EQ(wide.sheet.A0(), plain.sheet.A0());
}

TEST_F(HostileAirfoilFiles, NulBytes) {
  // The s suffix keeps the NUL bytes; a plain literal would end at the first one. The count "4\0"
  // is quoted with ? for the NUL.
  EXPECT_EQ(Open("nul.koo", "\0, 4\0\r\n"s).error, "'4?' ist kein gültiger Integerwert.");
  Open("nul.dat", std::string(100000, '\0'));
  Open("nul2.dat", "test\r\n1.0\0 0.0\r\n0.5 0.02\0\r\n\0\r\n0.5 -0.01\r\n1.0 0.0\r\n"s);
}

TEST_F(HostileAirfoilFiles, ExtremeNumbersInEveryField) {
  for (const std::string value : {"1e39", "-1e39", "1e-50", "1e4933", "3.4028236e38"}) {
    SCOPED_TRACE(value);
    std::string bytes = "test\r\n";
    for (int k = 0; k < 5; ++k) bytes += value + " " + value + "\r\n";
    const Outcome all = Open("extrem.dat", bytes);
    ASSERT_TRUE(all.error);
    EXPECT_TRUE(*all.error == "Gleitkommaüberlauf." || *all.error == "Ungültige Gleitkommaoperation." ||
                *all.error == "Gleitkommadivision durch Null.")
        << *all.error;
    // One field at a time in the five-point contour.
    for (int field = 0; field < 10; ++field) {
      std::string lines[5] = {"1.0 0.0", "0.5 0.02", "0.0 0.0", "0.5 -0.01", "1.0 0.0"};
      std::string& line = lines[field / 2];
      const std::size_t blank = line.find(' ');
      line = field % 2 == 0 ? value + line.substr(blank) : line.substr(0, blank + 1) + value;
      std::string one = "test\r\n";
      for (const std::string& l : lines) one += l + "\r\n";
      Open("feld.dat", one);
    }
  }
}

TEST_F(HostileAirfoilFiles, PointCountsBeyondThirtyTwoBits) {
  // One above and one below the signed 32-bit range, and a hex value that must not wrap round to
  // -1.
  for (const std::string count : {"2147483648", "$FFFFFFFF", "-2147483649"}) {
    const Outcome out = Open("zahl.koo", "test, " + count + "\r\n100 0\r\n0 0\r\n100 0\r\n");
    EXPECT_EQ(out.error, "'" + count + "' ist kein gültiger Integerwert.");
    // The count is read before cm0 is written, so the old text stays.
    EXPECT_EQ(out.sheet.Cm0(), "alt5");
  }
  // The largest count there is, in a file of three points: the missing
  // points are (0, 0), the warning comes, and nothing hangs.
  const Outcome most = Open("viel.pro", "test, $7FFFFFFF\r\n100 0\r\n50 2\r\n0 0\r\n");
  EXPECT_EQ(most.sheet.warnings, 1);
  // The lowest 32-bit value still converts, so the complaint is about the points and not the
  // number.
  const Outcome least = Open("wenig.koo", "test, -2147483648\r\n100 0\r\n");
  EXPECT_EQ(least.error, ErrorBoxText(std::string(kTooFewAirfoilPoints)));
}

TEST_F(HostileAirfoilFiles, FolderMissingAndUnreadableFiles) {
  std::filesystem::create_directory(dir_ / "ordner.dat");
  const Outcome folder = Analyse(dir_ / "ordner.dat");
  EXPECT_EQ(folder.error, ErrorBoxText(NotAFileText(dir_ / "ordner.dat")));
  EXPECT_EQ(folder.sheet.Name(), "alt4");
  // Reading /dev/zero would never end and a FIFO without a writer would block, so both must be
  // refused by their kind, before any reading.
  std::filesystem::create_symlink("/dev/zero", dir_ / "null.dat");
  ASSERT_EQ(::mkfifo((dir_ / "fifo.koo").c_str(), 0600), 0);
  for (const char* name : {"null.dat", "fifo.koo"}) {
    const Outcome device = Analyse(dir_ / name);
    EXPECT_EQ(device.error, ErrorBoxText(NotAFileText(dir_ / name))) << name;
    EXPECT_EQ(device.sheet.Name(), "alt4");
  }
  const Outcome missing = Analyse(dir_ / "fehlt.dat");
  EXPECT_EQ(missing.error, "Datei nicht gefunden.");
  EXPECT_EQ(missing.sheet.Name(), "alt4");

  const std::string locked = dir_ / "gesperrt.dat";
  WriteBytes(locked, kFivePoints);
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  // Another user must be able to pass through the folder, so that the refusal comes from the
  // file's own mode.
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
  // Root can read a file of mode 0, so the rights are given up first. Error and name come back
  // joined by "|".
  const auto result = RunUnprivileged([&] {
    RecordingAirfoilSheet sheet;
    try {
      AnalyseAirfoilFile(locked, sheet);
    } catch (const TrimmoraError& e) {
      return ErrorBoxText(e) + "|" + sheet.Name();
    }
    return "no error|"s + sheet.Name();
  });
  // An empty result means the rights could not be dropped; it must be handled before the
  // dereference below.
  if (!result) GTEST_SKIP() << "root could not be given up to test an unreadable file";
  EXPECT_EQ(*result, "Dateizugriff verweigert.|alt4");
}

}  // namespace
}  // namespace trimmora::testing
