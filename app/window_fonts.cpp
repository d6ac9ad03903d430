/*
 * Builds the window's fonts and stretches them so that the layout's texts come close to the widths
 * planned for them, whichever of the listed families is found. The constructor creates each stored
 * font at its pixel size, then has CalibratedStretch measure sample texts in it and keeps the
 * resulting stretch. For hands these fonts out by role and builds the two model name fonts at each
 * call, unstretched.
 */
#include "app/window_fonts.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace trimmora::app {

QFont WindowFont(int pixel_height, bool bold, bool underline) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixel_height);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

// Works on its own copy of the font, reset to 100 so that an earlier stretch does not distort the
// measurement. Widths are summed before dividing, so long texts weigh more than short ones. With
// 200 measured and 179 wanted, 89.5 rounds to 90; a ratio outside 70 to 130 is cut to that range,
// and a single text may still miss its width.
int CalibratedStretch(QFont font, std::initializer_list<std::pair<const char*, int>> samples) {
  font.setStretch(100);
  const QFontMetricsF metrics(font);
  double measured = 0, target = 0;
  for (const auto& [text, width] : samples) {
    measured += metrics.horizontalAdvance(QString::fromUtf8(text));
    target += width;
  }
  // Without samples, or with texts that have no width, there is nothing to divide by.
  if (measured <= 0) return 100;
  return std::clamp(static_cast<int>(std::lround(100.0 * target / measured)), 70, 130);
}

WindowFonts::WindowFonts()
    : window_(WindowFont(10)),
      group_heading_(WindowFont(15, true)),
      section_heading_(WindowFont(15, false, true)),
      flag_(WindowFont(15)),
      small_heading_(WindowFont(11)) {
  // The samples are texts of the layout with the widths it gives them, so
  // that no label runs into its neighbour.
  window_.setStretch(CalibratedStretch(
      window_, {{"( Alle Massangaben bitte in Millimeter )", 179},
                {"Anzahl der Trapeze :", 98},
                {"Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk", 277},
                {"Momentenbeiwert (cm0)", 113},
                {"Nullauftriebswinkel (a0)", 109},
                {"Lage an der Wurzelrippe ab Nase gemessen in Millimeter", 267},
                {"(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)", 226},
                {"Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%]", 253},
                {"Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen", 369},
                {"nach Altenkirch", 74}}));
  group_heading_.setStretch(CalibratedStretch(group_heading_, {{"Eingaben", 67}, {"Ergebnisse", 80}}));
  section_heading_.setStretch(CalibratedStretch(
      section_heading_, {{"Flügel", 37},
                         {"Höhenleitwerk", 85},
                         {"Flügelprofil", 66},
                         {"Geometrische Werte", 123},
                         {"Neutralpunkt und Schwerpunkt des Modells", 256},
                         {"Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass", 387}}));
  // Has no samples of its own and borrows the stretch of the equally tall section heading, which
  // must therefore be fitted first.
  flag_.setStretch(section_heading_.stretch());
  small_heading_.setStretch(CalibratedStretch(small_heading_, {{"Neutralpkt.", 52}}));
}

QFont WindowFonts::For(FontRole role) const {
  switch (role) {
    case FontRole::Inherited:
    case FontRole::Window:
      return window_;
    case FontRole::GroupHeading:
      return group_heading_;
    case FontRole::SectionHeading:
      return section_heading_;
    case FontRole::FlyingWingFlag:
      return flag_;
    case FontRole::SmallHeading:
      return small_heading_;
    case FontRole::ModelNameLabel:
      return WindowFont(16, true);
    case FontRole::ModelNameField:
      return WindowFont(16);
  }
  return window_;
}

}  // namespace trimmora::app
