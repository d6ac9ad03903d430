/*
 * Turns the process's arguments into a CommandLine that either tells the program to end at once or
 * carries the model file and language for the run. AnswerCommandLine sets up a temporary core
 * application and passes its arguments to ReadCommandLine, which only parses and composes text.
 * When the result says to end, the arguments are read a second time with the chosen language
 * loaded, and only then is anything printed.
 */
#include "app/main_window/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "app/main_window/application.h"
#include "app/main_window/translation.h"

namespace trimmora::app {

namespace {

// Options QGuiApplication takes out of the command line itself; the parser
// knows them so that they are not taken for mistakes.
void AddQtWindowOptions(QCommandLineParser& parser) {
  // The value name makes the parser take the next argument as the option's value. Without it, the
  // "xcb" of "-platform xcb" would count as a model file.
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "style", "stylesheet",
                           "qwindowgeometry", "qwindowtitle", "qwindowicon", "session", "display", "geometry"}) {
    QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("wert"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  // These are plain switches. Given a value name, "-sync a.dam" would swallow the model file.
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption option{QString::fromLatin1(name)};
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// The exit code also picks the stream: 0 goes to stdout, anything else to stderr. The text gets a
// closing line break only if it lacks one.
CommandLine EndWith(int code, const QString& text) {
  CommandLine line;
  line.exit_now = true;
  line.exit_code = code;
  line.output = text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
  line.to_stderr = code != 0;
  return line;
}

}  // namespace

QString ProgramVersion() { return QStringLiteral(TRIMMORA_VERSION); }

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's options are written with one dash ("-platform xcb").
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(Tr(
      QT_TRANSLATE_NOOP("Trimmora", "Trimmora berechnet Schwerpunkt und Einstellwinkeldifferenz von Flugmodellen.")));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                Tr(QT_TRANSLATE_NOOP("Trimmora", "Zeigt diese Hilfe an.")));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption lang(QStringLiteral("lang"),
                                Tr(QT_TRANSLATE_NOOP("Trimmora", "Sprache des Fensters: de oder en.")),
                                Tr(QT_TRANSLATE_NOOP("Trimmora", "sprache")));
  parser.addOption(lang);
  parser.addPositionalArgument(
      Tr(QT_TRANSLATE_NOOP("Trimmora", "modelldatei")),
      Tr(QT_TRANSLATE_NOOP("Trimmora", "Modelldatei (.dam oder .trimmora), die beim Start geöffnet wird.")),
      Tr(QT_TRANSLATE_NOOP("Trimmora", "[modelldatei]")));
  AddQtWindowOptions(parser);
  const QString usage =
      Tr(QT_TRANSLATE_NOOP("Trimmora", "Aufruf: trimmora [--lang de|en] [modelldatei] | --help | --version"));
  // parse() reports a mistake by returning false, where process() would print and exit by itself.
  if (!parser.parse(arguments)) return EndWith(2, parser.errorText() + QLatin1Char('\n') + usage);
  // The language asked for, also for the help and the usage errors.
  const std::optional<Language> language =
      parser.isSet(lang) ? LanguageNamed(parser.value(lang).toStdString()) : std::nullopt;
  const auto end_with = [&](int code, const QString& text) {
    CommandLine ended = EndWith(code, text);
    ended.language = language;
    return ended;
  };
  // Help comes before version, and both before the check of the language name, so "--help --lang
  // xx" still prints the help with status 0.
  if (parser.isSet(help)) return end_with(0, parser.helpText());
  if (parser.isSet(version)) return end_with(0, QStringLiteral("Trimmora %1").arg(ProgramVersion()));
  if (parser.isSet(lang) && !language) {
    return end_with(
        2, Tr(QT_TRANSLATE_NOOP("Trimmora", "--lang kennt nur de und en, nicht \"%1\".\n")).arg(parser.value(lang)) +
               usage);
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    return end_with(2, Tr(QT_TRANSLATE_NOOP("Trimmora", "Nur eine Modelldatei kann angegeben werden.\n")) + usage);
  }
  CommandLine line;
  if (!files.isEmpty()) line.model_file = files.front();
  line.language = language;
  return line;
}

// Returns 0 both for a normal start and after help or version, so the caller must test
// line.exit_now, not the status.
int AnswerCommandLine(int& argc, char** argv, CommandLine& line) {
  // Qt allows one application object at a time; this local one is gone on return, before the
  // window's application is made.
  QCoreApplication core(argc, argv);
  SetUpIdentity(core);
  const QStringList arguments = QCoreApplication::arguments();
  line = ReadCommandLine(arguments);
  if (!line.exit_now) return 0;
  // The help and the usage errors speak the language the window would; the
  // translations are loaded only for them.
  UseLanguage(core, ChosenLanguage(line.language));
  // The first reading composed its texts before this language was loaded, so they are built anew.
  line = ReadCommandLine(arguments);
  const QByteArray text = line.output.toLocal8Bit();
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), line.to_stderr ? stderr : stdout);
  return line.exit_code;
}

}  // namespace trimmora::app
