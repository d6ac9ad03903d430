// What assistive tools see of a string grid: a table of its data cells, whose
// heading row and columns are header cells (column headers and row headers),
// whose highlighted block is its selected cells, and whose current cell has
// the focus only while the table has it.
#pragma once

namespace trimmora::app {

// Makes every StringGrid describe itself so; installed once, by the first
// grid made.
void InstallGridAccessibility();

}  // namespace trimmora::app
