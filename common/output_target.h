// Before a command writes what it made from its inputs: whether the target
// can take it at all, so that a run that cannot succeed writes nothing and
// no output ever replaces the file it was made from.
#pragma once

#include <string>
#include <vector>

namespace trimmora {

// Throws MessageError where `output` cannot be the target: its folder does
// not exist ("Den Ordner ... gibt es nicht"), or it is one of `inputs` (the
// same file once links are followed, or a hard link to it). Throws FileError
// where it could not be written: an existing target that is no regular file
// or may not be written, or a folder that may not be written into
// ("Dateizugriff verweigert").
void CheckOutputTarget(const std::string& output, const std::vector<std::string>& inputs);

}  // namespace trimmora
