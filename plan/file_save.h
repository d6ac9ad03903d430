// Saving an exported file safely: a failed save never leaves a half-written
// file in place of the old one.
#pragma once

#include <string>

namespace trimmora::plan {

// Writes `bytes` to a temporary file in the target's folder, flushes it to
// disk and renames it over `path`. Throws FileError (German text); the old
// file stays as it was when the save fails.
void SaveFileReplacing(const std::string& path, const std::string& bytes);

}  // namespace trimmora::plan
