#include "soft_extended.h"

#include <algorithm>
#include <cmath>

namespace model {

TSoftExtended Sqrt(TSoftExtended v)
{
    using T = TSoftExtended;
    if (v.IsNaN()) return T::Quiet(v);
    if (v.IsZero()) return v; // sqrt(-0) is -0
    if (v.IsNegative()) return T::DefaultNaN();
    if (v.IsInfinite()) return v;
    // v = x * 2^s with x in [2^126, 2^128) and s even, so that sqrt(x) has 64 bits.
    const T::TNormal n = v.Normalized();
    const int32_t up = (n.Scale & 1) != 0 ? 63 : 64;
    const T::UInt128 x = T::UInt128{n.M} << up;
    const int32_t s = n.Scale - up;

    // floor(sqrt(x)): a double root is within 2^12 of it, one Newton step through
    // the remainder (small, so a double carries it) within one, and the last
    // steps are exact. x < 2^128 keeps the root below 2^64.
    __extension__ typedef __int128 Int128;
    const double high = static_cast<double>(static_cast<uint64_t>(x >> 64));
    uint64_t r = static_cast<uint64_t>(std::min(std::sqrt(high) * 0x1p32, 0x1.fffffffffffffp63));
    const auto e = static_cast<Int128>(x - T::UInt128{r} * r); // |e| < 2^78
    const double step = static_cast<double>(static_cast<int64_t>(e >> 32)) * 0x1p32 / (2 * static_cast<double>(r));
    const auto d = static_cast<int64_t>(std::llround(step));
    r = d >= 0 && r + static_cast<uint64_t>(d) < r ? ~uint64_t{0} : r + static_cast<uint64_t>(d);
    while (T::UInt128{r} * r > x) --r;
    T::UInt128 rest = x - T::UInt128{r} * r;
    while (rest > 2 * T::UInt128{r}) { // (r + 1)^2 <= x
        rest -= 2 * T::UInt128{r} + 1;
        ++r;
    }
    // sqrt(x) is never halfway: above r + 1/2 exactly when the remainder exceeds r.
    const unsigned below = rest == 0 ? 0 : rest > r ? 3 : 1;
    return T::Round(false, s / 2 - 2, (T::UInt128{r} << 2) | below);
}

} // namespace model
