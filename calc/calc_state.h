// The numbers of the calculation, alive for the whole program run. Every value
// is a float; each formula is evaluated in long double from the stored floats
// and rounded to float where it is stored. Nothing resets the record as a
// whole: each step overwrites the fields it sets.
#pragma once

#include <cstdint>

#include "calc/planform.h"

namespace trimmora {

struct CalcState {
  std::int32_t TrapezoidCount = 0;
  float StationSpan[kPlanformSlots] = {};
  float StationChord[kPlanformSlots] = {};
  float StationSweep[kPlanformSlots] = {};
  float PanelChordStep[kPlanformSlots] = {};
  float PanelSpanStep[kPlanformSlots] = {};
  float PanelSweepStep[kPlanformSlots] = {};
  float PanelChordSum[kPlanformSlots] = {};
  float PanelMacTermA[kPlanformSlots] = {};
  float PanelMacTermB[kPlanformSlots] = {};
  float PanelMacTermC[kPlanformSlots] = {};
  float PanelNpLineOffset[kPlanformSlots] = {};
  float PanelNpLineSlope[kPlanformSlots] = {};
  float PanelNpTermA[kPlanformSlots] = {};
  float PanelNpTermB[kPlanformSlots] = {};
  float PanelNpTermC[kPlanformSlots] = {};
  float WingArea = 0;         // dm²
  float AreaMm2 = 0;          // mm², surface in work
  float WingAspectRatio = 0;
  float WingMac = 0;          // mm
  float WingNp = 0;           // mm behind the wing root leading edge
  float NpDistance = 0;       // mm, wing to tailplane neutral point
  float TailArea = 0;         // dm²
  float TailAspectRatio = 0;
  float TailMac = 0;          // mm
  float TailNp = 0;           // mm behind the tailplane root leading edge
  float Cm0 = 0;
  float WingSpan = 0;         // mm
  float TailSpan = 0;         // mm
  float MacIntegral = 0;
  float NpIntegral = 0;
  float SchenkAreaRatio = 0;
  float SchenkSlopeRatio = 0;
  float SchenkSpanFactor = 0;
  float SchenkLeverRatio = 0;
  float SchenkDownwashK = 0;
  float SchenkDownwashFactor = 0;
  float AltenkirchWingSlope = 0;
  float AltenkirchDownwashGradient = 0;
  float AltenkirchTailVolume = 0;
  float AltenkirchTailTerm = 0;
  float AltenkirchNpFraction = 0;
  float MacLeadingEdge = 0;   // mm
  float LeverArm = 0;         // mm; 0 or less: flying wing
  float RussowWingSlope = 0;
  float RussowTailSlope = 0;
  float RussowWingRoot = 0;
  float RussowTailRoot = 0;
  float RussowDownwashFactor = 0;
  float RussowDenominator = 0;
  float NpSchenk = 0;         // mm behind the wing root leading edge
  float NpAltenkirch = 0;
  float NpRussow = 0;
  std::int32_t SurfaceMode = 0;  // 1: geometry fills the wing, 0: the tailplane
  float ZeroLiftAngle = 0;    // degrees
  float TableCa = 0;
  float TableEwd = 0;
  float TableSp = 0;
  float TableStabi = 0;
};

}  // namespace trimmora
