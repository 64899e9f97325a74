#include "figures.h"

namespace model {

TFieldFigures FieldFigures(const TSimulation& simulation)
{
    TFieldFigures f;
    f.Markets = simulation.Markets().Count();
    const std::vector<TCell>& cells = simulation.Grid().All();
    if (cells.empty()) return f;
    int64_t ringSum = 0, bidSum = 0;
    f.MaxLandPrice = cells.front().BodenPreis;
    for (const TCell& c : cells) {
        if (c.BidPr == c.BodenPreis) {
            ++f.UsableSites;
            ringSum += c.Distance();
            f.RingRadiusMax = std::max(f.RingRadiusMax, c.Distance());
        }
        if (c.BidPr >= c.BodenPreis) ++f.AffordableCells;
        f.MaxLandPrice = std::max(f.MaxLandPrice, c.BodenPreis);
        bidSum += c.BidPr;
    }
    const auto count = static_cast<double>(cells.size());
    f.RingRadiusMean = f.UsableSites > 0 ? static_cast<double>(ringSum) / f.UsableSites : 0;
    f.AffordableShare = f.AffordableCells / count;
    f.MeanBidPrice = static_cast<double>(bidSum) / count;
    return f;
}

double FigureValue(const TFieldFigures& f, size_t figure)
{
    switch (figure) {
    case 0: return f.Markets;
    case 1: return f.UsableSites;
    case 2: return f.RingRadiusMean;
    case 3: return f.RingRadiusMax;
    case 4: return f.AffordableCells;
    case 5: return f.AffordableShare;
    case 6: return f.MaxLandPrice;
    case 7: return f.MeanBidPrice;
    default: return 0;
    }
}

std::string FigureText(const TFieldFigures& figures, size_t figure)
{
    return NumberText(FigureValue(figures, figure));
}

std::optional<TCellReadout> CellAt(const TSimulation& simulation, int32_t x, int32_t y)
{
    const TGrid& grid = simulation.Grid();
    if (x < 0 || y < 0) return std::nullopt;
    const int32_t col = x / CellPitch, row = y / CellPitch;
    if (col >= grid.ColCount() || row >= grid.RowCount()) return std::nullopt;
    const TCell& c = grid.Cells(row, col);
    TCellReadout r;
    r.Column = col;
    r.Row = row;
    r.Distance = c.Distance();
    r.NearMarkt = c.NearMarkt();
    r.HasMarket = c.Distance() < NoMarketDistance && c.NearMarkt() < simulation.Markets().Count();
    r.Umsatz = c.Umsatz;
    r.ProdKost = c.ProdKost;
    r.BidPr = c.BidPr;
    r.BodenPreis = c.BodenPreis;
    r.UsableSite = c.BidPr == c.BodenPreis;
    return r;
}

} // namespace model
