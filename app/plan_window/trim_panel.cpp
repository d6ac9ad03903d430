#include "app/plan_window/trim_panel.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "app/main_window/model_evaluator.h"
#include "app/main_window/model_setup_store.h"
#include "app/widgets/shared_style.h"
#include "app/widgets/string_grid.h"
#include "app/widgets/typed_number.h"
#include "calc/model_setup_limits.h"
#include "calc/sheet_layout.h"
#include "calc/sheet_names.h"

namespace trimmora::app {

namespace {

const char* const kTailHeightName = "Höhe HLW über Flügel [mm]";
const char* const kTargetCaName = "Ziel-ca Nurflügel";
const char* const kColumnNames[] = {"Schränkung [°]", "cm0", "a0 [°]"};
constexpr SetupValue kColumnValues[] = {SetupValue::Twist, SetupValue::Cm0, SetupValue::A0};
// The wing stations from the root outward.
constexpr int kStationRows[] = {kRootRow, kKink1Row, kKink2Row, kKink3Row, kTipRow};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A value as the field shows it: the shortest text that reads back to it.
QString ValueText(double value) { return QString::number(value, 'g', 15); }

// What a field holds: nothing (its default), a usable value, or why it
// cannot be used.
struct FieldReading {
  std::optional<double> value;
  std::optional<QString> problem;
};

FieldReading ReadField(const QLineEdit* field, SetupValue which) {
  bool valid = true;
  const std::optional<double> value = ReadTypedNumber(field->text(), valid);
  const QString name = field->accessibleName();
  if (!valid) return {std::nullopt, name + QStringLiteral(": keine gültige Zahl.")};
  if (!value) return {};
  if (!InRange(which, *value)) return {std::nullopt, name + QStringLiteral(": ") + Q(OutOfRangeText(which)) + "."};
  return {value, std::nullopt};
}

// Shows `value` in `field` unless the field already says it.
void ShowValue(QLineEdit* field, SetupValue which, const std::optional<double>& value) {
  const FieldReading now = ReadField(field, which);
  if (!now.problem && now.value == value) return;
  const QSignalBlocker block(field);
  field->setText(value ? ValueText(*value) : QString());
}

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

TrimPanel::TrimPanel(ModelEvaluator& evaluator, QWidget* parent)
    : QWidget(parent), evaluator_(&evaluator), store_(evaluator.Store()) {
  setAccessibleName(QStringLiteral("Einstellung"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BuildInputs(), 0, Qt::AlignTop);
  layout->addWidget(BuildResults(), 1, Qt::AlignTop);
  ShowStore();
  // The evaluator takes the store's change first (it was connected first);
  // the fields show the new values before the panel reads them again.
  connect(store_, &ModelSetupStore::Changed, this, [this] {
    ShowStore();
    if (isVisible()) Refresh();
  });
  // A change of the entries reaches the panel through the Grundriss window,
  // once the typing pauses.
  connect(tail_height_, &QLineEdit::textChanged, this, &TrimPanel::TailHeightTyped);
}

QLineEdit* TrimPanel::AddField(QWidget* parent, const QString& accessible_name) {
  auto* field = new QLineEdit(parent);
  field->setAccessibleName(accessible_name);
  field->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-0.00000")) + 16);
  connect(field, &QLineEdit::textChanged, this, &TrimPanel::FieldEdited);
  return field;
}

QWidget* TrimPanel::BuildInputs() {
  auto* box = new QGroupBox(QStringLiteral("Eingaben zur Einstellung"), this);
  box->setAccessibleName(QStringLiteral("Eingaben zur Einstellung"));
  auto* column = new QVBoxLayout(box);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Station"), box), 0, 0);
  for (int c = 0; c < 3; ++c) grid->addWidget(new QLabel(QString::fromUtf8(kColumnNames[c]), box), 0, c + 1);
  for (const int row : kStationRows) {
    StationFields s;
    s.row = row;
    const QString name = Q(StationName(row));
    s.name = new QLabel(name, box);
    const int line = static_cast<int>(stations_.size()) + 1;
    grid->addWidget(s.name, line, 0);
    for (int c = 0; c < 3; ++c) {
      const QString column_name = QString::fromUtf8(kColumnNames[c]);
      // "Schränkung Knick1 [°]", "cm0 Knick1", "a0 Knick1 [°]".
      const int unit = column_name.indexOf(QStringLiteral(" ["));
      const QString accessible =
          unit < 0 ? column_name + ' ' + name : column_name.left(unit) + ' ' + name + column_name.mid(unit);
      s.fields[c] = AddField(box, accessible);
      grid->addWidget(s.fields[c], line, c + 1);
    }
    stations_.push_back(s);
  }
  // The root's twist is 0 by definition: every twist is measured against it.
  QLineEdit* root_twist = stations_.front().fields[kTwist];
  {
    const QSignalBlocker block(root_twist);
    root_twist->setText(QStringLiteral("0"));
  }
  root_twist->setReadOnly(true);
  root_twist->setEnabled(false);
  root_twist->setToolTip(QStringLiteral("Die Schränkung wird gegen die Wurzelrippe gemessen."));
  column->addLayout(grid);

  auto* form = new QFormLayout;
  tail_height_ = AddField(box, QString::fromUtf8(kTailHeightName));
  tail_height_->setPlaceholderText(QStringLiteral("0"));
  form->addRow(QString::fromUtf8(kTailHeightName), tail_height_);
  target_ca_ = AddField(box, QString::fromUtf8(kTargetCaName));
  target_ca_->setPlaceholderText(ValueText(kDefaultTargetCa));
  target_ca_label_ = new QLabel(QString::fromUtf8(kTargetCaName), box);
  form->addRow(target_ca_label_, target_ca_);
  column->addLayout(form);
  auto* hint = new QLabel(QStringLiteral("Leere Felder: Schränkung 0, Profil wie im Hauptfenster."), box);
  hint->setWordWrap(true);
  column->addWidget(hint);
  column->addStretch(1);
  return box;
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
  v.notes->setAccessibleName(accessible_name + QStringLiteral(": Hinweise"));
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
  problem_->setAccessibleName(QStringLiteral("Einstellung: Meldung"));
  problem_->setWordWrap(true);
  ShowAsWarning(problem_);
  column->addWidget(problem_);
  summary_ = new QLabel(panel);
  summary_->setAccessibleName(QStringLiteral("Werte der Einstellung"));
  summary_->setWordWrap(true);
  column->addWidget(summary_);
  lattice_ = AddTable(panel, QStringLiteral("Einstellung nach dem Wirbelgitter"));
  sheet_ = AddTable(panel, QStringLiteral("Tabelle des Ergebnisblatts"));
  flying_wing_ = AddTable(panel, QStringLiteral("Nurflügel: Trimmung und Schränkung"));
  column->addStretch(1);
  return panel;
}

void TrimPanel::FieldEdited() {
  if (!store_) return;
  ModelSetup setup = store_->Setup();
  for (const StationFields& s : stations_) {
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
  }
  ShowValue(tail_height_, SetupValue::TailHeight, setup.tail_height);
  ShowValue(target_ca_, SetupValue::TargetCa, setup.target_ca);
}

std::optional<QString> TrimPanel::TailHeightProblem() const {
  return ReadField(tail_height_, SetupValue::TailHeight).problem;
}

std::optional<QString> TrimPanel::InputProblem() const {
  for (const StationFields& s : stations_) {
    if (s.name->isHidden()) continue;
    for (int c = 0; c < 3; ++c) {
      if (s.row == kRootRow && c == kTwist) continue;
      if (auto problem = ReadField(s.fields[c], kColumnValues[c]).problem) return problem;
    }
  }
  if (auto problem = TailHeightProblem()) return problem;
  if (flying_wing_model_) return ReadField(target_ca_, SetupValue::TargetCa).problem;
  return std::nullopt;
}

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
      s.fields[kCm0]->setPlaceholderText(ValueText(model.cm0));
      s.fields[kA0]->setPlaceholderText(ValueText(model.zero_lift_angle));
      if (s.row != kRootRow) s.fields[kTwist]->setPlaceholderText(QStringLiteral("0"));
    }
  }
  target_ca_label_->setVisible(flying_wing_model_);
  target_ca_->setVisible(flying_wing_model_);
  tables_ = trim::TrimTablesOf(evaluation);
  if (const std::optional<QString> problem = InputProblem()) {
    tables_ = {};
    tables_.problem = problem->toStdString();
  }
  ShowTables();
}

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
    if (!shown) continue;
    view->title->setText(Q((*table)->title));
    SetTable(view->table, **table);
    view->notes->setText(Lines((*table)->notes));
  }
}

}  // namespace trimmora::app
