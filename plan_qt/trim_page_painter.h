// The trim's tables on a printed page, the second page of the Grundriss
// window's printout and PDF: a heading with the model's name (`title`), the summary
// lines, each table with its title, header row and highlighted columns, and
// its notes, in one font size that fits them all onto the page.
#pragma once

#include <QRectF>
#include <QString>

#include "trim/trim_tables.h"

class QPainter;

namespace trimmora::plan {

// Paints onto `page` (device coordinates of the painter). Highlighted cells
// are shaded and set in bold, so they show in black and white too. Paints
// no background.
void PaintTrimPage(QPainter& painter, const trim::TrimTables& tables, const QString& title, const QRectF& page);

}  // namespace trimmora::plan
