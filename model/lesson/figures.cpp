/*
 * Derives the field's figures in one pass over all cells, then averages the per-market rings;
 * formats a figure for tables or for reading; and reads out the cell under a pixel. A figure is
 * addressed by its place in FigureNames, and FigureText and FigureShown both get their values
 * through FigureValue, so its switch must follow the order of FigureNames.
 */
#include "figures.h"

#include <cmath>
#include <limits>

namespace model {

TFieldFigures FieldFigures(const TSimulation& simulation)
{
    TFieldFigures f;
    f.Markets = simulation.Markets().Count();
    const std::vector<TCell>& cells = simulation.Grid().All();
    // An empty grid leaves every figure at zero apart from the market count and the radii empty;
    // returning here also keeps the divisions by the cell count below from dividing by zero.
    if (cells.empty()) return f;
    int64_t bidSum = 0;
    // The nearest and the farthest usable site of each market.
    struct TRing {
        // Inner starts at the largest int and Outer at -1, so the first site sets both; an Outer
        // still at -1 marks a market with no usable site.
        int32_t Inner = std::numeric_limits<int32_t>::max(), Outer = -1;
    };
    std::vector<TRing> rings(static_cast<size_t>(f.Markets));
    f.MaxLandPrice = cells.front().BodenPreis;
    for (const TCell& c : cells) {
        // Exact equality is the usable-site rule, the same one CellAt reports as UsableSite; a bid
        // at or above the land price makes a cell affordable.
        if (c.BidPr == c.BodenPreis) {
            ++f.UsableSites;
            // A cell without a market (t = 1000) belongs to no ring.
            if (c.Distance() < NoMarketDistance && c.NearMarkt() >= 0 && c.NearMarkt() < f.Markets) {
                TRing& ring = rings[static_cast<size_t>(c.NearMarkt())];
                ring.Inner = std::min(ring.Inner, c.Distance());
                ring.Outer = std::max(ring.Outer, c.Distance());
            }
        }
        if (c.BidPr >= c.BodenPreis) ++f.AffordableCells;
        f.MaxLandPrice = std::max(f.MaxLandPrice, c.BodenPreis);
        // The bids are summed in 64 bits so that a large field of large bids cannot overflow
        // before the mean is taken.
        bidSum += c.BidPr;
    }
    int64_t innerSum = 0, outerSum = 0, withRing = 0;
    // Only markets with a ring count towards the means: rings from 3 to 7 and from 5 to 9 give an
    // inner radius of 4 and an outer one of 8.
    for (const TRing& ring : rings)
        if (ring.Outer >= 0) {
            innerSum += ring.Inner;
            outerSum += ring.Outer;
            ++withRing;
        }
    if (withRing > 0) {
        f.RingRadiusInner = static_cast<double>(innerSum) / static_cast<double>(withRing);
        f.RingRadiusOuter = static_cast<double>(outerSum) / static_cast<double>(withRing);
    }
    const auto count = static_cast<double>(cells.size());
    f.AffordableShare = f.AffordableCells / count;
    f.MeanBidPrice = static_cast<double>(bidSum) / count;
    return f;
}

// Indices past the last figure give nothing, as do the radii of a field without any ring.
std::optional<double> FigureValue(const TFieldFigures& f, size_t figure)
{
    switch (figure) {
    case 0: return f.Markets;
    case 1: return f.UsableSites;
    case 2: return f.RingRadiusInner;
    case 3: return f.RingRadiusOuter;
    case 4: return f.AffordableCells;
    case 5: return f.AffordableShare;
    case 6: return f.MaxLandPrice;
    case 7: return f.MeanBidPrice;
    default: return std::nullopt;
    }
}

std::string FigureText(const TFieldFigures& figures, size_t figure)
{
    const std::optional<double> value = FigureValue(figures, figure);
    return value ? NumberText(*value) : std::string();
}

std::string FigureShown(const TFieldFigures& figures, size_t figure, std::string_view decimalSeparator)
{
    std::optional<double> value = FigureValue(figures, figure);
    if (!value) return {};
    // The share is found by its name and turned into percent: 0.4567 becomes 45.67, then 457
    // tenths, shown as 45.7 %.
    const bool share = FigureNames[figure] == "affordable_share";
    if (share) *value *= 100;
    // Whole values below 1e15 in size are written as plain digits; the share always keeps its
    // decimal, so a share of 0.5 reads 50.0 %.
    if (std::trunc(*value) == *value && !share && std::fabs(*value) < 1e15) return NumberText(*value);
    // In tenths, rounded once; no locale of the C library takes part.
    const auto tenths = static_cast<int64_t>(std::nearbyint(*value * 10));
    // The magnitude is taken in unsigned arithmetic so that even the most negative count negates
    // without overflow, and the sign is written on its own so that -3 tenths still read as -0.3.
    const uint64_t magnitude = tenths < 0 ? uint64_t(0) - static_cast<uint64_t>(tenths) : static_cast<uint64_t>(tenths);
    std::string out = tenths < 0 ? "-" : "";
    out += std::to_string(magnitude / 10);
    out += decimalSeparator;
    out += std::to_string(magnitude % 10);
    if (share) out += " %";
    return out;
}

std::optional<TCellReadout> CellAt(const TSimulation& simulation, int32_t x, int32_t y)
{
    const TGrid& grid = simulation.Grid();
    // Negative pixels are refused before dividing, because integer division truncates toward zero
    // and -1 / CellPitch would land in column 0.
    if (x < 0 || y < 0) return std::nullopt;
    const int32_t col = x / CellPitch, row = y / CellPitch;
    if (col >= grid.ColCount() || row >= grid.RowCount()) return std::nullopt;
    const TCell& c = grid.Cells(row, col);
    TCellReadout r;
    r.Column = col;
    r.Row = row;
    r.Distance = c.Distance();
    r.NearMarkt = c.NearMarkt();
    // A market counts only if the distance is below the no-market value and the nearest market
    // index lies within the current market count.
    r.HasMarket = c.Distance() < NoMarketDistance && c.NearMarkt() < simulation.Markets().Count();
    r.Umsatz = c.Umsatz;
    r.ProdKost = c.ProdKost;
    r.BidPr = c.BidPr;
    r.BodenPreis = c.BodenPreis;
    r.UsableSite = c.BidPr == c.BodenPreis;
    return r;
}

} // namespace model
