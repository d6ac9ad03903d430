#include "common/translatable.h"

#include <utility>

namespace trimmora {

namespace {

TextTranslation& Current() {
  static TextTranslation translation;
  return translation;
}

}  // namespace

void SetTextTranslation(TextTranslation translation) { Current() = std::move(translation); }

std::string Translated(const char* german) { return Current() ? Current()(german) : std::string(german); }

}  // namespace trimmora
