// The plan at full size on paper, page by page: as a PDF file or on any
// paged device (the window's printer).
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <string>

#include "plan/plan_tiling.h"

class QPagedPaintDevice;

namespace trimmora::plan {

QPageSize PaperPageSize(Paper paper);

// The plan's paper in its orientation, without margins: the pages' marks
// keep the printer's margins themselves.
QPageLayout TiledPlanPageLayout(const TiledPlan& plan);

// Paints every page on `device`, whose painter's origin is the paper's
// top-left corner (a PDF writer set to TiledPlanPageLayout, a printer in
// full-page mode on the plan's paper). Throws MessageError when the device
// cannot be painted on.
void PaintTiledPlan(QPagedPaintDevice& device, const TiledPlan& plan);

// The PDF file's bytes. Needs a QGuiApplication.
std::string TiledPlanPdf(const TiledPlan& plan, const std::string& title);

}  // namespace trimmora::plan
