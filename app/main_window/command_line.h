// The command line of the window program: "trimmora [--lang de|en]
// [MODELLDATEI]", "--help" and "--version". It is read before the window's application
// exists, so that help and version need no display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "common/language.h"

namespace trimmora::app {

struct CommandLine {
  // Set when the program ends at once: the text to print, where, and the
  // exit status (0 for help and version, 2 for a usage error).
  bool exit_now = false;
  int exit_code = 0;
  QString output;
  bool to_stderr = false;
  // The model file to open at start, or empty.
  QString model_file;
  // `--lang de|en`: the language for this run, over the settings and the
  // environment.
  std::optional<Language> language;
};

// The program's version, from the build.
QString ProgramVersion();

// Reads the arguments (the program name first). Qt's own window options
// ("-platform", "-style", ...) are accepted and left to the application.
CommandLine ReadCommandLine(const QStringList& arguments);

// Reads the command line of the process with a plain core application, no
// display needed. Prints and returns the exit status when the program is
// to end at once (help, version, usage error); otherwise fills `line`.
int AnswerCommandLine(int& argc, char** argv, CommandLine& line);

}  // namespace trimmora::app
