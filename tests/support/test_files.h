// Helpers of the tests: temporary folders, whole-file reads and
// writes, and running a piece of a test without root's privileges.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "common/safe_save.h"

namespace trimmora::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds (permissions restored first) when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Writes `bytes` as they stand into the file `name` in the folder and
  // gives its path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::string& bytes);

// A writer for the safe save that writes the first `after` bytes of the
// first chunk it is offered and then fails with `err`, as a full disk or a
// failing device does. `offered` and `written` tell how much it was given and
// how much it wrote.
ChunkWriter FailingAfter(std::size_t after, int err, std::size_t& offered, std::size_t& written);
std::string ReadBytes(const std::string& path);
// The names in a folder, "." and ".." left out, sorted.
std::string ListFolder(const std::string& path);

// Runs `body` as an ordinary user, so that permission bits count: directly
// when the test is not root, otherwise in a forked child that has given up
// root for the user "nobody". Returns what `body` returned, or nothing when
// root could not be given up (the caller skips).
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& body);

}  // namespace trimmora::testing
