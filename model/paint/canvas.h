// The drawing surface every painting of the model goes to: a block of Colour
// pixels with a canvas (pen, brush, current position) and the copy.
#pragma once

#include "colour.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace model {

class TSurface {
public:
    TSurface() = default;
    TSurface(int32_t width, int32_t height, TColor fill = clWhite);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Contains(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Pixel access; the coordinates must lie on the surface.
    TColor Pixel(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int32_t x, int32_t y, TColor c)
    {
        Touch(y);
        pixels_[Index(x, y)] = c;
    }
    // A row to write to; it counts as touched.
    TColor* Row(int32_t y)
    {
        Touch(y);
        return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    }
    const TColor* Row(int32_t y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    const std::vector<TColor>& Pixels() const { return pixels_; }

    // Paints the block x0 <= x < x1, y0 <= y < y1, clipped to the surface.
    void FillBlock(int64_t x0, int64_t y0, int64_t x1, int64_t y1, TColor c);
    // Paints x0 <= x < x1 of a row that lies on the surface, clipped in x.
    void FillRun(int64_t x0, int64_t x1, int32_t y, TColor c)
    {
        x0 = std::max<int64_t>(x0, 0);
        x1 = std::min<int64_t>(x1, width_);
        if (x0 < x1) std::fill(Row(y) + x0, Row(y) + x1, c);
    }

    // Every write marks its row, so that a painter that keeps the surface
    // up to date can find what others painted since it last looked.
    bool RowTouched(int32_t y) const { return touched_[static_cast<size_t>(y)] != 0; }
    void ForgetTouches() { std::fill(touched_.begin(), touched_.end(), uint8_t{0}); }
    // Counts the writes to a row, for a second watcher that must not forget the
    // touches for the first: a row whose count moved has changed.
    uint32_t RowVersion(int32_t y) const { return versions_[static_cast<size_t>(y)]; }

    bool operator==(const TSurface& other) const
    {
        return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
    }

private:
    void Touch(int32_t y)
    {
        touched_[static_cast<size_t>(y)] = 1;
        ++versions_[static_cast<size_t>(y)];
    }
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<TColor> pixels_;
    std::vector<uint8_t> touched_;
    std::vector<uint32_t> versions_;
};

enum class TPenStyle { psSolid };

struct TPen {
    TColor Color = clBlack;
    int32_t Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Pen, brush and current position persist from one operation to the next.
// Every operation clips exactly to the surface and accepts any 32-bit
// coordinates; work is spent only on the part that lies on the surface.
class TCanvas {
public:
    explicit TCanvas(TSurface& surface) : surface_(&surface) {}

    TPen Pen;
    TBrush Brush;
    TPoint PenPos;

    TSurface& Surface() { return *surface_; }
    const TSurface& Surface() const { return *surface_; }

    // The block x1 <= x < x2, y1 <= y < y2: its outermost ring in the pen colour,
    // the rest in the brush colour. Empty when x2 <= x1 or y2 <= y1. The corners
    // take 64 bits so that a 32-bit centre plus or minus a 32-bit size is exact.
    void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
    // The ellipse inscribed in that block: a one-pixel outline in the pen colour,
    // the inside in the brush colour. Corners within +-2^33.
    void Ellipse(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
    void MoveTo(int32_t x, int32_t y) { PenPos = {x, y}; }
    // A straight line from the current position towards (x, y). A pen of width 1
    // paints one pixel per step along the major axis and leaves out the end point;
    // a wider pen paints a square of its width, centred on each of those pixels.
    void LineTo(int32_t x, int32_t y);

private:
    // The worked-out disc of the last small ellipse, its block's corner at (x1, y1).
    void PaintDisc(int64_t x1, int64_t y1);

    TSurface* surface_;
    // The inside of the last small ellipse's rows, relative to its block: the
    // markets are all the same size, so their discs are worked out once.
    int64_t spanWidth_ = 0, spanHeight_ = 0;
    std::vector<std::pair<int64_t, int64_t>> spans_; // l > r: an empty row
    struct TRun {
        int64_t Left, InsideLeft, InsideRight, Right; // relative to the block
    };
    std::vector<TRun> runs_;
    // For blocks at most DiscLanes wide, which market discs are: each row as two
    // stores, of four, two or one pixels, that together cover it (overlapping
    // where it is narrower than eight), and where they take the brush colour.
    static constexpr int64_t DiscLanes = 8;
    struct alignas(16) TDiscRow {
        uint32_t BrushA[4], BrushB[4]; // all ones where the brush colour goes
        int32_t A, B;                  // where the two stores begin, relative to the block
        int32_t Pixels;                // 4, 2 or 1 pixels a store; 0 for an empty row
    };
    std::vector<TDiscRow> disc_;
};

// A surface with its own canvas, as the off-screen field and the graph pictures are.
class TBitmap {
public:
    TBitmap(int32_t width, int32_t height, TColor fill = clWhite) : Surface(width, height, fill), Canvas(Surface) {}
    // The pixels of the surface, with a fresh canvas.
    explicit TBitmap(const TSurface& pixels) : Surface(pixels), Canvas(Surface) {}
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    TSurface Surface;
    TCanvas Canvas;
};

// A new bitmap with the same pixels and a fresh canvas.
std::unique_ptr<TBitmap> CopyOf(const TBitmap& bitmap);

// The plain source copy: the block 0 <= x < width, 0 <= y < height of the source
// onto the target at the same coordinates, clipped to both surfaces.
void CopyRect(const TSurface& source, TSurface& target, int32_t width, int32_t height);

} // namespace model
