/*
 * Holds at most one evaluation and decides how much of it a change costs: an edit of the entries
 * drops it, while new setup values go into the one that exists.
 */
#include "app/main_window/model_evaluator.h"

namespace trimmora::app {

ModelEvaluator::ModelEvaluator(const InputSheetAccess& entries, ModelSetupStore& store, QObject* parent)
    : QObject(parent), entries_(entries), store_(&store) {
  connect(&store, &ModelSetupStore::Changed, this, &ModelEvaluator::SetupChanged);
}

const ModelEvaluation& ModelEvaluator::Current() {
  if (!evaluation_) evaluation_.emplace(entries_, store_ ? store_->Setup() : ModelSetup{});
  return *evaluation_;
}

void ModelEvaluator::EntriesChanged() {
  evaluation_.reset();
  emit Changed(true);
}

void ModelEvaluator::ShowProblemField() {
  if (const std::optional<PlanformProblem>& problem = Current().Problem()) emit FieldRequested(FieldOf(*problem));
}

void ModelEvaluator::SetupChanged() {
  // With no evaluation at hand there is nothing to compare the new values with, so the widest
  // change is reported and the work waits for the next Current().
  if (!evaluation_) {
    emit Changed(true);
    return;
  }
  const ModelEvaluation::Change change = evaluation_->SetSetup(store_->Setup());
  if (change != ModelEvaluation::Change::Nothing) emit Changed(change == ModelEvaluation::Change::Lattice);
}

}  // namespace trimmora::app
