// Marks a text a person reads for translation where it is written: Qt's
// extraction (lupdate) reads QT_TRANSLATE_NOOP in every source file, and the
// window translates the marked text when it shows it. In the Qt-free core
// the marker is the text itself. One context, "Trimmora", serves the whole
// program (written out in each marker, as the extraction reads the macro's
// name and not a wrapper's), so that a German text has one English
// rendering everywhere.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace trimmora {

inline constexpr const char kTextContext[] = "Trimmora";

// The translation of texts the core composes (a text with a number in it):
// set once at start by a program that speaks another language than German,
// before any thread runs. Unset, every text stays German.
using TextTranslation = std::function<std::string(const char* german)>;
void SetTextTranslation(TextTranslation translation);

// A marked text in the language in use.
std::string Translated(const char* german);
// The same for a text with places %1 to %9, which take `args` in their
// order wherever the translation puts them.
std::string TranslatedFormat(const char* german, std::initializer_list<std::string_view> args);

}  // namespace trimmora
