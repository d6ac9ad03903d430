// The window "Grundriss": the model as entered in the main window, drawn from
// above with its mean chords, neutral points and CG range, beside a small
// table of the neutral points by the four methods. It runs its own
// calculation and vortex lattice on a copy of the entries, so the main
// window's results still come only from "Rechnen".
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "calc/sheet_access.h"
#include "plan/plan_drawing.h"
#include "plan/plan_evaluation.h"
#include "plan/plan_inputs.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace trimmora::app {

// The drawing, fitted to the widget, or the message why there is none.
class PlanCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit PlanCanvas(QWidget* parent = nullptr);
  // Draws the model, its texts never smaller than the window's font.
  void ShowPlan(const plan::PlanInputs& inputs);
  void ShowMessage(const QString& message);
  const std::optional<plan::PlanDrawing>& Drawing() const { return drawing_; }
  const QString& Message() const { return message_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRectF DrawingArea() const;
  void Layout();

  std::optional<plan::PlanInputs> inputs_;
  std::optional<plan::PlanDrawing> drawing_;
  QString message_;
};

class ModelEvaluator;
class TrimPanel;
class UiPrompts;

// A window of its own (a tool window of `parent`, its owner). It reads
// `entries` as they stand on every redraw, and asks its file dialog and shows
// its errors through `prompts`. The trim's inputs are kept in `store` (the
// main window's); without one the window keeps them itself.
class PlanWindow : public QWidget {
  Q_OBJECT
 public:
  // Shows the evaluator's model and edits its store's values.
  PlanWindow(ModelEvaluator& evaluator, UiPrompts& prompts, QWidget* parent = nullptr);
  ~PlanWindow() override;

  const PlanCanvas& Canvas() const { return *canvas_; }
  QString WarningText() const;
  const std::optional<plan::PlanInputs>& Inputs() const { return evaluation_.inputs; }

 public slots:
  // Redraws at once from the model's evaluation as it stands.
  void Refresh();
  void SaveAs();
  void Print();
  void PrintFullSize();
  // The model's own file, which "Speichern unter…" never writes over.
  void SetModelFile(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildSidePanel();
  void FillTable();
  void FillTableRows();
  void SaveTo(const QString& path);
  // The model changed; the drawing follows once the typing pauses.
  void ModelChanged(bool drawing);

  QPointer<ModelEvaluator> evaluator_;
  UiPrompts& prompts_;
  plan::PlanEvaluation evaluation_;
  PlanCanvas* canvas_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* estimates_note_ = nullptr;  // what the estimates assume, when not the sheet's
  QLabel* lattice_figures_ = nullptr;
  QLabel* warning_ = nullptr;
  QLabel* field_link_ = nullptr;
  TrimPanel* trim_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* print_full_size_ = nullptr;
  QTimer* pending_ = nullptr;
  bool stale_ = true;
  QString model_file_;
};

}  // namespace trimmora::app
