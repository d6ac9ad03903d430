// The report page as it comes out of Qt: rendered to PDF and read back with
// poppler's pdftotext, every word must stand where the layout puts it, in
// the fixed-pitch face, with the exact text. Also the print job on a PDF
// printer and the "report" subcommand of trimmora-cli.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calc/memory_sheet.h"
#include "calc/sheet_layout.h"
#include "cli/companion_language.h"
#include "cli/model_run.h"
#include "common/errors.h"
#include "common/utf8_text.h"
#include "modelfile/model_file.h"
#include "report/page_painter.h"
#include "report/print_job.h"
#include "report/result_printout.h"
#include "tests/support/german_words.h"
#include "tests/support/worked_example.h"

namespace trimmora::testing {
namespace {

// pdftotext reports positions in points, 72 to the inch, so dividing by this gives millimetres:
// 595.3 pt is 210 mm.
constexpr double kPtPerMm = 72.0 / 25.4;
// Allowed on each axis, and a tenth of the 5 mm between report lines, so a word cannot be matched
// to a neighbouring line.
constexpr double kTolMm = 0.5;

// exit_code keeps -1 for a program that did not start, ran too long or crashed, so a check against
// 0, 1 or 2 fails without a special case.
struct Output {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Blocks until the program ends. With headless_env the child gets no display variables and has to
// cope without a screen by itself.
Output RunProgram(const QString& program, const QStringList& args, bool headless_env = false) {
  QProcess p;
  if (headless_env) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM has to go too: main() sets it in this process, and the child would inherit
    // "offscreen" from there.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
  }
  p.start(program, args);
  Output o;
  // False for a failed start as well as after 60 s. A child still running is killed when `p` is
  // destroyed.
  if (!p.waitForFinished(60000)) return o;
  // exitCode() means nothing after a crash, hence the check of the exit status first.
  o.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  o.out = p.readAllStandardOutput().toStdString();
  o.err = p.readAllStandardError().toStdString();
  return o;
}

// `used` is set by ExpectPageMatches, so one word on the page can satisfy one expectation at most.
struct PdfWord {
  double x, y;  // top-left in mm
  std::string text;
  bool used = false;
};

std::string Unescape(QString s) {
  // "&amp;" must come last. Replaced first, it would turn the printed text "&lt;", which arrives
  // as "&amp;lt;", into "<".
  s.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
      .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
      .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
      .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
      .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return s.toStdString();
}

// The words of the PDF's only page with their top-left corners.
std::vector<PdfWord> ReadWords(const QString& pdf) {
  // "-bbox" gives an element with corner coordinates for each word, and the final "-" sends the
  // result to standard output, where RunProgram collects it.
  const Output o = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  EXPECT_EQ(o.exit_code, 0) << o.err;
  const QString html = QString::fromStdString(o.out);
  EXPECT_EQ(html.count(QStringLiteral("<page ")), 1);
  // The text group can stop at "<" because a "<" in the page's text arrives escaped. The right and
  // lower edges are matched but not kept.
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
  std::vector<PdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.push_back(
        {m.captured(1).toDouble() / kPtPerMm, m.captured(2).toDouble() / kPtPerMm, Unescape(m.captured(3))});
  }
  return words;
}

// A word the layout calls for. `line` is the report line, needed for the check of the line spacing
// and for failure messages.
struct ExpectedWord {
  double x, y;  // mm
  int line;
  std::string text;
};

// Width of one character cell in mm.
double AdvanceMm(ReportFont font) { return ReportFontSettingOf(font).height / 10.0 * kReportAdvancePerHeight; }

// Splits each text at its blanks, as pdftotext does, and works out where each word starts from its
// column. "Anzahl der Trapeze: " at x 200 gives "Anzahl" at 20 mm, "der" 7 character widths and
// "Trapeze:" 11 widths further right. This holds because the face has a fixed pitch. The origin,
// in mm, moves the whole page and is needed where the printer has margins.
std::vector<ExpectedWord> ExpectedWords(const std::vector<ReportText>& page, double origin_x = 0, double origin_y = 0) {
  std::vector<ExpectedWord> words;
  for (const ReportText& t : page) {
    int chars = 0;
    int start = -1;
    std::string current;
    auto flush = [&] {
      // Leading, trailing and repeated blanks leave nothing collected and add no word: "  0.00"
      // gives one word that starts in column 2.
      if (!current.empty()) {
        words.push_back({origin_x + t.x / 10.0 + start * AdvanceMm(t.font), origin_y + t.y / 10.0, t.line, current});
      }
      current.clear();
    };
    for (std::size_t i = 0; i < t.text.size(); ++i) {
      const char c = t.text[i];
      if (c == ' ') {
        flush();
      } else {
        // Taken before `chars` moves on, so this is the column of the word's first character.
        if (current.empty()) start = chars;
        current += t.text[i];
      }
      // Counts characters and not bytes. In "Maßstab 1:3,5" the second word starts in column 8
      // although 9 bytes precede it; counting bytes would expect it one cell too far right.
      chars += StartsUtf8Character(c);
    }
    // The last word has no blank behind it to end it.
    flush();
  }
  return words;
}

// Every expected word stands at its place (x and y to 0.5 mm), nothing else
// is on the page, and the report lines are 5 mm apart.
void ExpectPageMatches(std::vector<PdfWord> pdf, const std::vector<ExpectedWord>& expected) {
  // Top of the first word matched on each report line. The map is sorted by line, which lets the
  // loop at the end compare neighbours.
  std::map<int, double> line_top;
  for (const ExpectedWord& e : expected) {
    PdfWord* best = nullptr;
    for (PdfWord& w : pdf) {
      // Skipping used words makes a text that is expected twice, such as "-----", need two
      // separate words in the PDF.
      if (w.used || w.text != e.text) continue;
      if (std::abs(w.x - e.x) <= kTolMm && std::abs(w.y - e.y) <= kTolMm) {
        best = &w;
        break;
      }
    }
    if (best == nullptr) {
      std::string near;
      // Lists where the same text does stand, including places already taken, so that a shifted
      // word can be told from a missing one.
      for (const PdfWord& w : pdf) {
        if (w.text == e.text) near += " (" + std::to_string(w.x) + ", " + std::to_string(w.y) + ")";
      }
      ADD_FAILURE() << "\"" << e.text << "\" not at (" << e.x << ", " << e.y << ") mm on line " << e.line
                    << "; found at:" << near;
      continue;
    }
    best->used = true;
    line_top.emplace(e.line, best->y);
  }
  for (const PdfWord& w : pdf) {
    EXPECT_TRUE(w.used) << "unexpected \"" << w.text << "\" at (" << w.x << ", " << w.y << ")";
  }
  // Also guards the loop below: std::next on the begin of an empty map would be undefined.
  ASSERT_GE(line_top.size(), 2u);
  for (auto it = std::next(line_top.begin()); it != line_top.end(); ++it) {
    const auto prev = std::prev(it);
    EXPECT_NEAR(it->second - prev->second, 5.0 * (it->first - prev->first), 0.1)
        << "lines " << prev->first << " and " << it->first;
  }
}

// The faces in the PDF: Liberation Mono, the metric twin of "Courier New".
std::set<std::string> PdfFonts(const QString& pdf) {
  const Output o = RunProgram(QStringLiteral("pdffonts"), {pdf});
  EXPECT_EQ(o.exit_code, 0) << o.err;
  std::set<std::string> fonts;
  const QStringList lines = QString::fromStdString(o.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The first two lines of pdffonts are the column headings and the dashes under them.
  for (int i = 2; i < lines.size(); ++i) {
    QString name = lines[i].section(QLatin1Char(' '), 0, 0);
    // An embedded subset carries a tag before the name, as in "ABCDEF+LiberationMono"; the tag is
    // dropped.
    if (name.contains(QLatin1Char('+'))) name = name.section(QLatin1Char('+'), 1);
    fonts.insert(name.toStdString());
  }
  return fonts;
}

std::string PdfInfo(const QString& pdf) {
  const Output o = RunProgram(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_EQ(o.exit_code, 0) << o.err;
  return o.out;
}

void ExpectOnePortraitA4(const QString& pdf) {
  const std::string info = PdfInfo(pdf);
  // The line end belongs to the searched text, otherwise a count of 10 to 19 pages would match as
  // well.
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page rot:        0\n"), std::string::npos) << info;
}

// Each test gets a fixture of its own and with it an empty folder, which is removed together with
// its files when the test ends.
class ReportPdf : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

TEST_F(ReportPdf, NormalModelAndFlyingWingStandAtTheirPlaces) {
  struct Case {
    const char* name;
    void (*enter)(InputSheetAccess&);
    bool normal;
  } cases[] = {{"normal.pdf", EnterWorkedExample, true}, {"wing.pdf", EnterSweptFlyingWing, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySheet s;
    CalcResult result;
    c.enter(s);
    Press(result, s);
    ASSERT_TRUE(s.Messages().empty());
    // Makes sure that the two cases really cover both variants of the page.
    ASSERT_EQ(IsNormalModelReport(result), c.normal);
    const QString pdf = Path(c.name);
    WriteReportPdf(pdf.toStdString(), s, result);
    ExpectOnePortraitA4(pdf);
    // The expectation comes from the same BuildResultPrintout that feeds the page, so this tests
    // the painting; the texts themselves are checked in result_printout_test.cpp.
    ExpectPageMatches(ReadWords(pdf), ExpectedWords(BuildResultPrintout(s, result)));
    EXPECT_EQ(PdfFonts(pdf), (std::set<std::string>{"LiberationMono", "LiberationMono-Bold"}));
  }
}

// The title of 68 characters is too wide for A4 in the title font, so the
// cut is checked on a wide page; the page before any run comes with it.
TEST_F(ReportPdf, CutModelNameOnAWidePage) {
  MemorySheet s;
  s.SetEntryText(Entry::ModelName,
                 "Großsegler ASW 28 Maßstab 1:3,5 mit Wölbklappen, Höhenleitwerk neu überarbeitet 2001");
  const std::vector<ReportText> page = BuildResultPrintout(s, CalcResult{});
  ASSERT_EQ(page.front().text, "Großsegler ASW 28 Maßstab 1:3,5 mit Wölbklappen, Höhenleitwerk neu ü");
  const QString pdf = Path("wide.pdf");
  {
    // The block ends the painter first and the writer after it, which completes the file before
    // pdftotext reads it.
    QPdfWriter writer(pdf);
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(420, 297), QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(600);
    QPainter painter(&writer);
    PaintReportPage(painter, page);
  }
  const std::vector<PdfWord> words = ReadWords(pdf);
  ExpectPageMatches(words, ExpectedWords(page));
  bool cut_word = false;
  // The lone "ü" is what remains of "überarbeitet". It takes two bytes in UTF-8, so it shows that
  // the cut falls between characters.
  for (const PdfWord& w : words) cut_word |= w.text == "ü";
  EXPECT_TRUE(cut_word);
}

TEST_F(ReportPdf, PrintJobOnAPdfPrinterIsOnePortraitPageInThePrintableArea) {
  MemorySheet s;
  CalcResult result;
  EnterWorkedExample(s);
  Press(result, s);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString pdf = Path("job.pdf");
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // Orientation and document name are set to values the job must replace: the checks after
  // printing expect portrait and an empty name.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setPageMargins(QMarginsF(7, 9, 7, 9), QPageLayout::Millimeter);
  printer.setDocName(QStringLiteral("alter Name"));
  ASSERT_TRUE(HasUsablePrinter(printer));
  PrintResultReport(printer, s, result);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_TRUE(printer.docName().isEmpty());
  ExpectOnePortraitA4(pdf);
  const std::string info = PdfInfo(pdf);
  EXPECT_NE(info.find("Title:           \n"), std::string::npos) << info;
  // Read after printing, since the job changes the orientation. The page's origin lies at the
  // corner of this area, so the expected words move by its left and top edge.
  const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
  ExpectPageMatches(ReadWords(pdf), ExpectedWords(BuildResultPrintout(s, result), area.left(), area.top()));
}

TEST_F(ReportPdf, WithoutAPrinterNothingIsPrinted) {
  MemorySheet s;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);  // a PDF printer without a file
  printer.setOutputFileName(QString());
  EXPECT_FALSE(HasUsablePrinter(printer));
  try {
    PrintResultReport(printer, s, CalcResult{});
    // Reached only if nothing was thrown; without it the test would pass on a silent print.
    ADD_FAILURE() << "printed without a printer";
  } catch (const MessageError& e) {
    EXPECT_EQ(ErrorBoxText(e), "Zur Zeit ist kein Standard-Drucker gewählt.");
  }
}

TEST_F(ReportPdf, UnwritablePdfFileGivesAFileError) {
  MemorySheet s;
  try {
    // A folder cannot be opened for writing even by root, so the error does not depend on who runs
    // the tests.
    WriteReportPdf(dir_.path().toStdString(), s, CalcResult{});  // a folder
    ADD_FAILURE() << "wrote onto a folder";
  } catch (const TrimmoraError& e) {
    EXPECT_EQ(ErrorBoxText(e), "Dateizugriff verweigert.");
  }
}

// Any paint device will do; on an image the 0.1 mm units follow its
// resolution, and texts are opaque: their cells cover what lies below.
TEST(ReportPainter, DrawsOpaqueOnWhiteOnAnImage) {
  const int dpi = 300;
  QImage image(2480, 3508, QImage::Format_RGB32);  // A4 at 300 dpi
  // QImage keeps its resolution in dots per metre: 300 / 0.0254 is about 11811. The painter takes
  // its scale from it, and so do the positions probed below.
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  // Gray differs from both ink and text background, so untouched spots can be recognised.
  image.fill(Qt::gray);
  MemorySheet s;
  {
    QPainter painter(&image);
    PaintReportPage(painter, BuildResultPrintout(s, CalcResult{}));
  }
  // Converts page millimetres to the nearest pixel: 20.3 mm is pixel 240.
  auto pixel = [&](double x_mm, double y_mm) {
    return image.pixel(qRound(x_mm / 25.4 * dpi), qRound(y_mm / 25.4 * dpi));
  };
  // "nach Schenk" on line 31: the top of its cell lies above the small
  // letters and is the white background of the text.
  EXPECT_EQ(pixel(20.3, 165.3), qRgb(255, 255, 255));
  EXPECT_EQ(pixel(40.0, 165.3), qRgb(255, 255, 255));
  // Black ink of the "-----" in the root row (line 6, x 46 mm, mid-height
  // of the dashes) and nothing outside the texts.
  bool ink = false;
  // Steps of 0.05 mm are smaller than a pixel, about 0.085 mm, so no pixel row is skipped and a
  // thin dash is still hit.
  for (double y = 41.0; y < 44.0; y += 0.05) ink |= qGray(pixel(47.0, y)) < 64;
  EXPECT_TRUE(ink);
  EXPECT_EQ(pixel(10.0, 5.0), QColor(Qt::gray).rgb());
  EXPECT_EQ(pixel(20.3, 164.6), QColor(Qt::gray).rgb());  // between the cells of lines 30 and 31
}

class ReportCommand : public ReportPdf {
 protected:
  Output Cli(const QStringList& args) {
    return RunProgram(QStringLiteral(TRIMMORA_CLI), QStringList{QStringLiteral("report")} + args, true);
  }
  // The model `enter` types, saved as `name`.
  QString SavedModel(void (*enter)(InputSheetAccess&), const char* name) {
    // The file holds typed input that was never calculated here, so the command has to load and
    // calculate by itself.
    MemorySheet typed;
    enter(typed);
    const QString model = Path(name);
    SaveModelFile(typed, model.toStdString());
    return model;
  }
};

TEST_F(ReportCommand, WritesThePageOfTheLoadedAndCalculatedModelHeadless) {
  for (void (*enter)(InputSheetAccess&) : {EnterWorkedExample, EnterSweptFlyingWing}) {
    const QString model = SavedModel(enter, "modell.dam");
    const QString pdf = Path("bericht.pdf");
    // Both rounds write to the same name; a page left from the first would hide a failed write in
    // the second.
    QFile::remove(pdf);
    const Output o = Cli({model, QStringLiteral("-o"), pdf});
    EXPECT_EQ(o.exit_code, 0) << o.err;
    EXPECT_EQ(o.err, "");
    ExpectOnePortraitA4(pdf);
    cli::ModelRun run;
    // The expected page is calculated in this process from the same saved file, so that both sides
    // start from identical input.
    cli::LoadAndRun(model.toStdString(), run);
    ExpectPageMatches(ReadWords(pdf), ExpectedWords(BuildResultPrintout(run.sheet, run.result)));
  }
}

TEST_F(ReportCommand, UsageAndFailures) {
  MemorySheet typed;
  EnterWorkedExample(typed);
  const QString model = Path("modell.dam");
  SaveModelFile(typed, model.toStdString());
  const QString pdf = Path("bericht.pdf");
  // In order: no arguments, no "-o", "-o" without a file, no model, an unknown option, and a
  // second model.
  const QStringList usage_errors[] = {
      {},
      {model},
      {model, QStringLiteral("-o")},
      {QStringLiteral("-o"), pdf},
      {model, QStringLiteral("-o"), pdf, QStringLiteral("--farbig")},
      {model, model, QStringLiteral("-o"), pdf},
  };
  for (const QStringList& args : usage_errors) {
    const Output o = Cli(args);
    EXPECT_EQ(o.exit_code, 2) << args.join(QLatin1Char(' ')).toStdString();
    EXPECT_NE(o.err.find("trimmora-cli report MODELL -o BERICHT.pdf"), std::string::npos);
  }
  // Three of the calls above name this file, so it also shows that wrong usage is refused before
  // anything is written.
  EXPECT_FALSE(QFile::exists(pdf));

  // From here on the usage is right and the work itself fails, which gives exit code 1 instead of
  // 2.
  Output o = Cli({model, QStringLiteral("-o"), dir_.path()});
  EXPECT_EQ(o.exit_code, 1);
  EXPECT_NE(o.err.find("Bericht nicht geschrieben: Dateizugriff verweigert."), std::string::npos) << o.err;

  o = Cli({Path("fehlt.dam"), QStringLiteral("-o"), pdf});
  EXPECT_EQ(o.exit_code, 1);
  EXPECT_NE(o.err.find("Fehler beim Öffnen: Datei nicht gefunden."), std::string::npos) << o.err;
}

// In English every text of the page stands where the layout puts it, as in
// German, and none holds a German word; the numbers keep the sheet's format.
TEST_F(ReportCommand, TheEnglishPageHoldsItsPlacesAndNoGermanWord) {
  for (void (*enter)(InputSheetAccess&) : {EnterWorkedExample, EnterSweptFlyingWing}) {
    const QString model = SavedModel(enter, "model.dam");
    const QString pdf = Path("report.pdf");
    QFile::remove(pdf);
    const Output o = Cli({QStringLiteral("--lang=en"), model, QStringLiteral("-o"), pdf});
    EXPECT_EQ(o.exit_code, 0) << o.err;
    cli::Args english{"--lang", "en"}, german{"--lang", "de"};
    // The language applies to the whole process, so the expected page has to be built between this
    // call and the switch back to German.
    ASSERT_TRUE(cli::ChooseLanguage(english));
    cli::ModelRun run;
    cli::LoadAndRun(model.toStdString(), run);
    const std::vector<ReportText> page = BuildResultPrintout(run.sheet, run.result);
    ASSERT_TRUE(cli::ChooseLanguage(german));
    const std::vector<PdfWord> words = ReadWords(pdf);
    ExpectPageMatches(words, ExpectedWords(page));
    std::string text;
    // Joined with blanks so that a label of several words, such as "Number of panels:", can be
    // found again.
    for (const PdfWord& w : words) text += w.text + " ";
    EXPECT_EQ(GermanWordIn(text, run.sheet.EntryText(Entry::ModelName)), "") << text;
    EXPECT_NE(text.find("Number of panels:"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace trimmora::testing

int main(int argc, char** argv) {
  // Must come before the application object, which picks its platform when constructed. A value
  // set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt needs an application object for fonts and painting, which is why this test has a main() of
  // its own.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
