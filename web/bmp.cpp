/*
 * Turns the bytes of a BMP file into a model bitmap: header checks come first, each with its own
 * problem, then each row is copied; `picture` is set only when every check has passed.
 */
#include "bmp.h"

#include <algorithm>
#include <cstdint>

namespace {

uint32_t U16(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8; }
uint32_t U32(const uint8_t* p) { return U16(p) | U16(p + 2) << 16; }

} // namespace

TBmpProblem DecodeBmp(const uint8_t* data, size_t size, std::unique_ptr<model::TBitmap>& picture)
{
    // 54 bytes is the 14-byte file header plus the smallest info header of 40 bytes.
    if (size < 54 || data[0] != 'B' || data[1] != 'M') return TBmpProblem::NotBitmap;
    const uint32_t offBits = U32(data + 10);
    const uint32_t infoSize = U32(data + 14);
    if (infoSize < 40) return TBmpProblem::Unsupported;
    const auto width = static_cast<int32_t>(U32(data + 18));
    const auto height = static_cast<int32_t>(U32(data + 22));
    // INT32_MIN is refused because negating it below would overflow.
    if (U16(data + 26) != 1 || width <= 0 || height == 0 || height == INT32_MIN) return TBmpProblem::NotBitmap;
    if (U16(data + 28) != 24 || U32(data + 30) != 0) return TBmpProblem::Unsupported;
    const int64_t rows = height < 0 ? -int64_t{height} : height;
    if (int64_t{width} * rows > MaxBmpPixels) return TBmpProblem::TooLarge;
    // Rows are padded to four bytes and stored from the bottom up, unless the
    // height is negative; each pixel is blue, green, red.
    const int64_t rowSize = (int64_t{width} * 3 + 3) / 4 * 4;
    // Pixels never start inside the headers, even when offBits points there.
    const int64_t start = std::max<int64_t>(offBits, 14 + int64_t{infoSize});
    if (start + rowSize * rows > static_cast<int64_t>(size)) return TBmpProblem::Truncated;

    picture = std::make_unique<model::TBitmap>(width, static_cast<int32_t>(rows));
    for (int64_t y = 0; y < rows; ++y) {
        // A positive height stores the bottom row first, so output row y comes from stored row
        // rows - 1 - y.
        const uint8_t* from = data + start + rowSize * (height < 0 ? y : rows - 1 - y);
        model::TColor* to = picture->Surface.Row(static_cast<int32_t>(y));
        for (int32_t x = 0; x < width; ++x, from += 3)
            to[x] = model::TColor{from[2]} | model::TColor{from[1]} << 8 | model::TColor{from[0]} << 16;
    }
    return TBmpProblem::None;
}
