// The sheet's airfoil as AVL and XFLR5 can take it: a NACA four-digit name
// both build themselves, a coordinate file found beside the model, or only a
// name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange_model.h"

namespace trimmora::exchange {

// The four digits of a NACA four-digit name: "NACA 2412", "naca2412",
// "NACA-0012", also with a coordinate file's extension ("naca2412.dat").
std::optional<std::string> NacaDigits(std::string_view name);

struct ExportAirfoil {
  ExchangeAirfoil airfoil;
  // File: the coordinate file found, and the bytes AVL reads under
  // airfoil.file_name beside the exported file: a plain ".dat" file as it is;
  // a Lednicer ".dat" file (as "NAME-avl.dat"), a ".koo" or ".pro" file,
  // whose layouts AVL cannot read, as its contour in the plain ".dat" layout.
  std::string source_path;
  std::string avl_bytes;
  // A coordinate file of that name that could not be used, in German.
  std::optional<std::string> warning;
};

// Looks for the airfoil named `name` (the airfoil name entry): a NACA
// four-digit name first, then a coordinate file of that name in `folders`
// in their order (a name with a "/" is never looked for).
ExportAirfoil FindExportAirfoil(const std::string& name, const std::vector<std::string>& folders);

}  // namespace trimmora::exchange
