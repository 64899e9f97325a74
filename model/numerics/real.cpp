#include "real.h"

namespace model {

int32_t PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The offsets need 33 bits, their squares up to 66: the sum is exact in 128 bits.
    const int64_t dx = int64_t{x1} - x2;
    const int64_t dy = int64_t{y1} - y2;
    const auto ux = static_cast<UInt128>(dx < 0 ? -dx : dx);
    const auto uy = static_cast<UInt128>(dy < 0 ? -dy : dy);
    const UInt128 s = ux * ux + uy * uy;
    // From 2^62 on the distance is at least 2^31 and no longer fits 32 bits; below
    // it the sum fits the 64-bit significand, so it enters the root exactly.
    if (s >= (static_cast<UInt128>(1) << 62)) return std::numeric_limits<int32_t>::max();
    if (s < (static_cast<UInt128>(1) << 40)) return RoundedRoot(static_cast<int64_t>(s));
    const Extended root = Sqrt(static_cast<Extended>(static_cast<uint64_t>(s)));
    const double stored = static_cast<double>(root);
    return RoundToInt32(stored);
}

} // namespace model
