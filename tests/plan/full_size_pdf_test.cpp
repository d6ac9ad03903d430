// trimmora-cli plan --scale 1:1, read back from the PDF: its drawing
// operators (inflated and interpreted here, enough for what Qt writes) and
// poppler's pdfinfo and pdftotext. Page size and count, on every page its
// label and a check bar of 100 mm, lines thin enough to cut along, and
// neighbouring pages whose outlines meet where their marks put them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QTransform>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/companion_process.h"
#include "tests/support/test_files.h"

namespace trimmora::testing {
namespace {

constexpr double kPtPerMm = 72.0 / 25.4;

// A stroked subpath in points from the page's top-left corner, downward
// positive, with the clip it was drawn under.
struct Stroke {
  std::vector<QPointF> points;
  bool curved = false;
  double width = 0;  // pt
  QRectF clip;
};

struct Word {
  QRectF box;  // pt from the top-left corner
  std::string text;
};

struct PdfPage {
  double width = 0, height = 0;  // pt
  std::vector<Stroke> strokes;
  std::vector<Word> words;
  std::string text;  // the words, one blank between
};

std::string Output(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  ::pclose(pipe);
  return out;
}

// The dictionary of object `number` and the bytes of its stream, if any.
std::pair<QByteArray, QByteArray> PdfObject(const QByteArray& pdf, int number) {
  const qsizetype at = pdf.indexOf("\n" + QByteArray::number(number) + " 0 obj");
  const qsizetype end = pdf.indexOf("endobj", at);
  const QByteArray body = pdf.mid(at, end - at);
  const qsizetype stream = body.indexOf("stream\n");
  if (stream < 0) return {body, {}};
  QByteArray data = body.mid(stream + 7, body.lastIndexOf("endstream") - stream - 7);
  return {body.left(stream), data};
}

QByteArray Inflate(const QByteArray& deflated) {
  // qUncompress wants the inflated size first; it grows its buffer when
  // this guess is short.
  QByteArray framed(4, '\0');
  const quint32 guess = static_cast<quint32>(deflated.size()) * 8;
  for (int i = 0; i < 4; ++i) framed[i] = static_cast<char>((guess >> (24 - 8 * i)) & 0xff);
  return qUncompress(framed + deflated);
}

// The strokes of one page's content stream.
std::vector<Stroke> Strokes(const QByteArray& content, double page_height) {
  struct State {
    QTransform ctm;
    double width = 1;
    QRectF clip;
  };
  std::vector<State> saved;
  State st;
  std::vector<std::vector<QPointF>> path;
  std::vector<bool> curved;
  std::vector<double> nums;
  std::vector<Stroke> out;
  const auto at = [&](double x, double y) {
    const QPointF p = st.ctm.map(QPointF(x, y));
    return QPointF(p.x(), page_height - p.y());
  };
  const auto op = [&](const QByteArray& o) {
    const auto n = [&](std::size_t i) {
      return nums[nums.size() - (o == "re" ? 4 : o == "cm" ? 6 : o == "c" ? 6 : 2) + i];
    };
    if (o == "q") {
      saved.push_back(st);
    } else if (o == "Q") {
      st = saved.back();
      saved.pop_back();
    } else if (o == "cm") {
      st.ctm = QTransform(n(0), n(1), n(2), n(3), n(4), n(5)) * st.ctm;
    } else if (o == "w") {
      st.width = nums.back();
    } else if (o == "m") {
      path.push_back({at(n(0), n(1))});
      curved.push_back(false);
    } else if (o == "l") {
      path.back().push_back(at(n(0), n(1)));
    } else if (o == "c") {
      path.back().push_back(at(n(4), n(5)));
      curved.back() = true;
    } else if (o == "re") {
      const double x = n(0), y = n(1), w = n(2), h = n(3);
      path.push_back({at(x, y), at(x + w, y), at(x + w, y + h), at(x, y + h), at(x, y)});
      curved.push_back(false);
    } else if (o == "h") {
      if (!path.empty()) path.back().push_back(path.back().front());
    } else if (o == "W" || o == "W*") {
      QRectF box;
      for (const auto& sub : path) box |= QPolygonF(QVector<QPointF>(sub.begin(), sub.end())).boundingRect();
      st.clip = box;
    } else if (o == "S" || o == "s" || o == "B" || o == "B*" || o == "b" || o == "b*") {
      for (std::size_t i = 0; i < path.size(); ++i) {
        out.push_back({path[i], curved[i], st.width * std::sqrt(std::fabs(st.ctm.determinant())), st.clip});
      }
      path.clear();
      curved.clear();
    } else if (o == "f" || o == "F" || o == "f*" || o == "n") {
      path.clear();
      curved.clear();
    }
    nums.clear();
  };
  for (qsizetype i = 0; i < content.size();) {
    const char c = content[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '(') {  // a string: skipped, nested brackets and escapes
      int depth = 0;
      for (; i < content.size(); ++i) {
        if (content[i] == '\\') {
          ++i;
        } else if (content[i] == '(') {
          ++depth;
        } else if (content[i] == ')' && --depth == 0) {
          break;
        }
      }
      ++i;
    } else if (c == '<' && i + 1 < content.size() && content[i + 1] != '<') {  // a hex string
      i = content.indexOf('>', i) + 1;
    } else if (c == '[' || c == ']' || c == '<' || c == '>') {
      ++i;
    } else {
      qsizetype j = i + 1;
      while (j < content.size() && !std::isspace(static_cast<unsigned char>(content[j])) &&
             !QByteArray("()<>[]/").contains(content[j])) {
        ++j;
      }
      const QByteArray token = content.mid(i, j - i);
      bool number = false;
      const double value = token.toDouble(&number);
      if (number) {
        nums.push_back(value);
      } else if (c != '/') {
        op(token);
      }
      i = j;
    }
  }
  return out;
}

std::vector<PdfPage> ReadPdf(const std::string& path) {
  const QByteArray pdf = QByteArray::fromStdString(ReadBytes(path));
  std::vector<PdfPage> pages;
  const QRegularExpression kids(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
  const QString refs = kids.match(QString::fromLatin1(pdf)).captured(1);
  for (const auto& ref : QRegularExpression(QStringLiteral("(\\d+) 0 R")).globalMatch(refs)) {
    const QString dict = QString::fromLatin1(PdfObject(pdf, ref.captured(1).toInt()).first);
    PdfPage page;
    const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]")).match(dict);
    page.width = box.captured(1).toDouble();
    page.height = box.captured(2).toDouble();
    const int contents = QRegularExpression(QStringLiteral("/Contents (\\d+) 0 R")).match(dict).captured(1).toInt();
    page.strokes = Strokes(Inflate(PdfObject(pdf, contents).second), page.height);
    pages.push_back(std::move(page));
  }
  // The words with their boxes, page by page.
  const QString xml = QString::fromStdString(Output("pdftotext -bbox '" + path + "' - 2>/dev/null"));
  const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  const QStringList xml_pages = xml.split(QStringLiteral("<page "));
  for (std::size_t i = 0; i < pages.size() && i + 1 < static_cast<std::size_t>(xml_pages.size()); ++i) {
    for (const auto& w : word.globalMatch(xml_pages[static_cast<qsizetype>(i) + 1])) {
      const QPointF top_left(w.captured(1).toDouble(), w.captured(2).toDouble());
      const QPointF bottom_right(w.captured(3).toDouble(), w.captured(4).toDouble());
      pages[i].words.push_back({QRectF(top_left, bottom_right), w.captured(5).toStdString()});
      if (!pages[i].text.empty()) pages[i].text += ' ';
      pages[i].text += w.captured(5).toStdString();
    }
  }
  return pages;
}

std::string PlanPdf(const TempDir& dir, const std::string& model, const std::string& options,
                    std::string* out = nullptr) {
  const std::string pdf = dir / (model + options + ".pdf");
  const CliResult r = RunCli("plan " + Example(model) + " -o '" + pdf + "' --scale 1:1 " + options);
  EXPECT_EQ(r.status, 0) << model << options;
  if (out != nullptr) *out = r.out;
  return pdf;
}

TEST(FullSizePdf, PageSizeAndPageCountOfAKnownPlanform) {
  // The rectangular wing, 2000 × 200 mm: the counts of the tiling's own test.
  const struct {
    const char* options;
    double width, height;  // pt
    std::size_t pages;
    const char* summary;
  } cases[] = {
      {"--part wing", 595.28, 841.89, 12, "12 Seiten A4 hoch (1 Reihe × 12 Spalten)"},
      {"--part wing --paper A3", 1190.55, 841.89, 6, "6 Seiten A3 quer (1 Reihe × 6 Spalten)"},
      {"--part wing --paper Letter", 612, 792, 12, "12 Seiten Letter hoch (1 Reihe × 12 Spalten)"},
      {"--part half-wing", 595.28, 841.89, 6, "6 Seiten A4 hoch (1 Reihe × 6 Spalten)"},
  };
  const TempDir dir;
  for (const auto& c : cases) {
    std::string out;
    const std::string pdf = PlanPdf(dir, "rechteck.dam", c.options, &out);
    EXPECT_EQ(out.substr(0, out.find('\n')), c.summary);
    const std::string info = Output("pdfinfo '" + pdf + "' 2>/dev/null");
    EXPECT_NE(info.find("Pages:           " + std::to_string(c.pages) + "\n"), std::string::npos) << info;
    const std::vector<PdfPage> pages = ReadPdf(pdf);
    ASSERT_EQ(pages.size(), c.pages) << c.options;
    for (const PdfPage& p : pages) {
      // Qt gives the media box in whole points.
      EXPECT_NEAR(p.width, c.width, 0.6) << c.options;
      EXPECT_NEAR(p.height, c.height, 0.6) << c.options;
    }
  }
}

class FullSizePdfOfThermik4 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    pages_ = new std::vector<PdfPage>(ReadPdf(PlanPdf(*dir_, "thermik4.dam", "")));
  }
  static void TearDownTestSuite() {
    delete pages_;
    delete dir_;
  }
  static const std::vector<PdfPage>& Pages() { return *pages_; }

  // The page labelled with this row and column, 1-based.
  static const PdfPage* PageAt(int row, int column) {
    const std::string label = "Reihe " + std::to_string(row) + ", Spalte " + std::to_string(column) + " ";
    for (const PdfPage& p : Pages()) {
      if (p.text.find(label) != std::string::npos) return &p;
    }
    return nullptr;
  }

 private:
  static TempDir* dir_;
  static std::vector<PdfPage>* pages_;
};

TempDir* FullSizePdfOfThermik4::dir_ = nullptr;
std::vector<PdfPage>* FullSizePdfOfThermik4::pages_ = nullptr;

TEST_F(FullSizePdfOfThermik4, EveryPageHasItsLabelACheckBarOf100MmAndThinLines) {
  ASSERT_GT(Pages().size(), 20u);
  const QRegularExpression label(
      QStringLiteral("Reihe \\d+, Spalte \\d+ – Thermiksegler_3400 \\(Seite (\\d+) von (\\d+)\\)"));
  for (std::size_t i = 0; i < Pages().size(); ++i) {
    const PdfPage& page = Pages()[i];
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const auto m = label.match(QString::fromStdString(page.text));
    ASSERT_TRUE(m.hasMatch()) << page.text;
    EXPECT_EQ(m.captured(1).toUInt(), i + 1);
    EXPECT_EQ(m.captured(2).toUInt(), Pages().size());
    // The bar: the longest level line that ends left of "100 mm", at its height.
    const Word* hundred = nullptr;
    for (std::size_t w = 0; w + 1 < page.words.size(); ++w) {
      if (page.words[w].text == "100" && page.words[w + 1].text == "mm") hundred = &page.words[w];
    }
    ASSERT_NE(hundred, nullptr) << page.text;
    double bar = 0;
    for (const Stroke& s : page.strokes) {
      if (s.points.size() != 2 || std::fabs(s.points[0].y() - s.points[1].y()) > 0.01) continue;
      const double right = std::max(s.points[0].x(), s.points[1].x());
      if (std::fabs(s.points[0].y() - hundred->box.center().y()) < 3 * kPtPerMm && right < hundred->box.left() &&
          right > hundred->box.left() - 4 * kPtPerMm) {
        bar = std::max(bar, std::fabs(s.points[1].x() - s.points[0].x()));
      }
    }
    EXPECT_NEAR(bar, 283.46, 0.2);
    for (const Stroke& s : page.strokes) EXPECT_LE(s.width, 0.3 * kPtPerMm + 1e-6);
  }
}

// The targets' centres on a page.
std::vector<QPointF> Targets(const PdfPage& page) {
  std::vector<QPointF> out;
  for (const Stroke& s : page.strokes) {
    if (s.curved) out.push_back(QPolygonF(QVector<QPointF>(s.points.begin(), s.points.end())).boundingRect().center());
  }
  return out;
}

// The outlines: stroked polygons of more than four corners, by corner count.
std::map<std::size_t, const Stroke*> Outlines(const PdfPage& page) {
  std::map<std::size_t, const Stroke*> out;
  for (const Stroke& s : page.strokes) {
    if (!s.curved && s.points.size() > 5) out[s.points.size()] = &s;
  }
  return out;
}

// Laid over its left or upper neighbour, a page's cut edge runs along the
// neighbour's edge marks, its half targets complete the neighbour's, and then
// its outlines lie on the neighbour's within 0.1 mm. The cut edge is this
// page's window edge and lies 10 mm inside the neighbour's window.
TEST_F(FullSizePdfOfThermik4, NeighbouringPagesMeetAtTheirMarks) {
  int pairs[2] = {0, 0};  // side by side, one above the other
  for (int row = 1; row <= 10; ++row) {
    for (int column = 1; column <= 30; ++column) {
      const PdfPage* page = PageAt(row, column);
      if (page == nullptr) continue;
      for (const bool across : {true, false}) {
        const PdfPage* earlier = across ? PageAt(row, column - 1) : PageAt(row - 1, column);
        if (earlier == nullptr) continue;
        SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(column) + (across ? " left" : " above"));
        const std::map<std::size_t, const Stroke*> outlines = Outlines(*page), below = Outlines(*earlier);
        ASSERT_FALSE(outlines.empty());
        const QRectF window = outlines.begin()->second->clip, earlier_window = below.begin()->second->clip;
        // The targets on this page's cut edge, and the neighbour's on the line
        // 10 mm inside its window.
        std::vector<QPointF> mine, theirs;
        for (const QPointF& t : Targets(*page)) {
          if (std::fabs((across ? t.x() - window.left() : t.y() - window.top())) < 0.01) mine.push_back(t);
        }
        for (const QPointF& t : Targets(*earlier)) {
          const double inside = across ? earlier_window.right() - t.x() : earlier_window.bottom() - t.y();
          if (std::fabs(inside - 10 * kPtPerMm) < 0.1 * kPtPerMm) theirs.push_back(t);
        }
        ASSERT_EQ(mine.size(), 2u);
        ASSERT_EQ(theirs.size(), 2u);
        const QPointF shift = theirs[0] - mine[0];
        EXPECT_LT(QLineF(mine[1] + shift, theirs[1]).length(), 0.1 * kPtPerMm);
        for (const auto& [corners, outline] : outlines) {
          ASSERT_EQ(below.count(corners), 1u);
          for (std::size_t i = 0; i < corners; ++i) {
            EXPECT_LT(QLineF(outline->points[i] + shift, below.at(corners)->points[i]).length(), 0.1 * kPtPerMm);
          }
        }
        ++pairs[across ? 0 : 1];
      }
    }
  }
  EXPECT_GT(pairs[0], 10);
  EXPECT_GT(pairs[1], 5);
}

}  // namespace
}  // namespace trimmora::testing
