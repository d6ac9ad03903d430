/*
 * Turns an evaluated model into an AVL or XFLR5 file, the format chosen by the target's extension.
 * The evaluation is first gathered into one ExchangeModel, which both text writers take, while the
 * notes for the user collect in a report passed along by reference. The target is checked before
 * the first write. For AVL a coordinate file may go beside the target before the geometry itself
 * is saved, and it is removed again if that save fails.
 */
#include "exchange/model_export.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "balance/model_neutral_points.h"
#include "common/errors.h"
#include "common/output_target.h"
#include "common/safe_save.h"
#include "common/text_file.h"
#include "common/translatable.h"
#include "exchange/avl_file.h"
#include "exchange/export_airfoil.h"
#include "exchange/xflr5_file.h"

namespace trimmora::exchange {

namespace fs = std::filesystem;

const char* const kExportExtensionsText = QT_TRANSLATE_NOOP("Trimmora", "Der Name muss auf .avl oder .xml enden.");

std::optional<ExportFormat> ExportFormatOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // In "v1.2/model" the last dot belongs to the folder, with a "/" after it, so the name counts as
  // having no extension.
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return std::nullopt;
  std::string ext(path.substr(dot + 1));
  // The cast matters for bytes above 127, as in UTF-8 names: std::tolower is undefined for
  // negative values.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "avl") return ExportFormat::Avl;
  if (ext == "xml") return ExportFormat::Xflr5;
  return std::nullopt;
}

namespace {

// The model ready to be written: the planform, the lattice at the model's
// tail height, each station's values, the airfoil. An unusable planform or a
// failed lattice is a MessageError.
ExchangeModel Prepare(const ModelEvaluation& e, const ExportRequest& request, ExportReport& report,
                      ExportAirfoil& airfoil) {
  if (!e.Model()) throw MessageError(e.ProblemText());
  if (!e.Lattice()) throw MessageError(e.LatticeError());
  ExchangeModel m;
  m.model = *e.Model();
  m.tail_height = e.Setup().TailHeightOrDefault();
  m.wing_dihedral = e.Setup().wing_dihedral;
  // Gives exactly one angle per trapezoid: with two stored and four trapezoids the last two become
  // 0, and surplus ones are dropped.
  m.wing_dihedral.resize(static_cast<std::size_t>(m.model.wing.TrapezoidCount()), 0.0);
  m.tail_v_angle = e.Setup().TailVAngleOrDefault();
  m.lattice = *e.Lattice();
  for (const StationInUse& s : e.Stations()) m.wing_stations.push_back(s.values);
  // Without a trim, target_trim stays empty and TailIncidence() gives 0. That deserves a warning
  // only if there is a tailplane to set.
  if (e.Trim()) {
    m.target_trim = e.Trim()->target;
  } else if (m.model.tailplane) {
    report.warnings.push_back(TranslatedFormat(
        QT_TRANSLATE_NOOP("Trimmora", "Höhenleitwerk ohne Einstellwinkel exportiert (%1)"), {e.TrimError()}));
  }
  if (e.Setup().balance) {
    m.mass = balance::Weigh(*e.Setup().balance, balance::NeutralPointsOf(e).points).mass;
  }
  // The caller gets the whole result because it still needs the source path and the bytes; the
  // model keeps only the naming part.
  airfoil = FindExportAirfoil(m.model.airfoil_name, request.airfoil_folders);
  if (airfoil.warning) report.warnings.push_back(*airfoil.warning);
  m.airfoil = airfoil.airfoil;
  return m;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // Compares the files themselves, not the spelling of their paths; an error, such as a missing
  // file, counts as not the same.
  return fs::equivalent(a, b, ec);
}

// The coordinate file AVL reads, beside the exported file: not when it is
// the file found itself, nor over a different file of that name. Returns
// the path of the file it wrote, if it wrote one.
std::optional<std::string> PlaceAirfoilFile(const ExportAirfoil& airfoil, const std::string& target,
                                            ExportReport& report) {
  const fs::path folder = fs::path(target).parent_path();
  const std::string path = (folder.empty() ? fs::path(airfoil.airfoil.file_name) : folder / airfoil.airfoil.file_name);
  if (SameFile(path, airfoil.source_path)) return std::nullopt;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    std::string existing;
    try {
      existing = ReadFileBytes(path);
    } catch (const std::exception&) {
    }
    if (existing != airfoil.avl_bytes) {
      report.warnings.push_back(TranslatedFormat(
          QT_TRANSLATE_NOOP("Trimmora",
                            "Im Zielordner liegt schon eine andere Datei %1; sie bleibt, wie sie ist, und "
                            "AVL liest sie statt des Profils des Modells."),
          {airfoil.airfoil.file_name}));
    }
    // Nothing was written here, even when the contents match, so the caller must not get a path it
    // would delete after a failed save.
    return std::nullopt;
  }
  SaveFileSafely(path, airfoil.avl_bytes);
  return path;
}

}  // namespace

ExportReport ExportModel(const ModelEvaluation& evaluation, const ExportRequest& request) {
  const std::optional<ExportFormat> format = ExportFormatOf(request.target);
  if (!format) throw MessageError(Translated(kExportExtensionsText));
  ExportReport report;
  ExportAirfoil airfoil;
  const ExchangeModel m = Prepare(evaluation, request, report, airfoil);
  std::vector<std::string> inputs{request.model_file};
  // The coordinate file is an input too, so the target is checked against it as well as against
  // the model file.
  if (m.airfoil.kind == ExchangeAirfoil::Kind::File) inputs.push_back(airfoil.source_path);
  CheckOutputTarget(request.target, inputs);
  if (*format == ExportFormat::Xflr5) {
    SaveFileSafely(request.target, Xflr5PlaneText(m));
    return report;
  }
  // Built before the coordinate file is placed, so an exception here leaves nothing behind.
  const std::string text = AvlGeometryText(m);
  std::optional<std::string> placed;
  if (m.airfoil.kind == ExchangeAirfoil::Kind::File) placed = PlaceAirfoilFile(airfoil, request.target, report);
  try {
    SaveFileSafely(request.target, text);
  } catch (...) {
    // With an error code the removal cannot throw, so the rethrow below passes on the save's own
    // error.
    std::error_code ec;
    if (placed) fs::remove(*placed, ec);
    throw;
  }
  return report;
}

}  // namespace trimmora::exchange
