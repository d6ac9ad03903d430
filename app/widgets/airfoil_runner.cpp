/*
 * Ask queues a question, StartNext runs the front one on a pool thread, and Finished, called
 * through the watcher, passes on the answer and starts the next. running_ holds the question whose
 * answer is still wanted; if it is empty while the watcher runs, that run was cancelled.
 */
#include "app/widgets/airfoil_runner.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace trimmora::app {

AirfoilRunner::AirfoilRunner(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFutureWatcher<AirfoilAnswer>::finished, this, &AirfoilRunner::Finished);
}

AirfoilRunner::~AirfoilRunner() {
  // No flag exists until the first run has started.
  if (cancel_) *cancel_ = true;
  watcher_.waitForFinished();
}

void AirfoilRunner::Ask(const AirfoilQuestion& question) {
  if (running_ == question || std::find(waiting_.begin(), waiting_.end(), question) != waiting_.end()) return;
  waiting_.push_back(question);
  if (!running_) StartNext();
}

void AirfoilRunner::Retain(const std::vector<AirfoilQuestion>& wanted) {
  std::erase_if(waiting_,
                [&](const AirfoilQuestion& q) { return std::find(wanted.begin(), wanted.end(), q) == wanted.end(); });
}

void AirfoilRunner::Cancel() {
  waiting_.clear();
  if (!running_) return;
  *cancel_ = true;
  // The thread ends within moments; its answer is dropped.
  running_.reset();
  ShowBusy();
}

void AirfoilRunner::ShowBusy() {
  if (busy_ == Busy()) return;
  busy_ = Busy();
  emit BusyChanged(busy_);
}

void AirfoilRunner::StartNext() {
  // After Cancel the old run may still be going; a new question then waits until Finished starts
  // it.
  if (waiting_.empty() || watcher_.isRunning()) return;
  running_ = waiting_.front();
  waiting_.pop_front();
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  XfoilRun run = InstalledXfoil();
  const std::shared_ptr<std::atomic<bool>> cancel = cancel_;
  const AirfoilQuestion question = *running_;
  watcher_.setFuture(QtConcurrent::run([question, run, cancel]() mutable {
    // The lambda's own shared_ptr keeps the flag behind this raw pointer alive.
    run.cancel = cancel.get();
    return AnswerAirfoil(question, run);
  }));
  ShowBusy();
}

void AirfoilRunner::Finished() {
  // A cancelled run finishing: its answer is nobody's.
  if (!running_) {
    StartNext();
    return;
  }
  // Both are copied before StartNext replaces them. Starting the next run before ShowBusy keeps
  // the busy state from flickering between questions.
  const AirfoilQuestion question = *running_;
  const AirfoilAnswer answer = watcher_.result();
  running_.reset();
  StartNext();
  emit Answered(question, answer);
  ShowBusy();
}

}  // namespace trimmora::app
