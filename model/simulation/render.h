// Composing the field: the off-screen FieldBitmap and the colour of a cell; the
// per-frame sweep over every cell is the composer's (composer.h).
#pragma once

#include "agenten.h"
#include "canvas.h"
#include "grid.h"

#include <memory>
#include <vector>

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

// Further ways to show the field, each an option beside the designed displays,
// which are the default: while one of them is chosen it gives the cells their
// colours, and the display boxes take over again when it is switched off.
enum class TFieldView : uint8_t {
    Designed,
    LandPrice,  // cells by their land price, on a scale of its own
    Affordable, // cells whose bid price is at least the land price: the zone a use can pay for
};

// The colour of the usable sites: the designed yellow, or one unlike every
// display's colours (also for eyes that tell yellow from green poorly).
enum class TSiteColour : uint8_t { Yellow, Contrast };

struct TViewOptions {
    TFieldView View = TFieldView::Designed;
    TSiteColour Sites = TSiteColour::Yellow;
    bool operator==(const TViewOptions&) const = default;
};

// The colours of the options: the land price in purple (red and blue alike),
// the affordable zone in blue, the usable sites in cyan; none of the designed
// displays shows any of them.
inline constexpr TColor clAffordable = 0xFF501E; // #1E50FF
inline constexpr TColor clContrastSite = 0xFFFF00; // #00FFFF
TColor LandPriceColour(int32_t bodenPreis, int32_t maxPr);

// What one frame reads of the controls: the displays, the use's parameters and
// the land price's.
struct TFrameControls {
    TDisplayBoxes Boxes;
    TUseParams Use;       // q, vkund, G, vtrans
    int32_t MaxPr = 500;  // mp
    int32_t PreisAb = 6;  // vpt
    TViewOptions Options;
    bool operator==(const TFrameControls&) const = default;
};

// The colour of a cell with these values: the first ticked display box decides,
// black when none is ticked, and yellow where bid price and land price are equal
// and the usable sites are shown.
TColor CellColour(int32_t distance, int32_t umsatz, int32_t prodKost, int32_t bidPr, int32_t bodenPreis,
                  const TDisplayBoxes& boxes);
// The same with the view options, which the designed displays leave alone when at their defaults.
TColor CellColour(int32_t distance, int32_t umsatz, int32_t prodKost, int32_t bidPr, int32_t bodenPreis,
                  const TFrameControls& controls);

// The corner of the green base block that every frame paints under the cells.
inline constexpr int32_t FieldBaseLeft = 10, FieldBaseTop = 10;

// A white bitmap the size of the drawing area with a green block framed in black
// from (10, 10) on.
std::unique_ptr<TBitmap> CreateFieldBitmap(int32_t width, int32_t height);

// The pixels of the drawing area that neither a cell nor the base block covers,
// row by row: no frame repaints them, so they keep what a market's disc left
// there. At the designed size the bottom row's first ten (x 0 to 9, y 529).
std::vector<TPoint> UncoveredPixels(int32_t width, int32_t height);

} // namespace model
