#include "render.h"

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
        const int32_t g = WrapSub(255, RoundToInt32(static_cast<Extended>(distance) / 2));
        colour = g < 0 ? 0 : static_cast<TColor>(WrapMul(g, 0x010101));
    } else if (boxes.ProdKost) {
        // Only the low eight bits count: a negative cost wraps instead of capping.
        const int32_t r = WrapSub(255, prodKost);
        colour = r < 0 ? 0 : static_cast<TColor>(r) & 0xFF;
    } else if (boxes.BidPrice) {
        colour = static_cast<TColor>(Limit255(WrapMul(3, bidPr))) * 0x100;
    } else if (boxes.Umsatz) {
        colour = static_cast<TColor>(Limit255(WrapMul(2, umsatz))) * 0x101;
    }
    if (boxes.NutzSto && bidPr == bodenPreis) colour = clYellow;
    return colour;
}

namespace {

// 256 times the binary logarithm of x >= 1, read off its leading bits: a
// logarithmic scale in integers, the same on every machine.
int64_t Log2Times256(int64_t x)
{
    int64_t bits = 0;
    while ((x >> (bits + 1)) != 0) ++bits;
    const int64_t top = bits >= 8 ? x >> (bits - 8) : x << (8 - bits); // 256 .. 511
    return 256 * bits + (top - 256);
}

} // namespace

// Black for a price of 1 or less, full purple at the highest price, 100 mp at a
// market; logarithmic between, as the price falls steeply near the market.
TColor LandPriceColour(int32_t bodenPreis, int32_t maxPr)
{
    if (bodenPreis <= 1) return clBlack;
    const int64_t top = Log2Times256(std::max<int64_t>(int64_t{100} * maxPr, 2));
    const int64_t level = std::min<int64_t>((510 * Log2Times256(bodenPreis) + top) / (2 * top), 255);
    return static_cast<TColor>(level) * 0x010001;
}

TColor CellColour(int32_t distance, int32_t umsatz, int32_t prodKost, int32_t bidPr, int32_t bodenPreis,
                  const TFrameControls& controls)
{
    const TViewOptions& o = controls.Options;
    if (o == TViewOptions{}) return CellColour(distance, umsatz, prodKost, bidPr, bodenPreis, controls.Boxes);
    TColor colour = clBlack;
    if (o.View == TFieldView::LandPrice) {
        colour = LandPriceColour(bodenPreis, controls.MaxPr);
    } else if (o.View == TFieldView::Affordable) {
        colour = bidPr >= bodenPreis ? clAffordable : clBlack;
    } else {
        TDisplayBoxes boxes = controls.Boxes;
        boxes.NutzSto = false; // the sites in their own colour below
        colour = CellColour(distance, umsatz, prodKost, bidPr, bodenPreis, boxes);
    }
    if (controls.Boxes.NutzSto && bidPr == bodenPreis) colour = o.Sites == TSiteColour::Contrast ? clContrastSite : clYellow;
    return colour;
}

std::unique_ptr<TBitmap> CreateFieldBitmap(int32_t width, int32_t height)
{
    auto bitmap = std::make_unique<TBitmap>(width, height, clWhite);
    bitmap->Canvas.Brush.Color = clGreen;
    bitmap->Canvas.Rectangle(FieldBaseLeft, FieldBaseTop, width, height);
    return bitmap;
}

std::vector<TPoint> UncoveredPixels(int32_t width, int32_t height)
{
    // The cells cover x from 6c - 1 of the first column (0) to 6c + 6 of the
    // last, and y likewise; the base block all from its corner on.
    const auto end = [](int32_t count) { return count > 0 ? CellPitch * (count - 1) + CellOffset + CellSize : 0; };
    const int32_t right = std::min(end(CellsAcross(width)), width), bottom = std::min(end(CellsAcross(height)), height);
    std::vector<TPoint> pixels;
    for (int32_t y = 0; y < height; ++y) {
        const int32_t from = y < bottom ? right : 0;
        const int32_t to = y >= FieldBaseTop ? std::min(FieldBaseLeft, width) : width;
        for (int32_t x = from; x < to; ++x) pixels.push_back({x, y});
    }
    return pixels;
}

} // namespace model
