/*
 * Turns the texts of the input sheet into plain planform numbers or, failing that, into one
 * problem that names the entry at fault. The strict counts come first because they decide which
 * table rows belong to a surface; the stations are then read leniently and judged only afterwards
 * by the checks. Checking stops at the first problem, wing before tailplane and root before tip.
 * The problem carries its station's row, from which the matching sheet field is derived for
 * selection. Nothing is kept between calls.
 */
#include "calc/model_planform.h"

#include <cmath>
#include <exception>

#include "calc/planform.h"
#include "calc/sheet_layout.h"
#include "common/number_reading.h"
#include "common/translatable.h"

namespace trimmora {

namespace {

// Nothing a model builder draws comes near a kilometre; beyond it the numbers
// are typing accidents, and the lattice would square them out of range.
constexpr double kMaxLength = 1.0e6;  // mm

// The station's name in the language in use.
std::string StationName(int station, int count) {
  // The qualifier is needed: unqualified, the name would find this two-argument function and hide
  // the one that takes a table row.
  return Translated(trimmora::StationName(StationRowOf(station, count)).c_str());
}

// A count belongs to no station, so for it the row stays 0 and the message names the surface
// alone.
PlanformProblem Problem(PlanformProblem::Where where, bool tailplane, int station, int count, const std::string& text) {
  PlanformProblem p;
  p.where = where;
  p.tailplane = tailplane;
  p.station = station;
  if (where != PlanformProblem::Where::Count) p.row = StationRowOf(station, count);
  std::string place = Translated(SurfaceName(tailplane));
  if (where != PlanformProblem::Where::Count) place += ", " + StationName(station, count);
  p.message = place + ": " + text;
  return p;
}
// The same for a marked text without numbers.
PlanformProblem Problem(PlanformProblem::Where where, bool tailplane, int station, int count, const char* german) {
  // QT_TRANSLATE_NOOP only marks a text, so the translation itself happens here. Texts with a %1
  // are already filled in and take the std::string overload.
  return Problem(where, tailplane, station, count, Translated(german));
}

PlanformProblem CountProblem(bool tailplane) {
  const int max = tailplane ? kMaxTailTrapezoids : kMaxWingTrapezoids;
  return Problem(
      PlanformProblem::Where::Count, tailplane, 0, 0,
      TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Die Anzahl der Trapeze muss eine ganze Zahl von 1 bis %1 sein."),
                       {std::to_string(max)}));
}

double Cell(const InputSheetAccess& sheet, Grid grid, int col, int row) {
  return static_cast<double>(ReadLenientReal(sheet.InputCell(grid, col, row)));
}

// The stations of one surface from its table: the root row, the kink rows
// in use, the tip row.
SurfacePlanform ReadSurface(const InputSheetAccess& sheet, Grid grid, int count) {
  // Expects a count of at least 1, as ReadCount delivers. The root takes only its chord from the
  // table; its span and sweep stay 0, the origin from which the other stations are measured.
  SurfacePlanform surface;
  surface.stations.resize(count + 1);
  surface.stations[0].chord = Cell(sheet, grid, kChordColumn, kRootRow);
  for (int k = 1; k <= count; ++k) {
    const int row = StationRowOf(k, count);
    surface.stations[k] = {Cell(sheet, grid, kSpanColumn, row), Cell(sheet, grid, kChordColumn, row),
                           Cell(sheet, grid, kSweepColumn, row)};
  }
  return surface;
}

// Text that is no integer and a number outside 1 to max end alike in nullopt; the caller words the
// problem, since only it knows the surface.
std::optional<int> ReadCount(const InputSheetAccess& sheet, Entry entry, int max) {
  try {
    const int n = ReadStrictInteger(sheet.EntryText(entry));
    if (n >= 1 && n <= max) return n;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::optional<PlanformProblem> CheckSurface(const SurfacePlanform& surface, bool tailplane) {
  const int n = surface.TrapezoidCount();
  const int max = tailplane ? kMaxTailTrapezoids : kMaxWingTrapezoids;
  if (n < 1 || n > max) return CountProblem(tailplane);
  using W = PlanformProblem::Where;
  // The finiteness test is needed beside the limit: a NaN compares false with everything and would
  // pass the second test alone.
  const auto too_large = [](double v) { return !std::isfinite(v) || std::fabs(v) > kMaxLength; };
  for (int k = 0; k <= n; ++k) {
    const PlanformStation& s = surface.stations[k];
    // Spans are measured from the root: a root anywhere else is no planform.
    if (k == 0 && s.span != 0) {
      return Problem(W::Span, tailplane, k, n, QT_TRANSLATE_NOOP("Trimmora", "Die Spannweite der Wurzel muss 0 sein."));
    }
    if (k > 0) {
      if (too_large(s.span)) {
        return Problem(W::Span, tailplane, k, n, QT_TRANSLATE_NOOP("Trimmora", "Die Spannweite ist zu groß."));
      }
      const double previous = surface.stations[k - 1].span;
      // A 0 at the tip is reported as missing, not as too small: spans 0, 800, 0 give this
      // message, while a 0 at a kink falls through to the growth check below.
      if (s.span == 0 && k == n) {
        return Problem(W::Span, tailplane, k, n, QT_TRANSLATE_NOOP("Trimmora", "Die Spannweite fehlt."));
      }
      // Equal spans fail too, so each trapezoid has a width above 0: 0, 800, 800 is refused at the
      // tip, with the kink before it named in the message.
      if (!(s.span > previous)) {
        return k == 1 ? Problem(W::Span, tailplane, k, n,
                                QT_TRANSLATE_NOOP("Trimmora", "Die Spannweite muss größer als 0 sein."))
                      : Problem(W::Span, tailplane, k, n,
                                TranslatedFormat(
                                    QT_TRANSLATE_NOOP("Trimmora", "Die Spannweite muss größer sein als bei %1."),
                                    {StationName(k - 1, n)}));
      }
    }
    if (too_large(s.chord)) {
      return Problem(W::Chord, tailplane, k, n, QT_TRANSLATE_NOOP("Trimmora", "Die Profiltiefe ist zu groß."));
    }
    // Holds for the tip as well: a wing running out to a point needs a small chord there, not 0.
    if (!(s.chord > 0)) {
      return Problem(W::Chord, tailplane, k, n,
                     QT_TRANSLATE_NOOP("Trimmora", "Die Profiltiefe muss größer als 0 sein."));
    }
    // Only the size is limited; a negative sweep, with the leading edge ahead of the root's, is
    // accepted.
    if (too_large(s.sweep)) {
      return Problem(W::Sweep, tailplane, k, n, QT_TRANSLATE_NOOP("Trimmora", "Die Pfeilung ist zu groß."));
    }
  }
  return std::nullopt;
}

}  // namespace

// The tip keeps its row whatever the count, and the kinks follow after it. With a count of 3,
// stations 0, 1, 2, 3 lie in kRootRow, kTipRow + 1, kTipRow + 2 and kTipRow.
int StationRowOf(int station, int count) {
  if (station == 0) return kRootRow;
  return station == count ? kTipRow : kTipRow + station;
}

// A set entry marks an entry field; for span, chord and sweep it stays empty and grid, col and row
// name the cell.
SheetField FieldOf(const PlanformProblem& p) {
  using Where = PlanformProblem::Where;
  SheetField field;
  field.grid = p.tailplane ? Grid::TailPlanform : Grid::WingPlanform;
  field.row = p.row;
  switch (p.where) {
    case Where::Count:
      field.entry = p.tailplane ? Entry::TailCount : Entry::WingCount;
      break;
    case Where::LeverArm:
      field.entry = Entry::LeverArm;
      break;
    case Where::Span:
      field.col = kSpanColumn;
      break;
    case Where::Chord:
      field.col = kChordColumn;
      break;
    case Where::Sweep:
      field.col = kSweepColumn;
      break;
  }
  return field;
}

// The lever is looked at only when there is a tailplane, after the wing and before the tailplane's
// own stations.
std::optional<PlanformProblem> CheckModelPlanform(const ModelPlanform& model) {
  if (auto p = CheckSurface(model.wing, false)) return p;
  if (!model.tailplane) return std::nullopt;
  if (!std::isfinite(model.lever_arm) || std::fabs(model.lever_arm) > kMaxLength) {
    PlanformProblem p;
    p.where = PlanformProblem::Where::LeverArm;
    p.message = Translated(QT_TRANSLATE_NOOP("Trimmora", "Der Abstand zum Höhenleitwerk ist zu groß."));
    return p;
  }
  return CheckSurface(*model.tailplane, true);
}

PlanformReading ReadModelPlanform(const InputSheetAccess& sheet) {
  PlanformReading reading;
  ModelPlanform model;
  model.name = sheet.EntryText(Entry::ModelName);
  model.airfoil_name = sheet.EntryText(Entry::AirfoilName);
  model.cm0 = static_cast<double>(ReadLenientReal(sheet.EntryText(Entry::Cm0)));
  model.zero_lift_angle = static_cast<double>(ReadLenientReal(sheet.EntryText(Entry::ZeroLiftAngle)));
  const auto wing_count = ReadCount(sheet, Entry::WingCount, kMaxWingTrapezoids);
  if (!wing_count) {
    reading.problem = CountProblem(false);
    return reading;
  }
  model.wing = ReadSurface(sheet, Grid::WingPlanform, *wing_count);
  model.lever_arm = static_cast<double>(ReadLenientReal(sheet.EntryText(Entry::LeverArm)));
  // A lever of 0 or less is a flying wing, as in the calculation.
  if (model.lever_arm > 0) {
    // The tail count is read only with a lever above 0, so whatever stands in the tail entries of
    // a flying wing cannot cause a problem.
    const auto tail_count = ReadCount(sheet, Entry::TailCount, kMaxTailTrapezoids);
    if (!tail_count) {
      // The wing has not been checked yet at this point; a problem there is reported ahead of the
      // bad tail count, keeping the order wing before tailplane.
      if (auto p = CheckSurface(model.wing, false)) {
        reading.problem = p;
      } else {
        reading.problem = CountProblem(true);
      }
      return reading;
    }
    model.tailplane = ReadSurface(sheet, Grid::TailPlanform, *tail_count);
  }
  if (auto p = CheckModelPlanform(model)) {
    reading.problem = p;
    return reading;
  }
  reading.model = std::move(model);
  return reading;
}

}  // namespace trimmora
