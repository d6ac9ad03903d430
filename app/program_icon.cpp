#include "app/program_icon.h"

#include <QString>

namespace trimmora::app {

namespace {

QString IconResource(int size) { return QStringLiteral(":/icons/trimmora-%1.png").arg(size); }

}  // namespace

QPixmap ProgramIconPixmap(int size) {
  for (int rendered : kProgramIconSizes)
    if (rendered == size) return QPixmap(IconResource(size));
  return QPixmap(IconResource(256)).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon ProgramIcon() {
  // The pictures are read when the icon is first shown at a size.
  QIcon icon;
  for (int size : kProgramIconSizes) icon.addFile(IconResource(size), QSize(size, size));
  return icon;
}

}  // namespace trimmora::app
