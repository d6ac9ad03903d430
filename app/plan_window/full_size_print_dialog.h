// "Drucken in Originalgröße…" of the window "Grundriss": the plan at full
// size on a printer. The user picks the part of the model, the paper and the
// printer; the dialog shows how many pages that takes before anything is
// printed, and warns that the printer must not fit the pages to the paper.
#pragma once

#include <QDialog>
#include <optional>

#include "calc/model_planform.h"
#include "plan/full_size_plan.h"
#include "plan/plan_tiling.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

namespace trimmora::app {

class FullSizePrintDialog : public QDialog {
  Q_OBJECT
 public:
  // `printer` must outlive the dialog.
  FullSizePrintDialog(const ModelPlanform& model, const plan::BuiltAngles& angles, QPrinter& printer,
                      QWidget* parent = nullptr);

  // The plan as chosen, none when it cannot be printed (the page count's
  // line then says why).
  const std::optional<plan::TiledPlan>& Plan() const { return plan_; }
  // Prints the plan on the printer. Throws MessageError when the printer
  // cannot be opened.
  void Print();

 public slots:
  // "Drucken": a PDF printer without a file asks for one first.
  void accept() override;

 private slots:
  void Update();
  void ChoosePrinter();

 private:
  // How close to the paper's edge the printer prints, mm: its own margins;
  // for a PDF file those a later printer most likely needs.
  double PrinterMargin() const;

  ModelPlanform model_;
  plan::BuiltAngles angles_;
  QPrinter& printer_;
  QComboBox* part_ = nullptr;
  QComboBox* paper_ = nullptr;
  QLabel* printer_name_ = nullptr;
  QLabel* pages_ = nullptr;
  QPushButton* print_ = nullptr;
  std::optional<plan::TiledPlan> plan_;
};

}  // namespace trimmora::app
