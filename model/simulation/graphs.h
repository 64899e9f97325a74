// The profile curves: revenue, production cost, bid price and land price along
// 21 cells of the first market's row, drawn over the graph pictures.
#pragma once

#include "agenten.h"
#include "canvas.h"
#include "grid.h"

#include <array>
#include <vector>

namespace model {

inline constexpr int32_t GraphSamples = 21;

// The three graphs (revenue, production cost, bid price with land price) and the
// heights of their controls, which the curves use.
inline constexpr size_t GraphCount = 3;
inline constexpr std::array<int32_t, GraphCount> GraphHeights{108, 104, 104};

// Which cells the graphs sample: the first market's cell, found by the cell pitch,
// and the direction towards the middle of the field.
struct TSampledRow {
    bool Inside = false; // false: the first market lies outside the grid, no curves
    int32_t Row = 0;
    int32_t Col = 0;
    int32_t Dir = 1;
};

TSampledRow SampledRow(const TGrid& grid, const TBaseShape& firstMarket);

// One sample of the curves: the cell it is taken from and the values the four
// curves draw there (the revenue halved, as the revenue graph shows it).
struct TCurveSample {
    int32_t Col, Row, X; // X: where the graphs draw it, 6i + 6
    int32_t HalfUmsatz, ProdKost, BidPr, BodenPreis;
};

// The 21 samples the curves run through; none when the first market lies
// outside the grid.
std::vector<TCurveSample> CurveSamples(const TGrid& grid, const TBaseShape& firstMarket);

// A graph picture with the height of its control, which the curves use; no
// curve is drawn where there is no picture.
struct TGraphTarget {
    TBitmap* Picture;
    int32_t Height;
};

// Draws the four curves on the freshly loaded pictures and, when showG is set,
// the light marker line on the field. Nothing is drawn when the first market
// lies outside the grid.
void DrawGraphCurves(const TGrid& grid, const TBaseShape& firstMarket, TGraphTarget revenue, TGraphTarget cost,
                     TGraphTarget price, bool showG, TCanvas& field);

} // namespace model
