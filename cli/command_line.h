// The arguments of a subcommand, read by one rule for every command: an
// option is given at most once, as "--name VALUE" or "--name=VALUE"; every
// other word that does not start with "-" (or is "-" alone) is a file. A
// usage error names the option or the word and what it expects, then the
// usage follows on standard error; the command exits with 2.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/model_setup.h"
#include "calc/model_setup_limits.h"
#include "cli/commands.h"
#include "common/translatable.h"

namespace trimmora::cli {

// An option a command takes. `expects` says in words what its value is
// ("eine Zahl in mm"); none for a flag such as --json.
struct CommandOption {
  std::string_view name;
  const char* expects = nullptr;
};

class CommandLine {
 public:
  // Reads `args` of `command` ("trim", "plan", ...). Prints the fault and the
  // usage and returns nothing for an unknown option, a repeated one, a
  // missing value or a value given to a flag.
  static std::optional<CommandLine> Read(std::string_view command, const Args& args,
                                         std::initializer_list<CommandOption> options);

  bool Has(std::string_view name) const { return given_.contains(std::string(name)); }
  // The value of an option, none where it was not given.
  std::optional<std::string> Text(std::string_view name) const;

  // The one file the command works on (`what`: "die Modelldatei"); prints
  // the fault and the usage and returns false where there is none or more
  // than one.
  bool OneFile(std::string& path, const char* what = QT_TRANSLATE_NOOP("Trimmora", "die Modelldatei")) const;

  // The model and the file written from it ("MODELL -o DATEI"); prints the
  // fault and the usage and returns false where either is missing.
  bool ModelAndOutput(std::string& model, std::string& output) const;

  // The number after `option` into `value` (left as it is where the option
  // was not given): the sheet's grammar of a number, within `range` where
  // one is named. Prints the fault and the usage and returns false for
  // anything else.
  bool Number(const CommandOption& option, std::optional<double>& value,
              std::optional<SetupValue> range = std::nullopt) const;

  // "NAME erwartet WHAT IT EXPECTS, nicht "GIVEN"" as the fault; returns
  // false.
  bool Unexpected(const CommandOption& option, std::string_view given) const;

  // Prints "trimmora-cli COMMAND: WHAT." and the usage; returns false.
  bool Fault(const std::string& what) const;

  const std::vector<std::string>& Files() const { return files_; }

 private:
  explicit CommandLine(std::string_view command) : command_(command) {}
  std::string command_;
  std::map<std::string, std::string, std::less<>> given_;
  std::vector<std::string> files_;
};

// The options several commands share.
inline constexpr CommandOption kJsonOption{"--json"};
inline constexpr CommandOption kOutputOption{
    "-o", QT_TRANSLATE_NOOP("Trimmora", "den Namen der Datei, die geschrieben wird")};
inline constexpr CommandOption kTailHeightOption{
    "--tail-height", QT_TRANSLATE_NOOP("Trimmora", "die Höhe des Höhenleitwerks über dem Flügel in mm")};
inline constexpr CommandOption kWingDihedralOption{
    "--wing-dihedral",
    QT_TRANSLATE_NOOP("Trimmora",
                      "die V-Form der Flügeltrapeze in Grad von der Wurzel aus, durch Kommas getrennt (etwa 0,3,8)")};
inline constexpr CommandOption kTailVAngleOption{"--tail-v-angle",
                                                 QT_TRANSLATE_NOOP("Trimmora", "den Winkel des V-Leitwerks in Grad")};

// The model as built, from the options of `vlm`, `trim`, `export` and `plan`
// that replace a model file's values (a ".dam" file has none).
struct BuiltShape {
  std::optional<double> tail_height;
  std::optional<std::vector<double>> wing_dihedral;
  std::optional<double> tail_v_angle;
  void ApplyTo(ModelSetup& setup) const;
};

// Reads the three options of BuiltShape from `line`; prints the fault and
// the usage and returns false for a value that is no number, out of its
// range, or more dihedral angles than a wing has trapezoids.
bool ReadBuiltShape(const CommandLine& line, BuiltShape& shape);

// A value as a usage error quotes it.
std::string QuotedWord(std::string_view word);

}  // namespace trimmora::cli
