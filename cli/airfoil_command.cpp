// trimmora-cli airfoil [--json] FILE: the "Profildatei" operation on FILE, as
// if it had been chosen in the dialog of a freshly started calculator.
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "airfoil/airfoil_operation.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "common/errors.h"

namespace trimmora::cli {

namespace {

// The airfoil name, cm0 and a0 as the operation leaves them, starting empty.
class CliAirfoilSheet : public AirfoilSheet {
 public:
  void SetEntryText(Entry entry, std::string_view text) override { entries_[entry] = std::string(text); }
  void ShowAirfoilWarning() override {}
  std::string Text(Entry entry) const {
    const auto it = entries_.find(entry);
    return it == entries_.end() ? std::string() : it->second;
  }

 private:
  std::map<Entry, std::string> entries_;
};

nlohmann::ordered_json OptionalIndex(const std::optional<std::int32_t>& index) {
  return index ? nlohmann::ordered_json(*index) : nlohmann::ordered_json(nullptr);
}

std::string_view TrimLeft(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string_view() : text.substr(begin);
}

}  // namespace

int RunAirfoil(const Args& args) {
  const std::optional<CommandLine> line = CommandLine::Read("airfoil", args, {kJsonOption});
  std::string path;
  if (!line || !line->OneFile(path, "die Profildatei")) return 2;
  const bool json = line->Has(kJsonOption.name);

  CliAirfoilSheet sheet;
  AirfoilRunInfo info;
  std::optional<std::string> error;
  try {
    AnalyseAirfoilFile(path, sheet, info);
  } catch (const std::exception& e) {
    error = ErrorBoxText(e);
  }

  if (json) {
    nlohmann::ordered_json out;
    out["name"] = sheet.Text(Entry::AirfoilName);
    out["cm0"] = sheet.Text(Entry::Cm0);
    out["a0"] = sheet.Text(Entry::ZeroLiftAngle);
    out["warning"] = info.Warned;
    out["error"] = error ? nlohmann::ordered_json(*error) : nlohmann::ordered_json(nullptr);
    out["last_index"] = OptionalIndex(info.LastIndex);
    out["split_index"] = OptionalIndex(info.SplitIndex);
    std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  } else {
    std::cout << "Profil:                     " << sheet.Text(Entry::AirfoilName) << "\n"
              << "Momentenbeiwert (cm0):      " << TrimLeft(sheet.Text(Entry::Cm0)) << "\n"
              << "Nullauftriebswinkel (a0):   " << TrimLeft(sheet.Text(Entry::ZeroLiftAngle)) << "\n";
    if (info.Warned) {
      std::cout << "Warnung: Fehlerhafte Profildaten ! Bitte Konventionen für Profildateien beachten.\n";
    }
    if (error) std::cout << "Fehler: " << *error << "\n";
  }
  return error ? 1 : 0;
}

}  // namespace trimmora::cli
