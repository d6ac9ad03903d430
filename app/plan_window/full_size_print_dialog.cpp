/*
 * Builds the plan for the chosen part and paper anew on each change, so that the page count is
 * known before printing starts. Update is the centre: it reads the two boxes and the printer,
 * tiles the drawing into plan_ and enables the print button only when that worked. ChoosePrinter
 * may change the printer and the paper and ends in Update. The caller runs the dialog and, once it
 * is accepted, calls Print, which paints the plan_ left by the last Update.
 */
#include "app/plan_window/full_size_print_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "app/dialogs/ui_prompts.h"
#include "app/main_window/translation.h"
#include "app/widgets/shared_style.h"
#include "common/errors.h"
#include "plan/full_size_plan.h"
#include "plan_qt/full_size_output.h"

namespace trimmora::app {

FullSizePrintDialog::FullSizePrintDialog(const ModelPlanform& model, const plan::BuiltAngles& angles, QPrinter& printer,
                                         QWidget* parent)
    : QDialog(parent), model_(model), angles_(angles), printer_(printer) {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("Trimmora", "Drucken in Originalgröße")));
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  part_ = new QComboBox(this);
  part_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Trimmora", "Teil")));
  for (const plan::PlanPartName& p : plan::kPlanParts) {
    // The loop may skip a part, so a row's index need not be the enum's value; each row carries
    // that value as its data, and Update reads the data.
    if (p.part == plan::PlanPart::Tailplane && model_.IsFlyingWing()) continue;
    part_->addItem(Tr(p.label), static_cast<int>(p.part));
  }
  form->addRow(Tr(QT_TRANSLATE_NOOP("Trimmora", "Teil:")), part_);
  paper_ = new QComboBox(this);
  paper_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Trimmora", "Papier")));
  for (const plan::PaperSize& p : plan::kPapers) paper_->addItem(QString::fromUtf8(p.name), static_cast<int>(p.paper));
  form->addRow(Tr(QT_TRANSLATE_NOOP("Trimmora", "Papier:")), paper_);
  auto* printer_row = new QHBoxLayout;
  printer_name_ = new QLabel(this);
  printer_name_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Trimmora", "Drucker")));
  auto* choose = new QPushButton(Tr(QT_TRANSLATE_NOOP("Trimmora", "Drucker wählen…")), this);
  printer_row->addWidget(printer_name_, 1);
  printer_row->addWidget(choose);
  form->addRow(Tr(QT_TRANSLATE_NOOP("Trimmora", "Drucker:")), printer_row);
  pages_ = new QLabel(this);
  pages_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Trimmora", "Seitenzahl")));
  pages_->setWordWrap(true);
  form->addRow(Tr(QT_TRANSLATE_NOOP("Trimmora", "Seiten:")), pages_);
  column->addLayout(form);

  auto* warning = new QLabel(Tr(plan::kFitToPageWarning), this);
  warning->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Trimmora", "Warnung")));
  warning->setWordWrap(true);
  ShowAsWarning(warning);
  column->addWidget(warning);

  auto* buttons = new QDialogButtonBox(this);
  print_ = buttons->addButton(Tr(QT_TRANSLATE_NOOP("Trimmora", "Drucken")), QDialogButtonBox::AcceptRole);
  buttons->addButton(Tr(QT_TRANSLATE_NOOP("Trimmora", "Abbrechen")), QDialogButtonBox::RejectRole);
  column->addWidget(buttons);

  // Connected only after both boxes are filled: the first addItem already changes the current
  // index, and Update would then run while pages_ and print_ are still null. The call at the end
  // of the constructor does the first fill.
  connect(part_, &QComboBox::currentIndexChanged, this, &FullSizePrintDialog::Update);
  connect(paper_, &QComboBox::currentIndexChanged, this, &FullSizePrintDialog::Update);
  connect(choose, &QPushButton::clicked, this, &FullSizePrintDialog::ChoosePrinter);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setMinimumWidth(460);
  Update();
}

// One margin serves all four sides, so the widest counts: 3, 5, 3 and 12.5 mm give 12.5. The
// layout is a copy, so changing its units leaves the printer as it was.
double FullSizePrintDialog::PrinterMargin() const {
  if (printer_.outputFormat() == QPrinter::PdfFormat) return plan::kPdfPrinterMargin;
  QPageLayout layout = printer_.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF m = layout.minimumMargins();
  return std::max({m.left(), m.top(), m.right(), m.bottom(), 0.0});
}

void FullSizePrintDialog::Update() {
  if (printer_.outputFormat() == QPrinter::PdfFormat) {
    const QString file = QFileInfo(printer_.outputFileName()).fileName();
    printer_name_->setText(file.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Trimmora", "PDF-Datei"))
                                          : Tr(QT_TRANSLATE_NOOP("Trimmora", "PDF-Datei %1")).arg(file));
  } else {
    printer_name_->setText(printer_.printerName());
  }
  // Emptied before the attempt, so that an exception leaves no plan of an earlier choice behind;
  // the button then goes grey and the pages line carries the reason.
  plan_.reset();
  try {
    const auto part = static_cast<plan::PlanPart>(part_->currentData().toInt());
    const auto paper = static_cast<plan::Paper>(paper_->currentData().toInt());
    plan_ = plan::TilePlan(plan::FullSizeDrawing(model_, part, angles_), model_.name, paper, PrinterMargin());
    pages_->setText(QString::fromStdString(plan::PageCountText(*plan_)));
  } catch (const std::exception& e) {
    pages_->setText(QString::fromStdString(ErrorBoxText(e)));
  }
  print_->setEnabled(plan_.has_value());
}

void FullSizePrintDialog::ChoosePrinter() {
  if (!app::ChoosePrinter(printer_, this, Tr(QT_TRANSLATE_NOOP("Trimmora", "Drucker wählen")))) return;
  // A paper chosen there is taken over where it is one of the plan's.
  const QPageSize::PageSizeId chosen = printer_.pageLayout().pageSize().id();
  // Selecting another row runs Update through the signal. Without a match the box keeps its paper.
  for (int i = 0; i < paper_->count(); ++i) {
    if (plan::PaperPageSize(static_cast<plan::Paper>(paper_->itemData(i).toInt())).id() == chosen) {
      paper_->setCurrentIndex(i);
    }
  }
  // Still needed when the paper stays the same, as the new printer may have another name and other
  // margins.
  Update();
}

// The file is asked for once; if there is still none, the dialog stays open. ChoosePrinter has
// rebuilt the plan by then, so plan_ is tested last.
void FullSizePrintDialog::accept() {
  if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty()) {
    ChoosePrinter();
    if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty()) return;
  }
  if (plan_) QDialog::accept();
}

// Size and orientation come from the plan, not from the printer's last setting, so that each tile
// gets the paper it was cut for.
void FullSizePrintDialog::Print() {
  if (!plan_) return;
  const QPageLayout layout = plan::TiledPlanPageLayout(*plan_);
  printer_.setDocName(QString::fromStdString(model_.name));
  printer_.setPageSize(layout.pageSize());
  printer_.setPageOrientation(layout.orientation());
  // The painter's origin at the paper's corner: the plan keeps the
  // printer's margins itself.
  printer_.setFullPage(true);
  plan::PaintTiledPlan(printer_, *plan_);
}

}  // namespace trimmora::app
