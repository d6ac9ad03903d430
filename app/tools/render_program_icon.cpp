// Renders the program icon into the window's resources: PNG pictures at the
// sizes the window frame, the task bar and the desktop's icon theme use, and
// an SVG for the scalable theme folder. Run it after a change to the drawing:
//
//   cmake --build build --target trimmora_render_icon
//   build/app/trimmora_render_icon app/resources
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "app/program_icon.h"
#include "app/tools/program_icon_drawing.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Aufruf: trimmora_render_icon ZIELORDNER\n", stderr);
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QDir target(QString::fromLocal8Bit(argv[1]));
  for (int size : trimmora::app::kProgramIconSizes) {
    const QString name = target.filePath(QStringLiteral("trimmora-%1.png").arg(size));
    if (!trimmora::app::RenderProgramIcon(size).save(name, "PNG")) {
      std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(name));
      return 1;
    }
  }
  QSvgGenerator svg;
  svg.setFileName(target.filePath(QStringLiteral("trimmora.svg")));
  svg.setSize(QSize(256, 256));
  svg.setViewBox(QRect(0, 0, 256, 256));
  svg.setTitle(QStringLiteral("Trimmora"));
  QPainter painter(&svg);
  trimmora::app::PaintProgramIcon(painter, 256);
  return painter.end() ? 0 : 1;
}
