/*
 * Stores new values before signalling, so that listeners read them; equal values signal nothing.
 */
#include "app/main_window/model_setup_store.h"

namespace trimmora::app {

void ModelSetupStore::SetSetup(const ModelSetup& setup) {
  if (setup == setup_) return;
  setup_ = setup;
  emit Changed();
}

}  // namespace trimmora::app
