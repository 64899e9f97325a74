/*
 * Turns a simulation's cells, and the graph samples along its first market's row, into CSV text.
 * Each table starts from a fixed header line, and Row appends one comma-separated line per cell or
 * sample, in that header's column order.
 */
#include "export.h"

#include <type_traits>

namespace model {

namespace {

// Values are written in argument order and unquoted, so each caller's arguments must match its
// header line.
template <class... Values> void Row(std::string& out, const Values&... values)
{
    bool first = true;
    auto add = [&](const auto& v) {
        if (!first) out += ',';
        first = false;
        // A std::string goes in as it is; any other value goes through std::to_string, which gives
        // doubles six decimals.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) out += v;
        else out += std::to_string(v);
    };
    (add(values), ...);
    out += '\n';
}

} // namespace

std::string CellsCsv(const TSimulation& simulation)
{
    const TGrid& grid = simulation.Grid();
    std::string out = "column,row,x,y,distance,nearest_market,revenue,cost,bid_price,land_price,colour\n";
    // An estimate of 48 characters per cell; a longer table only costs reallocation.
    out.reserve(out.size() + grid.All().size() * 48);
    // Rows in the outer loop, columns in the inner one, so the lines run row by row, left to
    // right.
    for (int32_t r = 0; r < grid.RowCount(); ++r)
        for (int32_t c = 0; c < grid.ColCount(); ++c) {
            const TCell& cell = grid.Cells(r, c);
            Row(out, c, r, cell.PositionX(), cell.PositionY(), cell.Distance(), cell.NearMarkt(), cell.Umsatz,
                cell.ProdKost, cell.BidPr, cell.BodenPreis, HexColour(cell.FillColor()));
        }
    return out;
}

std::string CurvesCsv(const TSimulation& simulation)
{
    std::string out = "sample,column,row,graph_x,revenue_half,cost,bid_price,land_price,distance\n";
    // Without a market there is nothing to sample, so only the header is written.
    if (simulation.Markets().Empty()) return out;
    const TGrid& grid = simulation.Grid();
    const std::vector<TCurveSample> samples = CurveSamples(grid, simulation.Markets()[0]);
    for (size_t i = 0; i < samples.size(); ++i) {
        const TCurveSample& s = samples[i];
        Row(out, i, s.Col, s.Row, s.X, s.HalfUmsatz, s.ProdKost, s.BidPr, s.BodenPreis, grid.Cells(s.Row, s.Col).Distance());
    }
    return out;
}

} // namespace model
