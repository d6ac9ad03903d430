// Saving a file so that a failed save never loses the file that was there.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace trimmora {

// Where a save puts its bytes; tests replace it to make a write fail part way.
// Returns false and sets errno when the write fails.
using ChunkWriter = std::function<bool(int fd, const char* data, std::size_t size)>;

// The ordinary ChunkWriter: writes all `size` bytes, resuming after short
// writes and interruptions.
bool WriteAll(int fd, const char* data, std::size_t size);

// Saves `bytes` as the file `path`. They go to a temporary file beside the
// target, are flushed to disk and then renamed over the target, so a failed
// save leaves the old file as it was and no temporary behind. A symbolic
// link as target is followed: the file it points at is replaced and the link
// stays. The saved file keeps the permissions of the one it replaces; a new
// one gets those the umask allows. A target that exists but may not be
// written, a folder or a device gives "Dateizugriff verweigert". Throws
// FileError.
void SaveFileSafely(const std::string& path, std::string_view bytes, const ChunkWriter& writer = {});

// Throws the FileError the safe save would throw for a target that exists
// but cannot be replaced: a folder, a device or a pipe, or a file that may
// not be written. Nothing for a target that does not exist.
void CheckReplaceable(const std::string& target);

}  // namespace trimmora
