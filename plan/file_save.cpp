/*
 * Builds the new content in a temporary sibling and swaps it in by rename, carrying the first
 * failure in `ok` and `err` to one shared cleanup and throw.
 */
#include "plan/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/file_error.h"

namespace trimmora::plan {

void SaveFileReplacing(const std::string& path, const std::string& bytes) {
  if (path.empty()) throw FileError(3);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw FileError(5);
  const std::size_t slash = path.rfind('/');
  // Same folder, hence same file system, which rename needs: "out/a.pdf" gives
  // "out/.trimmora-XXXXXX".
  std::string temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".trimmora-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) ThrowFileError(errno);
  // The mask can only be read by setting it; mkostemp creates the file as 0600, and mask 022 turns
  // that into 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // Kept now, because close and unlink may overwrite errno.
  int err = errno;
  if (ok && ::fsync(fd) != 0) ok = false, err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    ::unlink(temp.c_str());
    ThrowFileError(err == 0 ? EIO : err);
  }
}

}  // namespace trimmora::plan
