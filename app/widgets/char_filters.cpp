/*
 * Both number filters share one routine and differ only in the minus; each character is judged by
 * itself, wherever it stands.
 */
#include "app/widgets/char_filters.h"

namespace trimmora::app {

namespace {

// Plain 0 to 9 only, whereas QChar::isDigit also accepts other scripts' digits.
bool IsDigit(QChar key) { return key >= QLatin1Char('0') && key <= QLatin1Char('9'); }

void NumberFilter(QChar& key, bool allow_minus) {
  if (key == QLatin1Char('\r')) {
    key = QChar();
    return;
  }
  const bool allowed = key == QLatin1Char('\b') || IsDigit(key) || key == QLatin1Char(',') || key == QLatin1Char('.') ||
                       (allow_minus && key == QLatin1Char('-'));
  if (!allowed) {
    key = QChar();
    return;
  }
  // Typing "3,5" thus enters "3.5".
  if (key == QLatin1Char(',')) key = QLatin1Char('.');
}

}  // namespace

void PlanformCharFilter(QChar& key) { NumberFilter(key, false); }
void SignedNumberCharFilter(QChar& key) { NumberFilter(key, true); }
void ModelNameCharFilter(QChar& key) {
  if (key == QLatin1Char(' ')) key = QChar();
}

}  // namespace trimmora::app
