/*
 * Checks an output path without writing to it and throws at the first obstacle, from an empty name
 * to a folder without write permission.
 */
#include "common/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/errors.h"
#include "common/file_error.h"
#include "common/safe_save.h"
#include "common/translatable.h"
#include "common/utf8_text.h"

namespace trimmora {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& path) { return QuotedAbridged(path, 80); }

}  // namespace

void CheckOutputTarget(const std::string& output, const std::vector<std::string>& inputs) {
  if (output.empty()) throw FileError(3);
  const fs::path folder = fs::path(output).parent_path();
  // A bare name such as "plan.pdf" has no parent path and means the current folder.
  const std::string dir = folder.empty() ? std::string(".") : folder.string();
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    throw MessageError(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Den Ordner %1 gibt es nicht"), {Quoted(dir)}));
  }
  for (const std::string& input : inputs) {
    std::error_code ec;
    // Compares the files, not the spelling, so "./a.dam" or a link to the input is recognised too.
    // With ec, an output that does not exist yet yields false and no exception.
    if (!input.empty() && fs::equivalent(output, input, ec)) {
      throw MessageError(TranslatedFormat(
          QT_TRANSLATE_NOOP("Trimmora", "%1 ist die Datei %2, aus der geschrieben wird; sie wird nicht überschrieben"),
          {Quoted(output), Quoted(input)}));
    }
  }
  CheckReplaceable(output);
  if (::access(dir.c_str(), W_OK | X_OK) != 0) ThrowFileError(errno);
}

}  // namespace trimmora
