#include "common/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "common/file_error.h"

namespace trimmora {

namespace {

// The file a save really replaces: the target, or where its links lead.
std::string ResolveTarget(const std::string& path) {
  std::string target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) return target;
    link.resize(static_cast<std::size_t>(n));
    if (!link.empty() && link[0] != '/') {
      const std::size_t slash = target.rfind('/');
      if (slash != std::string::npos) link = target.substr(0, slash + 1) + link;
    }
    target = link;
  }
  throw FileError(3);
}

// The permissions the saved file gets; throws when `target` exists but
// cannot be replaced by a saved file.
mode_t SavedFileMode(const std::string& target) {
  CheckReplaceable(target);
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
  }
  return st.st_mode & 07777;
}

// Writes, flushes and closes the temporary file; the errno of the first
// failure, or 0.
int FillTemporary(int fd, std::string_view bytes, mode_t mode, const ChunkWriter& writer) {
  bool ok = writer ? writer(fd, bytes.data(), bytes.size()) : WriteAll(fd, bytes.data(), bytes.size());
  int err = ok ? 0 : (errno == 0 ? EIO : errno);
  // Failing to set the mode is not fatal: the file then keeps the
  // temporary's private mode.
  if (ok) (void)::fchmod(fd, mode);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) err = errno;
  return err;
}

}  // namespace

void CheckReplaceable(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return;
  // A folder, a device or a pipe cannot be replaced by a rename.
  if (!S_ISREG(st.st_mode)) throw FileError(5);
  if (::access(target.c_str(), W_OK) != 0) ThrowFileError(errno);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      // Nothing written and no error: a full device that says so this way.
      errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void SaveFileSafely(const std::string& path, std::string_view bytes, const ChunkWriter& writer) {
  if (path.empty()) throw FileError(3);
  const std::string target = ResolveTarget(path);
  const mode_t mode = SavedFileMode(target);

  const std::size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  // A short name of its own, so that a target name near the length limit
  // still leaves room for it.
  std::string temp = dir + ".trimmora-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) ThrowPathError(temp, errno);

  int err = FillTemporary(fd, bytes, mode, writer);
  if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    ThrowFileError(err);
  }
}

}  // namespace trimmora
