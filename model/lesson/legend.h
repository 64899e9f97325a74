// What the colours of the field mean: the legend of the display that gives the
// cells their colours now, with its numbers for the present parameters, and
// the colours drawn over it. Computed here, so that every front end draws the
// same legend; its colours are the cells' own (CellColour).
#pragma once

#include "render.h"
#include "simulation.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace model {

// The display that colours the cells, in the order in which one wins over the
// other: a view option over the display boxes, then distance, production cost,
// bid price, revenue; none when nothing is chosen.
enum class TLegendDisplay { None, Distance, Cost, BidPrice, Revenue, LandPrice, Affordable };

TLegendDisplay ShownDisplay(const TFrameControls& controls);

// A value and the colour a cell with it gets.
struct TLegendStop {
    int32_t Value;
    TColor Colour;
    bool operator==(const TLegendStop&) const = default;
};

// A continuous colour scale from Low to High: the colours of evenly spread
// values (evenly on a logarithmic axis where Logarithmic), the values written
// under the bar, and where a cell at a market lies on it.
struct TColourScale {
    const char* Title = nullptr; // German, marked in the context "TLegend"
    const char* Note = nullptr;  // how to read it, the same
    bool Logarithmic = false;
    int32_t Low = 0, High = 0;
    std::vector<TLegendStop> Samples; // ascending, from Low to High
    std::vector<int32_t> Marks;       // ascending, within Low..High
    int32_t AtMarket = 0;             // the value at distance 0 with the present parameters
    bool operator==(const TColourScale&) const = default;
};

// A colour of its own and what it means (German, marked in the context "TLegend").
struct TLegendItem {
    TColor Colour;
    const char* Text;
    bool operator==(const TLegendItem&) const = default;
};

struct TLegend {
    TLegendDisplay Display = TLegendDisplay::None;
    std::optional<TColourScale> Scale; // none for no display and for the affordable zone
    // The display's own colours where it has no scale, then the usable sites and the
    // light line when they are shown, the markets last.
    std::vector<TLegendItem> Items;
    // The highest land price of a cell in the last frame, while a market stands:
    // the scale's "am Markt" is the formula's value at t = 0, which no cell has.
    std::optional<int32_t> HighestLandPrice;
    bool operator==(const TLegend&) const = default;
};

// The legend's lines under the colours (German, marked in the context "TLegend").
inline constexpr const char* LegendHighestLandPrice =
    QT_TRANSLATE_NOOP("TLegend", "Höchster Bodenpreis einer Zelle im Feld: %1.");
// The third graph's picture keeps its designed text, which names the bid price P.
inline constexpr const char* LegendGraphNote =
    QT_TRANSLATE_NOOP("TLegend", "Im dritten Graphen ist „Preis P = V − C − G“ der Bid-Preis (grün), nicht der Bodenpreis (oliv).");

// The number of samples of a scale.
inline constexpr int32_t LegendSamples = 128;

TLegend Legend(const TFrameControls& frame, const TControls& controls);
TLegend Legend(const TSimulation& simulation);

// The position along a scale of a value, 0 at Low and 1 at High (held there),
// on the scale's axis.
double ScaleFraction(const TColourScale& scale, int32_t value);

} // namespace model
