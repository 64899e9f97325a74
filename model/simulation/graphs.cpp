/*
 * Finds the cell under the first market and reads up to 21 cells along its row, stepping towards
 * the field's middle. The results come out either as samples or as curves drawn on the graph
 * pictures. SampledRow chooses the row, column and direction. CurveSamples and DrawGraphCurves
 * both start from it and stop at the grid's edge, so they cover the same cells.
 */
#include "graphs.h"

#include "real.h"

#include <algorithm>
#include <limits>

namespace model {

namespace {

int32_t HalfUmsatz(const TCell& c) { return RoundToInt32(static_cast<Extended>(c.Umsatz) / 2); }

int32_t CellIndex(int32_t position)
{
    // Inverts the cell placement 6c + 3: a position of 27 gives (27 - 3) / 6 = 4, so the market's
    // point and cell 4's centre coincide, and positions between centres round to a neighbouring
    // cell.
    return RoundToInt32((static_cast<Extended>(position) - CellOffset) / CellPitch);
}

// A value v is drawn at y = H - v; beyond the 32-bit range y is held at its ends.
int32_t CurveY(int32_t height, int32_t value)
{
    // Worked in 64 bits because H minus a large or negative value can leave the 32-bit range, for
    // example 108 - (-2^31).
    const int64_t y = int64_t{height} - value;
    return static_cast<int32_t>(std::clamp<int64_t>(y, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The polyline through (6i + 6, H - value of sample i). Samples that a grid
// narrower than 41 columns does not hold end the curve.
template <class Value>
void DrawCurve(const TGrid& grid, const TSampledRow& s, TGraphTarget target, TColor colour, int32_t penWidth,
               Value value)
{
    if (!target.Picture) return;
    TCanvas& canvas = target.Picture->Canvas;
    // The curve starts at x = 6 from the first sampled cell, the same point the loop's first
    // LineTo reaches, so sample 0 draws a zero-length segment.
    canvas.MoveTo(6, CurveY(target.Height, value(grid.Cells(s.Row, s.Col))));
    for (int32_t i = 0; i < GraphSamples; ++i) {
        const int32_t col = s.Col + s.Dir * i;
        // With Dir -1 from column 3, only columns 3, 2, 1 and 0 are drawn before the loop stops.
        if (col < 0 || col >= grid.ColCount()) break;
        canvas.Pen.Color = colour;
        if (penWidth != 1) canvas.Pen.Width = penWidth;
        canvas.LineTo(6 * i + 6, CurveY(target.Height, value(grid.Cells(s.Row, col))));
    }
}

} // namespace

TSampledRow SampledRow(const TGrid& grid, const TBaseShape& firstMarket)
{
    TSampledRow s;
    s.Col = CellIndex(firstMarket.PositionX());
    s.Row = CellIndex(firstMarket.PositionY());
    s.Inside = s.Col >= 0 && s.Col <= grid.ColCount() - 1 && s.Row >= 0 && s.Row <= grid.RowCount() - 1;
    // Markets right of the middle sample leftward: with 40 columns the middle is 20, so column 21
    // gets Dir -1 while column 20 keeps +1.
    if (s.Col > RoundToInt32(static_cast<Extended>(grid.ColCount()) / 2)) s.Dir = -1;
    return s;
}

std::vector<TCurveSample> CurveSamples(const TGrid& grid, const TBaseShape& firstMarket)
{
    std::vector<TCurveSample> samples;
    const TSampledRow s = SampledRow(grid, firstMarket);
    if (!s.Inside) return samples;
    for (int32_t i = 0; i < GraphSamples; ++i) {
        const int32_t col = s.Col + s.Dir * i;
        if (col < 0 || col >= grid.ColCount()) break;
        const TCell& c = grid.Cells(s.Row, col);
        samples.push_back({col, s.Row, 6 * i + 6, HalfUmsatz(c), c.ProdKost, c.BidPr, c.BodenPreis});
    }
    return samples;
}

void DrawGraphCurves(const TGrid& grid, const TBaseShape& firstMarket, TGraphTarget revenue, TGraphTarget cost,
                     TGraphTarget price, bool showG, TCanvas& field)
{
    const TSampledRow s = SampledRow(grid, firstMarket);
    if (!s.Inside) return;
    DrawCurve(grid, s, revenue, clBlue, 1, HalfUmsatz);
    DrawCurve(grid, s, cost, clRed, 1, [](const TCell& c) { return c.ProdKost; });
    DrawCurve(grid, s, price, clGreen, 1, [](const TCell& c) { return c.BidPr; });
    DrawCurve(grid, s, price, clOlive, 2, [](const TCell& c) { return c.BodenPreis; });
    if (showG) {
        field.Pen.Color = clMoneyGreen;
        field.MoveTo(firstMarket.PositionX(), firstMarket.PositionY());
        // The marker spans 120 pixels, the 20 cell pitches that the 21 samples cover, from the
        // market towards the middle.
        field.LineTo(SaturatingAdd(firstMarket.PositionX(), 120 * s.Dir), firstMarket.PositionY());
    }
}

} // namespace model
