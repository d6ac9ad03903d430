/*
 * Gives tests real files to work on, and two conditions that are hard to get otherwise: missing
 * privileges and a write that breaks off. A temporary folder lives as long as its object, and the
 * paths built from it go to the byte-exact read and write helpers, which throw when a file cannot
 * be opened. Where the test runs as root, the unprivileged part runs in a forked child whose text
 * comes back over a pipe, while its exit code tells the parent whether that text counts.
 */
#include "tests/support/test_files.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace trimmora::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
  // mkdtemp replaces the six X in place, so the buffer must be writable and is copied to path_
  // only after the call.
  std::string templ = (fs::temp_directory_path() / "trimmora-test-XXXXXX").string();
  if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = templ;
}

TempDir::~TempDir() {
  // The error_code overloads keep a failed cleanup from throwing out of the destructor.
  std::error_code ec;
  // Folders made read-only by a test must be writable again to be emptied.
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // The iterator enters a folder only on the next increment, so the mode is restored just in
    // time. Links are left out because chmod would follow them to a target outside the folder.
    if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
  }
  ::chmod(path_.c_str(), 0700);
  fs::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  WriteBytes(*this / name, bytes);
  return *this / name;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ListFolder(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : " ") + name;
  return out;
}

std::optional<std::string> RunUnprivileged(const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    ::close(fds[0]);
    constexpr uid_t kNobody = 65534;
    // Groups and gid go first: after setuid the process may no longer change them. Exit code 3 is
    // what the parent turns into "nothing".
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    std::string result;
    try {
      result = body();
    } catch (const std::exception& e) {
      result = std::string("exception: ") + e.what();
    }
    const char* p = result.data();
    std::size_t left = result.size();
    while (left > 0) {
      const ssize_t n = ::write(fds[1], p, left);
      if (n <= 0) ::_exit(4);
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    ::close(fds[1]);
    ::_exit(0);
  }
  ::close(fds[1]);
  // The pipe is drained before waitpid; a child with more text than the pipe holds would otherwise
  // block in write and never exit.
  std::string result;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    result.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return std::nullopt;  // root not given up
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "the unprivileged part ended abnormally (status " + std::to_string(status) + ")";
  }
  return result;
}

ChunkWriter FailingAfter(std::size_t after, int err, std::size_t& offered, std::size_t& written) {
  // Both counters are captured by reference and must outlive the returned writer.
  return [after, err, &offered, &written](int fd, const char* data, std::size_t size) {
    offered = size;
    // With `after` 10 and a chunk of 4, all 4 bytes are written and the call still fails.
    const std::size_t part = std::min(after, size);
    if (part > 0 && ::write(fd, data, part) != static_cast<ssize_t>(part)) return false;
    written = part;
    errno = err;
    return false;
  };
}

}  // namespace trimmora::testing
