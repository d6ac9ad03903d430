// The model's values beyond the sheet (twist and airfoil per wing station,
// tail height, target ca, the weighing), held once for the whole window. The
// windows that edit them (Grundriss, Auswiegen) and the file commands share
// this one object and learn of changes through its signal.
#pragma once

#include <QObject>

#include "calc/model_setup.h"

namespace trimmora::app {

class ModelSetupStore : public QObject {
  Q_OBJECT
 public:
  explicit ModelSetupStore(QObject* parent = nullptr) : QObject(parent) {}

  const ModelSetup& Setup() const { return setup_; }
  // Replaces the values; emits Changed() when they differ from before.
  void SetSetup(const ModelSetup& setup);

 signals:
  void Changed();

 private:
  ModelSetup setup_;
};

}  // namespace trimmora::app
