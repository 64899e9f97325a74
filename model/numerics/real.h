// Extended-precision arithmetic and the model's integer conversions.
#pragma once

#include "soft_extended.h"

#include <cmath>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<double>::digits == 53, "64-bit reals must be IEEE doubles");

namespace model {

// The rent calculations and the market motion are defined in x86 extended
// precision: a 64-bit significand, the x87 exponent range, every operation rounded
// to nearest, ties to even. Where long double is that type the model uses it;
// elsewhere (ARM64 and WebAssembly have a 113-bit quad) and with
// FLAECHE_SOFT_EXTENDED the software type gives the same results.
//
// Besides + - * / and comparisons, the model uses:
//   Sqrt(v), Floor(v)  the square root, rounded once, and the largest integer not above v;
//   RoundToInt32(v)    the nearest integer, ties to the even one, as every
//                      real-to-integer conversion of the model does. Results beyond
//                      the 32-bit range saturate at its ends and NaN gives 0, so the
//                      conversion is defined for every input.
#if !defined(FLAECHE_SOFT_EXTENDED) && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384
using Extended = long double;

inline Extended Sqrt(Extended v) { return std::sqrt(v); }
inline Extended Floor(Extended v) { return std::floor(v); }

inline int32_t RoundToInt32(Extended v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.5L) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.5L) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::nearbyint(v));
}
#else
using Extended = TSoftExtended;
#endif

static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::max_exponent == 16384,
              "the model's reals need a 64-bit significand and the x87 exponent range");

// Decimal constants, such as 0.01_ext: the extended value nearest to the decimal,
// which is what 0.01L is where long double is the x87 type. Numerator and
// denominator are exact, so their quotient is rounded once.
template <char... Chars> consteval Extended operator""_ext()
{
    uint64_t digits = 0;
    uint64_t denominator = 1;
    int count = 0;
    bool fraction = false;
    for (const char c : {Chars...}) {
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9' || ++count > 18) throw "a plain decimal of at most 18 digits";
        digits = digits * 10 + static_cast<uint64_t>(c - '0');
        if (fraction) denominator *= 10;
    }
    return static_cast<Extended>(digits) / static_cast<Extended>(denominator);
}

// 128-bit integers hold exact squares and products of 33-bit offsets.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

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
