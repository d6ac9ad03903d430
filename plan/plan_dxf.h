// The planform drawing as DXF for CNC mills and laser cutters: millimetres,
// x across the span (right half positive), y minus the distance behind the
// wing root leading edge. Layers: WING and TAIL (closed outlines), MAC (the
// mean chords), NP (the neutral points across the centre line), CG (the two
// CG positions across the centre line), FRONT (the front view: wing and
// tailplane as lines through their ribs), TEXT (the labels).
#pragma once

#include <string>

#include "plan/plan_drawing.h"

namespace trimmora::plan {

inline constexpr const char* kDxfLayers[] = {"WING", "TAIL", "MAC", "NP", "CG", "FRONT", "TEXT"};

// The bytes of the DXF file (AutoCAD R12, texts in Windows-1252), written
// with dxflib. Drawing aids (centre line, leaders, CG band and symbol, marks,
// scale bar) stay out. Throws std::runtime_error when dxflib fails.
std::string PlanDxf(const PlanDrawing& drawing);

}  // namespace trimmora::plan
