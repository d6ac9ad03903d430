/*
 * Turns the words of a subcommand into options and files, and then into checked values.
 * CommandLine::Read sorts the words once: options go by name into given_, the rest in their order
 * into files_. The other readers work on these two containers on demand, so a missing file or a
 * malformed number comes to light when the command asks for it and not in Read. Faults end in
 * CommandLine::Fault, which prints and returns false, so a caller passes the failure on without
 * printing again.
 */
#include "cli/command_line.h"

#include <cstdio>

#include "calc/sheet_layout.h"
#include "common/fixed_format.h"
#include "common/number_reading.h"
#include "common/translatable.h"
#include "common/utf8_text.h"

namespace trimmora::cli {

namespace {

bool IsOptionWord(std::string_view word) { return word.size() > 1 && word[0] == '-'; }

// The pointer leads into the caller's initializer list and is valid only as long as that list;
// Read uses it within its own call.
const CommandOption* Find(std::initializer_list<CommandOption> options, std::string_view name) {
  for (const CommandOption& o : options) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

}  // namespace

std::string QuotedWord(std::string_view word) { return QuotedAbridged(word, 40); }

bool CommandLine::Fault(const std::string& what) const {
  std::fprintf(stderr, "trimmora-cli %s: %s.\n", command_.c_str(), what.c_str());
  // The usage goes out through fputs, so a percent sign in it is not taken for a conversion.
  std::fputs(Translated(kUsage).c_str(), stderr);
  return false;
}

std::optional<CommandLine> CommandLine::Read(std::string_view command, const Args& args,
                                             std::initializer_list<CommandOption> options) {
  CommandLine line(command);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (!IsOptionWord(word)) {
      line.files_.push_back(word);
      continue;
    }
    // "--name=VALUE" for a long option.
    const std::size_t equals = word.starts_with("--") ? word.find('=') : std::string::npos;
    // "--front=20:850" gives the name "--front". Without an equals sign the length is npos and the
    // whole word is the name. Short options are not split, so "-o=x" is looked up as it stands.
    const std::string name = word.substr(0, equals);
    const CommandOption* option = Find(options, name);
    if (option == nullptr) {
      line.Fault(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "unbekannte Option %1"), {QuotedWord(name)}));
      return std::nullopt;
    }
    if (line.Has(name)) {
      line.Fault(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 ist mehrfach angegeben"), {name}));
      return std::nullopt;
    }
    std::string value;
    if (option->expects == nullptr) {
      if (equals != std::string::npos) {
        line.Fault(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 nimmt keinen Wert"), {name}));
        return std::nullopt;
      }
    } else if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next word is taken whatever it starts with; this lets negative values such as
      // "-20:850.5" through. The increment keeps the loop from reading it again as an option or a
      // file.
      value = args[++i];
    } else {
      line.Fault(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 ohne Wert: erwartet %2"),
                                  {name, Translated(option->expects)}));
      return std::nullopt;
    }
    // A flag is stored with an empty value, which is enough for Has.
    line.given_[name] = value;
  }
  return line;
}

std::optional<std::string> CommandLine::Text(std::string_view name) const {
  const auto it = given_.find(name);
  if (it == given_.end()) return std::nullopt;
  return it->second;
}

bool CommandLine::OneFile(std::string& path, const char* what) const {
  // An empty file name counts as missing.
  if (files_.empty() || files_[0].empty())
    return Fault(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 fehlt"), {Translated(what)}));
  if (files_.size() > 1)
    return Fault(
        TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "nur eine Datei, nicht auch %1"), {QuotedWord(files_[1])}));
  path = files_[0];
  return true;
}

bool CommandLine::ModelAndOutput(std::string& model, std::string& output) const {
  if (!OneFile(model)) return false;
  const std::optional<std::string> o = Text(kOutputOption.name);
  if (!o || o->empty())
    return Fault(Translated(QT_TRANSLATE_NOOP("Trimmora", "-o DATEI fehlt: der Name der Datei, die geschrieben wird")));
  output = *o;
  return true;
}

bool CommandLine::Unexpected(const CommandOption& option, std::string_view given) const {
  return Fault(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 erwartet %2, nicht %3"),
                                {option.name, Translated(option.expects), QuotedWord(given)}));
}

bool CommandLine::Number(const CommandOption& option, std::optional<double>& value,
                         std::optional<SetupValue> range) const {
  const std::optional<std::string> text = Text(option.name);
  // An absent option is a success and leaves value untouched, so a caller can tell "not given"
  // from 0.
  if (!text) return true;
  const std::optional<double> number = ReadOptionNumber(*text);
  if (!number) {
    return Fault(TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "%1 erwartet %2 mit Dezimalpunkt, nicht %3"),
                                  {option.name, Translated(option.expects), QuotedWord(*text)}));
  }
  if (range && !InRange(*range, *number)) {
    return Fault(std::string(option.name) + " " + ShortestText(*number) + " " + OutOfRangeText(*range));
  }
  // Reached only after the grammar and the range have passed, so a fault leaves value as it was.
  value = number;
  return true;
}

void BuiltShape::ApplyTo(ModelSetup& setup) const {
  // Only given options overwrite the setup; the others keep the model file's values.
  if (tail_height) setup.tail_height = tail_height;
  if (wing_dihedral) setup.wing_dihedral = *wing_dihedral;
  if (tail_v_angle) setup.tail_v_angle = tail_v_angle;
}

bool ReadBuiltShape(const CommandLine& line, BuiltShape& shape) {
  if (!line.Number(kTailHeightOption, shape.tail_height, SetupValue::TailHeight) ||
      !line.Number(kTailVAngleOption, shape.tail_v_angle, SetupValue::VTailAngle)) {
    return false;
  }
  const std::optional<std::string> text = line.Text(kWingDihedralOption.name);
  if (!text) return true;
  std::vector<double> angles;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t comma = text->find(',', begin);
    // For "0,3,8" begin goes 0, 2, 4 and the parts are "0", "3" and "8"; the last one, with no
    // comma after it, runs to the end. In "0,,8" the middle part is an empty text.
    const std::string part = text->substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
    const std::optional<double> angle = ReadOptionNumber(part);
    if (!angle) return line.Unexpected(kWingDihedralOption, *text);
    if (!InRange(SetupValue::Dihedral, *angle)) {
      return line.Fault(std::string(kWingDihedralOption.name) + " " + ShortestText(*angle) + " " +
                        OutOfRangeText(SetupValue::Dihedral));
    }
    angles.push_back(*angle);
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  if (angles.size() > static_cast<std::size_t>(MaxTrapezoids(Grid::WingPlanform))) {
    return line.Fault(TranslatedFormat(
        QT_TRANSLATE_NOOP("Trimmora", "%1 hat %2 Winkel; ein Flügel hat höchstens %3 Trapeze"),
        {kWingDihedralOption.name, std::to_string(angles.size()), std::to_string(MaxTrapezoids(Grid::WingPlanform))}));
  }
  // The angles are handed over only when the whole list has passed. The two tail values may
  // already be set when a fault in the list returns false.
  shape.wing_dihedral = std::move(angles);
  return true;
}

}  // namespace trimmora::cli
