// Composing the field: the off-screen FieldBitmap, the colour of a cell and the
// per-frame sweep over every cell.
#pragma once

#include "agenten.h"
#include "canvas.h"
#include "grid.h"

#include <memory>

namespace model {

// The display check boxes as the frame reads them.
struct TDisplayBoxes {
    bool Distanz = false;  // "Distanzen anzeigen"
    bool ProdKost = false; // "Produktionskosten anzeigen"
    bool BidPrice = true;  // "Bid-Price (Angebote) anzeigen"
    bool Umsatz = false;   // "Umsatz anzeigen"
    bool NutzSto = true;   // "Mögliche Nutzungsstandorte anzeigen = gelbe Zellen"
    bool operator==(const TDisplayBoxes&) const = default;
};

// What one frame reads of the controls.
struct TFrameControls {
    TDisplayBoxes Boxes;
    int32_t MaxPr = 500;  // mp
    int32_t PreisAb = 6;  // vpt
    bool operator==(const TFrameControls&) const = default;
};

// The colour of a cell with these values: the first ticked display box decides,
// black when none is ticked, and yellow where bid price and land price are equal
// and the usable sites are shown.
TColor CellColour(int32_t distance, int32_t umsatz, int32_t prodKost, int32_t bidPr, int32_t bodenPreis,
                  const TDisplayBoxes& boxes);

// A white bitmap the size of the drawing area with a green block framed in black
// from (10, 10) on.
std::unique_ptr<TBitmap> CreateFieldBitmap(int32_t width, int32_t height);

// Recomputes every cell against the markets, colours it and paints it on the
// canvas, over a green base block the size of the field bitmap. A frame cycle
// keeps a TFieldComposer instead, which repaints only what changed.
void UpdateCells(TCanvas& canvas, const TSurface& fieldBitmap, TGrid& grid, const TMarketList& markets,
                 const TFrameControls& controls);

} // namespace model
