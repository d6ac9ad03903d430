/*
 * Finds a drawing format by comparing the lower-cased text after the last dot of a path with the
 * known extensions.
 */
#include "plan_qt/plan_format.h"

#include <algorithm>
#include <cctype>

namespace trimmora::plan {

std::optional<PlanFormat> PlanFormatOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: "plans.svg/wing" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string ext = path.substr(dot + 1);
  // std::tolower is undefined for negative values, hence the unsigned char.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == "svg") return PlanFormat::Svg;
  if (ext == "png") return PlanFormat::Png;
  if (ext == "pdf") return PlanFormat::Pdf;
  if (ext == "dxf") return PlanFormat::Dxf;
  return std::nullopt;
}

}  // namespace trimmora::plan
