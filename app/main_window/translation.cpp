/*
 * Picks the language at start and swaps the application's translators to match. ChosenLanguage
 * only works out a value; UseLanguage puts it into effect, after which Tr finds its texts through
 * the installed translators. RememberLanguage writes the setting alone, so the running program
 * keeps its language.
 */
#include "app/main_window/translation.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "common/translatable.h"

namespace trimmora::app {

namespace {

constexpr char kLanguageKey[] = "language";
constexpr char kTranslatorName[] = "trimmora-translation";

Language& Current() {
  static Language language = Language::German;
  return language;
}

void Install(QCoreApplication& app, const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&app);
  // UseLanguage finds the translators to remove by this name, so one installed without it would
  // stay in force after a switch.
  translator->setObjectName(QLatin1String(kTranslatorName));
  if (translator->load(locale, name, QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

Language LanguageInUse() { return Current(); }

QString ReadMePath(Language language) {
  const QString path = QDir(QCoreApplication::applicationDirPath())
                           .absoluteFilePath(QStringLiteral("../share/doc/trimmora/") +
                                             (language == Language::English ? QStringLiteral("ReadMe.en.md")
                                                                            : QStringLiteral("ReadMe.md")));
  // A program in /usr/bin yields /usr/share/doc/trimmora/ReadMe.md; cleanPath resolves the ".."
  // step.
  return QFileInfo::exists(path) ? QDir::cleanPath(path) : QString();
}

// Without a matching translation, translate() hands back the German source text, so German needs
// no catalogue of its own.
QString Tr(const char* german) { return QCoreApplication::translate(kTextContext, german); }

Language ChosenLanguage(std::optional<Language> option) {
  if (option) return *option;
  // With nothing stored the value reads as an empty string; whenever LanguageNamed finds no
  // language, the environment decides.
  if (const std::optional<Language> kept =
          LanguageNamed(QSettings().value(QLatin1String(kLanguageKey)).toString().toStdString())) {
    return *kept;
  }
  return LanguageFromEnvironment();
}

void RememberLanguage(Language language) {
  QSettings().setValue(QLatin1String(kLanguageKey), QString::fromLatin1(LanguageCode(language)));
}

void UseLanguage(QCoreApplication& app, Language language) {
  // findChildren returns a separate list, so deleting the children does not disturb the loop.
  for (QTranslator* old : app.findChildren<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  // Set before Install, because installing a translator sends a LanguageChange event and its
  // handlers may ask LanguageInUse.
  Current() = language;
  SetTextTranslation(language == Language::German ? TextTranslation()
                                                  : [](const char* german) { return Tr(german).toStdString(); });
  if (language == Language::German) {
    // Qt's own dialogs (files, printer) and the command-line help speak
    // German like the rest of the program where Qt's translations are
    // installed; English is Qt's own language.
    Install(app, QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return;
  }
  Install(app, QLocale(QLocale::English), QStringLiteral("trimmora"), QStringLiteral(":/i18n"));
}

}  // namespace trimmora::app
