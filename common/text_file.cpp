/*
 * Converts between Windows-1252 bytes and UTF-8 strings, cuts a text held in memory into lines,
 * and moves whole files between memory and disk. ReadFileBytes returns the bytes unconverted; a
 * TextLineReader built from them converts each line as it is read. On the way out,
 * WriteTextFileLines converts the lines, joins them in memory and hands the whole text to
 * SaveFileSafely in one call.
 */
#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/file_error.h"
#include "common/translatable.h"
#include "common/utf8_text.h"

namespace trimmora {

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252.
constexpr char32_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, so `cp` must lie below 0x10000; the table above and the bytes from
// 0xA0 up stay far under that. For example 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The Windows-1252 byte of a code point, or -1.
int Cp1252Byte(char32_t cp) {
  // Outside 0x80 to 0x9F the code page gives each byte the code point of the same number.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  // The table is searched backwards from code point to index: 0x20AC at index 0 gives 0x80, 0x0178
  // at index 31 gives 0x9F.
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == cp) return 0x80 + i;
  }
  return -1;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out += ch;
    } else if (b < 0xA0) {
      AppendUtf8(out, kHighControls[b - 0x80]);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

// Each pass of the loop consumes at least one byte, whether it takes an ASCII byte, a decoded
// sequence or a malformed byte, so it ends on any input.
std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out += text[i++];
      continue;
    }
    int len = 0;
    char32_t cp = 0;
    if ((b & 0xE0) == 0xC0) {
      len = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      cp = b & 0x07;
    }
    // A length of 0 means the byte cannot lead a sequence. The bound is tested first, so a
    // sequence cut off by the end of the text is never read past it.
    bool valid = len > 0 && i + len <= text.size();
    for (int k = 1; valid && k < len; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) {
        valid = false;
      } else {
        cp = (cp << 6) | (c & 0x3F);
      }
    }
    // Only this one byte is passed through and decoding resumes at the next. The bytes E4 20 62
    // look like a three-byte sequence, fail at 20 and come out unchanged.
    if (!valid) {
      out += text[i++];
      continue;
    }
    const int byte = Cp1252Byte(cp);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += len;
  }
  return out;
}

TextLineReader::TextLineReader(std::string bytes) : bytes_(std::move(bytes)) {
  const std::size_t eof = bytes_.find('\x1A');
  end_ = eof == std::string::npos ? bytes_.size() : eof;
}

// The line end is consumed but not returned. The text "a", CR LF, LF, "b" gives "a", "" and "b";
// an empty line and a read past the end look alike, so callers tell them apart with AtEnd.
std::string TextLineReader::ReadLine() {
  if (pos_ >= end_) return std::string();
  std::size_t stop = pos_;
  while (stop < end_ && bytes_[stop] != '\r' && bytes_[stop] != '\n') ++stop;
  std::string line = Cp1252ToUtf8(std::string_view(bytes_).substr(pos_, stop - pos_));
  pos_ = stop;
  if (pos_ < end_) {
    if (bytes_[pos_] == '\r') {
      ++pos_;
      // The bound matters when CR is the last byte before the end: a LF behind the 0x1A mark does
      // not count.
      if (pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
    } else {
      ++pos_;  // a lone LF
    }
  }
  return line;
}

bool TextLineReader::OnlyLineEndsLeft() const {
  for (std::size_t i = pos_; i < end_; ++i) {
    if (bytes_[i] != '\r' && bytes_[i] != '\n') return false;
  }
  return true;
}

std::string NotAFileText(const std::string& path) {
  return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 ist keine Datei"), {QuotedAbridged(path, 80)});
}

std::string ReadFileBytes(const std::string& path, const FileSizeLimit* limit) {
  if (path.empty()) throw FileError(2);
  // Non-blocking, so that a FIFO chosen by mistake cannot stall the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) ThrowPathError(path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // Kept before close, which may overwrite errno.
    const int err = errno;
    ::close(fd);
    ThrowFileError(err);
  }
  // Only a regular file holds a model or a contour: a folder, a device such
  // as /dev/zero or a FIFO would never end or never answer.
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw MessageError(NotAFileText(path));
  }
  // A null `limit` means no limit, and a file of exactly `limit->bytes` bytes is still accepted.
  const auto too_large = [&](std::size_t size) { return limit != nullptr && size > limit->bytes; };
  if (st.st_size > 0 && too_large(static_cast<std::size_t>(st.st_size))) {
    ::close(fd);
    throw MessageError(Translated(limit->refusal));
  }
  std::string bytes;
  // The reported size only saves reallocations; the loop reads until read returns 0, so a file
  // that reports size 0 or changes its length is still read to its end.
  if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      ThrowFileError(err);
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    // The file grew while it was read.
    if (too_large(bytes.size())) {
      ::close(fd);
      throw MessageError(Translated(limit->refusal));
    }
  }
  ::close(fd);
  return bytes;
}

// No lines give an empty file, and the last line gets its CR LF like the others.
void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines, const ChunkWriter& writer) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += Utf8ToCp1252(line);
    bytes += "\r\n";
  }
  SaveFileSafely(path, bytes, writer);
}

}  // namespace trimmora
