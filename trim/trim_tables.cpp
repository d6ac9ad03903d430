/*
 * Turns an evaluated model into finished, translated texts, so that whoever shows them only has to
 * lay them out. The work goes in stages: without a planform there is only a problem text, without
 * a trim the station table stands beside the problem, and otherwise the summary and the lattice
 * table follow. The result sheet's table is added where the run filled one, and the washout table
 * for a flying wing. In each table a row starts with its label and then holds one text per column,
 * matching the header.
 */
#include "trim/trim_tables.h"

#include <algorithm>

#include "aero/lattice_words.h"
#include "calc/result_sheet.h"
#include "calc/sheet_layout.h"
#include "calc/stability_margins.h"
#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora::trim {

namespace {

std::string Fixed(double value, int decimals) { return FormatFixed(value, 0, decimals); }

// A missing value becomes a dash instead of being dropped, so the texts after it stay under their
// own columns.
std::string Optional(const std::optional<double>& value, int decimals) { return value ? Fixed(*value, decimals) : "–"; }

// A cell of the result sheet's table over ca as the sheet shows it, without
// the blanks that pad it to its width.
std::string SheetCell(float value) {
  // For a text of blanks only, find_first_not_of gives npos, and substr would throw on it; the
  // minimum turns that into an empty text. "  7.5" starts at 2 and gives "7.5".
  const std::string text = ResultCellText(value);
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::vector<std::string> CaHeader() {
  std::vector<std::string> header{"ca"};
  for (int c = 1; c <= kCaColumns; ++c) header.push_back(CaHeading(c));
  return header;
}

// The limits depend on the kind of model, so the note quotes the range that applies to it. `any`
// chooses between explaining the shading and saying that no column has one.
std::string RangeNote(bool flying_wing, bool any) {
  const MarginRange range = PreferredMargins(flying_wing);
  if (!any) {
    return TranslatedFormat(
        QT_TRANSLATE_NOOP("Trimmora", "Kein Wert liegt im bevorzugten Bereich (Stabilitätsmaß %1 % bis unter %2 %)."),
        {std::to_string(range.low), std::to_string(range.high)});
  }
  return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "Unterlegt: Stabilitätsmaß von %1 % bis unter %2 %."),
                          {std::to_string(range.low), std::to_string(range.high)});
}

TextTable StationsTable(const std::vector<StationInUse>& stations) {
  TextTable t;
  t.title = Translated(QT_TRANSLATE_NOOP("Trimmora", "Flügelstationen"));
  t.header = {Translated(QT_TRANSLATE_NOOP("Trimmora", "Station")),
              Translated(QT_TRANSLATE_NOOP("Trimmora", "Schränkung [°]")), "cm0", "a0 [°]"};
  for (const StationInUse& s : stations) {
    // The station's name is translated only here; the evaluation carries it untranslated.
    t.rows.push_back(
        {Translated(s.name.c_str()), Fixed(s.values.twist, 2), Fixed(s.values.cm0, 4), Fixed(s.values.a0, 3)});
  }
  t.notes = {Translated(QT_TRANSLATE_NOOP("Trimmora",
                                          "Schränkung gegen die Wurzelrippe gemessen; negativ = Nasenleiste nach "
                                          "unten, kleinerer Einstellwinkel als an der Wurzel."))};
  return t;
}

TextTable LatticeTable(const aero::TrimAnalysis& a, bool flying_wing) {
  TextTable t;
  t.title = Translated(flying_wing ? kFlyingWingLatticeTableTitle : kLatticeTableTitle);
  t.header = CaHeader();
  // Each row is begun with its label, so the loop can append one text per column and the rows end
  // up as long as the header.
  std::vector<std::string> alpha{Translated(QT_TRANSLATE_NOOP("Trimmora", "Anstellwinkel [°]"))},
      cg{CgTableRowLabel(kSpRow)}, ewd{CgTableRowLabel(kEwdRow)}, margin{CgTableRowLabel(kStabiRow)};
  for (const aero::TrimColumn& c : a.table) {
    alpha.push_back(Fixed(c.alpha, 2));
    cg.push_back(Fixed(c.cg, 2));
    ewd.push_back(Optional(c.ewd, 2));
    margin.push_back(Fixed(c.margin, 2));
    // The highlight flags have no entry for the label column, so they are one shorter than a row:
    // flag 0 belongs to the text at index 1.
    t.highlighted.push_back(c.highlighted);
  }
  t.rows = {cg};
  // The EWD row is collected for every model but shown only with a tailplane. The rows after it
  // are pushed one by one, so they move up when it is left out.
  if (!flying_wing) t.rows.push_back(ewd);
  t.rows.push_back(margin);
  t.rows.push_back(alpha);
  t.notes.push_back(RangeNote(flying_wing, a.highlight.has_value()));
  // The sentence about the target appears only when the analysis holds one; its margin is a whole
  // percentage, and the other figures are rounded for display only.
  if (a.target) {
    t.notes.push_back(TranslatedFormat(
        QT_TRANSLATE_NOOP("Trimmora",
                          "Für ca %1 mit dem Schwerpunkt bei %2 % (%3 mm): EWD %4° (Höhenleitwerk trägt "
                          "mit); so stellen die Exporte es ein."),
        {Fixed(a.target->ca, 2), std::to_string(a.target->margin), Fixed(a.target->cg, 1), Fixed(a.target->ewd, 2)}));
  }
  return t;
}

// Every column of `table` must hold a value, as each is dereferenced unchecked. The caller ensures
// this by asking first whether the run went through and the model has a tailplane.
TextTable SheetTable(const CgTableResult& table) {
  TextTable t;
  t.title = Translated(QT_TRANSLATE_NOOP("Trimmora", "Ergebnisblatt (Handformeln): Schwerpunkt, EWD, Stabilitätsmaß"));
  t.header = CaHeader();
  std::vector<std::string> cg{CgTableRowLabel(kSpRow)}, ewd{CgTableRowLabel(kEwdRow)},
      margin{CgTableRowLabel(kStabiRow)};
  for (int c = 1; c <= kCaColumns; ++c) {
    const CaColumn& col = *table.columns[c - 1];
    cg.push_back(SheetCell(col.sp));
    ewd.push_back(SheetCell(col.ewd));
    margin.push_back(SheetCell(col.stabi));
    // The highlight counts columns from 1 and includes both ends: first 3 and last 5 set the flags
    // at index 2, 3 and 4. Without a highlight all flags are false.
    t.highlighted.push_back(table.highlight && c >= table.highlight->first && c <= table.highlight->second);
  }
  t.rows = {cg, ewd, margin};
  return t;
}

// Needs an analysis whose flying wing part is set, since it is dereferenced at once. Unlike in the
// tables over ca, a column here stands for a stability margin, so header and rows grow together in
// the loop.
TextTable FlyingWingTable(const aero::TrimAnalysis& a) {
  const aero::FlyingWingTrim& f = *a.flying_wing;
  TextTable t;
  t.title = Translated(QT_TRANSLATE_NOOP("Trimmora", "Nurflügel: Trimmung und Schränkung"));
  t.header = {Translated(QT_TRANSLATE_NOOP("Trimmora", "Stabilitätsmaß"))};
  std::vector<std::string> ca{Translated(QT_TRANSLATE_NOOP("Trimmora", "trimmt bei ca"))};
  std::vector<std::string> twist{TranslatedFormat(
      QT_TRANSLATE_NOOP("Trimmora", "Schränkung Endrippe für ca %1 (Wirbelgitter) [°]"), {Fixed(a.target_ca, 2)})};
  std::vector<std::string> total{Translated(QT_TRANSLATE_NOOP("Trimmora", "Panknin: Schränkung aerodynamisch [°]"))};
  std::vector<std::string> geometric{Translated(QT_TRANSLATE_NOOP("Trimmora", "Panknin: Schränkung geometrisch [°]"))};
  for (const aero::MarginTrim& m : f.margins) {
    t.header.push_back(std::to_string(m.margin) + " %");
    ca.push_back(Optional(m.ca, 2));
    twist.push_back(Optional(m.tip_twist, 2));
    // Both Panknin figures come from one optional, so the two rows show a dash in the same
    // columns.
    total.push_back(m.panknin ? Fixed(m.panknin->total, 2) : "–");
    geometric.push_back(m.panknin ? Fixed(m.panknin->geometric, 2) : "–");
  }
  t.rows = {ca, twist, total, geometric};
  // The analysis gives an empty note where it has nothing to say; those are skipped so that no
  // blank line appears under the table.
  for (const std::string* note : {&f.ca_note, &f.twist_note, &f.panknin_note}) {
    if (!note->empty()) t.notes.push_back(*note);
  }
  t.notes.push_back(TranslatedFormat(
      QT_TRANSLATE_NOOP("Trimmora",
                        "Schränkung linear über die Spannweite bis zur Endrippe, Profile wie eingetragen; Panknin "
                        "aus den Profilen von Wurzel und Endrippe, Pfeilung der t/4-Linie %1°."),
      {Fixed(f.sweep, 1)}));
  t.notes.push_back(Translated(kTrimAssumptions));
  return t;
}

}  // namespace

// The pointers lead into this object: they hold only while it lives and its tables are not
// replaced, so it must not be called on a temporary whose result is kept.
std::vector<const TextTable*> TrimTables::All() const {
  std::vector<const TextTable*> all;
  for (const std::optional<TextTable>* t : {&stations, &lattice, &sheet, &flying_wing}) {
    if (*t) all.push_back(&**t);
  }
  return all;
}

// Each early return leaves the later tables unset, and All() then passes over them.
TrimTables TrimTablesOf(const ModelEvaluation& e) {
  TrimTables t;
  if (!e.Model()) {
    t.problem = e.ProblemText();
    return t;
  }
  t.stations = StationsTable(e.Stations());
  if (!e.Trim()) {
    // The station table is already set at this point and stays, so a reader can look up the
    // station value that the error may name.
    t.problem = Translated(QT_TRANSLATE_NOOP("Trimmora", "Wirbelgitter: ")) + e.TrimError();
    return t;
  }
  const aero::TrimAnalysis& a = *e.Trim();
  const bool flying_wing = e.Model()->IsFlyingWing();
  std::string lattice =
      TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora",
                                         "Wirbelgitter: Neutralpunkt %1 mm hinter der Nasenleiste der Wurzelrippe, "
                                         "mittlere Flächentiefe %2 mm"),
                       {Fixed(a.neutral_point, 1), Fixed(a.mac, 1)});
  // The tail height means something only with a tailplane, so it is appended to the sentence
  // rather than built into the translated text.
  if (!flying_wing) lattice += ", " + aero::TailHeightWords(a.tail_height, 0);
  t.summary.push_back(lattice);
  t.summary.push_back(
      TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora",
                                         "Flügel: Nullauftriebswinkel %1° (an der Wurzelrippe), cm0 %2 (um seinen "
                                         "Neutralpunkt)"),
                       {Fixed(a.wing_zero_lift_angle, 2), Fixed(a.wing_cm0, 4)}));
  t.lattice = LatticeTable(a, flying_wing);
  // The result sheet's table, where the run filled one.
  if (e.RunWentThrough() && !e.Result().IsFlyingWing()) t.sheet = SheetTable(e.Result().table);
  if (flying_wing) t.flying_wing = FlyingWingTable(a);
  return t;
}

}  // namespace trimmora::trim
