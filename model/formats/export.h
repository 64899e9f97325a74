// The session's numbers as CSV text (UTF-8, comma-separated, one header row,
// lines ending in a newline), for worksheets and experiments.
#pragma once

#include "simulation.h"

#include <string>

namespace model {

// One row per cell, row by row: column,row,x,y,distance,nearest_market,revenue,
// cost,bid_price,land_price,colour — the values of the last frame, x and y the
// cell's centre, colour its fill as #RRGGBB.
std::string CellsCsv(const TSimulation& simulation);

// One row per sample of the graph curves, along the first market's row:
// sample,column,row,graph_x,revenue_half,cost,bid_price,land_price,distance
// (graph_x where the graphs draw it, distance the cell's t). Only the header
// when there is no market or the first lies outside the grid.
std::string CurvesCsv(const TSimulation& simulation);

} // namespace model
