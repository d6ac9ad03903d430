// The window "Grundriss": the model as entered in the main window, drawn from
// above with its mean chords, neutral points and CG range, beside a small
// table of the neutral points by the four methods. It runs its own
// calculation and vortex lattice on a copy of the entries, so the main
// window's results still come only from "Rechnen".
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "calc/sheet_access.h"
#include "plan/plan_drawing.h"
#include "plan/plan_inputs.h"
#include "plan/plan_evaluation.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace trimmora::app {

class ModelSetupStore;
class TrimPanel;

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

class PlanWindow : public QWidget {
  Q_OBJECT
 public:
  // Returns the input sheet as it stands; called on every redraw.
  using EntriesSource = std::function<const InputSheetAccess&()>;
  // Asks for the name to save under; the filter chosen comes back in
  // `filter`. None when the user cancels.
  using SaveNameAsker = std::function<std::optional<QString>(QWidget* parent, QString& filter)>;
  using ErrorShower = std::function<void(QWidget* parent, const QString& text)>;

  // The trim's inputs are kept in `store` (the main window's); without one
  // the window keeps them itself.
  explicit PlanWindow(EntriesSource entries, QWidget* parent = nullptr, ModelSetupStore* store = nullptr);
  ~PlanWindow() override;

  // Replace the file dialog and the error box (the tests answer them).
  void SetSaveNameAsker(SaveNameAsker asker) { ask_save_name_ = std::move(asker); }
  void SetErrorShower(ErrorShower shower) { show_error_ = std::move(shower); }

  const PlanCanvas& Canvas() const { return *canvas_; }
  QString WarningText() const;
  const std::optional<plan::PlanInputs>& Inputs() const { return evaluation_.inputs; }

 public slots:
  // The main window calls this on every edit of the input sheet; the drawing
  // follows shortly after, once the typing pauses.
  void EntriesChanged();
  // Redraws at once from the entries as they stand.
  void Refresh();
  void SaveAs();
  void Print();
  void PrintFullSize();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildSidePanel();
  void FillTable();
  void FillTableRows();
  void SaveTo(const QString& path);
  std::optional<double> TailHeight() const;

  EntriesSource entries_;
  SaveNameAsker ask_save_name_;
  ErrorShower show_error_;
  plan::PlanEvaluation evaluation_;
  PlanCanvas* canvas_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* lattice_figures_ = nullptr;
  QLabel* warning_ = nullptr;
  TrimPanel* trim_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* print_full_size_ = nullptr;
  QTimer* pending_ = nullptr;
  bool stale_ = true;
};

// "Ansicht" → "Grundriss…": creates the one window on first use (a tool
// window of `owner`) and shows and raises it.
PlanWindow* ShowPlanWindow(QWidget* owner, PlanWindow::EntriesSource entries, ModelSetupStore* store = nullptr);

}  // namespace trimmora::app
