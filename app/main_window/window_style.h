// The style of the program's windows: Fusion, with the menu bar's overflow
// arrows drawn instead of read from image files.
#pragma once

#include <QProxyStyle>

namespace trimmora::app {

class WindowStyle : public QProxyStyle {
 public:
  WindowStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace trimmora::app
