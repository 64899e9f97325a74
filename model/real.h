// Extended-precision arithmetic and the model's integer conversions.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The rent calculations and the market motion are defined in x86 extended
// precision: a 64-bit significand, every operation rounded to nearest, ties to even.
// The web build knowingly takes WebAssembly's 113-bit long double until the
// model has an extended type of its own; halfway cases may round differently there.
#ifndef FLAECHE_QUAD_LONG_DOUBLE
static_assert(std::numeric_limits<long double>::digits == 64,
              "the model needs long double with a 64-bit significand (x86-64 extended precision)");
#endif
static_assert(std::numeric_limits<double>::digits == 53, "64-bit reals must be IEEE doubles");

namespace model {

using Extended = long double;

// 128-bit integers hold exact squares and products of 33-bit offsets.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Rounds to the nearest integer, ties to the even one, as every real-to-integer
// conversion of the model does. Results beyond the 32-bit range saturate at its
// ends and NaN gives 0, so the conversion is defined for every input.
inline int32_t RoundToInt32(Extended v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.5L) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.5L) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::nearbyint(v));
}

// 32-bit signed integer arithmetic that wraps around like the machine does,
// instead of overflowing into undefined behaviour.
inline int32_t WrapAdd(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int32_t WrapSub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
inline int32_t WrapMul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// Saturating 32-bit sum, used where a position plus a step leaves the 32-bit range.
inline int32_t SaturatingAdd(int32_t a, int32_t b)
{
    const int64_t s = int64_t{a} + int64_t{b};
    if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}

// The rounded square root: the integer nearest to sqrt(s), for 0 <= s < 2^40.
// The root of an integer is never within 1/(8 sqrt(s) + 4) of a half, far more
// than a 64-bit real's error there, so this equals what the extended-precision
// root rounded to a 64-bit real and then to an integer gives.
inline int32_t RoundedRoot(int64_t s)
{
    return static_cast<int32_t>(std::sqrt(static_cast<double>(s)) + 0.5);
}

// The integer nearest to the distance between two integer points: the square root
// of the exact sum of squares in extended precision, rounded to a 64-bit real and
// then to an integer. Distances beyond the 32-bit range saturate.
int32_t PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

} // namespace model
