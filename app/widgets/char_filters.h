// The character filters of the entry fields and planform cells: each sees one
// typed character and may replace it or set it to a null QChar, which
// discards it. Enter is discarded by the number filters.
#pragma once

#include <QChar>
#include <functional>

namespace trimmora::app {

// A filter of typed characters, as the fields and tables take one.
using CharFilter = std::function<void(QChar& key)>;

// Planform cells: Backspace, digits, "," and "."; "," becomes ".".
void PlanformCharFilter(QChar& key);
// Lever arm, cm0 and a0: as the planform cells, and "-".
void SignedNumberCharFilter(QChar& key);
// The model name: everything but the blank.
void ModelNameCharFilter(QChar& key);

}  // namespace trimmora::app
