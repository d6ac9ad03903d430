/*
 * Turns errno values into the program's own file error numbers, and those into the translated
 * message of a thrown FileError. The two kinds of number overlap, so an errno has to pass through
 * FileErrorNumberFromErrno first: on Linux errno 5 is EIO, while file error 5 means access denied.
 */
#include "common/file_error.h"

#include <sys/stat.h>

#include <cerrno>

#include "common/translatable.h"

namespace trimmora {

std::string FileErrorText(int number) {
  switch (number) {
    case 2:
      return Translated(QT_TRANSLATE_NOOP("Trimmora", "Datei nicht gefunden"));
    case 3:
      return Translated(QT_TRANSLATE_NOOP("Trimmora", "Ungültiger Dateiname"));
    case 4:
      return Translated(QT_TRANSLATE_NOOP("Trimmora", "Zu viele geöffnete Dateien"));
    case 5:
      return Translated(QT_TRANSLATE_NOOP("Trimmora", "Dateizugriff verweigert"));
    case 100:
      return Translated(QT_TRANSLATE_NOOP("Trimmora", "Versuch hinter dem Dateiende zu lesen"));
    case 101:
      return Translated(QT_TRANSLATE_NOOP("Trimmora", "Zu wenig Speicherplatz"));
    case 106:
      return Translated(QT_TRANSLATE_NOOP("Trimmora", "Ungültige numerische Eingabe"));
    default:
      return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "E/A-Fehler %1"), {std::to_string(number)});
  }
}

FileError::FileError(int number) : TrimmoraError(FileErrorText(number)) {}

int FileErrorNumberFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return 5;
    case EIO:
      // A failing device (a bad disk, a stick pulled out): Windows' number
      // for a device I/O error; the host's own number 5 would read as
      // "Dateizugriff verweigert".
      return 1117;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 101;
    default:
      // Passed on unchanged; a number without a case in FileErrorText appears in the message, so
      // 32 gives "E/A-Fehler 32".
      return err;
  }
}

void ThrowFileError(int err) { throw FileError(FileErrorNumberFromErrno(err)); }

void ThrowPathError(const std::string& path, int err) {
  // ENOENT does not tell a missing file from a missing folder, so the folder is looked up.
  // "plans/a.pdf" without a folder "plans" gives 3, not 2; "a.pdf" and "/a.pdf" have no folder to
  // test and give 2.
  if (err == ENOENT) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
      struct stat st {};
      if (::stat(path.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw FileError(3);
    }
  }
  ThrowFileError(err);
}

}  // namespace trimmora
