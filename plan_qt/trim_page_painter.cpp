/*
 * Lays the trim tables out from top to bottom and paints them at a text size chosen by measuring.
 * LayOut runs first with drawing off, as often as the size has to shrink, and then once more to
 * paint. A fresh PageLayout carries the state of each run: y_ moves down with every line, row and
 * note, and width_ keeps the widest unwrapped line or table. Both kinds of run must advance
 * identically, so only the painter calls depend on draw_.
 */
#include "plan_qt/trim_page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace trimmora::plan {

namespace {

// Shading of the highlighted cells and of the header row.
const QColor kHighlightFill(190, 190, 190);
const QColor kHeaderFill(235, 235, 235);

QString Text(const std::string& text) { return QString::fromStdString(text); }

class PageLayout {
 public:
  PageLayout(QPainter& painter, const QRectF& page, double size, bool draw)
      : painter_(painter), page_(page), size_(size), draw_(draw), y_(page.top()) {}

  // The height used so far and the widest line.
  double Height() const { return y_ - page_.top(); }
  double Width() const { return width_; }

  void Heading(const QString& text) {
    const QFont font = Font(1.3, true, false);
    const double height = 1.6 * size_ * 1.3;
    Line(font, text, height);
  }

  void Plain(const QString& text) { Line(Font(1, false, false), text, 1.45 * size_); }

  void Notes(const std::vector<std::string>& notes) {
    const QFont font = Font(0.85, false, true);
    const QFontMetricsF metrics(font, painter_.device());
    for (const std::string& note : notes) {
      // As wide as the page and practically endless downwards, so wrapping alone decides the
      // height. Notes leave width_ untouched, because they wrap instead of forcing a smaller size.
      const QRectF box(page_.left(), y_, page_.width(), 1e9);
      const QRectF used = metrics.boundingRect(box, Qt::TextWordWrap, Text(note));
      if (draw_) {
        painter_.setFont(font);
        painter_.drawText(box, Qt::TextWordWrap, Text(note));
      }
      y_ += used.height() + 0.2 * size_;
    }
  }

  void Table(const trim::TextTable& t) {
    y_ += 0.6 * size_;
    Line(Font(1, true, false), Text(t.title), 1.5 * size_);
    const QFont plain = Font(1, false, false);
    const QFont bold = Font(1, true, false);
    // Columns are measured in bold even for plain cells, as the header, the first column and
    // highlighted cells are set in bold.
    const QFontMetricsF metrics(bold, painter_.device());
    const double pad = 0.45 * size_;
    const double row_height = 1.5 * size_;
    std::vector<double> widths(t.header.size(), 0);
    // The header fixes the number of columns; surplus cells of a longer row are ignored here and
    // in draw_row alike. At size 20 the padding is 9, so a text 40 wide needs a column of 58.
    const auto widen = [&](const std::vector<std::string>& row) {
      for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
        widths[c] = std::max(widths[c], metrics.horizontalAdvance(Text(row[c])) + 2 * pad);
      }
    };
    widen(t.header);
    for (const auto& row : t.rows) widen(row);
    double total = 0;
    for (double w : widths) total += w;
    width_ = std::max(width_, total);
    // The flags leave out the label column: entry 0 belongs to column 1. Columns past the end of
    // the list count as not highlighted.
    const auto highlighted = [&](std::size_t c) {
      return c > 0 && c - 1 < t.highlighted.size() && t.highlighted[c - 1];
    };
    const auto draw_row = [&](const std::vector<std::string>& row, bool header) {
      double x = page_.left();
      for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
        const QRectF cell(x, y_, widths[c], row_height);
        const bool marked = !header && highlighted(c);
        if (draw_) {
          if (header) painter_.fillRect(cell, kHeaderFill);
          if (marked) painter_.fillRect(cell, kHighlightFill);
          painter_.setPen(QPen(Qt::black, std::max(1.0, size_ / 40)));
          painter_.drawRect(cell);
          painter_.setFont(header || marked || c == 0 ? bold : plain);
          const Qt::Alignment align = (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
          painter_.drawText(cell.adjusted(pad, 0, -pad, 0), align, Text(row[c]));
        }
        // Must stay outside the draw_ check, like the step of y_ below, or measured and painted
        // positions would differ.
        x += widths[c];
      }
      y_ += row_height;
    };
    draw_row(t.header, true);
    for (const auto& row : t.rows) draw_row(row, false);
    y_ += 0.3 * size_;
    Notes(t.notes);
  }

 private:
  QFont Font(double scale, bool bold, bool italic) const {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size_ * scale))));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
  }

  // Lines are not wrapped, so a long one raises width_ and can make PaintTrimPage choose a smaller
  // size for the whole page.
  void Line(const QFont& font, const QString& text, double height) {
    const QFontMetricsF metrics(font, painter_.device());
    width_ = std::max(width_, metrics.horizontalAdvance(text));
    if (draw_) {
      painter_.setFont(font);
      painter_.setPen(Qt::black);
      painter_.drawText(QRectF(page_.left(), y_, page_.width(), height), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    y_ += height;
  }

  QPainter& painter_;
  QRectF page_;
  double size_;
  bool draw_;
  double y_;
  double width_ = 0;
};

// Lays the page out at text size `size`; draws when `draw`.
QSizeF LayOut(QPainter& painter, const trim::TrimTables& tables, const QString& title, const QRectF& page, double size,
              bool draw) {
  PageLayout layout(painter, page, size, draw);
  const QString heading = Text(Translated(trim::kTrimPageHeading));
  layout.Heading(title.isEmpty() ? heading : title + QStringLiteral(" – ") + heading);
  if (!tables.problem.empty()) layout.Plain(Text(tables.problem));
  for (const std::string& line : tables.summary) layout.Plain(Text(line));
  for (const trim::TextTable* t : tables.All()) layout.Table(*t);
  return {layout.Width(), layout.Height()};
}

}  // namespace

void PaintTrimPage(QPainter& painter, const trim::TrimTables& tables, const QString& title, const QRectF& page) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Text of about 1/42 of the page's height, smaller where the tables would
  // not fit; the notes wrap at the page's width, so the height is checked
  // again after each change.
  double size = page.height() / 42;
  // Shrinking changes where notes wrap, and fonts round to whole pixels, so the used size does not
  // follow the text size exactly and is measured anew.
  for (int pass = 0; pass < 4; ++pass) {
    const QSizeF used = LayOut(painter, tables, title, page, size, false);
    const double scale =
        std::min(page.width() / std::max(used.width(), 1.0), page.height() / std::max(used.height(), 1.0));
    // The size is only ever reduced; a page with room to spare keeps the starting size.
    if (scale >= 1) break;
    // The extra 3 percent leaves some slack for that rounding. On a page 1000 high the size starts
    // near 23.8; a layout 1250 high gives scale 0.8 and a new size of about 18.5.
    size *= scale * 0.97;
  }
  LayOut(painter, tables, title, page, size, true);
  painter.restore();
}

}  // namespace trimmora::plan
