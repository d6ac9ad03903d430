/*
 * Implements the output module as one shared, stateless object that turns a report, a plan or a
 * full-size plan into printed pages or a file. The report is printed on a printer the caller
 * holds: NewPrinter makes it, ChoosePrinter lets the user set it, PrintReport uses it. The two
 * plan prints instead make a printer of their own for each call and drop it at the end. Leaving a
 * dialog without accepting prints nothing and throws nothing.
 */
#include "app/print_and_export.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "app/full_size_print_dialog.h"
#include "common/errors.h"
#include "plan_qt/plan_export.h"
#include "plan_qt/plan_painter.h"
#include "plan_qt/trim_page_painter.h"
#include "report/print_job.h"

namespace trimmora::app {

namespace {

class PrintAndExportModule : public OutputModule {
 public:
  // The handle's release carries this module, whose DeletePrinter holds the delete matching this
  // new.
  PrinterHandle NewPrinter() override { return PrinterHandle(new QPrinter, PrinterRelease{this}); }
  void DeletePrinter(QPrinter* printer) override { delete printer; }

  bool ChoosePrinter(QPrinter& printer, QWidget* owner) override {
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Drucker einstellen"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // The dialog only chooses the printer; its accept button must not say
    // "Drucken".
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
      // A dialog without such a button box or OK button simply keeps its own text.
      if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) accept->setText(QStringLiteral("OK"));
    }
    return dialog.exec() == QDialog::Accepted;
  }

  void PrintReport(QPrinter& printer, const SheetTexts& sheets, const CalcResult& result) override {
    PrintResultReport(printer, sheets, result);
  }

  void PrintPlan(const plan::PlanDrawing& drawing, const QString& title, QWidget* owner,
                 const trim::TrimTables* tables) override {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that the user starts from landscape and can still change it.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() != QDialog::Accepted) return;
    // Declared after the printer and so destroyed before it, which ends the print job while the
    // printer still exists.
    QPainter painter;
    if (!painter.begin(&printer)) throw MessageError("Der Drucker lässt sich nicht öffnen.");
    // The painter's origin is the top-left corner of the printable area.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Only the size of the rectangle counts: 6000 × 4000 pixels at (200, 200) become (0, 0, 6000,
    // 4000), as keeping the 200 would add the margin twice.
    plan::PaintPlan(painter, drawing, QRectF(0, 0, page.width(), page.height()));
    if (tables) {
      // Without the new page the tables would be painted over the drawing.
      if (!printer.newPage()) throw MessageError("Der Drucker lässt sich nicht öffnen.");
      plan::PaintTrimPage(painter, *tables, title, QRectF(0, 0, page.width(), page.height()));
    }
  }

  void PrintPlanFullSize(const ModelPlanform& model, QWidget* owner) override {
    QPrinter printer(QPrinter::HighResolution);
    FullSizePrintDialog dialog(model, printer, owner);
    if (dialog.exec() == QDialog::Accepted) dialog.Print();
  }

  void SavePlan(const std::string& path, const plan::PlanDrawing& drawing, const std::string& title,
                const trim::TrimTables* tables) override {
    plan::SavePlanFile(path, drawing, title, tables);
  }
};

}  // namespace

OutputModule& PrintAndExport() {
  // Made at the first call and kept until the program ends, so callers may hold the reference.
  static PrintAndExportModule module;
  return module;
}

}  // namespace trimmora::app
