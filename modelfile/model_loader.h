// Model files of either kind: the ".dam" file of 29 lines and the native
// ".trimmora" file, which also keeps the values beyond the sheet. "Öffnen",
// the command line, a dropped file and the companion all load through here.
#pragma once

#include <string>
#include <string_view>

#include "calc/model_setup.h"
#include "calc/sheet_access.h"
#include "common/safe_save.h"

namespace trimmora {

enum class ModelFileKind { Dam, Native };

// Whether a file name ends with ".trimmora" (in any case).
bool HasNativeExtension(std::string_view path);

// The kind a file of this name is saved as: native for a name ending with
// ".trimmora", ".dam" for any other.
ModelFileKind KindForName(std::string_view path);

// The kind of a file from its name and its bytes: native when the name ends
// with ".trimmora" or when the bytes are a JSON object whose "format" is
// "trimmora-model" (no ".dam" file is: its 29 lines would have to form one
// JSON document), else ".dam".
ModelFileKind KindOfModelFile(std::string_view path, std::string_view bytes);

// What loading found besides the sheet's texts.
struct LoadedModel {
  ModelFileKind kind = ModelFileKind::Dam;
  ModelSetup setup;  // the default for a ".dam" file
};

// "Öffnen" after the dialog, for either kind. A ".dam" file is read as
// LoadModelFile reads it. A native file is read whole first: one that is no
// such model throws MessageError and changes nothing; otherwise its 29 texts
// replace the entries. Then the row visibility step runs. `loaded` is filled
// before that step, so it holds what was read also when the step throws
// ConversionError. Throws FileError when the file cannot be read, and
// MessageError for a name that is no file or a file beyond kModelFileLimit
// (nothing changed).
void LoadAnyModelFile(InputSheetAccess& sheet, const std::string& path, LoadedModel& loaded);

// Saves the sheet (and, for the native kind, the setup) as a file of that
// kind through the safe save. Throws FileError; a native save of a value out
// of its range throws MessageError and writes nothing.
void SaveAnyModelFile(ModelFileKind kind, const InputSheetAccess& sheet, const ModelSetup& setup,
                      const std::string& path, const ChunkWriter& writer = {});

}  // namespace trimmora
