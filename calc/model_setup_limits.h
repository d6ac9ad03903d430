// The ranges the model's values beyond the sheet may take. A value outside is
// a typing error or a damaged file, never a model: the native model file
// refuses it, and the windows that edit the values do not keep it.
#pragma once

#include <string>

#include "common/translatable.h"

namespace trimmora {

enum class SetupValue {
  Twist,        // degrees; the root's is 0 by definition
  Cm0,          // the airfoil's moment coefficient
  A0,           // the airfoil's zero-lift angle, degrees
  TailHeight,   // mm above the wing plane
  TargetCa,     // the ca a flying wing's washout is sized for
  Dihedral,     // degrees, each wing trapezoid turned up about its inner rib
  VTailAngle,   // degrees, each tail half turned up about the tail's root chord
  FlightSpeed,  // m/s, for the airfoils' Reynolds numbers
  Ncrit,        // XFOIL's amplification factor of transition
  // The weighing: positions in mm behind the wing root's leading edge,
  // readings in g. A file may keep a reading below 0 as it was typed; the
  // weighing refuses it.
  FrontPosition,
  FrontReading,
  RearPosition,
  RearReading,
  TargetCg,
  BallastPosition,
};

struct SetupValueRange {
  double low;
  double high;
  const char* name;  // German, as the messages say it; marked for translation
  const char* unit;  // "Grad", "mm", "g" or ""
};

constexpr SetupValueRange RangeOf(SetupValue value) {
  switch (value) {
    case SetupValue::Twist:
      return {-20, 20, QT_TRANSLATE_NOOP("Trimmora", "Schränkung"), "Grad"};
    case SetupValue::Cm0:
      return {-0.5, 0.5, QT_TRANSLATE_NOOP("Trimmora", "Momentenbeiwert cm0"), ""};
    case SetupValue::A0:
      return {-15, 15, QT_TRANSLATE_NOOP("Trimmora", "Nullauftriebswinkel a0"), "Grad"};
    case SetupValue::TailHeight:
      return {-2000, 2000, QT_TRANSLATE_NOOP("Trimmora", "Höhe des Höhenleitwerks über dem Flügel"), "mm"};
    case SetupValue::TargetCa:
      return {0.05, 1.5, QT_TRANSLATE_NOOP("Trimmora", "Ziel-ca des Nurflügels"), ""};
    case SetupValue::Dihedral:
      return {-45, 45, QT_TRANSLATE_NOOP("Trimmora", "V-Form"), "Grad"};
    case SetupValue::VTailAngle:
      return {-60, 60, QT_TRANSLATE_NOOP("Trimmora", "V-Leitwerk"), "Grad"};
    case SetupValue::FlightSpeed:
      return {1, 100, QT_TRANSLATE_NOOP("Trimmora", "Fluggeschwindigkeit"), "m/s"};
    case SetupValue::Ncrit:
      return {0.1, 20, QT_TRANSLATE_NOOP("Trimmora", "Ncrit"), ""};
    case SetupValue::FrontPosition:
      return {-10000, 10000, QT_TRANSLATE_NOOP("Trimmora", "Lage der vorderen Auflage"), "mm"};
    case SetupValue::FrontReading:
      return {-100000, 100000, QT_TRANSLATE_NOOP("Trimmora", "Anzeige der vorderen Waage"), "g"};
    case SetupValue::RearPosition:
      return {-10000, 10000, QT_TRANSLATE_NOOP("Trimmora", "Lage der hinteren Auflage"), "mm"};
    case SetupValue::RearReading:
      return {-100000, 100000, QT_TRANSLATE_NOOP("Trimmora", "Anzeige der hinteren Waage"), "g"};
    case SetupValue::TargetCg:
      return {-10000, 10000, QT_TRANSLATE_NOOP("Trimmora", "Ziel-Schwerpunkt"), "mm"};
    case SetupValue::BallastPosition:
      return {-10000, 10000, QT_TRANSLATE_NOOP("Trimmora", "Lage des Ballasts"), "mm"};
  }
  return {0, 0, "", ""};
}

constexpr bool InRange(SetupValue which, double value) {
  const SetupValueRange r = RangeOf(which);
  return value >= r.low && value <= r.high;
}

// "liegt nicht zwischen -20 und 20 Grad": what is wrong with a value outside
// its range, without the value's name.
std::string OutOfRangeText(SetupValue which);

}  // namespace trimmora
