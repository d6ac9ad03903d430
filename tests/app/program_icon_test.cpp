// The icon built into the program is the committed PNG sizes, pixel for
// pixel: the raw resources the build makes from them must not go stale or
// come out in another pixel format.
#include "app/main_window/program_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QtTest>

using trimmora::app::kProgramIconSizes;
using trimmora::app::ProgramIcon;
using trimmora::app::ProgramIconImage;
using trimmora::app::ProgramIconPixmap;

class ProgramIconTest : public QObject {
  Q_OBJECT
 private slots:
  void builtInPixelsAreTheCommittedPngs() {
    for (const int size : kProgramIconSizes) {
      const QString png = QStringLiteral(TRIMMORA_ICONS "/%1x%1/apps/de.trimmora.Trimmora.png").arg(size);
      const QImage expected = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QVERIFY2(!expected.isNull(), qPrintable(png));
      QCOMPARE(ProgramIconImage(size), expected);
      QCOMPARE(ProgramIconPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }
  }

  void iconHoldsEverySizeAndOtherSizesAreScaled() {
    QList<QSize> sizes;
    for (const int size : kProgramIconSizes) {
      if (size <= trimmora::app::kWindowIconMaxSize) sizes << QSize(size, size);
    }
    QCOMPARE(ProgramIcon().availableSizes(), sizes);
    QVERIFY(ProgramIconImage(20).isNull());
    QCOMPARE(ProgramIconPixmap(20).size(), QSize(20, 20));
  }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
