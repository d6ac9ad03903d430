// What the window tests look up the way a user or an assistive tool finds
// it: an example model by its file name, a control by its accessible name.
#pragma once

#include <QString>
#include <QWidget>

#include "tests/support/examples.h"

namespace trimmora::app::test {

// The path of a model of examples/, as Qt takes it.
inline QString ExamplePath(const char* name) { return QString::fromStdString(testing::ExamplePath(name)); }

// The control of type T inside `window` with that accessible name, or null.
template <typename T>
T* Named(QWidget& window, const QString& accessible_name) {
  for (T* w : window.findChildren<T*>()) {
    if (w->accessibleName() == accessible_name) return w;
  }
  return nullptr;
}

}  // namespace trimmora::app::test
