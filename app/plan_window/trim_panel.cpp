/*
 * Lets the user edit a model's trim setup in fields and shows the resulting trim tables beside
 * them. The store holds the values and the fields mirror it: FieldEdited writes a typed text into
 * a copy of the setup, and the store's change signal leads through ShowStore to Refresh, which
 * reads the evaluation anew. Stations with an airfoil file take a second path: AskAirfoils hands
 * their questions to the runner, and AirfoilAnswered later writes cm0 and a0 back into the store.
 * Refresh adapts the visible fields to the model before it checks the inputs and fills the tables,
 * and the checks rely on that order.
 */
#include "app/plan_window/trim_panel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "app/main_window/model_evaluator.h"
#include "app/main_window/model_setup_store.h"
#include "app/main_window/translation.h"
#include "app/widgets/airfoil_runner.h"
#include "app/widgets/shared_style.h"
#include "app/widgets/string_grid.h"
#include "app/widgets/typed_number.h"
#include "calc/model_setup_limits.h"
#include "calc/sheet_layout.h"
#include "calc/sheet_names.h"
#include "common/fixed_format.h"

namespace trimmora::app {

namespace {

// The names are only marked for translation here and looked up with Tr where a widget is built, so
// these constants hold the untranslated text.
const char* const kTailHeightName = QT_TRANSLATE_NOOP("Trimmora", "Höhe HLW über Flügel [mm]");
const char* const kFlightSpeedName = QT_TRANSLATE_NOOP("Trimmora", "Fluggeschwindigkeit [m/s]");
const char* const kDihedralName = QT_TRANSLATE_NOOP("Trimmora", "V-Form [°]");
const char* const kVTailName = QT_TRANSLATE_NOOP("Trimmora", "V-Leitwerk [°]");
const char* const kNcritName = QT_TRANSLATE_NOOP("Trimmora", "Ncrit (XFOIL)");
const char* const kChooseAirfoil = QT_TRANSLATE_NOOP("Trimmora", "Profildatei…");
// The choices of a station's values, in the order of AirfoilTheory's
// entries as the combo box lists them.
const char* const kTheoryNames[] = {QT_TRANSLATE_NOOP("Trimmora", "viskos"), QT_TRANSLATE_NOOP("Trimmora", "dünn")};
// TheoryChosen uses the combo box's index on this array, and ShowStore selects index 1 for Thin by
// number, so reordering the entries means changing ShowStore as well.
constexpr AirfoilTheory kTheories[] = {AirfoilTheory::Viscous, AirfoilTheory::Thin};
// A flying wing's washout is sized for the target ca; a tailed model's
// exports set the tailplane for it.
const char* const kTargetCaName = QT_TRANSLATE_NOOP("Trimmora", "Ziel-ca Nurflügel");
const char* const kTailedTargetCaName = QT_TRANSLATE_NOOP("Trimmora", "Ziel-ca (Export)");
const char* const kColumnNames[] = {QT_TRANSLATE_NOOP("Trimmora", "Schränkung [°]"), "cm0", "a0 [°]"};
// The order is shared with kColumnNames, with the index constants kTwist, kCm0 and kA0, and with
// the local value arrays in FieldEdited and ShowStore. A new order in one of them would write a
// value into another column's setting.
constexpr SetupValue kColumnValues[] = {SetupValue::Twist, SetupValue::Cm0, SetupValue::A0};
// The wing stations from the root outward.
constexpr int kStationRows[] = {kRootRow, kKink1Row, kKink2Row, kKink3Row, kTipRow};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A value as the field shows it: the shortest text that reads back to it.
QString ValueText(double value) { return QString::number(value, 'g', 15); }

// What a field holds: nothing (its default), a usable value, or why it
// cannot be used.
struct FieldReading {
  // At most one of the two members is set. With both empty the field is blank, which callers store
  // as "no value" so that the default applies.
  std::optional<double> value;
  std::optional<QString> problem;
};

// The messages begin with the field's accessible name, so a field needs that name before it is
// read. The range is checked only for a text that reads as a number; a blank field passes without
// a message.
FieldReading ReadField(const QLineEdit* field, SetupValue which) {
  bool valid = true;
  const std::optional<double> value = ReadTypedNumber(field->text(), valid);
  const QString name = field->accessibleName();
  if (!valid) return {std::nullopt, name + QCoreApplication::translate("Trimmora", ": keine gültige Zahl.")};
  if (!value) return {};
  if (!InRange(which, *value)) return {std::nullopt, name + QStringLiteral(": ") + Q(OutOfRangeText(which)) + "."};
  return {value, std::nullopt};
}

// Shows `value` in `field` unless the field already says it.
void ShowValue(QLineEdit* field, SetupValue which, const std::optional<double>& value) {
  // The comparison is by value, not by text: with 2 in the store, a typed "2.0" stays as it is and
  // the cursor does not jump. A text with a problem does not count as equal, so it gives way to
  // the stored value.
  const FieldReading now = ReadField(field, which);
  if (!now.problem && now.value == value) return;
  // ShowStore fills the fields one after another. Without the block the first setText would call
  // FieldEdited, which reads all fields and would write the old texts of those not yet filled back
  // into the store.
  const QSignalBlocker block(field);
  field->setText(value ? ValueText(*value) : QString());
}

// The first column of `t` holds the row labels and becomes the vertical header, so cell c comes
// from row[c + 1]: a header of 4 texts gives 3 columns. The header must have at least one text and
// each row as many as the header. The table owns the new items, and clear() deletes those of the
// previous call.
void SetTable(QTableWidget* table, const trim::TextTable& t) {
  table->clear();
  table->setColumnCount(static_cast<int>(t.header.size()) - 1);
  table->setRowCount(static_cast<int>(t.rows.size()));
  QStringList header;
  for (std::size_t c = 1; c < t.header.size(); ++c) header << Q(t.header[c]);
  table->setHorizontalHeaderLabels(header);
  for (int r = 0; r < table->rowCount(); ++r) {
    const std::vector<std::string>& row = t.rows[static_cast<std::size_t>(r)];
    table->setVerticalHeaderItem(r, new QTableWidgetItem(Q(row[0])));
    for (int c = 0; c < table->columnCount(); ++c) {
      auto* item = new QTableWidgetItem(Q(row[static_cast<std::size_t>(c) + 1]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The flags count the value columns without the label column, and the list may be shorter
      // than the table; columns beyond its end are not highlighted.
      if (static_cast<std::size_t>(c) < t.highlighted.size() && t.highlighted[static_cast<std::size_t>(c)]) {
        // As the main window's table over ca shows its preferred range.
        item->setBackground(HighlightColor());
        item->setForeground(Qt::white);
      }
      table->setItem(r, c, item);
    }
  }
  // As large as its cells, so that no scroll bar hides a value.
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  // The rows and columns must have their final sizes before they are added up. The headers are
  // measured by their size hints, which are available before the table has been laid out on
  // screen; the frame counts twice, once for each side.
  int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
  for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
  int width = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth();
  for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
  table->setFixedSize(width, height);
}

QString Lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << Q(line);
  return out.join(QLatin1Char('\n'));
}

}  // namespace

// The runner must exist before BuildInputs, which connects the busy bar and the cancel button to
// it. The fields must exist before ShowStore fills them, and so must the tail height field before
// its extra connection at the end.
TrimPanel::TrimPanel(ModelEvaluator& evaluator, UiPrompts& prompts, QWidget* parent)
    : QWidget(parent), evaluator_(&evaluator), store_(evaluator.Store()), prompts_(prompts) {
  setAccessibleName(QCoreApplication::translate("Trimmora", "Einstellung"));
  airfoil_dialog_.filter = AirfoilFileFilter();
  runner_ = new AirfoilRunner(this);
  connect(runner_, &AirfoilRunner::Answered, this, &TrimPanel::AirfoilAnswered);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BuildInputs(), 0, Qt::AlignTop);
  layout->addWidget(BuildResults(), 1, Qt::AlignTop);
  ShowStore();
  // The evaluator takes the store's change first (it was connected first);
  // the fields show the new values before the panel reads them again.
  connect(store_, &ModelSetupStore::Changed, this, [this] {
    ShowStore();
    // While the panel is hidden only its fields follow the store. The tables and the visibility of
    // the stations stay as they were until something calls Refresh.
    if (isVisible()) Refresh();
  });
  // A change of the entries reaches the panel through the Grundriss window,
  // once the typing pauses.
  connect(tail_height_, &QLineEdit::textChanged, this, &TrimPanel::TailHeightTyped);
}

QLineEdit* TrimPanel::AddField(QWidget* parent, const QString& accessible_name) {
  auto* field = new QLineEdit(parent);
  field->setAccessibleName(accessible_name);
  // Wide enough for "-0.0000" whatever else the grid holds: a narrow window
  // scrolls rather than cutting a value.
  field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("-0.00000")) + 16);
  // textChanged also fires when the program sets a text, unlike textEdited. Code that fills a
  // field therefore has to block its signals, as ShowValue does.
  connect(field, &QLineEdit::textChanged, this, &TrimPanel::FieldEdited);
  return field;
}

QWidget* TrimPanel::BuildInputs() {
  auto* box = new QGroupBox(QCoreApplication::translate("Trimmora", "Eingaben zur Einstellung"), this);
  box->setAccessibleName(QCoreApplication::translate("Trimmora", "Eingaben zur Einstellung"));
  auto* column = new QVBoxLayout(box);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QCoreApplication::translate("Trimmora", "Station"), box), 0, 0);
  for (int c = 0; c < 3; ++c) grid->addWidget(new QLabel(Tr(kColumnNames[c]), box), 0, c + 1);
  grid->addWidget(new QLabel(Tr(kDihedralName), box), 0, 7);
  grid->addWidget(new QLabel(QCoreApplication::translate("Trimmora", "Profil"), box), 0, 4);
  grid->addWidget(new QLabel(QCoreApplication::translate("Trimmora", "Werte"), box), 0, 5);
  for (const int row : kStationRows) {
    StationFields s;
    s.row = row;
    const QString name = Tr(StationName(row).c_str());
    s.name = new QLabel(name, box);
    const int line = static_cast<int>(stations_.size()) + 1;
    grid->addWidget(s.name, line, 0);
    for (int c = 0; c < 3; ++c) {
      // The unit is cut off the translated name and put behind the station's. A translation
      // without " [" simply gets the station appended. ReadField puts the composed name at the
      // head of its messages, so the user sees which station is meant.
      const QString column_name = Tr(kColumnNames[c]);
      // "Schränkung Knick1 [°]", "cm0 Knick1", "a0 Knick1 [°]".
      const int unit = column_name.indexOf(QStringLiteral(" ["));
      const QString accessible =
          unit < 0 ? column_name + ' ' + name : column_name.left(unit) + ' ' + name + column_name.mid(unit);
      s.fields[c] = AddField(box, accessible);
      grid->addWidget(s.fields[c], line, c + 1);
    }
    AddAirfoilControls(box, s);
    grid->addWidget(s.airfoil, line, 4);
    grid->addWidget(s.theory, line, 5);
    grid->addWidget(s.clear, line, 6);
    if (row != kRootRow) {
      // "V-Form bis Knick1 [°]": the trapezoid from the station before.
      s.dihedral = AddField(box, QCoreApplication::translate("Trimmora", "V-Form bis %1 [°]").arg(name));
      s.dihedral->setPlaceholderText(QStringLiteral("0"));
      s.dihedral->setToolTip(
          QCoreApplication::translate("Trimmora",
                                      "Das Trapez bis zu dieser Station ist um diesen Winkel um seine innere Rippe "
                                      "hochgeklappt; die Spannweiten bleiben die flach gemessenen."));
      grid->addWidget(s.dihedral, line, 7);
    }
    // The list takes a copy of the pointers, so each widget has to be entered in `s` before this
    // point. The widgets themselves belong to the group box.
    stations_.push_back(s);
  }
  // The root's twist is 0 by definition: every twist is measured against it.
  QLineEdit* root_twist = stations_.front().fields[kTwist];
  {
    // The new text would otherwise call FieldEdited at once, which reads the speed, Ncrit and tail
    // fields that are only created further down.
    const QSignalBlocker block(root_twist);
    root_twist->setText(QStringLiteral("0"));
  }
  // The "0" is for display only: FieldEdited, ShowStore and InputProblem all skip this field, so
  // it never becomes a stored twist.
  root_twist->setReadOnly(true);
  root_twist->setEnabled(false);
  root_twist->setToolTip(
      QCoreApplication::translate("Trimmora", "Die Schränkung wird gegen die Wurzelrippe gemessen."));
  column->addLayout(grid);

  auto* form = new QFormLayout;
  flight_speed_ = AddField(box, Tr(kFlightSpeedName));
  // The placeholder shows the value that holds while the field is blank. It is not part of the
  // text, so ReadField still reports no value and the setup keeps none.
  flight_speed_->setPlaceholderText(ValueText(kDefaultFlightSpeed));
  flight_speed_->setToolTip(
      QCoreApplication::translate("Trimmora",
                                  "Für die Reynoldszahl jeder Station (V · Flügeltiefe / ν), mit der XFOIL die "
                                  "Profildateien der Stationen rechnet."));
  form->addRow(Tr(kFlightSpeedName), flight_speed_);
  ncrit_ = AddField(box, Tr(kNcritName));
  ncrit_->setPlaceholderText(ValueText(kDefaultNcrit));
  ncrit_->setToolTip(
      QCoreApplication::translate("Trimmora",
                                  "Anfachungsfaktor des Umschlags in XFOIL: 9 für ruhige Luft, kleiner für böige "
                                  "Luft oder eine raue Oberfläche."));
  form->addRow(Tr(kNcritName), ncrit_);
  v_tail_ = AddField(box, Tr(kVTailName));
  v_tail_->setPlaceholderText(QStringLiteral("0"));
  v_tail_->setToolTip(
      QCoreApplication::translate("Trimmora",
                                  "Jede Hälfte des Höhenleitwerks um diesen Winkel um die Wurzelrippe hochgeklappt; "
                                  "0 = ebenes Leitwerk, negativ = umgekehrtes V."));
  // The label is kept as a member because Refresh hides it together with its field for a flying
  // wing; the target ca's label is kept so that Refresh can rename it.
  v_tail_label_ = new QLabel(Tr(kVTailName), box);
  form->addRow(v_tail_label_, v_tail_);
  // This field has two listeners. AddField connects FieldEdited first and the constructor adds
  // TailHeightTyped afterwards; Qt calls them in that order, so a usable height is in the store
  // before TailHeightTyped is raised.
  tail_height_ = AddField(box, Tr(kTailHeightName));
  tail_height_->setPlaceholderText(QStringLiteral("0"));
  form->addRow(Tr(kTailHeightName), tail_height_);
  target_ca_ = AddField(box, Tr(kTargetCaName));
  target_ca_->setPlaceholderText(ValueText(kDefaultTargetCa));
  target_ca_label_ = new QLabel(Tr(kTargetCaName), box);
  form->addRow(target_ca_label_, target_ca_);
  column->addLayout(form);
  auto* hint = new QLabel(
      QCoreApplication::translate("Trimmora", "Leere Felder: Schränkung 0, Profil wie im Hauptfenster."), box);
  hint->setWordWrap(true);
  column->addWidget(hint);

  airfoils_ = new QLabel(box);
  airfoils_->setAccessibleName(QCoreApplication::translate("Trimmora", "Profile der Stationen"));
  airfoils_->setWordWrap(true);
  airfoils_->setTextFormat(Qt::PlainText);
  column->addWidget(airfoils_);
  progress_ = new QWidget(box);
  auto* progress_row = new QHBoxLayout(progress_);
  progress_row->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QProgressBar(progress_);
  bar->setRange(0, 0);  // XFOIL tells nothing of its progress: a busy bar
  bar->setAccessibleName(QCoreApplication::translate("Trimmora", "XFOIL rechnet"));
  bar->setFormat(QString());
  progress_row->addWidget(new QLabel(QCoreApplication::translate("Trimmora", "XFOIL rechnet"), progress_));
  progress_row->addWidget(bar, 1);
  auto* cancel = new QPushButton(QCoreApplication::translate("Trimmora", "Abbrechen"), progress_);
  cancel->setAccessibleName(QCoreApplication::translate("Trimmora", "XFOIL abbrechen"));
  progress_row->addWidget(cancel);
  progress_->hide();
  column->addWidget(progress_);
  connect(runner_, &AirfoilRunner::BusyChanged, progress_, &QWidget::setVisible);
  connect(cancel, &QPushButton::clicked, this, [this] {
    // The stations still waiting keep the thin values and say so.
    XfoilRun cancelled;
    const std::atomic<bool> stop = true;
    cancelled.cancel = &stop;
    runner_->Cancel();
    for (const auto& [row, question] : StationQuestions()) {
      // Stations already answered keep their values. The test also covers two stations with the
      // same file, Re and Ncrit: AirfoilAnswered serves both on the first pass, and the second
      // station is then skipped here.
      if (const auto it = answers_.find(row); it != answers_.end() && it->second.question == question) continue;
      AirfoilAnswered(question, AnswerAirfoil(question, cancelled));
    }
  });
  column->addStretch(1);
  return box;
}

void TrimPanel::AddAirfoilControls(QWidget* parent, StationFields& s) {
  const QString name = Tr(StationName(s.row).c_str());
  // The handlers below capture the row number and not `s`, which is a local of BuildInputs and
  // gone by the time a button is clicked. The caller must have set s.row before.
  const int row = s.row;
  s.airfoil = new QPushButton(Tr(kChooseAirfoil), parent);
  s.airfoil->setAccessibleName(QCoreApplication::translate("Trimmora", "Profildatei %1").arg(name));
  s.airfoil->setToolTip(
      QCoreApplication::translate("Trimmora",
                                  "cm0 und a0 dieser Station aus einer Profildatei: von XFOIL bei der Reynoldszahl "
                                  "der Station, oder aus der Profilgeometrie."));
  connect(s.airfoil, &QPushButton::clicked, this, [this, row] { ChooseStationAirfoil(row); });
  s.theory = new QComboBox(parent);
  for (const char* theory : kTheoryNames) s.theory->addItem(Tr(theory));
  s.theory->setAccessibleName(QCoreApplication::translate("Trimmora", "Werte %1").arg(name));
  s.theory->setToolTip(QCoreApplication::translate("Trimmora",
                                                   "viskos: von XFOIL bei der Reynoldszahl der Station; dünn: aus der "
                                                   "Profilgeometrie wie im Hauptfenster."));
  // activated fires only on a choice by the user. ShowStore can therefore set the index without
  // being taken for a new choice.
  connect(s.theory, &QComboBox::activated, this, [this, row] { TheoryChosen(row); });
  s.clear = new QToolButton(parent);
  s.clear->setText(QStringLiteral("✕"));
  s.clear->setAccessibleName(QCoreApplication::translate("Trimmora", "Profildatei %1 entfernen").arg(name));
  s.clear->setToolTip(QCoreApplication::translate("Trimmora", "Die Station nimmt wieder die eingetragenen Werte."));
  connect(s.clear, &QToolButton::clicked, this, [this, row] { SetStationAirfoil(row, std::nullopt); });
}

void TrimPanel::ChooseStationAirfoil(int row) {
  // One dialog state serves all stations, with the filter set in the constructor. When the prompt
  // returns false the setup stays untouched.
  if (!prompts_.GetOpenFileName(airfoil_dialog_)) return;
  SetStationAirfoil(row, airfoil_dialog_.file_name);
}

void TrimPanel::SetStationAirfoil(int row, const std::optional<QString>& path) {
  if (!store_) return;
  ModelSetup setup = store_->Setup();
  StationSetup& station = setup.wing_stations[row];
  // The old answer is dropped even when the same file is chosen again. Path, Re and Ncrit would
  // then be equal, and AskAirfoils would keep the old answer instead of having the file read anew.
  answers_.erase(row);
  if (path) {
    station.airfoil_file = LocalPath(QFileInfo(*path).absoluteFilePath());
    // Until the file has answered, the sheet's values stand.
    station.cm0.reset();
    station.a0.reset();
  } else {
    // The values the file gave stay as the station's own.
    station.airfoil_file.reset();
    station.airfoil_theory.reset();
  }
  // An entry without a single setting is removed, so a station the user has emptied equals one
  // never touched when two setups are compared. `station` refers into the map and must not be used
  // after this.
  if (station == StationSetup{}) setup.wing_stations.erase(row);
  store_->SetSetup(setup);
  // Needed for a hidden panel, where the store's change updates the fields but does not reach
  // Refresh and its own call of AskAirfoils.
  AskAirfoils();
}

// Switching needs no new XFOIL run: an answer carries both the thin and the viscous result, and
// the question does not include the choice. With no answer yet only the choice is stored, and it
// is applied once the answer arrives. Both go into one copy of the setup, so the store changes
// once.
void TrimPanel::TheoryChosen(int row) {
  if (!store_) return;
  ModelSetup setup = store_->Setup();
  const auto it = setup.wing_stations.find(row);
  if (it == setup.wing_stations.end()) return;
  for (const StationFields& s : stations_) {
    // A combo box without a selection reports -1, which is raised to 0 and so means Viscous.
    if (s.row == row) it->second.airfoil_theory = kTheories[std::max(0, s.theory->currentIndex())];
  }
  ApplyAirfoilValues(row, setup);
  store_->SetSetup(setup);
}

void TrimPanel::ShowDihedral() {
  if (!store_) return;
  const std::vector<double>& dihedral = store_->Setup().wing_dihedral;
  for (const StationFields& s : stations_) {
    const std::optional<std::size_t> k = s.dihedral ? TrapezoidEndingAt(s.row) : std::nullopt;
    if (!k) continue;
    // The stored list may be shorter than the number of trapezoids; a missing angle counts as 0.
    // Zero is then shown as a blank field, where the placeholder already says "0".
    const double angle = *k < dihedral.size() ? dihedral[*k] : 0.0;
    ShowValue(s.dihedral, SetupValue::Dihedral, angle != 0 ? std::optional(angle) : std::nullopt);
  }
}

// The result is the index into wing_dihedral, counted over the stations in use and not over the
// rows. With root, Knick1 and tip in use the tip ends trapezoid 1; with Knick2 added it ends
// trapezoid 2. The same field can so stand for another angle after the count changes. The root and
// stations not in use give nothing.
std::optional<std::size_t> TrimPanel::TrapezoidEndingAt(int row) const {
  if (!evaluator_ || row == kRootRow) return std::nullopt;
  const std::vector<StationInUse>& stations = evaluator_->Current().Stations();
  for (std::size_t i = 1; i < stations.size(); ++i) {
    if (stations[i].row == row) return i - 1;
  }
  return std::nullopt;
}

bool TrimPanel::AirfoilsPending() const { return runner_->Pending() > 0; }

// Built anew from the current evaluation and setup on each call, for stations that are in use and
// have a file. Comparing a question with the one stored beside an answer shows whether that answer
// still holds: another chord, speed, Ncrit or path makes them differ. The list is a copy, so
// callers may change the store while they walk through it.
std::vector<std::pair<int, AirfoilQuestion>> TrimPanel::StationQuestions() const {
  std::vector<std::pair<int, AirfoilQuestion>> out;
  if (!evaluator_ || !store_) return out;
  const ModelSetup& setup = store_->Setup();
  for (const StationInUse& station : evaluator_->Current().Stations()) {
    const auto own = setup.wing_stations.find(station.row);
    if (own == setup.wing_stations.end() || !own->second.airfoil_file) continue;
    out.emplace_back(station.row, AirfoilQuestion{*own->second.airfoil_file, station.reynolds, setup.NcritOrDefault()});
  }
  return out;
}

// Sorts the stations into those whose stored answer still fits their question and those that have
// to be asked. Answers of stations no longer in use or without a file are in neither group and are
// dropped. When the speed goes from 10 to 12 the Reynolds numbers change, so each station with a
// file is asked again.
void TrimPanel::AskAirfoils() {
  std::map<int, StationAnswer> kept;
  std::vector<AirfoilQuestion> wanted;
  for (const auto& [row, question] : StationQuestions()) {
    const auto it = answers_.find(row);
    if (it != answers_.end() && it->second.question == question) {
      kept.insert(*it);
    } else {
      wanted.push_back(question);
    }
  }
  // Replaced before the runner is asked, so that an answer arriving during those calls would not
  // be overwritten by the older list.
  answers_ = std::move(kept);
  // What a speed typed digit by digit asked on the way is no longer wanted.
  runner_->Retain(wanted);
  for (const AirfoilQuestion& question : wanted) runner_->Ask(question);
  ShowAirfoils();
}

// An answer that no station asks for any more, because the speed or the file changed meanwhile,
// finds no row and is ignored.
void TrimPanel::AirfoilAnswered(const AirfoilQuestion& question, const AirfoilAnswer& answer) {
  // Taken for every station asking it (the same file may serve two chords
  // of one Re); each take may change the store and so the questions.
  std::vector<int> rows;
  for (const auto& [row, asked] : StationQuestions()) {
    if (asked == question) rows.push_back(row);
  }
  for (const int row : rows) {
    // Stored before the values are taken. Taking them may change the store, which leads through
    // Refresh to AskAirfoils, and that keeps this row's answer only if it is already here.
    answers_[row] = {question, answer};
    TakeAirfoilValues(row);
  }
  ShowAirfoils();
}

// Works on the caller's copy and leaves the store alone, so that TheoryChosen can combine it with
// its own change. It returns false when there is no answer yet or the answer has no values to
// offer; the setup's cm0 and a0 are then unchanged.
bool TrimPanel::ApplyAirfoilValues(int row, ModelSetup& setup) const {
  const auto answer = answers_.find(row);
  if (answer == answers_.end()) return false;
  StationSetup& station = setup.wing_stations[row];
  // A file that gave nothing (gone, unreadable) leaves the values as kept.
  const std::optional<ThinValues> chosen = ChosenValues(answer->second.answer, station.airfoil_theory);
  if (!chosen) return false;
  station.cm0 = chosen->cm0;
  station.a0 = chosen->a0;
  return true;
}

void TrimPanel::TakeAirfoilValues(int row) {
  if (!store_) return;
  ModelSetup setup = store_->Setup();
  if (ApplyAirfoilValues(row, setup)) store_->SetSetup(setup);
}

// Writes one line for each station with a file: waiting while no answer is stored, the error alone
// when even the thin values are absent, otherwise the thin values followed by the viscous ones or
// the reason they are absent. It only reads answers_, so AskAirfoils has to bring that up to date
// first.
void TrimPanel::ShowAirfoils() {
  QStringList lines;
  bool missing = false;
  for (const auto& [row, question] : StationQuestions()) {
    QString line = Tr(StationName(row).c_str()) + QStringLiteral(": ") +
                   QFileInfo(QString::fromStdString(question.path)).fileName() + QStringLiteral(", Re ") +
                   Q(ShortestText(question.re));
    const auto it = answers_.find(row);
    if (it == answers_.end()) {
      lines << line + Tr(QT_TRANSLATE_NOOP("Trimmora", ": XFOIL rechnet …"));
      continue;
    }
    const AirfoilAnswer& a = it->second.answer;
    if (!a.thin) {
      lines << line + QStringLiteral(": ") + Q(a.error) +
                   Tr(QT_TRANSLATE_NOOP("Trimmora", " Es bleiben die gespeicherten Werte."));
      continue;
    }
    line += Tr(QT_TRANSLATE_NOOP("Trimmora", ": dünn ")) + Q(AirfoilValuesText(a.thin->cm0, a.thin->a0));
    if (a.viscous.values) {
      line += Tr(QT_TRANSLATE_NOOP("Trimmora", "; viskos ")) +
              Q(AirfoilValuesText(a.viscous.values->cm0, a.viscous.values->a0));
    } else if (a.viscous.missing) {
      // A missing XFOIL concerns all stations alike, so it is noted here and explained once below
      // the list instead of in each line.
      missing = true;
    } else {
      line += QStringLiteral("; ") + Q(a.viscous.error);
    }
    if (const std::string note = ReflexNote(a); !note.empty()) line += QStringLiteral(". ") + Q(note);
    lines << line;
  }
  if (missing) {
    lines << Tr(QT_TRANSLATE_NOOP("Trimmora",
                                  "XFOIL ist nicht installiert; es gelten die Werte der Profilgeometrie. Mit „sudo "
                                  "apt install xfoil“ rechnet Trimmora jedes Profil bei der Reynoldszahl seiner "
                                  "Station."));
  }
  airfoils_->setText(lines.join(QLatin1Char('\n')));
  airfoils_->setVisible(!lines.isEmpty());
}

TrimPanel::TableView TrimPanel::AddTable(QWidget* parent, const QString& accessible_name) {
  TableView v;
  v.title = new QLabel(parent);
  v.title->setStyleSheet(QStringLiteral("font-weight: bold"));
  v.table = new QTableWidget(parent);
  v.table->setAccessibleName(accessible_name);
  v.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v.table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v.table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v.table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  v.table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  v.notes = new QLabel(parent);
  v.notes->setWordWrap(true);
  v.notes->setAccessibleName(accessible_name + QCoreApplication::translate("Trimmora", ": Hinweise"));
  // The cast is unchecked: `parent` must already have a QVBoxLayout, as BuildResults gives it. The
  // order of the calls is the order of the tables on screen. Scroll bars are off because SetTable
  // makes each table as large as its content.
  auto* column = static_cast<QVBoxLayout*>(parent->layout());
  column->addWidget(v.title);
  column->addWidget(v.table);
  column->addWidget(v.notes);
  return v;
}

QWidget* TrimPanel::BuildResults() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  problem_ = new QLabel(panel);
  problem_->setAccessibleName(QCoreApplication::translate("Trimmora", "Einstellung: Meldung"));
  problem_->setWordWrap(true);
  ShowAsWarning(problem_);
  column->addWidget(problem_);
  summary_ = new QLabel(panel);
  summary_->setAccessibleName(QCoreApplication::translate("Trimmora", "Werte der Einstellung"));
  summary_->setWordWrap(true);
  column->addWidget(summary_);
  lattice_ = AddTable(panel, QCoreApplication::translate("Trimmora", "Einstellung nach dem Wirbelgitter"));
  sheet_ = AddTable(panel, QCoreApplication::translate("Trimmora", "Tabelle des Ergebnisblatts"));
  flying_wing_ = AddTable(panel, QCoreApplication::translate("Trimmora", "Nurflügel: Trimmung und Schränkung"));
  column->addStretch(1);
  return panel;
}

// Reads all fields, whichever one was typed in; the others still show what the store holds. It
// starts from a copy of the stored setup, so settings without a text field, such as the airfoil
// file and its theory, are carried over.
void TrimPanel::FieldEdited() {
  if (!store_) return;
  ModelSetup setup = store_->Setup();
  for (const StationFields& s : stations_) {
    // This creates an entry for a station that had none. The erase at the end of the loop takes it
    // out again if it stayed empty; otherwise the copy would differ from the store without a value
    // having changed.
    StationSetup& station = setup.wing_stations[s.row];
    std::optional<double>* values[] = {&station.twist, &station.cm0, &station.a0};
    for (int c = 0; c < 3; ++c) {
      if (s.row == kRootRow && c == kTwist) continue;
      const FieldReading r = ReadField(s.fields[c], kColumnValues[c]);
      if (!r.problem) *values[c] = r.value;
    }
    if (station == StationSetup{}) setup.wing_stations.erase(s.row);
  }
  if (const FieldReading r = ReadField(tail_height_, SetupValue::TailHeight); !r.problem) setup.tail_height = r.value;
  if (const FieldReading r = ReadField(v_tail_, SetupValue::VTailAngle); !r.problem) setup.tail_v_angle = r.value;
  for (const StationFields& s : stations_) {
    const std::optional<std::size_t> k = s.dihedral ? TrapezoidEndingAt(s.row) : std::nullopt;
    if (!k) continue;
    const FieldReading r = ReadField(s.dihedral, SetupValue::Dihedral);
    if (r.problem) continue;
    // Missing angles before this one are filled with 0. With root, Knick1 and tip in use and 3
    // typed only for the tip, the blank Knick1 field gives {0} and the tip then makes it {0, 3}.
    if (setup.wing_dihedral.size() <= *k) setup.wing_dihedral.resize(*k + 1, 0.0);
    setup.wing_dihedral[*k] = r.value.value_or(0.0);
  }
  // Angles beyond the count stay for when it grows again.
  setup.wing_dihedral = KeptDihedral(setup.wing_dihedral, setup.wing_dihedral.size());
  if (const FieldReading r = ReadField(flight_speed_, SetupValue::FlightSpeed); !r.problem) {
    setup.flight_speed = r.value;
  }
  if (const FieldReading r = ReadField(ncrit_, SetupValue::Ncrit); !r.problem) setup.ncrit = r.value;
  if (const FieldReading r = ReadField(target_ca_, SetupValue::TargetCa); !r.problem) setup.target_ca = r.value;
  // An unusable text leaves its value as it was; the panel names the field.
  // A value that changes reaches the evaluation through the store, which
  // tells the panel; otherwise the panel shows the field's problem itself.
  if (setup == store_->Setup()) {
    Refresh();
  } else {
    store_->SetSetup(setup);
  }
}

// The counterpart of FieldEdited: it brings the fields to the stored values, leaving those that
// already agree alone. A station without an entry is shown like one with no settings.
void TrimPanel::ShowStore() {
  if (!store_) return;
  const ModelSetup& setup = store_->Setup();
  for (const StationFields& s : stations_) {
    const auto it = setup.wing_stations.find(s.row);
    const StationSetup station = it == setup.wing_stations.end() ? StationSetup{} : it->second;
    const std::optional<double> values[] = {station.twist, station.cm0, station.a0};
    for (int c = 0; c < 3; ++c) {
      if (s.row == kRootRow && c == kTwist) continue;
      ShowValue(s.fields[c], kColumnValues[c], values[c]);
    }
    // A station's airfoil file gives its cm0 and a0.
    const bool from_file = station.airfoil_file.has_value();
    // Typing here would be overwritten by the file's next answer. Removing the file leaves its
    // values in place and makes the two fields editable again.
    for (const int c : {kCm0, kA0}) s.fields[c]->setReadOnly(from_file);
    s.airfoil->setText(from_file ? QFileInfo(QString::fromStdString(*station.airfoil_file)).fileName()
                                 : Tr(kChooseAirfoil));
    s.theory->setEnabled(from_file);
    // A station without a stored choice shows the first entry. The index is set for disabled boxes
    // too, so a removed file leaves no old choice on display.
    s.theory->setCurrentIndex(station.airfoil_theory == AirfoilTheory::Thin ? 1 : 0);
    s.clear->setEnabled(from_file);
  }
  ShowDihedral();
  ShowValue(v_tail_, SetupValue::VTailAngle, setup.tail_v_angle);
  ShowValue(flight_speed_, SetupValue::FlightSpeed, setup.flight_speed);
  ShowValue(ncrit_, SetupValue::Ncrit, setup.ncrit);
  ShowValue(tail_height_, SetupValue::TailHeight, setup.tail_height);
  ShowValue(target_ca_, SetupValue::TargetCa, setup.target_ca);
}

std::optional<QString> TrimPanel::TailHeightProblem() const {
  return ReadField(tail_height_, SetupValue::TailHeight).problem;
}

// Returns the first problem in a fixed order, so the panel names one field at a time. Fields the
// model does not use are passed over, since the user could not see the text to correct it; the
// tail height is checked for a flying wing too, as its field stays shown.
std::optional<QString> TrimPanel::InputProblem() const {
  for (const StationFields& s : stations_) {
    // isHidden tells whether the label itself was hidden by Refresh. isVisible would also be false
    // while the whole window is not shown, and the problems of used stations would then be missed.
    if (s.name->isHidden()) continue;
    for (int c = 0; c < 3; ++c) {
      if (s.row == kRootRow && c == kTwist) continue;
      if (auto problem = ReadField(s.fields[c], kColumnValues[c]).problem) return problem;
    }
  }
  if (auto problem = TailHeightProblem()) return problem;
  for (const StationFields& s : stations_) {
    if (s.dihedral == nullptr || s.name->isHidden()) continue;
    if (auto problem = ReadField(s.dihedral, SetupValue::Dihedral).problem) return problem;
  }
  if (!flying_wing_model_) {
    if (auto problem = ReadField(v_tail_, SetupValue::VTailAngle).problem) return problem;
  }
  if (auto problem = ReadField(flight_speed_, SetupValue::FlightSpeed).problem) return problem;
  if (auto problem = ReadField(ncrit_, SetupValue::Ncrit).problem) return problem;
  return ReadField(target_ca_, SetupValue::TargetCa).problem;
}

// The visibility of the stations is settled first, because InputProblem decides by it which fields
// count. Without a model the stations and the kind of wing stay as they last were, while the
// tables are still taken from the new evaluation.
void TrimPanel::Refresh() {
  if (!evaluator_) return;
  const ModelEvaluation& evaluation = evaluator_->Current();
  if (evaluation.Model()) {
    const ModelPlanform& model = *evaluation.Model();
    flying_wing_model_ = model.IsFlyingWing();
    // The stations in use, with the sheet's airfoil greyed in as the default.
    const std::vector<StationInUse>& stations = evaluation.Stations();
    for (StationFields& s : stations_) {
      const bool used =
          std::any_of(stations.begin(), stations.end(), [&](const StationInUse& u) { return u.row == s.row; });
      s.name->setVisible(used);
      for (QLineEdit* field : s.fields) field->setVisible(used);
      if (s.dihedral != nullptr) s.dihedral->setVisible(used);
      for (QWidget* control :
           {static_cast<QWidget*>(s.airfoil), static_cast<QWidget*>(s.theory), static_cast<QWidget*>(s.clear)}) {
        control->setVisible(used);
      }
      s.fields[kCm0]->setPlaceholderText(ValueText(model.cm0));
      s.fields[kA0]->setPlaceholderText(ValueText(model.zero_lift_angle));
      if (s.row != kRootRow) s.fields[kTwist]->setPlaceholderText(QStringLiteral("0"));
    }
  }
  v_tail_label_->setVisible(!flying_wing_model_);
  v_tail_->setVisible(!flying_wing_model_);
  // A new count: each dihedral field shows its trapezoid's.
  std::vector<int> rows;
  for (const StationInUse& station : evaluation.Stations()) rows.push_back(station.row);
  // Done only when the set of stations changed. FieldEdited also comes here for a text it cannot
  // use, and ShowDihedral would replace that text with the stored angle while the user is still
  // typing it.
  if (rows != rows_in_use_) {
    rows_in_use_ = rows;
    ShowDihedral();
  }
  const QString target_name = Tr(flying_wing_model_ ? kTargetCaName : kTailedTargetCaName);
  target_ca_label_->setText(target_name);
  // Set before the inputs are checked, because a message about this field starts with its
  // accessible name.
  target_ca_->setAccessibleName(target_name);
  AskAirfoils();
  tables_ = trim::TrimTablesOf(evaluation);
  if (const std::optional<QString> problem = InputProblem()) {
    // An unusable text leaves the old value in the store, so the tables just calculated belong to
    // that value and not to what the field says. They are dropped, and the message stands in their
    // place.
    tables_ = {};
    tables_.problem = problem->toStdString();
  }
  ShowTables();
}

// Shows tables_ as it stands and calculates nothing. The widgets were built once and are refilled;
// a table without content is hidden with its title and notes.
void TrimPanel::ShowTables() {
  problem_->setText(Q(tables_.problem));
  problem_->setVisible(!tables_.problem.empty());
  summary_->setText(Lines(tables_.summary));
  summary_->setVisible(!tables_.summary.empty());
  const std::pair<TableView*, const std::optional<trim::TextTable>*> views[] = {
      {&lattice_, &tables_.lattice}, {&sheet_, &tables_.sheet}, {&flying_wing_, &tables_.flying_wing}};
  for (const auto& [view, table] : views) {
    const bool shown = table->has_value();
    view->title->setVisible(shown);
    view->table->setVisible(shown);
    view->notes->setVisible(shown && !(*table)->notes.empty());
    // The optional is empty here, so nothing below may be reached; the hidden widgets keep their
    // previous content until they are filled again.
    if (!shown) continue;
    view->title->setText(Q((*table)->title));
    SetTable(view->table, **table);
    view->notes->setText(Lines((*table)->notes));
  }
}

}  // namespace trimmora::app
