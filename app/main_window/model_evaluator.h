// The model's one evaluation for the windows beside the main window
// (Grundriss, its setting-up, Auswiegen). An edit of the entries makes it
// stale; the next window that asks evaluates it anew, once for all of them.
// New values beyond the sheet bring it up to date at once: the trim is solved
// again from the lattice as it is, and only a new tail height builds the
// lattice anew. The windows learn of every change through Changed().
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "app/main_window/model_setup_store.h"
#include "calc/sheet_access.h"
#include "evaluation/model_evaluation.h"

namespace trimmora::app {

class ModelEvaluator : public QObject {
  Q_OBJECT
 public:
  // Reads `entries` whenever it evaluates, and the values of `store`.
  ModelEvaluator(const InputSheetAccess& entries, ModelSetupStore& store, QObject* parent = nullptr);

  // The evaluation of the entries and the store's values as they stand.
  const ModelEvaluation& Current();
  ModelSetupStore* Store() const { return store_; }

 public slots:
  // An entry of the input sheet changed.
  void EntriesChanged();
  // A window's link to the entry of a planform problem was clicked: asks the
  // main window to select it (FieldRequested), if the model has the problem.
  void ShowProblemField();

 signals:
  // The model changed. `drawing`: the planform, the calculation or the
  // lattice may have changed too; otherwise only the trim did.
  void Changed(bool drawing);
  // The entry a planform problem comes from, to be selected.
  void FieldRequested(const trimmora::SheetField& field);

 private:
  void SetupChanged();

  const InputSheetAccess& entries_;
  QPointer<ModelSetupStore> store_;
  std::optional<ModelEvaluation> evaluation_;  // none while stale
};

}  // namespace trimmora::app
