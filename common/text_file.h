// Text files of the program (model files and airfoil files): single-byte
// Windows-1252 on disk, UTF-8 inside the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/safe_save.h"

namespace trimmora {

// Windows-1252 bytes to UTF-8. The five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same code, as
// Windows itself converts them, so every byte survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; a character the code page lacks becomes "?", and
// malformed UTF-8 bytes are taken as Windows-1252 bytes as they stand.
std::string Utf8ToCp1252(std::string_view text);

// Reads the lines of a text file held in memory. A line ends at CR, CR LF or
// a lone LF; the text ends at the physical end or at the first byte 0x1A.
// Lines read after the end are empty. Lines come back as UTF-8.
class TextLineReader {
 public:
  explicit TextLineReader(std::string bytes);

  bool AtEnd() const { return pos_ >= end_; }
  std::string ReadLine();
  // True when nothing but line ends is left before the end.
  bool OnlyLineEndsLeft() const;
  void Rewind() { pos_ = 0; }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

// The most a file of some kind can hold, and the German message that
// refuses a larger one.
struct FileSizeLimit {
  std::size_t bytes;
  const char* refusal;
};

// Reads a whole file; throws FileError (a missing file "Datei nicht
// gefunden") and MessageError for a name that is no regular file (a folder,
// a device, a FIFO: "... ist keine Datei") or a file larger than `limit`
// (read no further than the limit).
std::string ReadFileBytes(const std::string& path, const FileSizeLimit* limit = nullptr);

// The message for a name that is a folder, a device or a FIFO.
std::string NotAFileText(const std::string& path);

// Writes `lines` (UTF-8) as Windows-1252 text, each line ended by CR LF,
// with SaveFileSafely: a failed save leaves the old file as it was. Throws
// FileError.
void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines, const ChunkWriter& writer = {});

}  // namespace trimmora
