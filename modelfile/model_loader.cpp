/*
 * Picks the reader or writer for the two model file formats. Loading goes by name and content
 * together, while saving follows the caller's kind and ignores the path's extension. A load fills
 * the sheet, then `loaded`, and sets row visibility last.
 */
#include "modelfile/model_loader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/text_file.h"
#include "modelfile/model_file.h"
#include "modelfile/native_model_file.h"

namespace trimmora {

bool HasNativeExtension(std::string_view path) {
  const std::string_view ext = kNativeExtension;
  if (path.size() < ext.size()) return false;
  // Only the path's characters are lowered, so kNativeExtension itself must be lower case.
  return std::equal(ext.begin(), ext.end(), path.end() - static_cast<std::ptrdiff_t>(ext.size()),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

ModelFileKind KindForName(std::string_view path) {
  return HasNativeExtension(path) ? ModelFileKind::Native : ModelFileKind::Dam;
}

ModelFileKind KindOfModelFile(std::string_view path, std::string_view bytes) {
  return HasNativeExtension(path) || IsNativeModelText(bytes) ? ModelFileKind::Native : ModelFileKind::Dam;
}

void LoadAnyModelFile(InputSheetAccess& sheet, const std::string& path, LoadedModel& loaded) {
  std::string bytes = ReadFileBytes(path, &kModelFileLimit);
  if (KindOfModelFile(path, bytes) == ModelFileKind::Native) {
    // Parsing finishes before the sheet is touched, so a refused file leaves the sheet and
    // `loaded` unchanged.
    NativeModel model = ParseNativeModel(bytes, std::filesystem::absolute(path).parent_path().string());
    SetModelFileLines(sheet, model.sheet);
    loaded = {ModelFileKind::Native, std::move(model.setup)};
  } else {
    ReadModelBlocks(sheet, std::move(bytes));
    loaded = {ModelFileKind::Dam, ModelSetup{}};
  }
  // A count that is no integer throws here, after the sheet and `loaded` have changed.
  ApplyRowVisibility(sheet);
}

void SaveAnyModelFile(ModelFileKind kind, const InputSheetAccess& sheet, const ModelSetup& setup,
                      const std::string& path, const ChunkWriter& writer) {
  if (kind == ModelFileKind::Native) {
    SaveNativeModelFile(sheet, setup, path, writer);
  } else {
    // `setup` is not written in this format.
    SaveModelFile(sheet, path, writer);
  }
}

}  // namespace trimmora
