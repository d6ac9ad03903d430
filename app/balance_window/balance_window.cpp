/*
 * Ties six text fields, the balance entries in the model's setup and the neutral points of the
 * evaluated model into one weighing. Typing runs through EntryEdited into the store and on to
 * ShowWeighing; a change of the store from elsewhere enters through StoreChanged, and writing_
 * keeps the window from answering its own write. A model change marks the neutral points stale,
 * and Refresh fetches them after a short delay or when the window is next shown. ShowWeighing
 * reads the texts and not the store, so an entry the store does not take still reaches the
 * weighing.
 */
#include "app/balance_window/balance_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "app/main_window/model_evaluator.h"
#include "app/main_window/translation.h"
#include "app/widgets/field_link.h"
#include "app/widgets/shared_style.h"
#include "app/widgets/typed_number.h"
#include "balance/weighing_words.h"
#include "calc/model_setup_limits.h"
#include "common/errors.h"
#include "common/fixed_format.h"

namespace trimmora::app {

namespace {

// The constructor reads this key and closeEvent writes it; under another text the geometry users
// have saved would no longer be found.
const char* const kGeometryKey = "Auswiegen/Fenster";

// Each entry: its label in the window, the value of the setup it edits and
// where BalanceEntries keeps it.
struct BalanceField {
  // QT_TRANSLATE_NOOP only marks the text for translation; the translated form comes from Tr at
  // run time.
  const char* label;
  SetupValue value;
  // A pointer to member, so that one loop can read or write each entry as `entries.*member`.
  std::optional<double> BalanceEntries::*member;
};
// The order must be that of BalanceWindow::Field, because fields_ and kFields share the index:
// fields_[Target] is index 4, and so is the row with &BalanceEntries::target. A row left out would
// still compile, with a null label and a null member pointer.
constexpr BalanceField kFields[BalanceWindow::kFieldCount] = {
    {QT_TRANSLATE_NOOP("Trimmora", "Vordere Auflage, Lage [mm]"), SetupValue::FrontPosition,
     &BalanceEntries::front_position},
    {QT_TRANSLATE_NOOP("Trimmora", "Vordere Waage [g]"), SetupValue::FrontReading, &BalanceEntries::front_mass},
    {QT_TRANSLATE_NOOP("Trimmora", "Hintere Auflage, Lage [mm]"), SetupValue::RearPosition,
     &BalanceEntries::rear_position},
    {QT_TRANSLATE_NOOP("Trimmora", "Hintere Waage [g]"), SetupValue::RearReading, &BalanceEntries::rear_mass},
    {QT_TRANSLATE_NOOP("Trimmora", "Ziel-Schwerpunkt [mm]"), SetupValue::TargetCg, &BalanceEntries::target},
    {QT_TRANSLATE_NOOP("Trimmora", "Ballast bei [mm]"), SetupValue::BallastPosition, &BalanceEntries::ballast_position},
};

QString Fixed(double value, int decimals) { return QString::fromStdString(FormatFixed(value, 0, decimals)); }

// A stored value as the field shows it.
QString EntryText(const std::optional<double>& value) {
  // An absent value gives an empty field, not a zero.
  return value ? QString::fromStdString(ShortestText(*value)) : QString();
}

}  // namespace

BalanceWindow::BalanceWindow(ModelEvaluator& evaluator, QWidget* parent)
    : QWidget(parent, Qt::Window), evaluator_(&evaluator), store_(evaluator.Store()) {
  setObjectName(QStringLiteral("BalanceWindow"));
  setWindowTitle(QCoreApplication::translate("Trimmora", "Auswiegen"));
  setAccessibleName(QCoreApplication::translate("Trimmora", "Auswiegen"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildEntries());
  layout->addWidget(BuildResults(), 1);
  pending_ = new QTimer(this);
  pending_->setSingleShot(true);
  pending_->setInterval(120);
  // Starting a running QTimer begins its interval again, so a burst of changes costs one Refresh:
  // changes at 0, 80 and 160 ms lead to a single call at about 280 ms.
  connect(pending_, &QTimer::timeout, this, &BalanceWindow::Refresh);
  connect(store_, &ModelSetupStore::Changed, this, &BalanceWindow::StoreChanged);
  connect(&evaluator, &ModelEvaluator::Changed, this, &BalanceWindow::ModelChanged);
  // Fills the fields and the results for the first time, so it has to follow BuildEntries and
  // BuildResults, which create the widgets it uses. The neutral points are still the default ones
  // here; stale_ starts as true, so the first showEvent fetches them.
  StoreChanged();
  resize(680, 540);
  // Without a saved geometry the size set just above stays.
  const QByteArray geometry = QSettings().value(QString::fromUtf8(kGeometryKey)).toByteArray();
  if (!geometry.isEmpty()) restoreGeometry(geometry);
}

BalanceWindow::~BalanceWindow() = default;

QWidget* BalanceWindow::BuildEntries() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* intro =
      new QLabel(QCoreApplication::translate("Trimmora",
                                             "Das Modell liegt auf zwei Waagen. Lagen in mm hinter der Nase der "
                                             "Wurzelrippe (davor negativ), Anzeigen in g."),
                 panel);
  intro->setWordWrap(true);
  grid->addWidget(intro, 0, 0, 1, 2);
  // The intro takes grid row 0, so entry f sits in row f + 1 and carries the same number in its
  // object name: Target, index 4, is in row 5 as "Auswiegen5".
  for (int f = 0; f < kFieldCount; ++f) {
    auto* edit = new QLineEdit(panel);
    const QString label = Tr(kFields[f].label);
    edit->setObjectName(QStringLiteral("Auswiegen%1").arg(f + 1));
    edit->setAccessibleName(label);
    auto* caption = new QLabel(label, panel);
    caption->setBuddy(edit);
    grid->addWidget(caption, f + 1, 0);
    grid->addWidget(edit, f + 1, 1);
    // textEdited reports only the user's edits. With textChanged, each setText in StoreChanged
    // would come back as an entry and write half-updated fields to the store.
    connect(edit, &QLineEdit::textEdited, this, &BalanceWindow::EntryEdited);
    fields_[f] = edit;
  }
  grid->setColumnStretch(1, 1);
  return panel;
}

QWidget* BalanceWindow::BuildResults() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 8, 0, 0);
  mass_ = new QLabel(panel);
  cg_ = new QLabel(panel);
  mass_->setAccessibleName(QCoreApplication::translate("Trimmora", "Gesamtmasse"));
  cg_->setAccessibleName(QCoreApplication::translate("Trimmora", "Schwerpunkt"));
  QFont bold = mass_->font();
  bold.setBold(true);
  mass_->setFont(bold);
  cg_->setFont(bold);
  column->addWidget(mass_);
  column->addWidget(cg_);
  table_ = new QTableWidget(0, 4, panel);
  table_->setAccessibleName(QCoreApplication::translate("Trimmora", "Stabilitätsmaß gegen die Neutralpunkte"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setHorizontalHeaderLabels({QCoreApplication::translate("Trimmora", "Neutralpunkt [mm]"),
                                     QCoreApplication::translate("Trimmora", "Abstand [mm]"),
                                     QCoreApplication::translate("Trimmora", "Stabilitätsmaß [% lµ]"),
                                     QCoreApplication::translate("Trimmora", "Bewertung")});
  // Columns and rows follow their contents and the table's size hint follows them; that is why
  // both scroll bars can be off below.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  column->addWidget(table_);
  result_ = new QLabel(panel);
  result_->setAccessibleName(QCoreApplication::translate("Trimmora", "Ziel und Ballast"));
  result_->setWordWrap(true);
  column->addWidget(result_);
  messages_ = new QLabel(panel);
  messages_->setAccessibleName(QCoreApplication::translate("Trimmora", "Hinweise"));
  messages_->setWordWrap(true);
  ShowAsWarning(messages_, false);
  column->addWidget(messages_);
  field_link_ = MakeFieldLink(panel);
  connect(field_link_, &QLabel::linkActivated, evaluator_, &ModelEvaluator::ShowProblemField);
  column->addWidget(field_link_);
  column->addStretch(1);
  return panel;
}

void BalanceWindow::ShowRaised() {
  show();
  raise();
  activateWindow();
}

void BalanceWindow::ModelChanged(bool neutral_points) {
  // The trim alone moves no neutral point.
  if (!neutral_points) return;
  // Set for a hidden window too, where no timer is started; showEvent then makes up for any number
  // of changes with one Refresh.
  stale_ = true;
  if (isVisible()) pending_->start();
}

void BalanceWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) Refresh();
}

void BalanceWindow::closeEvent(QCloseEvent* event) {
  QSettings().setValue(QString::fromUtf8(kGeometryKey), saveGeometry());
  QWidget::closeEvent(event);
}

void BalanceWindow::Refresh() {
  // A direct call also settles a change still waiting for the timer, which would otherwise fetch
  // the same points a second time.
  pending_->stop();
  stale_ = false;
  // evaluator_ is a QPointer and becomes null when the evaluator is destroyed; the points last
  // fetched then stay in use.
  if (evaluator_) points_ = balance::NeutralPointsOf(evaluator_->Current());
  ShowWeighing();
}

void BalanceWindow::EntryEdited() {
  // The store keeps only values in their range, so that the model file can
  // always be saved and read again; the weighing names one out of range.
  BalanceEntries kept;
  // All six entries are rebuilt from the texts, not just the edited one. A text without a number,
  // or with one out of range, leaves its member unset and so removes the value stored before.
  for (int f = 0; f < kFieldCount; ++f) {
    bool valid = true;
    const std::optional<double> value = ReadTypedNumber(fields_[f]->text(), valid);
    if (value && InRange(kFields[f].value, *value)) kept.*kFields[f].member = value;
  }
  if (!store_) return;
  // Starts from the whole stored setup, so that its other parts survive the write.
  ModelSetup setup = store_->Setup();
  // With no entry left, the setup holds no balance at all instead of one with six empty values.
  if (kept == BalanceEntries{}) {
    setup.balance.reset();
  } else {
    setup.balance = kept;
  }
  // Keeps StoreChanged from running on this write. An out-of-range number, for instance, is absent
  // from the store but present in the field; StoreChanged would see the difference and clear the
  // text under the user's hands.
  writing_ = true;
  store_->SetSetup(setup);
  writing_ = false;
  // Needed here because StoreChanged, which otherwise ends in this call, has just been held off.
  ShowWeighing();
}

void BalanceWindow::StoreChanged() {
  if (writing_) return;
  if (!store_) return;
  // A setup without balance entries compares as six absent values, so loading such a model clears
  // the fields.
  const BalanceEntries stored = store_->Setup().balance.value_or(BalanceEntries{});
  for (int f = 0; f < kFieldCount; ++f) {
    const std::optional<double>& value = stored.*kFields[f].member;
    bool valid = true;
    const std::optional<double> shown = ReadTypedNumber(fields_[f]->text(), valid);
    // A text that means the stored value stays as typed ("12,5").
    if (valid && shown == value) continue;
    fields_[f]->setText(EntryText(value));
  }
  ShowWeighing();
}

void BalanceWindow::ShowWeighing() {
  // The entries as they stand against the neutral points as they are now.
  BalanceEntries typed;
  QStringList messages;
  for (int f = 0; f < kFieldCount; ++f) {
    bool valid = true;
    // No range check here, unlike in EntryEdited: the weighing has to see the number as typed to
    // be able to report it.
    typed.*kFields[f].member = ReadTypedNumber(fields_[f]->text(), valid);
    if (!valid)
      messages << QCoreApplication::translate("Trimmora", "%1: keine gültige Zahl.").arg(Tr(kFields[f].label));
  }
  weighing_ = balance::Weigh(typed, points_.points);
  const balance::WeighingWords words = balance::WeighingWordsOf(weighing_, points_);
  const auto q = [](const std::string& text) { return QString::fromStdString(text); };

  mass_->setText(QStringLiteral("%1: %2%3").arg(Tr(balance::kMassWord), q(words.mass), weighing_.mass ? " g" : ""));
  cg_->setText(weighing_.cg
                   ? QStringLiteral("%1: %2 mm %3").arg(Tr(balance::kCgWord), q(words.cg), Tr(balance::kPositionsFrom))
                   : QStringLiteral("%1: %2").arg(Tr(balance::kCgWord), q(words.cg)));
  const std::optional<double> proposal = balance::DefaultTarget(points_.points);
  // A placeholder is not part of the field's text, so the proposal is neither read back as an
  // entry nor stored. It shows only while the field is empty.
  fields_[Target]->setPlaceholderText(
      proposal ? QCoreApplication::translate("Trimmora", "Vorschlag %1").arg(Fixed(*proposal, 1)) : QString());

  // Dropping all rows deletes their items, which the table owns; the rows are then built anew from
  // the margins.
  table_->setRowCount(0);
  for (const balance::MarginWords& m : words.margins) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setVerticalHeaderItem(row, new QTableWidgetItem(Tr(m.method.c_str())));
    const QString cells[] = {q(m.neutral_point), q(m.mm), q(m.percent), q(m.words)};
    for (int col = 0; col < 4; ++col) {
      auto* item = new QTableWidgetItem(cells[col]);
      // The first three columns hold numbers and are aligned right, the last holds words. A warned
      // margin is coloured across its whole row.
      item->setTextAlignment((col < 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      if (m.warned) item->setForeground(WarningColor());
      table_->setItem(row, col, item);
    }
  }

  QStringList lines;
  if (!words.target.empty()) lines << q(words.target);
  if (!words.ballast.empty()) lines << q(words.ballast);
  result_->setText(lines.join(QLatin1Char('\n')));

  if (!words.error.empty()) messages << q(words.error);
  for (const std::string& note : words.notes) messages << q(note);
  // A planform problem is a link that selects its entry in the main window.
  const std::optional<PlanformProblem> problem = evaluator_ ? evaluator_->Current().Problem() : std::nullopt;
  // The text about the lattice appears in one place only: as the link when the planform has a
  // problem to jump to, otherwise as a plain line among the messages. An empty text is passed when
  // there is no link to show.
  ShowFieldLink(field_link_, problem ? q(words.lattice_problem) : QString());
  if (!problem && !words.lattice_problem.empty()) messages << q(words.lattice_problem);
  if (!words.run_problem.empty()) messages << q(words.run_problem);
  messages_->setText(messages.join(QLatin1Char('\n')));
  // A hidden label takes no room in the layout.
  messages_->setVisible(!messages.isEmpty());
}

QString BalanceWindow::ResultText() const { return result_->text(); }
QString BalanceWindow::MessageText() const { return messages_->text(); }

}  // namespace trimmora::app
