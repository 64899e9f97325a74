// The grid of cells over the drawing area, 6 pixels apart.
#pragma once

#include "canvas.h"
#include "cell.h"

#include <cstdint>
#include <vector>

namespace model {

inline constexpr int32_t CellPitch = 6;
inline constexpr int32_t CellOffset = 3; // centre of the first cell from the edge
inline constexpr int32_t CellSize = 4;   // half the edge of a painted cell

// The number of cells across so many pixels of the drawing area: divided by
// 6, rounded half to even.
int32_t CellsAcross(int32_t pixels);

class TGrid {
public:
    // Columns and rows: the drawing area's width and height divided by 6,
    // rounded half to even; reserves the storage of the cells.
    void SizeFrom(int32_t width, int32_t height);
    // Creates every cell row by row, places it, paints it once (black) and then
    // copies the use's four parameters into every cell.
    void BuildGrid(TCanvas& canvas, const TUseParams& params);

    void ApplyBetrGr(int32_t position);
    void ApplyKundSens(int32_t position);
    void ApplyGewinn(int32_t position);
    void ApplyTransKostAbh(int32_t position);

    // Releases the cells, from the last row to the first and within a row from
    // the last column to the first.
    void Release();

    int32_t ColCount() const { return colCount_; }
    int32_t RowCount() const { return rowCount_; }
    TCell& Cells(int32_t row, int32_t col) { return cells_[Index(row, col)]; }
    const TCell& Cells(int32_t row, int32_t col) const { return cells_[Index(row, col)]; }
    // All cells, row by row.
    std::vector<TCell>& All() { return cells_; }
    const std::vector<TCell>& All() const { return cells_; }

private:
    size_t Index(int32_t row, int32_t col) const { return static_cast<size_t>(row) * static_cast<size_t>(colCount_) + static_cast<size_t>(col); }
    template <class Field> void Broadcast(Field field, int32_t position);

    int32_t colCount_ = 0;
    int32_t rowCount_ = 0;
    std::vector<TCell> cells_;
};

} // namespace model
