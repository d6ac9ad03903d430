// Answers airfoil questions (the thin values and XFOIL's, see AnswerAirfoil)
// off the window's thread, one after the other, so that the window keeps
// painting and taking input while XFOIL runs. Cancel() ends the running
// XFOIL at once and forgets what waits.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <deque>
#include <memory>
#include <vector>

#include "airfoil/airfoil_values.h"

namespace trimmora::app {

class AirfoilRunner : public QObject {
  Q_OBJECT
 public:
  explicit AirfoilRunner(QObject* parent = nullptr);
  // Ends a running XFOIL and waits for its thread.
  ~AirfoilRunner() override;

  // Queues `question` unless it is running or waiting already.
  void Ask(const AirfoilQuestion& question);
  // Forgets the waiting questions not in `wanted`; the running one runs on.
  void Retain(const std::vector<AirfoilQuestion>& wanted);
  bool Busy() const { return running_.has_value(); }
  // The questions not yet answered, the running one included.
  int Pending() const { return static_cast<int>(waiting_.size()) + (running_ ? 1 : 0); }

 public slots:
  void Cancel();

 signals:
  // In the window's thread, for each question asked and not cancelled.
  void Answered(const trimmora::AirfoilQuestion& question, const trimmora::AirfoilAnswer& answer);
  // A run began or the last one ended (or was cancelled).
  void BusyChanged(bool busy);

 private:
  void StartNext();
  void Finished();
  // Emits BusyChanged when Busy() differs from what it last said.
  void ShowBusy();

  std::deque<AirfoilQuestion> waiting_;
  std::optional<AirfoilQuestion> running_;
  bool busy_ = false;
  // Shared with the running thread, which may outlive a cancelled question.
  std::shared_ptr<std::atomic<bool>> cancel_;
  QFutureWatcher<AirfoilAnswer> watcher_;
};

}  // namespace trimmora::app
