// Helpers the model's tests share: the generator's rule, a straightforward line
// walker and a pixel-by-pixel comparison of surfaces.
#pragma once

#include "canvas.h"
#include "colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <vector>

namespace model::test {

__extension__ typedef __int128 Wide;

// The generator's rule, written out: state := state * 134775813 + 1 (mod 2^32),
// r(n) = (n * state) >> 32 on the new state.
inline uint32_t NextState(uint32_t state) { return state * 134775813u + 1u; }
inline int32_t DrawFrom(uint32_t state, uint32_t n) { return static_cast<int32_t>((uint64_t{n} * state) >> 32); }

// The state after `count` draws from state 0.
inline uint32_t StateAfter(int count)
{
    uint32_t s = 0;
    for (int i = 0; i < count; ++i) s = NextState(s);
    return s;
}

// A state from which the next draws of r(3) are exactly `draws`: the first such
// place in the sequence that starts from state 0.
inline uint32_t StateBefore(std::initializer_list<int32_t> draws)
{
    uint32_t start = 0;
    for (int tries = 0; tries < 1000000; ++tries) {
        uint32_t s = start;
        bool match = true;
        for (int32_t d : draws) {
            s = NextState(s);
            if (DrawFrom(s, 3) != d) {
                match = false;
                break;
            }
        }
        if (match) return start;
        start = NextState(start);
    }
    ADD_FAILURE() << "no state found for the wanted draws";
    return 0;
}

// What a line from (x0, y0) towards (x1, y1) paints, walked step by step: along
// the major axis a (x when |dx| >= |dy|) one pixel per step i in [0, n), the
// minor offset floor((2 i m + n) / (2 n)) with n = |da|, m = |db|; the end point
// is left out. A pen of width 2 paints the square [c - 1, c] x [c - 1, c] around
// each of those pixels c. Only pixels on the surface are kept. Lines longer than
// a million steps skip the steps whose major coordinate lies more than two pixels
// off the surface, which cannot touch it.
inline void ReferenceLine(TSurface& surface, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int32_t width,
                          TColor colour)
{
    const int64_t dx = x1 - x0;
    const int64_t dy = y1 - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
    const int64_t m = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int64_t a0 = xMajor ? x0 : y0;
    const int64_t b0 = xMajor ? y0 : x0;
    const int64_t sa = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t sb = (xMajor ? dy : dx) < 0 ? -1 : 1;
    int64_t first = 0;
    int64_t end = n;
    if (n > 1000000) {
        const int64_t extent = xMajor ? surface.Width() : surface.Height();
        const int64_t lo = sa > 0 ? -2 - a0 : a0 - extent - 2;
        const int64_t hi = sa > 0 ? extent + 2 - a0 : a0 + 2;
        first = std::max<int64_t>(first, lo);
        end = std::min<int64_t>(end, hi + 1);
    }
    const auto plot = [&](int64_t x, int64_t y) {
        if (surface.Contains(x, y)) surface.SetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), colour);
    };
    for (int64_t i = first; i < end; ++i) {
        const Wide num = Wide{2} * i * m + n;
        const int64_t q = static_cast<int64_t>(num / (Wide{2} * n));
        const int64_t a = a0 + sa * i;
        const int64_t b = b0 + sb * q;
        const int64_t x = xMajor ? a : b;
        const int64_t y = xMajor ? b : a;
        if (width == 2) {
            for (int64_t yy = y - 1; yy <= y; ++yy)
                for (int64_t xx = x - 1; xx <= x; ++xx) plot(xx, yy);
        } else {
            plot(x, y);
        }
    }
}

struct TPixel {
    int32_t X, Y;
    bool operator==(const TPixel&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TPixel& p) { return os << "(" << p.X << ", " << p.Y << ")"; }

// The pixels of the surface that have the colour, row by row.
inline std::vector<TPixel> PixelsOf(const TSurface& s, TColor colour)
{
    std::vector<TPixel> result;
    for (int32_t y = 0; y < s.Height(); ++y)
        for (int32_t x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) == colour) result.push_back({x, y});
    return result;
}

// Pixel-by-pixel equality, naming the first differences.
inline testing::AssertionResult SameSurface(const TSurface& actual, const TSurface& expected)
{
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return testing::AssertionFailure() << "size " << actual.Width() << "x" << actual.Height() << ", expected "
                                           << expected.Width() << "x" << expected.Height();
    std::ostringstream out;
    int differences = 0;
    for (int32_t y = 0; y < actual.Height(); ++y)
        for (int32_t x = 0; x < actual.Width(); ++x)
            if (actual.Pixel(x, y) != expected.Pixel(x, y)) {
                if (differences < 12)
                    out << "\n  (" << x << ", " << y << "): 0x" << std::hex << actual.Pixel(x, y) << ", expected 0x"
                        << expected.Pixel(x, y) << std::dec;
                ++differences;
            }
    if (differences == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differences << " pixels differ:" << out.str();
}

} // namespace model::test
