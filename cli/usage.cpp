#include <cstdio>

#include "cli/commands.h"

namespace trimmora::cli {

const char* const kUsage =
    "Aufruf:\n"
    "  trimmora-cli calc [--json] MODELL.dam\n"
    "  trimmora-cli airfoil [--json] PROFIL.dat|.koo|.pro\n"
    "  trimmora-cli report MODELL.dam -o BERICHT.pdf\n"
    "  trimmora-cli vlm [--json] [--tail-height MM] MODELL.dam\n";

bool ParseFileArgs(const Args& args, bool& json, std::string& path) {
  json = false;
  path.clear();
  for (const std::string& a : args) {
    if (a == "--json") {
      json = true;
    } else if ((!a.empty() && a[0] == '-' && a != "-") || !path.empty()) {
      std::fputs(kUsage, stderr);
      return false;
    } else {
      path = a;
    }
  }
  if (path.empty()) {
    std::fputs(kUsage, stderr);
    return false;
  }
  return true;
}

}  // namespace trimmora::cli
