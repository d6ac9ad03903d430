// Converts one of the icon's PNG sizes into the raw pixels the program builds
// in: width × height 32-bit values in QImage::Format_ARGB32_Premultiplied
// (the form a window icon's pixmap holds them in), in the machine's byte
// order. The program copies them at start instead of decoding PNGs.
//
// Usage: icon_pixels ICON.png OUT.argb
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Aufruf: icon_pixels BILD.png AUSGABE.argb\n", stderr);
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) {
    std::fprintf(stderr, "icon_pixels: %s ist kein lesbares Bild\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "icon_pixels: %s lässt sich nicht schreiben\n", argv[2]);
    return 1;
  }
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const char*>(image.constScanLine(y));
    if (out.write(line, qint64(image.width()) * 4) != qint64(image.width()) * 4) return 1;
  }
  return out.flush() ? 0 : 1;
}
