// Marks a text a person reads for translation where it is written: Qt's
// extraction (lupdate) reads QT_TRANSLATE_NOOP in every source file, and the
// window and the companion translate the marked text when they show it. In
// the Qt-free core the marker is the text itself. One context serves the
// whole program, so that a German text has one English rendering
// everywhere.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The context of every text of the program: QT_TRANSLATE_NOOP("Trimmora", ...)
// (written out, as the extraction reads the macro's name, not a wrapper's).
inline constexpr const char kTextContext[] = "Trimmora";
