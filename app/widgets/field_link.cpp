/*
 * Builds a hidden rich-text label and later fills it with one link in the warning colour or hides
 * it; each call replaces the message before.
 */
#include "app/widgets/field_link.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/widgets/shared_style.h"

namespace trimmora::app {

QLabel* MakeFieldLink(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAccessibleName(QCoreApplication::translate("Trimmora", "Zum Eintrag mit dem Fehler"));
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  label->setWordWrap(true);
  label->hide();
  return label;
}

void ShowFieldLink(QLabel* label, const QString& text) {
  label->setVisible(!text.isEmpty());
  label->setAccessibleDescription(text);
  // The message is escaped because the label parses rich text: a "<" in it shows as that character
  // instead of starting a tag.
  label->setText(text.isEmpty() ? QString()
                                : QStringLiteral("<a href=\"entry\" style=\"color: %1\">%2</a>")
                                      .arg(WarningColor().name(), text.toHtmlEscaped()));
}

}  // namespace trimmora::app
