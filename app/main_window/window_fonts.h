// The fonts of the window. Liberation Sans, or DejaVu Sans, stands in for
// "MS Sans Serif": each font keeps the pixel height of the layout and is
// stretched sideways so that the texts take the widths the layout gives them.
#pragma once

#include <QFont>
#include <utility>
#include <vector>

namespace trimmora::app {

// The window font at a pixel height.
QFont WindowFont(int pixel_height, bool bold = false, bool underline = false);

// Texts of the layout with the widths it gives them.
using Samples = std::vector<std::pair<const char*, int>>;

// The horizontal stretch (per cent) that makes `font` write the sample
// texts in the sample widths together, measured with the unstretched font.
int CalibratedStretch(QFont font, const Samples& samples);

// The same fit, found more cheaply: `usual` when `font` stretched by it
// writes the samples in their widths, else the calibrated stretch.
int FittedStretch(QFont font, int usual, const Samples& samples);

// What a control's text is: it picks the font.
enum class FontRole {
  Inherited,       // the font of the client area, the window font
  Window,          // the window font, set on the control itself
  GroupHeading,    // "Eingaben", "Ergebnisse"
  SectionHeading,  // "Flügel", "Höhenleitwerk", ...
  FlyingWingFlag,  // "( Nurflügel )"
  SmallHeading,    // "Neutralpkt."
  ModelNameLabel,  // "Modellname:"
  ModelNameField,  // the model name itself
};

// The fonts of the window, each fitted once.
class WindowFonts {
 public:
  WindowFonts();
  QFont For(FontRole role) const;
  const QFont& Window() const { return window_; }

 private:
  QFont window_;
  QFont group_heading_;
  QFont section_heading_;
  QFont flag_;
  QFont small_heading_;
};

}  // namespace trimmora::app
