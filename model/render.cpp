/*
 * Colours a cell from its values, builds the field bitmap and runs the per-frame sweep over the
 * cells. CellColour lets the first ticked display box decide the colour, then lets the usable-site
 * box override it. UpdateCells hands the sweep to a TFieldComposer made for that call alone, so
 * whatever the composer caches lasts only for the call.
 */
#include "render.h"

#include "composer.h"

#include "real.h"

#include <algorithm>

namespace model {

namespace {

int32_t Limit255(int32_t v) { return std::clamp(v, 0, 255); }

} // namespace

TColor CellColour(int32_t distance, int32_t umsatz, int32_t prodKost, int32_t bidPr, int32_t bodenPreis,
                  const TDisplayBoxes& boxes)
{
    TColor colour = clBlack;
    if (boxes.Distanz) {
        // Half the distance, rounded ties to even, is taken from 255 to give a grey: a distance of
        // 255 gives 127.5, then 128, so g = 127 and the grey is 0x7F7F7F. A distance of 1000 gives
        // g = -245, which is black.
        const int32_t g = WrapSub(255, RoundToInt32(static_cast<Extended>(distance) / 2));
        colour = g < 0 ? 0 : static_cast<TColor>(WrapMul(g, 0x010101));
    } else if (boxes.ProdKost) {
        // Only the low eight bits count: a negative cost wraps instead of capping.
        const int32_t r = WrapSub(255, prodKost);
        // For example, a cost of -10 gives r = 265, which is kept as 9.
        colour = r < 0 ? 0 : static_cast<TColor>(r) & 0xFF;
    } else if (boxes.BidPrice) {
        // Three times the bid price, clamped to 0..255 and moved up one byte: a bid price of 40
        // gives 120, so the colour is 0x7800.
        colour = static_cast<TColor>(Limit255(WrapMul(3, bidPr))) * 0x100;
    } else if (boxes.Umsatz) {
        colour = static_cast<TColor>(Limit255(WrapMul(2, umsatz))) * 0x101;
    }
    // This comes after the display boxes, so it overrides whichever colour they chose, black
    // included.
    if (boxes.NutzSto && bidPr == bodenPreis) colour = clYellow;
    return colour;
}

std::unique_ptr<TBitmap> CreateFieldBitmap(int32_t width, int32_t height)
{
    auto bitmap = std::make_unique<TBitmap>(width, height, clWhite);
    bitmap->Canvas.Brush.Color = clGreen;
    bitmap->Canvas.Rectangle(10, 10, width, height);
    return bitmap;
}

void UpdateCells(TCanvas& canvas, const TSurface& fieldBitmap, TGrid& grid, const TMarketList& markets,
                 const TFrameControls& controls)
{
    TFieldComposer composer;
    composer.UpdateCells(canvas, fieldBitmap, grid, markets, controls);
}

} // namespace model
