/*
 * Sizes the cell grid from the drawing area, builds its cells row by row at 6-pixel spacing, and
 * copies each use parameter into every cell. BuildGrid appends to an emptied vector using the
 * counts that SizeFrom set; without SizeFrom they stay at zero and no cell is made.
 */
#include "grid.h"

#include "real.h"

#include <algorithm>

namespace model {

// A negative pixel count gives 0 cells rather than a negative count; 100 pixels give 100 / 6 ≈
// 16.7, rounded to 17.
int32_t CellsAcross(int32_t pixels) { return std::max(RoundToInt32(static_cast<Extended>(pixels) / CellPitch), 0); }

void TGrid::SizeFrom(int32_t width, int32_t height)
{
    colCount_ = CellsAcross(width);
    rowCount_ = CellsAcross(height);
    cells_.clear();
    cells_.reserve(static_cast<size_t>(colCount_) * static_cast<size_t>(rowCount_));
}

void TGrid::BuildGrid(TCanvas& canvas, const TUseParams& params)
{
    cells_.clear();
    for (int32_t r = 0; r < rowCount_; ++r) {
        for (int32_t c = 0; c < colCount_; ++c) {
            TCell& cell = cells_.emplace_back();
            cell.SetPositionX(CellPitch * c + CellOffset);
            cell.SetPositionY(CellPitch * r + CellOffset);
            cell.SetSize(CellSize);
            cell.Draw(canvas);
        }
    }
    ApplyBetrGr(params.BetrGr);
    ApplyKundSens(params.KundSens);
    ApplyGewinn(params.Gewinn);
    ApplyTransKostAbh(params.TransKostAbh);
}

template <class Field> void TGrid::Broadcast(Field field, int32_t position)
{
    // cell.*field goes through a pointer to member, so one loop serves all four Apply methods.
    for (TCell& cell : cells_) cell.*field = position;
}

void TGrid::ApplyBetrGr(int32_t position) { Broadcast(&TCell::BetrGr, position); }
void TGrid::ApplyKundSens(int32_t position) { Broadcast(&TCell::KundSens, position); }
void TGrid::ApplyGewinn(int32_t position) { Broadcast(&TCell::Gewinn, position); }
void TGrid::ApplyTransKostAbh(int32_t position) { Broadcast(&TCell::TransKostAbh, position); }

void TGrid::Release()
{
    while (!cells_.empty()) cells_.pop_back();
}

} // namespace model
