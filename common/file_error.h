// File errors with their numbers and German texts.
#pragma once

#include <string>

#include "common/errors.h"

namespace trimmora {

class FileError : public TrimmoraError {
 public:
  explicit FileError(int number);
};

// The German text of a file error number: 2 "Datei nicht gefunden",
// 3 "Ungültiger Dateiname", 4 "Zu viele geöffnete Dateien",
// 5 "Dateizugriff verweigert", 100 "Versuch hinter dem Dateiende zu lesen",
// 101 "Zu wenig Speicherplatz", 106 "Ungültige numerische Eingabe",
// any other "E/A-Fehler %d".
std::string FileErrorText(int number);

// The file error number of a host errno value.
int FileErrorNumberFromErrno(int err);

// Throws the FileError that belongs to errno `err`.
[[noreturn]] void ThrowFileError(int err);

// The same for errno `err` of opening or making `path`: a missing file is
// "Datei nicht gefunden", a missing folder on its way an invalid name.
[[noreturn]] void ThrowPathError(const std::string& path, int err);

}  // namespace trimmora
