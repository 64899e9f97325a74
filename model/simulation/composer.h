// The per-frame sweep over every cell, made fast: the values of a cell depend
// only on its distance and the parameters, each market offers itself to the
// cells around it instead of every cell measuring every market, and the field is
// painted straight into the surface, only where it changed. Every cell field and
// every pixel comes out as the cell-by-cell sweep (each cell's update and Draw in
// row order) gives them.
#pragma once

#include "agenten.h"
#include "canvas.h"
#include "grid.h"
#include "nearest.h"
#include "render.h"

#include <cstdint>
#include <vector>

namespace model {

class TFieldComposer {
public:
    // Recomputes every cell against the markets, colours it and paints it on the
    // canvas, over a green base block the size of the field bitmap.
    void UpdateCells(TCanvas& canvas, const TSurface& fieldBitmap, TGrid& grid, const TMarketList& markets,
                     const TFrameControls& controls);

private:
    struct TValues {
        int32_t Umsatz, ProdKost, BidPr, BodenPreis;
        TColor Colour;
    };
    // The values at distances 0 to 1000, worked out again only when the controls change.
    const TValues* TableFor(const TFrameControls& controls);
    // Computes the cells where the grid puts them (centred 6 pixels apart from
    // (3, 3), size 4) and notes which rows changed colour; false when a cell is
    // out of place.
    bool ComputeCells(TGrid& grid, const TMarketList& markets, const TFrameControls& controls);
    void PaintRegular(TSurface& surface, const TGrid& grid);

    // Values by distance 0..1000 for the controls they were worked out for.
    TFrameControls valuesFor_{};
    bool valuesValid_ = false;
    std::vector<TValues> values_;

    TNearestMarkets nearest_;

    // What the surface shows of each cell, and where each pixel's owner is.
    const TSurface* painted_ = nullptr;
    int32_t paintedWidth_ = -1, paintedHeight_ = -1, paintedCols_ = -1, paintedRows_ = -1;
    std::vector<TColor> shown_;
    std::vector<uint8_t> rowChanged_;
    std::vector<int32_t> ownerRow_; // the cell row that paints a pixel row last, or -1
    std::vector<TColor> line_;      // one pixel row of a cell row
};

} // namespace model
