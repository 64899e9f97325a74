/*
 * Paints the field green, then sweeps every cell in row order, computing each cell's market,
 * turnover, production cost, bid and floor price in that sequence, colouring it from the results
 * and drawing it, so the canvas ends up holding the complete cell layer of one frame.
 */
#include "literal_frame.h"

namespace reference {

void LiteralUpdateCells(model::TCanvas& canvas, const model::TSurface& fieldBitmap, model::TGrid& grid,
                        const model::TMarketList& markets, const model::TFrameControls& controls)
{
    canvas.Brush.Color = model::clGreen;
    canvas.Pen.Color = model::clGreen;
    canvas.Rectangle(10, 10, fieldBitmap.Width(), fieldBitmap.Height());
    for (int32_t r = 0; r < grid.RowCount(); ++r)
        for (int32_t c = 0; c < grid.ColCount(); ++c) {
            model::TCell& cell = grid.Cells(r, c);
            // The black fill is replaced by the computed colour before Draw.
            cell.SetFillColor(model::clBlack);
            cell.NextMarkt(markets);
            cell.CalcUmsatz();
            cell.CalcProdKost();
            cell.CalcBidPr();
            // Only the floor price takes values from the controls, MaxPr and PreisAb; the colour
            // then reads all four results, the distance and the controls.
            cell.CalcBodenPreis(controls.MaxPr, controls.PreisAb);
            cell.SetFillColor(model::CellColour(cell.Distance(), cell.Umsatz, cell.ProdKost, cell.BidPr,
                                                cell.BodenPreis, controls));
            cell.Draw(canvas);
        }
}

} // namespace reference
