// The planform drawing as a file: SVG, PNG, PDF (one A4 page, landscape) or
// DXF, chosen by the file name's extension, always saved through the safe
// temporary-and-rename save. Given the trim's tables, the PDF holds them on a
// second page.
#pragma once

#include <optional>
#include <string>

#include "plan/plan_drawing.h"
#include "plan_qt/plan_format.h"
#include "trim/trim_tables.h"

namespace trimmora::plan {

// The file's bytes. Needs a QGuiApplication for every format but DXF.
std::string PlanFileBytes(const PlanDrawing& drawing, PlanFormat format, const std::string& title,
                          const trim::TrimTables* tables = nullptr);

// Writes the drawing to `path` in the format of its extension. Throws
// TrimmoraError with a German text for an unknown extension, FileError when
// the save fails.
void SavePlanFile(const std::string& path, const PlanDrawing& drawing, const std::string& title,
                  const trim::TrimTables* tables = nullptr);

}  // namespace trimmora::plan
