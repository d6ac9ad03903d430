// The file formats of the planform drawing, told by the file name. Apart
// from the writers, so that the window can check a name without linking
// them.
#pragma once

#include <optional>
#include <string>

namespace trimmora::plan {

enum class PlanFormat { Svg, Png, Pdf, Dxf };

// ".svg", ".png", ".pdf", ".dxf" in any case; none for any other name.
std::optional<PlanFormat> PlanFormatOf(const std::string& path);

}  // namespace trimmora::plan
