// Saves that cannot lose a model: whatever makes a save fail, the file that
// was there stays byte for byte, the error box gets the German text, and no
// temporary file is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "calc/memory_sheet.h"
#include "common/errors.h"
#include "common/file_error.h"
#include "modelfile/model_file.h"
#include "tests/support/test_files.h"
#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {

namespace fs = std::filesystem;

// The worked example under another name, with an airfoil name the code
// page has to convert.
MemorySheet Model(const std::string& name) {
  MemorySheet sheet;
  EnterWorkedExample(sheet);
  sheet.SetEntryText(Entry::ModelName, name);
  sheet.SetEntryText(Entry::AirfoilName, "Flügelprofil.dat");
  return sheet;
}

// The box text of a failed save, or "" when it succeeded.
std::string SaveError(const MemorySheet& sheet, const std::string& path, const ChunkWriter& writer = {}) {
  try {
    SaveModelFile(sheet, path, writer);
  } catch (const TrimmoraError& e) {
    return ErrorBoxText(e);
  }
  return "";
}

std::string Saved(const MemorySheet& sheet) {
  std::string bytes;
  for (const std::string& line : ModelFileLines(sheet)) bytes += Utf8ToCp1252(line) + "\r\n";
  return bytes;
}

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = Model("Altes Modell");
    target_ = dir_ / "modell.dam";
    SaveModelFile(old_, target_);
    old_bytes_ = ReadBytes(target_);
    ASSERT_EQ(old_bytes_, Saved(old_));
  }

  TempDir dir_;
  MemorySheet old_;
  MemorySheet new_ = Model("Neues Modell");
  std::string target_;
  std::string old_bytes_;
};

// The writer gives up after some bytes with the host's error; the old model
// stays and the message says why.
TEST_F(SaveTest, WriteFailingPartWayKeepsTheOldFile) {
  struct Case {
    int err;
    std::size_t after;
    const char* box;
  } cases[] = {
      {ENOSPC, 40, "Zu wenig Speicherplatz."},
      {EDQUOT, 0, "Zu wenig Speicherplatz."},
      {EFBIG, 100, "Zu wenig Speicherplatz."},
      {EACCES, 1, "Dateizugriff verweigert."},
      // A failing disk or a pulled stick: a general I/O error, not a
      // permission problem.
      {EIO, 60, "E/A-Fehler 1117."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.err));
    std::size_t offered = 0, written_before_failure = 0;
    EXPECT_EQ(SaveError(new_, target_, FailingAfter(c.after, c.err, offered, written_before_failure)), c.box);
    EXPECT_EQ(written_before_failure, std::min<std::size_t>(c.after, Saved(new_).size()));
    EXPECT_EQ(ReadBytes(target_), old_bytes_);
    EXPECT_EQ(ListFolder(dir_.path()), "modell.dam");
  }
  // The same save with a working writer replaces the model.
  EXPECT_EQ(SaveError(new_, target_), "");
  EXPECT_EQ(ReadBytes(target_), Saved(new_));
  EXPECT_EQ(ListFolder(dir_.path()), "modell.dam");
}

// A writer that writes everything in small pieces is as good as one write.
TEST_F(SaveTest, ChunkedWriterSavesTheWholeModel) {
  const ChunkWriter by_threes = [](int fd, const char* data, std::size_t size) {
    for (std::size_t done = 0; done < size; done += 3) {
      const std::size_t n = std::min<std::size_t>(3, size - done);
      if (::write(fd, data + done, n) != static_cast<ssize_t>(n)) return false;
    }
    return true;
  };
  EXPECT_EQ(SaveError(new_, target_, by_threes), "");
  EXPECT_EQ(ReadBytes(target_), Saved(new_));
}

// Folder and file permissions are tested as an ordinary user: root may
// write anywhere.
TEST_F(SaveTest, FolderWithoutWritePermission) {
  const std::string folder = dir_ / "schreibgeschuetzt";
  fs::create_directory(folder);
  const std::string inside = folder + "/modell.dam";
  SaveModelFile(old_, inside);
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(inside.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  const auto result = RunUnprivileged(
      [&] { return SaveError(new_, inside) + "|" + SaveError(new_, folder + "/neu.dam") + "|" + ListFolder(folder); });
  if (!result) GTEST_SKIP() << "root could not be given up to test permissions";
  // An existing model is not replaced and no new one appears, each with the
  // message of a protected target.
  EXPECT_EQ(*result, "Dateizugriff verweigert.|Dateizugriff verweigert.|modell.dam");
  EXPECT_EQ(ReadBytes(inside), old_bytes_);
}

TEST_F(SaveTest, WriteProtectedTarget) {
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(target_.c_str(), 0444), 0);
  const auto result = RunUnprivileged([&] { return SaveError(new_, target_) + "|" + ListFolder(dir_.path()); });
  if (!result) GTEST_SKIP() << "root could not be given up to test permissions";
  EXPECT_EQ(*result, "Dateizugriff verweigert.|modell.dam");
  EXPECT_EQ(ReadBytes(target_), old_bytes_);
}

// A model reached through a symbolic link is saved where the link points;
// the link stays a link to it.
TEST_F(SaveTest, SymbolicLinkKeepsPointingAtTheSavedModel) {
  fs::create_directory(dir_ / "modelle");
  const std::string real = dir_ / "modelle/echt.dam";
  fs::rename(target_, real);
  ::chmod(real.c_str(), 0640);
  struct Link {
    std::string path;
    std::string points_to;
  } links[] = {{dir_ / "absolut.dam", real}, {dir_ / "relativ.dam", "modelle/echt.dam"}};
  for (const Link& link : links) fs::create_symlink(link.points_to, link.path);

  for (const Link& link : links) {
    SCOPED_TRACE(link.path);
    MemorySheet model = Model("Gespeichert über " + link.points_to);
    EXPECT_EQ(SaveError(model, link.path), "");
    EXPECT_TRUE(fs::is_symlink(link.path));
    EXPECT_EQ(fs::read_symlink(link.path).string(), link.points_to);
    EXPECT_EQ(ReadBytes(real), Saved(model));
    // The replaced file keeps its permissions.
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));
    MemorySheet loaded;
    LoadModelFile(loaded, link.path);
    EXPECT_EQ(ModelFileLines(loaded), ModelFileLines(model));
  }
  EXPECT_EQ(ListFolder(dir_ / "modelle"), "echt.dam");

  // A link to a model not yet there: the model is made where it points.
  fs::create_symlink("modelle/neu.dam", dir_ / "vorab.dam");
  EXPECT_EQ(SaveError(new_, dir_ / "vorab.dam"), "");
  EXPECT_TRUE(fs::is_symlink(dir_ / "vorab.dam"));
  EXPECT_EQ(ReadBytes(dir_ / "modelle/neu.dam"), Saved(new_));

  // Links in a circle lead nowhere.
  fs::create_symlink("kreis2.dam", dir_ / "kreis1.dam");
  fs::create_symlink("kreis1.dam", dir_ / "kreis2.dam");
  EXPECT_EQ(SaveError(new_, dir_ / "kreis1.dam"), "Ungültiger Dateiname.");
  EXPECT_TRUE(fs::is_symlink(dir_ / "kreis1.dam"));
}

// Targets that are no file a model can be saved in.
TEST_F(SaveTest, TargetsThatAreNoModelFile) {
  fs::create_directory(dir_ / "ordner.dam");
  EXPECT_EQ(SaveError(new_, dir_ / "ordner.dam"), "Dateizugriff verweigert.");
  EXPECT_TRUE(fs::is_directory(dir_ / "ordner.dam"));
  EXPECT_EQ(SaveError(new_, ""), "Ungültiger Dateiname.");
  EXPECT_EQ(SaveError(new_, "/dev/null"), "Dateizugriff verweigert.");
  EXPECT_NE(SaveError(new_, dir_ / "fehlt/modell.dam"), "");
  EXPECT_FALSE(fs::exists(dir_ / "fehlt"));
  EXPECT_EQ(ReadBytes(target_), old_bytes_);
}

}  // namespace
}  // namespace trimmora::testing
