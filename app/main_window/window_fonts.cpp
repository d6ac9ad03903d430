#include "app/main_window/window_fonts.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "app/main_window/window_layout.h"

namespace trimmora::app {

QFont WindowFont(int pixel_height, bool bold, bool underline) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixel_height);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

namespace {

// The stretch that makes `font`, at the stretch it has, write the sample
// texts in the sample widths together.
int StretchToFit(const QFont& font, const Samples& samples) {
  const QFontMetricsF metrics(font);
  double measured = 0, target = 0;
  for (const auto& [text, width] : samples) {
    measured += metrics.horizontalAdvance(QString::fromUtf8(text));
    target += width;
  }
  if (measured <= 0) return 100;
  return std::clamp(static_cast<int>(std::lround(font.stretch() * target / measured)), 70, 130);
}

}  // namespace

int CalibratedStretch(QFont font, const Samples& samples) {
  font.setStretch(100);
  return StretchToFit(font, samples);
}

int FittedStretch(QFont font, int usual, const Samples& samples) {
  // Where Liberation Sans is drawn with slight or no hinting, as on most
  // desktops, its widths grow in proportion to the stretch and the usual
  // stretch fits. Checking that costs only a measurement with the font the
  // window draws with anyway; measuring the unstretched font would load one
  // more font, which is a noticeable part of the program's start. With full
  // hinting, another font or another size, the check fails and the font is
  // measured unstretched.
  font.setStretch(usual);
  if (StretchToFit(font, samples) == usual) return usual;
  return CalibratedStretch(font, samples);
}

WindowFonts::WindowFonts()
    : window_(WindowFont(10)),
      group_heading_(WindowFont(15, true)),
      section_heading_(WindowFont(15, false, true)),
      flag_(WindowFont(15)),
      small_heading_(WindowFont(11)) {
  // The samples are texts of the layout with the widths it gives them, so
  // that no label runs into its neighbour. The number before them is the
  // stretch Liberation Sans needs for them with slight or no hinting.
  window_.setStretch(FittedStretch(window_, 106, FontSamples(FontRole::Window)));
  group_heading_.setStretch(FittedStretch(group_heading_, 99, FontSamples(FontRole::GroupHeading)));
  section_heading_.setStretch(FittedStretch(section_heading_, 89, FontSamples(FontRole::SectionHeading)));
  flag_.setStretch(section_heading_.stretch());
  small_heading_.setStretch(FittedStretch(small_heading_, 98, FontSamples(FontRole::SmallHeading)));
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
