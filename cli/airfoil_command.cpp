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
#include "airfoil/xfoil_polar.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/companion_language.h"
#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora::cli {

namespace {

// The airfoil name, cm0 and a0 as the operation leaves them, starting empty.
class CliAirfoilSheet : public AirfoilSheet {
 public:
  // Copies the text, because the view need not outlive the call. A second write to the same entry
  // replaces the first.
  void SetEntryText(Entry entry, std::string_view text) override { entries_[entry] = std::string(text); }
  // Nothing is shown or waited for here; RunAirfoil reports the warning from info.Warned once the
  // operation has ended.
  void ShowAirfoilWarning() override {}
  // An entry that was never set reads as an empty string. The lookup uses find() because
  // operator[] would insert the key and is not available in a const method.
  std::string Text(Entry entry) const {
    const auto it = entries_.find(entry);
    return it == entries_.end() ? std::string() : it->second;
  }

 private:
  std::map<Entry, std::string> entries_;
};

// Both arms are spelled out as JSON values so that the conditional has one type; an absent index
// becomes null rather than 0, which could be read as a real index.
nlohmann::ordered_json OptionalIndex(const std::optional<std::int32_t>& index) {
  return index ? nlohmann::ordered_json(*index) : nlohmann::ordered_json(nullptr);
}

// Strips spaces only, not tabs, and text made up of spaces alone gives an empty view. The result
// points into the argument's storage: with a temporary string, as RunAirfoil passes, it must be
// used within the same statement.
std::string_view TrimLeft(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string_view() : text.substr(begin);
}

// The ranges in these two texts are wording only; ReynoldsInRange and NcritInRange decide what
// RunAirfoil accepts, so the two must be kept in step.
constexpr CommandOption kReOption{"--re", QT_TRANSLATE_NOOP("Trimmora", "eine Reynoldszahl von 1000 bis 100000000")};
constexpr CommandOption kNcritOption{"--ncrit", QT_TRANSLATE_NOOP("Trimmora", "ein Ncrit von 0.1 bis 20")};

// The airfoil at Reynolds number `re` through XFOIL; the error where XFOIL
// gives no values or the file gives no contour.
ViscousOutcome Viscous(const std::string& path, double re, double ncrit) {
  // Reads the file anew into a scratch sheet and its own run info, so the entries and indices that
  // RunAirfoil prints stay untouched. An exception becomes the outcome's error text, which lets
  // the other results still be printed.
  try {
    CliAirfoilSheet scratch;
    AirfoilRunInfo info;
    const AirfoilContour contour = ReadAirfoilFile(path, scratch, info);
    return ViscousValuesOf(contour, re, ncrit, InstalledXfoil());
  } catch (const std::exception& e) {
    ViscousOutcome out;
    out.error = ErrorBoxText(e);
    return out;
  }
}

nlohmann::ordered_json ViscousJson(const ViscousOutcome& v, double re, double ncrit) {
  using Json = nlohmann::ordered_json;
  // Takes a pointer to a member and is generic because the members need not share one type.
  // Without values each such field is null, so the keys are the same in both cases.
  const auto value = [&](auto member) { return v.values ? Json((*v.values).*member) : Json(); };
  return {{"re", re},
          {"ncrit", ncrit},
          {"a0", value(&ViscousValues::a0)},
          {"cm0", value(&ViscousValues::cm0)},
          {"cl_alpha", value(&ViscousValues::cl_alpha)},
          {"points", value(&ViscousValues::points)},
          {"error", v.values ? Json() : Json(v.error)}};
}

}  // namespace

// Returns 2 for a command line it rejects, 1 if the airfoil operation threw, and 0 otherwise. A
// failed XFOIL run alone is reported in the output but leaves the code at 0.
int RunAirfoil(const Args& args) {
  const std::optional<CommandLine> line = CommandLine::Read("airfoil", args, {kJsonOption, kReOption, kNcritOption});
  std::string path;
  std::optional<double> re, ncrit;
  // The order matters: `line` is tested before it is dereferenced, and the first failing step
  // skips the rest.
  if (!line || !line->Number(kReOption, re) || !line->Number(kNcritOption, ncrit) ||
      !line->OneFile(path, QT_TRANSLATE_NOOP("Trimmora", "die Profildatei"))) {
    return 2;
  }
  // The comma operator makes the call for its effect, then returns 2.
  if (re && !ReynoldsInRange(*re)) return line->Unexpected(kReOption, line->Text(kReOption.name).value()), 2;
  if (ncrit && !NcritInRange(*ncrit)) return line->Unexpected(kNcritOption, line->Text(kNcritOption.name).value()), 2;
  if (ncrit && !re) return line->Fault(Translated(QT_TRANSLATE_NOOP("Trimmora", "--ncrit gilt nur mit --re"))), 2;
  const bool json = line->Has(kJsonOption.name);

  CliAirfoilSheet sheet;
  AirfoilRunInfo info;
  std::optional<std::string> error;
  try {
    AnalyseAirfoilFile(path, sheet, info);
  } catch (const std::exception& e) {
    // Entries set before the exception stay in `sheet` and are still printed, together with this
    // error.
    error = ErrorBoxText(e);
  }

  // Runs even if the operation above failed. Without --re the empty outcome is only a placeholder
  // that neither output form reads.
  const ViscousOutcome viscous = re ? Viscous(path, *re, ncrit.value_or(kDefaultNcrit)) : ViscousOutcome{};

  if (json) {
    nlohmann::ordered_json out;
    out["name"] = sheet.Text(Entry::AirfoilName);
    out["cm0"] = sheet.Text(Entry::Cm0);
    out["a0"] = sheet.Text(Entry::ZeroLiftAngle);
    out["warning"] = info.Warned;
    out["error"] = error ? nlohmann::ordered_json(*error) : nlohmann::ordered_json(nullptr);
    out["last_index"] = OptionalIndex(info.LastIndex);
    out["split_index"] = OptionalIndex(info.SplitIndex);
    out["viscous"] = re ? ViscousJson(viscous, *re, ncrit.value_or(kDefaultNcrit)) : nlohmann::ordered_json();
    // Indents by 2 and leaves UTF-8 unescaped. The `replace` handler puts U+FFFD in place of
    // invalid bytes, where the default handler would throw.
    std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  } else {
    std::cout << Localized(QT_TRANSLATE_NOOP("Trimmora", "Profil:                     "))
              << sheet.Text(Entry::AirfoilName) << "\n"
              << Localized(QT_TRANSLATE_NOOP("Trimmora", "Momentenbeiwert (cm0):      "))
              << TrimLeft(sheet.Text(Entry::Cm0)) << "\n"
              << Localized(QT_TRANSLATE_NOOP("Trimmora", "Nullauftriebswinkel (a0):   "))
              << TrimLeft(sheet.Text(Entry::ZeroLiftAngle)) << "\n";
    if (info.Warned) {
      std::cout << Localized(QT_TRANSLATE_NOOP(
          "Trimmora", "Warnung: Fehlerhafte Profildaten ! Bitte Konventionen für Profildateien beachten.\n"));
    }
    if (error) std::cout << Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler: ")) << *error << "\n";
    if (re) {
      std::cout << TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Mit XFOIL bei Re %1, Ncrit %2:"),
                                    {ShortestText(*re), ShortestText(ncrit.value_or(kDefaultNcrit))})
                << "\n";
      if (viscous.values) {
        const ViscousValues& v = *viscous.values;
        std::cout << Localized(QT_TRANSLATE_NOOP("Trimmora", "  Momentenbeiwert (cm0):    "))
                  << FormatFixed(v.cm0, 0, 4) << "\n"
                  << Localized(QT_TRANSLATE_NOOP("Trimmora", "  Nullauftriebswinkel (a0): ")) << FormatFixed(v.a0, 0, 3)
                  << "\n"
                  << TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "  (%1 Punkte mit ca 0.2 bis 0.7)"),
                                      {std::to_string(v.points)})
                  << "\n";
      } else {
        std::cout << "  " << viscous.error << "\n";
      }
    }
  }
  // Only the operation's own error counts here, not viscous.error.
  return error ? 1 : 0;
}

}  // namespace trimmora::cli
