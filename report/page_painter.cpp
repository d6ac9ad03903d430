#include "report/page_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

namespace trimmora {

namespace {

// "Courier New" is not installed on Linux; "Liberation Mono" has the same
// metrics. The substitution is registered once; the style hint keeps the
// match fixed-pitch even where neither family is present.
void RegisterCourierSubstitute() {
  static const bool registered = [] {
    const QString family = QString::fromLatin1(kReportFontFamily);
    if (!QFont::substitutes(family).contains(QStringLiteral("Liberation Mono"))) {
      QFont::insertSubstitution(family, QStringLiteral("Liberation Mono"));
    }
    return true;
  }();
  (void)registered;
}

// Ascent plus descent of the face per unit of its em size.
qreal CellHeightPerEm(const QFont& base) {
  QFont probe(base);
  probe.setPixelSize(2048);
  return QFontMetricsF(probe).height() / 2048.0;
}

}  // namespace

void SetReportCoordinates(QPainter& painter) {
  const QPaintDevice* device = painter.device();
  const qreal mm_per_inch = 25.4;
  painter.scale(device->logicalDpiX() / (mm_per_inch * kReportUnitsPerMm),
                device->logicalDpiY() / (mm_per_inch * kReportUnitsPerMm));
}

QFont ReportQFont(ReportFont font) {
  RegisterCourierSubstitute();
  const ReportFontSetting setting = ReportFontSettingOf(font);
  QFont f(QString::fromLatin1(kReportFontFamily));
  f.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
  f.setFixedPitch(true);
  f.setBold(setting.bold);
  f.setUnderline(setting.underline);
  f.setKerning(false);
  const qreal em = setting.height * kReportFontScale / CellHeightPerEm(f);
  f.setPixelSize(qRound(em));
  return f;
}

void PaintReportPage(QPainter& painter, const std::vector<ReportText>& texts) {
  painter.save();
  SetReportCoordinates(painter);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.setBackground(Qt::white);
  painter.setBackgroundMode(Qt::OpaqueMode);
  const QFont fonts[3] = {ReportQFont(ReportFont::Title), ReportQFont(ReportFont::Heading),
                          ReportQFont(ReportFont::Body)};
  qreal ascents[3];
  for (int i = 0; i < 3; ++i) ascents[i] = QFontMetricsF(fonts[i]).ascent();
  int current = -1;
  for (const ReportText& t : texts) {
    if (t.text.empty()) continue;
    const int index = static_cast<int>(t.font);
    if (index != current) {
      painter.setFont(fonts[index]);
      current = index;
    }
    painter.save();
    painter.translate(t.x, t.y);
    painter.scale(1.0 / kReportFontScale, 1.0 / kReportFontScale);
    // drawText places the baseline; the report places the top of the cell.
    painter.drawText(QPointF(0, ascents[index]), QString::fromStdString(t.text));
    painter.restore();
  }
  painter.restore();
}

}  // namespace trimmora
