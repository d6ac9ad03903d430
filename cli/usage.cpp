#include <cstdio>

#include "cli/commands.h"
#include "common/number_reading.h"

namespace trimmora::cli {

const char* const kUsage =
    "Aufruf:\n"
    "  trimmora-cli calc [--json] MODELL\n"
    "  trimmora-cli airfoil [--json] PROFIL.dat|.koo|.pro\n"
    "  trimmora-cli report MODELL -o BERICHT.pdf\n"
    "  trimmora-cli vlm [--json] [--tail-height MM] MODELL\n"
    "  trimmora-cli plan MODELL -o GRUNDRISS.svg|.png|.pdf|.dxf [--tail-height MM]\n"
    "  trimmora-cli plan MODELL -o PLAN.pdf --scale 1:1 [--part all|wing|half-wing|tailplane]\n"
    "                    [--paper A4|A3|Letter]\n"
    "  trimmora-cli export MODELL -o DATEI.avl|.xml [--tail-height MM]\n"
    "  trimmora-cli balance [--json] --front LAGE:GRAMM --rear LAGE:GRAMM [--target MM]\n"
    "                       [--ballast-at MM] MODELL\n"
    "  trimmora-cli trim [--json] [--tail-height MM] [--target-ca CA] MODELL\n"
    "MODELL: eine Modelldatei .dam oder .trimmora\n";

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

namespace {

bool ReadModelOutputArgs(const Args& args, ModelOutputArgs& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o") {
      if (i + 1 >= args.size() || !out.output.empty() || args[i + 1].empty()) return false;
      out.output = args[++i];
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      return false;
    } else if (out.model.empty() && !a.empty()) {
      out.model = a;
    } else {
      return false;
    }
  }
  return !out.model.empty() && !out.output.empty();
}

}  // namespace

bool ParseModelOutputArgs(const Args& args, ModelOutputArgs& out) {
  if (ReadModelOutputArgs(args, out)) return true;
  std::fputs(kUsage, stderr);
  return false;
}

bool ReadOptionValue(const Args& args, std::size_t& i, std::optional<double>& value) {
  const auto number = i + 1 < args.size() ? ReadOptionNumber(args[i + 1]) : std::nullopt;
  if (!number) {
    std::fputs(kUsage, stderr);
    return false;
  }
  value = number;
  ++i;
  return true;
}

bool TakeTailHeight(Args& args, std::optional<double>& height) {
  bool seen = false;
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] != "--tail-height") {
      ++i;
      continue;
    }
    if (seen || i + 1 >= args.size()) return false;
    const std::optional<double> value = ReadOptionNumber(args[i + 1]);
    if (!value) return false;
    height = *value;
    seen = true;
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i + 2));
  }
  return true;
}

}  // namespace trimmora::cli
