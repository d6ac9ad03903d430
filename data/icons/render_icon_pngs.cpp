// Renders the program icon's PNG sizes from its SVG, once, for the source
// tree: `cmake --build build --target icon_pngs`. The program and the desktop
// load the committed files, so neither has to draw or parse the picture at
// start-up.
//
// Usage: render_icon_pngs ICON.svg HICOLOR_DIR NAME
// writes HICOLOR_DIR/<n>x<n>/apps/NAME.png for every size below.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Drawn large and smoothed down, so that the small sizes keep clean edges.
constexpr int kCanvas = 1024;

QImage RenderLarge(QSvgRenderer& svg) {
  QImage image(kCanvas, kCanvas, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  svg.render(&painter);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fputs("Aufruf: render_icon_pngs SYMBOL.svg HICOLOR-ORDNER NAME\n", stderr);
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_icon_pngs: %s ist kein lesbares SVG\n", argv[1]);
    return 1;
  }
  const QImage large = RenderLarge(svg);
  for (int size : kSizes) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    const QString file = QStringLiteral("%1/%2.png").arg(dir, QString::fromLocal8Bit(argv[3]));
    QImage small = large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!QDir().mkpath(dir) || !small.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
      std::fprintf(stderr, "render_icon_pngs: %s nicht schreibbar\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
