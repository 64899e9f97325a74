#include "shown.h"

#include <algorithm>

namespace {
// 0x00BBGGRR is, byte by byte in little-endian memory, R, G, B; the canvas
// wants an opaque alpha in the fourth byte.
constexpr uint32_t Opaque = 0xFF000000u;
} // namespace

TShownPixels::TShownPixels(int32_t width, int32_t height)
    : width_(width), height_(height),
      rgba_(static_cast<size_t>(width) * static_cast<size_t>(height), 0), // as an untouched canvas
      versions_(static_cast<size_t>(height), 0)
{
}

bool TShownPixels::Update(const model::TSurface* surface)
{
    first_ = height_;
    last_ = -1;
    left_ = width_;
    right_ = -1;
    if (!surface) return false;
    // Another surface (a click paints on a copy of the field): every row is
    // read, and what lies beyond it is painted black.
    const bool whole = surface != surface_;
    surface_ = surface;
    const int32_t rows = std::min(height_, surface->Height());
    const int32_t columns = std::min(width_, surface->Width());
    for (int32_t y = 0; y < height_; ++y) {
        if (y < rows) {
            uint32_t& seen = versions_[static_cast<size_t>(y)];
            if (!whole && surface->RowVersion(y) == seen) continue;
            seen = surface->RowVersion(y);
        } else if (!whole) {
            continue;
        }
        const model::TColor* from = y < rows ? surface->Row(y) : nullptr;
        const auto value = [&](int32_t x) { return (from && x < columns ? from[x] : model::clBlack) | Opaque; };
        uint32_t* to = rgba_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
        // Only the stretch between the first and the last pixel that differ is copied and counts.
        int32_t left = 0;
        while (left < width_ && to[left] == value(left)) ++left;
        if (left == width_) continue;
        int32_t right = width_ - 1;
        while (to[right] == value(right)) --right;
        for (int32_t x = left; x <= right; ++x) to[x] = value(x);
        first_ = std::min(first_, y);
        last_ = y;
        left_ = std::min(left_, left);
        right_ = std::max(right_, right);
    }
    return last_ >= first_;
}
