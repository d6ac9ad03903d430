/*
 * Shows the evaluator's current model as a drawing with a table, warnings and the trim panel, and
 * saves or prints it. A change marks the window stale and starts a short timer; Refresh then
 * fetches the evaluation and hands it to the canvas, the table and the labels. A hidden window
 * only remembers that it is stale and catches up when shown. evaluation_.inputs decides
 * throughout: without it the canvas shows a message and the output buttons are off. Files and
 * prints build their own drawing from the same inputs, independent of the canvas.
 */
#include "app/plan_window/plan_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/dialogs/ui_prompts.h"
#include "app/main_window/model_evaluator.h"
#include "app/main_window/translation.h"
#include "app/plan_window/full_size_print_dialog.h"
#include "app/plan_window/trim_panel.h"
#include "app/widgets/field_link.h"
#include "app/widgets/shared_style.h"
#include "calc/stability_margins.h"
#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/output_target.h"
#include "plan/plan_layout.h"
#include "plan/surface_outline.h"
#include "plan_qt/plan_export.h"
#include "plan_qt/plan_format.h"
#include "plan_qt/plan_painter.h"
#include "plan_qt/trim_page_painter.h"

namespace trimmora::app {

namespace {

// Read in the constructor and written in closeEvent; under another key the stored window place is
// no longer found.
const char* const kGeometryKey = "Grundriss/Fenster";
// WithExtension cuts the extension out of the translated text, so a translation must keep the "*."
// and the three letters after it.
const char* const kSaveFilters[] = {
    QT_TRANSLATE_NOOP("Trimmora", "SVG-Grafik (*.svg)"), QT_TRANSLATE_NOOP("Trimmora", "PNG-Bild (*.png)"),
    QT_TRANSLATE_NOOP("Trimmora", "PDF-Dokument (*.pdf)"), QT_TRANSLATE_NOOP("Trimmora", "DXF-Zeichnung (*.dxf)")};

QString Fixed(double value, int decimals) { return QString::fromStdString(FormatFixed(value, 0, decimals)); }

// The extension of the filter chosen, when the name typed has none of the
// four: "plan" saved with "PNG-Bild" becomes "plan.png".
QString WithExtension(const QString& name, const QString& filter) {
  // A known extension in the name wins over the filter: "plan.svg" stays so even with the PNG
  // filter chosen.
  if (plan::PlanFormatOf(name.toStdString())) return name;
  const int star = filter.indexOf(QStringLiteral("*."));
  if (star < 0) return name;
  // Takes the dot and three letters: in "PNG-Bild (*.png)" the star is at 10, and four characters
  // from 11 are ".png". A longer extension would be cut off.
  return name + filter.mid(star + 1, 4);
}

}  // namespace

PlanCanvas::PlanCanvas(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QCoreApplication::translate("Trimmora", "Grundriss-Zeichnung"));
  setMinimumSize(320, 240);
  // Qt no longer clears the background before painting, so paintEvent has to fill the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Keeps a copy of the inputs, because each resize lays the drawing out again from them.
void PlanCanvas::ShowPlan(const plan::PlanInputs& inputs) {
  inputs_ = inputs;
  message_.clear();
  setAccessibleDescription(QString());
  Layout();
}

QRectF PlanCanvas::DrawingArea() const { return QRectF(rect()).adjusted(8, 8, -8, -8); }

void PlanCanvas::Layout() {
  if (!inputs_) return;
  // The drawing is fitted into the window; where that would make its texts
  // smaller than the window's font, they are laid out larger in model
  // millimetres (the fitted scale shrinks a little with them, hence twice).
  const double min_pixels = QFontInfo(font()).pixelSize();
  const QRectF area = DrawingArea();
  double min_text = 0;
  // At most three builds, each with larger texts if the last came out too small. With a 13 pixel
  // font and 0.25 pixels per mm the next text size is 1.1 * 13 / 0.25 = 57.2 mm; if the larger
  // texts press the scale down to 0.23, that still gives 13.2 pixels, above the limit of 12.35,
  // and the loop ends.
  for (int pass = 0; pass < 3; ++pass) {
    drawing_ = plan::BuildPlanDrawing(*inputs_, min_text);
    const plan::Box& b = drawing_->bounds;
    const double scale = std::min(area.width() / b.Width(), area.height() / b.Height());
    // Written as a negation so that a scale that is not a number ends the loop too, as does a
    // widget too small to leave any area; dividing by such a scale would give a useless text size.
    if (!(scale > 0) || drawing_->text_size * scale >= min_pixels * 0.95) break;
    min_text = 1.1 * min_pixels / scale;
  }
  update();
}

void PlanCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
}

// The inputs go as well as the drawing, otherwise the next resize would lay the old plan out again
// over the message. The description passes the message on to assistive tools, which cannot read
// painted text.
void PlanCanvas::ShowMessage(const QString& message) {
  inputs_.reset();
  drawing_.reset();
  message_ = message;
  setAccessibleDescription(message);
  update();
}

void PlanCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (drawing_) {
    plan::PaintPlan(painter, *drawing_, DrawingArea());
    return;
  }
  painter.setPen(Qt::black);
  painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap, message_);
}

// Only builds and connects; nothing is evaluated here. stale_ starts out true, so the first
// showEvent does the first Refresh.
PlanWindow::PlanWindow(ModelEvaluator& evaluator, UiPrompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window), evaluator_(&evaluator), prompts_(prompts) {
  setWindowTitle(QCoreApplication::translate("Trimmora", "Grundriss"));
  setAccessibleName(QCoreApplication::translate("Trimmora", "Grundriss"));
  canvas_ = new PlanCanvas(this);
  // The trim's inputs and tables below the drawing; they follow the
  // evaluation by themselves.
  trim_ = new TrimPanel(evaluator, prompts, this);
  connect(&evaluator, &ModelEvaluator::Changed, this, &PlanWindow::ModelChanged);
  // A tail height typed in the trim panel affects the drawing, so it takes the same delayed path
  // as a change of the model.
  connect(trim_, &TrimPanel::TailHeightTyped, this, [this] { ModelChanged(true); });
  // The user shares the height between them; a small window scrolls the
  // trim.
  auto* drawing = new QWidget(this);
  auto* row = new QHBoxLayout(drawing);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(canvas_, 1);
  row->addWidget(BuildSidePanel(), 0);
  auto* trim_area = new QScrollArea(this);
  trim_area->setWidget(trim_);
  trim_area->setWidgetResizable(true);
  trim_area->setFrameShape(QFrame::NoFrame);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->setChildrenCollapsible(false);
  split->addWidget(drawing);
  split->addWidget(trim_area);
  // Extra height goes to the drawing; the trim area keeps its own.
  split->setStretchFactor(0, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(split);
  pending_ = new QTimer(this);
  // Each start begins the wait anew, so a burst of edits ends in one Refresh: changes at 0, 80 and
  // 160 ms redraw once, at 280 ms.
  pending_->setSingleShot(true);
  pending_->setInterval(120);
  connect(pending_, &QTimer::timeout, this, &PlanWindow::Refresh);
  // The size for a first run; a stored geometry replaces it just below.
  resize(1180, 820);
  const QByteArray geometry = QSettings().value(QString::fromUtf8(kGeometryKey)).toByteArray();
  if (!geometry.isEmpty()) restoreGeometry(geometry);
}

PlanWindow::~PlanWindow() = default;

// Creates the widgets that Refresh and FillTable write to, so it must run in the constructor
// before either of them can.
QWidget* PlanWindow::BuildSidePanel() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  estimates_note_ = new QLabel(panel);
  estimates_note_->setWordWrap(true);
  estimates_note_->setAccessibleName(QCoreApplication::translate("Trimmora", "Schätzungen des Neutralpunkts"));
  estimates_note_->hide();
  column->addWidget(estimates_note_);
  table_ = new QTableWidget(0, 4, panel);
  table_->setAccessibleName(QCoreApplication::translate("Trimmora", "Neutralpunkte und Schwerpunkte"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // No scroll bars and a fixed height, because FillTable sizes the table to hold all its cells.
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  column->addWidget(table_);
  lattice_figures_ = new QLabel(panel);
  lattice_figures_->setWordWrap(true);
  lattice_figures_->setAccessibleName(QCoreApplication::translate("Trimmora", "Werte des Wirbelgitters"));
  column->addWidget(lattice_figures_);
  warning_ = new QLabel(panel);
  warning_->setAccessibleName(QCoreApplication::translate("Trimmora", "Warnung"));
  warning_->setWordWrap(true);
  ShowAsWarning(warning_);
  field_link_ = MakeFieldLink(panel);
  connect(field_link_, &QLabel::linkActivated, evaluator_, &ModelEvaluator::ShowProblemField);
  warning_->hide();
  column->addWidget(warning_);
  column->addWidget(field_link_);
  auto* buttons = new QHBoxLayout;
  save_ = new QPushButton(QCoreApplication::translate("Trimmora", "Speichern unter…"), panel);
  print_ = new QPushButton(QCoreApplication::translate("Trimmora", "Drucken"), panel);
  save_->setAccessibleName(QCoreApplication::translate("Trimmora", "Speichern unter"));
  print_->setAccessibleName(QCoreApplication::translate("Trimmora", "Drucken"));
  buttons->addWidget(save_);
  buttons->addWidget(print_);
  column->addLayout(buttons);
  print_full_size_ = new QPushButton(QCoreApplication::translate("Trimmora", "Drucken in Originalgröße…"), panel);
  print_full_size_->setAccessibleName(QCoreApplication::translate("Trimmora", "Drucken in Originalgröße"));
  column->addWidget(print_full_size_);
  connect(print_full_size_, &QPushButton::clicked, this, &PlanWindow::PrintFullSize);
  column->addStretch(1);
  connect(save_, &QPushButton::clicked, this, &PlanWindow::SaveAs);
  connect(print_, &QPushButton::clicked, this, &PlanWindow::Print);
  return panel;
}

// `drawing` tells whether the change touches the plan; others are ignored here. In a hidden window
// the timer stays off and showEvent does the work.
void PlanWindow::ModelChanged(bool drawing) {
  if (!drawing) return;
  stale_ = true;
  if (isVisible()) pending_->start();
}

void PlanWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window shown again without a change in between keeps its drawing and is not evaluated anew.
  if (stale_) Refresh();
}

void PlanWindow::closeEvent(QCloseEvent* event) {
  QSettings().setValue(QString::fromUtf8(kGeometryKey), saveGeometry());
  QWidget::closeEvent(event);
}

// Also the way to redraw at once. evaluation_ is set first, since the canvas, the table and
// WarningText below all read it.
void PlanWindow::Refresh() {
  // Drops a wait still running, which would otherwise repeat the same work a moment later.
  pending_->stop();
  stale_ = false;
  if (const std::optional<QString> problem = trim_->TailHeightProblem()) {
    // A tail height that is no height: no drawing until it is one.
    evaluation_ = {};
    // Takes the place of the evaluator's message, so the canvas names the tail height as the
    // reason.
    evaluation_.problem = problem->toStdString();
  } else if (evaluator_) {
    evaluation_ = plan::PlanOf(evaluator_->Current());
  }
  if (evaluation_.inputs) {
    canvas_->ShowPlan(*evaluation_.inputs);
  } else {
    canvas_->ShowMessage(QString::fromStdString(evaluation_.problem));
  }
  save_->setEnabled(evaluation_.inputs.has_value());
  print_->setEnabled(evaluation_.inputs.has_value());
  print_full_size_->setEnabled(evaluation_.inputs.has_value());
  trim_->Refresh();
  FillTable();
  const QString warning = WarningText();
  warning_->setText(warning);
  warning_->setVisible(!warning.isEmpty());
  // The entry the drawing waits for, as a link to it.
  const bool planform_problem = !evaluation_.inputs && evaluator_ && evaluator_->Current().Problem();
  // An empty text stands for no link: that is the case when there is a drawing or the evaluator
  // reports no problem.
  ShowFieldLink(field_link_, planform_problem ? QString::fromStdString(evaluation_.problem) : QString());
}

// One line for each message, empty when there is none; Refresh hides the label by that. The run
// message is a text to translate, while the lattice error is shown as it comes.
QString PlanWindow::WarningText() const {
  QStringList lines;
  if (!evaluation_.run_message.empty())
    lines << QCoreApplication::translate("Trimmora", "Rechnung: ") + Tr(evaluation_.run_message.c_str());
  if (!evaluation_.lattice_error.empty())
    lines << QCoreApplication::translate("Trimmora", "Wirbelgitter: ") +
                 QString::fromStdString(evaluation_.lattice_error);
  if (evaluation_.inputs) {
    for (const plan::CgWarning& w : evaluation_.inputs->warnings) lines << QString::fromStdString(plan::WarningText(w));
  }
  return lines.join(QLatin1Char('\n'));
}

// Starts from no rows, so that without inputs the table and the figures are left empty instead of
// showing the last model.
void PlanWindow::FillTable() {
  table_->setRowCount(0);
  lattice_figures_->clear();
  const QString note = evaluation_.inputs ? QString::fromStdString(evaluation_.inputs->estimates_note) : QString();
  estimates_note_->setText(note);
  estimates_note_->setVisible(!note.isEmpty());
  FillTableRows();
  // As large as its cells, so the entry and the buttons sit right below.
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  // Adds up heading, frame and rows: a heading of 24, a frame of 1 and five rows of 22 make 24 + 2
  // + 110 = 136 pixels.
  int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
  for (int row = 0; row < table_->rowCount(); ++row) height += table_->rowHeight(row);
  int width = table_->verticalHeader()->sizeHint().width() + 2 * table_->frameWidth();
  for (int col = 0; col < table_->columnCount(); ++col) width += table_->columnWidth(col);
  // Set as a fixed size because cells beyond it could not be scrolled to; 300 is the least width,
  // also for an empty table.
  table_->setFixedSize(std::max(width, 300), height);
}

void PlanWindow::FillTableRows() {
  if (!evaluation_.inputs) return;
  const plan::PlanInputs& in = *evaluation_.inputs;
  // The two margins depend on whether the model is a flying wing, so the headings are set again
  // with each fill.
  const auto& margins = CgMargins(in.model.IsFlyingWing());
  table_->setHorizontalHeaderLabels({QStringLiteral("NP [mm]"), QCoreApplication::translate("Trimmora", "NP [% lµ]"),
                                     QCoreApplication::translate("Trimmora", "SP %1 % [mm]").arg(margins[0]),
                                     QCoreApplication::translate("Trimmora", "SP %1 % [mm]").arg(margins[1])});
  const plan::MeanChord mac = plan::SurfaceMeanChord(in.model.wing);
  // Appends one method's row. The second column places the neutral point on the wing's mean chord:
  // at 120 mm, with the chord's leading edge at 70 and a length of 200, it is (120 - 70) / 200 *
  // 100 = 25.0 per cent.
  const auto add_row = [&](NpMethod method, double np, double cg0, double cg1) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setVerticalHeaderItem(row, new QTableWidgetItem(Tr(NpMethodName(method))));
    const QString cells[] = {Fixed(np, 1), Fixed((np - mac.leading_edge) / mac.length * 100, 1), Fixed(cg0, 1),
                             Fixed(cg1, 1)};
    for (int col = 0; col < 4; ++col) {
      auto* item = new QTableWidgetItem(cells[col]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, col, item);
    }
  };
  // The sheet's results and the lattice's are tested apart, as either may be missing; the lattice
  // row comes last.
  if (in.sheet) {
    for (const plan::SheetNeutralPoint& np : in.sheet->neutral_points)
      add_row(np.method, np.position, np.cg[0], np.cg[1]);
  }
  if (in.lattice) {
    const aero::ModelLatticeResult& m = in.lattice->model;
    add_row(NpMethod::Lattice, m.neutral_point, m.cg[0].position, m.cg[1].position);
    QString figures =
        QCoreApplication::translate("Trimmora", "Wirbelgitter:\nAuftriebsanstieg %1 1/rad").arg(Fixed(m.cl_alpha, 3));
    // The downwash acts on a tailplane, so a flying wing gets no such line.
    if (!in.model.IsFlyingWing())
      figures +=
          QCoreApplication::translate("Trimmora", "\nAbwindgradient dε/dα %1").arg(Fixed(m.downwash_gradient, 3));
    lattice_figures_->setText(figures);
  }
}

void PlanWindow::SaveAs() {
  if (!evaluation_.inputs) return;
  QStringList filters;
  for (const char* f : kSaveFilters) filters << Tr(f);
  QString filter = filters.front();
  // `filter` goes in as the first format and comes back as the user's choice, from which
  // WithExtension completes the name.
  const std::optional<QString> name = prompts_.GetDrawingFileName(this, filters, filter);
  if (!name) return;
  SaveTo(WithExtension(*name, filter));
}

void PlanWindow::SaveTo(const QString& path) {
  // Files and the printed page are laid out for themselves, not for the size
  // the window happens to have.
  if (!evaluation_.inputs) return;
  try {
    // Checked before anything is written, with the model's own file handed over for comparison; a
    // throw skips the save and ends in the error box.
    CheckOutputTarget(path.toStdString(), {QFile::encodeName(model_file_).toStdString()});
    plan::SavePlanFile(path.toStdString(), plan::BuildPlanDrawing(*evaluation_.inputs), evaluation_.inputs->model.name,
                       &trim_->Tables());
  } catch (const std::exception& e) {
    prompts_.ShowDrawingError(this, QString::fromStdString(ErrorBoxText(e)));
  }
}

// Kept only for the check in SaveTo.
void PlanWindow::SetModelFile(const QString& path) { model_file_ = path; }

void PlanWindow::Print() {
  if (!evaluation_.inputs) return;
  const QString title = QString::fromStdString(evaluation_.inputs->model.name);
  QPrinter printer(QPrinter::HighResolution);
  // Orientation and name are set before the dialog, so that it opens with them.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(title);
  if (!prompts_.ChooseDrawingPrinter(this, printer)) return;
  // Declared after the printer and so destroyed before it: each return ends the painting while the
  // printer still exists.
  QPainter painter;
  if (!painter.begin(&printer)) {
    prompts_.ShowDrawingError(this, QCoreApplication::translate("Trimmora", "Der Drucker lässt sich nicht öffnen."));
    return;
  }
  // The painter's origin is the top-left corner of the printable area.
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  // Only the size is taken from the page rectangle. Its offset is the margin, which the painter's
  // origin already includes; adding it would shift the drawing twice.
  const QRectF area(0, 0, page.width(), page.height());
  plan::PaintPlan(painter, plan::BuildPlanDrawing(*evaluation_.inputs), area);
  // The trim's tables on a second page.
  if (!printer.newPage()) {
    // The drawing's page has been painted by now; only the tables are missing.
    prompts_.ShowDrawingError(this, QCoreApplication::translate("Trimmora", "Der Drucker lässt sich nicht öffnen."));
    return;
  }
  // The same area fits, since both pages share the printer's layout.
  plan::PaintTrimPage(painter, trim_->Tables(), title, area);
}

void PlanWindow::PrintFullSize() {
  if (!evaluation_.inputs) return;
  try {
    // The dialog keeps a reference to this printer, so it is declared first and outlives the
    // dialog. Print uses it with whatever the user set there.
    QPrinter printer(QPrinter::HighResolution);
    const plan::PlanInputs& in = *evaluation_.inputs;
    FullSizePrintDialog dialog(in.model, {in.wing_dihedral, in.tail_v_angle}, printer, this);
    if (dialog.exec() == QDialog::Accepted) dialog.Print();
  } catch (const std::exception& e) {
    prompts_.ShowDrawingError(this, QString::fromStdString(ErrorBoxText(e)));
  }
}

}  // namespace trimmora::app
