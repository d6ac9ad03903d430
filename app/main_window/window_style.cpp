#include "app/main_window/window_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <algorithm>

namespace trimmora::app {

namespace {

// The double arrow of the menu bar's overflow button, drawn when it is
// shown. Every menu bar asks for this icon when it is made; Fusion reads it
// from image files, and the first image file read looks through all of Qt's
// image format plugins, which is a good part of the program's start for an
// icon that shows only in a window too narrow for its menu.
class ChevronIconEngine : public QIconEngine {
 public:
  explicit ChevronIconEngine(Qt::Orientation orientation) : orientation_(orientation) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // Fusion's arrows are eight pixels square and are not scaled up.
    const qreal side = std::min({rect.width(), rect.height(), 8});
    if (side <= 0) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(QRectF(rect).center());
    if (orientation_ == Qt::Vertical) painter->rotate(90);
    painter->scale(side / 8, side / 8);
    QPainterPath arrows;
    for (const qreal x : {-3.5, 0.5}) {
      arrows.moveTo(x, -2.5);
      arrows.lineTo(x + 2.5, 0);
      arrows.lineTo(x, 2.5);
    }
    const QColor ink = mode == QIcon::Disabled ? QColor(170, 170, 170) : QColor(96, 96, 96);
    painter->setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->drawPath(arrows);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new ChevronIconEngine(orientation_); }

 private:
  Qt::Orientation orientation_;
};

}  // namespace

WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
      return QIcon(new ChevronIconEngine(Qt::Horizontal));
    case SP_ToolBarVerticalExtensionButton:
      return QIcon(new ChevronIconEngine(Qt::Vertical));
    default:
      return QProxyStyle::standardIcon(icon, option, widget);
  }
}

}  // namespace trimmora::app
