// The steps of a calculation run, in the order the run calls them. Each
// takes what it reads and gives what it computes; the values the result
// keeps go into the CalcResult the moment they are stored, so a later step
// that fails leaves them there. No step writes the sheet: the run hands the
// result to the writer (calc/result_sheet.h) after each. Every stored value is a float, each formula
// is evaluated in long double (Ext) from the stored values and rounded with
// Store() where it is stored.
#pragma once

#include "calc/calc_result.h"
#include "calc/calc_trace.h"
#include "calc/planform.h"
#include "calc/sheet_access.h"

namespace trimmora::steps {

// Planform reading (planform.cpp): the count (strict), every station row of
// the table (lenient), the tip into kTipSlot and copied to slot N.
Planform ReadWingPlanform(const SheetAccess& sheet);
Planform ReadTailplanePlanform(const SheetAccess& sheet);
// The tail lever: above 0 a model with a tailplane, 0 a flying wing whose
// tailplane is not read, below 0 a flying wing whose tailplane is read.
float ReadLeverArm(const SheetAccess& sheet);
// Every station needs a span that the count can be divided by.
void CheckStationSpans(const Planform& planform);

// Area, aspect ratio, mean chord and neutral point of one surface
// (surface_geometry.cpp), into `out` as each is stored.
void ComputeSurfaceGeometry(const Planform& planform, SurfaceResult& out, SurfaceTrace* trace);
// The tailplane's area in per cent of the wing's; none for a flying wing.
void ComputeRelativeTailArea(CalcResult& result);

// What the neutral point estimates and the table over ca read of a model
// with a tailplane.
struct ModelGeometry {
  const SurfaceResult& wing;
  const SurfaceResult& tailplane;
  float wing_span = 0;    // mm
  float tail_span = 0;    // mm
  float np_distance = 0;  // mm, wing to tailplane neutral point
};

// The model's neutral point (model_neutral_point.cpp).
float ComputeNpDistance(float lever_arm, const SurfaceResult& wing, const SurfaceResult& tailplane);
float ComputeNpSchenk(const ModelGeometry& model, SchenkTrace* trace);
float ComputeNpAltenkirch(const ModelGeometry& model, AltenkirchTrace* trace);
float ComputeNpRussow(const ModelGeometry& model, RussowTrace* trace);

// The neutral point block and, for a flying wing, the emptied table over ca
// (cg_table.cpp).
void ComputeNpBlock(CalcResult& result);
// What every column of the table over ca reads: the airfoil's values from
// the sheet and the wing's mean chord's leading edge.
struct CgTableInputs {
  float cm0 = 0;
  float zero_lift_angle = 0;   // degrees
  float mac_leading_edge = 0;  // mm
};
CgTableInputs PrepareCgTable(const ModelGeometry& model, const SheetAccess& sheet, CgTableTrace* trace);
// Column `col` (1 to 12) of the table over ca, from Russow's neutral point.
void ComputeCaColumn(const ModelGeometry& model, const CgTableInputs& inputs, int col, CalcResult& result);
// The preferred range of the table over ca, once every column is there.
void ComputeCaHighlight(CalcResult& result);

}  // namespace trimmora::steps
