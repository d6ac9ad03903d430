#include "app/main_window/program_icon.h"

#include <QByteArray>
#include <QImage>
#include <QResource>
#include <QString>
#include <cstring>

namespace trimmora::app {

QImage ProgramIconImage(int size) {
  const QByteArray pixels = QResource(QStringLiteral(":/icons/trimmora-%1.argb").arg(size)).uncompressedData();
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull() || pixels.size() != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
  return image;
}

QPixmap ProgramIconPixmap(int size) {
  for (int rendered : kProgramIconSizes)
    if (rendered == size) return QPixmap::fromImage(ProgramIconImage(size));
  return QPixmap::fromImage(ProgramIconImage(256)).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon ProgramIcon() {
  // Title bars and task switchers show the window icon at 64 pixels or less;
  // larger pictures come from the icon theme through the desktop entry.
  // Every size more is copied and sent to the window system at start-up.
  QIcon icon;
  for (int size : kProgramIconSizes) {
    if (size <= kWindowIconMaxSize) icon.addPixmap(ProgramIconPixmap(size));
  }
  return icon;
}

}  // namespace trimmora::app
