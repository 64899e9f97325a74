#include "composer.h"

#include "lanes.h"

#include <algorithm>
#include <cstring>

namespace model {

namespace {

constexpr int32_t BaseLeft = FieldBaseLeft, BaseTop = FieldBaseTop; // the green base block's corner

} // namespace

const TFieldComposer::TValues* TFieldComposer::TableFor(const TFrameControls& controls)
{
    if (!valuesValid_ || !(controls == valuesFor_)) {
        const TUseParams& use = controls.Use;
        values_.resize(NoMarketDistance + 1);
        for (int32_t d = 0; d <= NoMarketDistance; ++d) {
            TValues& v = values_[static_cast<size_t>(d)];
            v.Umsatz = CalcUmsatz(d, use.BetrGr, use.KundSens, use.Gewinn);
            v.ProdKost = CalcProdKost(d, v.Umsatz, use.BetrGr, use.TransKostAbh);
            v.BidPr = CalcBidPr(v.Umsatz, v.ProdKost, use.Gewinn);
            v.BodenPreis = CalcBodenPreis(d, controls.MaxPr, controls.PreisAb);
            v.Colour = CellColour(d, v.Umsatz, v.ProdKost, v.BidPr, v.BodenPreis, controls);
        }
        valuesFor_ = controls;
        valuesValid_ = true;
    }
    return values_.data();
}

bool TFieldComposer::ComputeCells(TGrid& grid, const TMarketList& markets, const TFrameControls& controls)
{
    if (grid.All().empty()) return true;
    const TValues* table = TableFor(controls);
    const size_t cols = static_cast<size_t>(grid.ColCount());
    TCell* cells = grid.All().data();
    if (shown_.size() != grid.All().size()) {
        painted_ = nullptr;
        shown_.resize(grid.All().size());
    }
    const bool compare = painted_ != nullptr;
    rowChanged_.assign(static_cast<size_t>(grid.RowCount()), compare ? 0 : 1);
    bool regular = true;
    nearest_.Find(markets, grid.ColCount(), grid.RowCount());
    for (int32_t r = 0; r < grid.RowCount() && regular; ++r) {
        const int32_t* distance = nearest_.Distances(r);
        const int32_t* index = nearest_.Indices(r);
        TCell* row = cells + static_cast<size_t>(r) * cols;
        TColor* shown = shown_.data() + static_cast<size_t>(r) * cols;
        bool changed = false;
        for (int32_t c = 0; c < grid.ColCount(); ++c) {
            TCell& cell = row[c];
            // A cell out of its place is left alone: the caller then measures every cell itself.
            if (cell.PositionX() != CellPitch * c + CellOffset || cell.PositionY() != CellPitch * r + CellOffset ||
                cell.Size() != CellSize) {
                regular = false;
                break;
            }
            const int32_t d = distance[c];
            cell.SetDistance(d);
            if (index[c] >= 0) cell.SetNearMarkt(index[c]);
            // The grid's broadcasts give every cell the frame's parameters; a cell
            // given others directly is computed from its own, as it computes itself.
            if (cell.Holds(controls.Use)) {
                const TValues& v = table[d];
                cell.Umsatz = v.Umsatz;
                cell.ProdKost = v.ProdKost;
                cell.BidPr = v.BidPr;
                cell.BodenPreis = v.BodenPreis;
                cell.SetFillColor(v.Colour);
            } else {
                cell.CalcUmsatz();
                cell.CalcProdKost();
                cell.CalcBidPr();
                cell.CalcBodenPreis(controls.MaxPr, controls.PreisAb);
                cell.SetFillColor(CellColour(cell.Distance(), cell.Umsatz, cell.ProdKost, cell.BidPr,
                                             cell.BodenPreis, controls));
            }
            changed |= shown[c] != cell.FillColor();
            shown[c] = cell.FillColor();
        }
        if (changed) rowChanged_[static_cast<size_t>(r)] = 1;
    }
    return regular;
}

// Each pixel shows the cell painted last over it: of the cells whose 8 x 8
// squares cover it, the one in the latest row and, within it, the latest column.
// Pixels no cell covers show the green base block from (10, 10) on, and keep
// what they had left and above it.
void TFieldComposer::PaintRegular(TSurface& surface, const TGrid& grid)
{
    const int32_t width = surface.Width(), height = surface.Height();
    const int32_t cols = grid.ColCount(), rows = grid.RowCount();
    const bool fresh = painted_ != &surface || paintedWidth_ != width || paintedHeight_ != height ||
                       paintedCols_ != cols || paintedRows_ != rows;
    if (fresh) {
        std::fill(rowChanged_.begin(), rowChanged_.end(), uint8_t{1});
        ownerRow_.assign(static_cast<size_t>(height), -1);
        for (int32_t y = 0; y < height; ++y) {
            const int32_t r = std::min((y + 1) / CellPitch, rows - 1);
            if (r >= 0 && CellPitch * r + CellOffset + CellSize - 1 >= y) ownerRow_[static_cast<size_t>(y)] = r;
        }
        line_.assign(static_cast<size_t>(width), clGreen);
    }
    // Columns covered by cells: from 6c - 1 of the first to 6c + 6 of the last.
    const int32_t coverLeft = std::max(CellOffset - CellSize, 0);
    const int32_t coverRight = cols > 0 ? std::min(CellPitch * (cols - 1) + CellOffset + CellSize, width) : 0;

    int32_t lineRow = -1;
    for (int32_t y = 0; y < height; ++y) {
        const int32_t r = ownerRow_[static_cast<size_t>(y)];
        if (!(fresh || surface.RowTouched(y) || (r >= 0 && rowChanged_[static_cast<size_t>(r)]))) continue;
        if (r < 0) {
            if (y >= BaseTop) surface.FillBlock(BaseLeft, y, width, y + 1, clGreen);
            continue;
        }
        if (lineRow != r) {
            // Column x shows cell c = (x + 1) / 6, the last one over it: columns 6c - 1 to 6c + 4.
            const TColor* row = &shown_[static_cast<size_t>(r) * static_cast<size_t>(cols)];
            TColor* line = line_.data();
            for (int32_t c = 0; c < cols; ++c) {
                const int32_t from = std::max(CellPitch * c - 1, coverLeft);
                const int32_t to = c == cols - 1 ? coverRight : std::min(CellPitch * c + 5, coverRight);
                if (to - from == CellPitch) {
                    // Six pixels as two overlapping stores of four.
                    const lanes::I4 colour = lanes::set1_epi32(static_cast<int>(row[c]));
                    lanes::storeu_si128(reinterpret_cast<lanes::I4*>(line + from), colour);
                    lanes::storeu_si128(reinterpret_cast<lanes::I4*>(line + to - 4), colour);
                } else {
                    for (int32_t x = from; x < to; ++x) line[x] = row[c];
                }
            }
            lineRow = r;
        }
        TColor* target = surface.Row(y);
        std::memcpy(target + coverLeft, line_.data() + coverLeft, static_cast<size_t>(coverRight - coverLeft) * sizeof(TColor));
        if (y >= BaseTop && coverRight < width) std::fill(target + std::max(coverRight, BaseLeft), target + width, clGreen);
        if (y >= BaseTop && coverLeft > BaseLeft) std::fill(target + BaseLeft, target + coverLeft, clGreen);
    }
    surface.ForgetTouches();
    painted_ = &surface;
    paintedWidth_ = width;
    paintedHeight_ = height;
    paintedCols_ = cols;
    paintedRows_ = rows;
}

void TFieldComposer::UpdateCells(TCanvas& canvas, const TSurface& fieldBitmap, TGrid& grid,
                                 const TMarketList& markets, const TFrameControls& controls)
{
    const bool regular = ComputeCells(grid, markets, controls);
    if (!regular || &canvas.Surface() != &fieldBitmap) {
        // Cells out of place, or another canvas: the cells painted one by one,
        // each measuring every market itself when out of place.
        painted_ = nullptr;
        canvas.Brush.Color = clGreen;
        canvas.Pen.Color = clGreen;
        canvas.Rectangle(BaseLeft, BaseTop, fieldBitmap.Width(), fieldBitmap.Height());
        for (TCell& cell : grid.All()) {
            if (!regular) {
                cell.Update(markets, controls.MaxPr, controls.PreisAb);
                cell.SetFillColor(CellColour(cell.Distance(), cell.Umsatz, cell.ProdKost, cell.BidPr,
                                             cell.BodenPreis, controls));
            }
            cell.Draw(canvas);
        }
        return;
    }
    PaintRegular(canvas.Surface(), grid);
    // The canvas as the last cell's painting leaves it.
    const TColor last = grid.All().empty() ? clGreen : grid.All().back().FillColor();
    canvas.Brush.Color = last;
    canvas.Pen.Color = last;
    if (!grid.All().empty()) canvas.Pen.Width = 1;
}

} // namespace model
