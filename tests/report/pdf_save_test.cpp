// Saving the report page as a PDF file cannot lose the file that was there:
// a write that fails part way leaves the old PDF byte for byte, gives the
// German message and leaves no temporary file behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "calc/memory_sheet.h"
#include "common/errors.h"
#include "report/print_job.h"
#include "tests/support/test_files.h"
#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {

QByteArray ReadPdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

class PdfSave : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    target_ = dir_.filePath(QStringLiteral("bericht.pdf"));
    // The old report: the page of a freshly started program.
    WriteReportPdf(target_.toStdString(), MemorySheet{}, CalcResult{});
    old_bytes_ = ReadPdf(target_);
    ASSERT_TRUE(old_bytes_.startsWith("%PDF"));
    EnterWorkedExample(sheet_);
    Press(result_, sheet_);
  }

  // The box text of a failed save, or "" when it succeeded.
  std::string SaveError(const ChunkWriter& writer = {}) {
    try {
      WriteReportPdf(target_.toStdString(), sheet_, result_, writer);
    } catch (const TrimmoraError& e) {
      return ErrorBoxText(e);
    }
    return "";
  }

  QStringList Folder() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir_;
  QString target_;
  QByteArray old_bytes_;
  MemorySheet sheet_;
  CalcResult result_;
};

TEST_F(PdfSave, WriteFailingPartWayKeepsTheOldPdf) {
  struct Case {
    int err;
    std::size_t after;
    const char* box;
  } cases[] = {
      {ENOSPC, 0, "Zu wenig Speicherplatz."},
      {ENOSPC, 1000, "Zu wenig Speicherplatz."},
      {EFBIG, 4096, "Zu wenig Speicherplatz."},
      {EIO, 2000, "E/A-Fehler 1117."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.err));
    std::size_t offered = 0, written = 0;
    EXPECT_EQ(SaveError(FailingAfter(c.after, c.err, offered, written)), c.box);
    // The failure came in the middle of the page, not after its end.
    EXPECT_GT(offered, c.after);
    EXPECT_EQ(ReadPdf(target_), old_bytes_);
    EXPECT_EQ(Folder(), QStringList{QStringLiteral("bericht.pdf")});
  }
  // The same save with a working writer replaces the old report.
  EXPECT_EQ(SaveError(), "");
  const QByteArray saved = ReadPdf(target_);
  EXPECT_TRUE(saved.startsWith("%PDF"));
  EXPECT_NE(saved, old_bytes_);
  EXPECT_EQ(Folder(), QStringList{QStringLiteral("bericht.pdf")});
}

}  // namespace
}  // namespace trimmora::testing
