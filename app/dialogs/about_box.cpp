/*
 * Lays out an information box of fixed size once, at pixel coordinates, and afterwards only shows
 * and hides it. The constructor sets the colours, puts the icon and the texts on a bevelled panel
 * and the OK button below it. ShowBox centres the box on its first call only; since OK hides the
 * box without destroying it, later calls find it where the user left it.
 */
#include "app/dialogs/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "app/main_window/program_icon.h"
#include "app/main_window/window_fonts.h"
#include "app/widgets/string_grid.h"

namespace trimmora::app {

namespace {

// A panel with a lowered outer and a raised inner bevel.
class BevelPanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor shadow(128, 128, 128), light(255, 255, 255);
    // Outer, lowered.
    p.setPen(shadow);
    // Dark edges at the top and left with light ones at the bottom and right look sunken; the
    // inner frame swaps the two colours and looks raised. In each frame the second pair is drawn
    // over the first, so it decides the colour of the two corners they share.
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // Inner, raised.
    const QRect i = r.adjusted(1, 1, -1, -1);
    p.setPen(light);
    p.drawLine(i.topLeft(), i.topRight());
    p.drawLine(i.topLeft(), i.bottomLeft());
    p.setPen(shadow);
    p.drawLine(i.bottomLeft(), i.bottomRight());
    p.drawLine(i.topRight(), i.bottomRight());
  }
};

QLabel* PlaceLabel(QWidget* parent, const char* name, int x, int y, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(font);
  label->move(x, y);
  // The label is in no layout, so it must be given its size here, after the text and font that
  // determine it are set.
  label->adjustSize();
  return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox1"));
  setWindowTitle(QCoreApplication::translate("Trimmora", "Info"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  setFixedSize(298, 213);
  // Child widgets inherit this palette, which keeps black text on the button colour whatever the
  // desktop's theme. BevelPanel draws only its edges, so the box's background shows through it.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ButtonFaceColor());
  pal.setColor(QPalette::Button, ButtonFaceColor());
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);
  const QFont font = WindowFont(11);

  auto* panel = new BevelPanel(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setGeometry(8, 8, 281, 161);

  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setGeometry(8, 8, 65, 57);
  icon->setPixmap(ProgramIconPixmap(128));
  icon->setScaledContents(true);
  icon->setAccessibleName(QCoreApplication::translate("Trimmora", "Programmsymbol"));

  QFont product = WindowFont(13);
  product.setUnderline(true);
  QLabel* name = PlaceLabel(panel, "ProductName", 88, 16, QStringLiteral("Trimmora"), product);
  // Changes a copy of the label's own palette, so that only the text colour differs from the other
  // labels.
  QPalette blue = name->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  name->setPalette(blue);
  PlaceLabel(panel, "Version", 88, 40, QStringLiteral("Version 3.0  (12/2001)"), font);

  PlaceLabel(panel, "Author", 8, 80, QCoreApplication::translate("Trimmora", "Programm: die Trimmora-Entwicklergruppe"),
             font);
  auto* contact = new QLabel(QCoreApplication::translate("Trimmora",
                                                         "Kontakt: Fragen, Fehlerberichte und Wünsche bitte über die "
                                                         "Projektseite von Trimmora an die Entwickler richten."),
                             panel);
  contact->setObjectName(QStringLiteral("Contact"));
  contact->setFont(font);
  contact->setWordWrap(true);
  contact->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  contact->setGeometry(8, 104, 263, 39);

  ok_button_ = new QPushButton(QStringLiteral("OK"), this);
  ok_button_->setObjectName(QStringLiteral("OKButton"));
  ok_button_->setFont(font);
  // Centred by hand: (298 - 75) / 2 is 111.5, hence x = 111. A new box width needs a new value
  // here.
  ok_button_->setGeometry(111, 180, 75, 25);
  // As the default button it is also pressed by Enter.
  ok_button_->setDefault(true);
  ok_button_->setAutoDefault(true);
  // OK only hides the box; "Info" shows it again as it was.
  connect(ok_button_, &QPushButton::clicked, this, &QWidget::hide);
}

void AboutBox::ShowBox() {
  if (!placed_) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      // On an available area of 1920 by 1040 at the origin, the centre is (959, 519); less half
      // the box, (149, 106), the box goes to (810, 413).
      move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // Set even when there is no primary screen, so centring is tried just once.
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
  ok_button_->setFocus();
}

}  // namespace trimmora::app
