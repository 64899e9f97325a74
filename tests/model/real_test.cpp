// The model's integer conversions: rounding to 32 bits and the point distance.
#include "real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace model {
namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

TEST(RoundToInt32, RoundsHalfToEvenAndSaturates)
{
    const Extended inf = std::numeric_limits<Extended>::infinity();
    struct {
        Extended Value;
        int32_t Expected;
    } const cases[] = {
        {0.5_ext, 0}, {1.5_ext, 2}, {2.5_ext, 2}, {-0.5_ext, 0}, {-1.5_ext, -2}, {-2.5_ext, -2},
        {2.4999999_ext, 2}, {2.5000001_ext, 3}, {-7.6_ext, -8},
        {2147483646.5_ext, 2147483646}, {2147483647.4_ext, Max}, {2147483647.5_ext, Max}, {1e300, Max}, {inf, Max},
        {-2147483647.5_ext, -2147483648}, {-2147483648.5_ext, Min}, {-1e300, Min}, {-inf, Min},
        {std::numeric_limits<Extended>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.Value));
        EXPECT_EQ(RoundToInt32(c.Value), c.Expected);
    }
}

TEST(SaturatingAdd, HoldsTheSumAtTheEndsOfTheRange)
{
    EXPECT_EQ(SaturatingAdd(Max, 1), Max);
    EXPECT_EQ(SaturatingAdd(Max, Max), Max);
    EXPECT_EQ(SaturatingAdd(Min, -1), Min);
    EXPECT_EQ(SaturatingAdd(Min, Min), Min);
    EXPECT_EQ(SaturatingAdd(Max, Min), -1);
    EXPECT_EQ(SaturatingAdd(820, -3), 817);
}

TEST(WrappingArithmetic, WrapsModulo2To32)
{
    EXPECT_EQ(WrapAdd(Max, 1), Min);
    EXPECT_EQ(WrapSub(Min, 1), Max);
    EXPECT_EQ(WrapSub(255, Min), -2147483393);
    EXPECT_EQ(WrapMul(3, 1000000000), -1294967296);
    EXPECT_EQ(WrapMul(-7, 6), -42);
}

struct TDistanceCase {
    int32_t Dx, Dy;
    int32_t Expected;
};

class PointDistanceOffsets : public testing::TestWithParam<TDistanceCase> {};

// The distance depends only on the offset, in every direction and from any base.
TEST_P(PointDistanceOffsets, RoundsTheEuclideanDistance)
{
    const TDistanceCase& c = GetParam();
    const int32_t bases[][2] = {{0, 0}, {400, 300}, {-1000, 7}, {Max - 100, Min + 100}};
    for (const auto& b : bases) {
        for (int32_t sx : {1, -1}) {
            for (int32_t sy : {1, -1}) {
                const int64_t x2 = int64_t{b[0]} + sx * c.Dx;
                const int64_t y2 = int64_t{b[1]} + sy * c.Dy;
                if (x2 < Min || x2 > Max || y2 < Min || y2 > Max) continue;
                SCOPED_TRACE(testing::Message() << "from (" << b[0] << ", " << b[1] << ") to (" << x2 << ", " << y2
                                                << ")");
                EXPECT_EQ(PointDistance(b[0], b[1], static_cast<int32_t>(x2), static_cast<int32_t>(y2)), c.Expected);
                EXPECT_EQ(PointDistance(static_cast<int32_t>(x2), static_cast<int32_t>(y2), b[0], b[1]), c.Expected);
                // Swapping the axes changes nothing either.
                const int64_t x3 = int64_t{b[0]} + sx * c.Dy;
                const int64_t y3 = int64_t{b[1]} + sy * c.Dx;
                if (x3 < Min || x3 > Max || y3 < Min || y3 > Max) continue;
                EXPECT_EQ(PointDistance(b[0], b[1], static_cast<int32_t>(x3), static_cast<int32_t>(y3)), c.Expected);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SmallOffsets, PointDistanceOffsets, testing::Values(
    TDistanceCase{3, 4, 5},
    TDistanceCase{1, 1, 1},     // 1.414
    TDistanceCase{2, 3, 4},     // 3.606
    TDistanceCase{36, 48, 60},  // exactly 60
    TDistanceCase{59, 8, 60},   // 59.54
    TDistanceCase{42, 42, 59},  // 59.397
    TDistanceCase{0, 0, 0},
    TDistanceCase{1000, 0, 1000}));

// sqrt(k^2 + k) lies 1/(8k) below k + 1/2. Near 2^28 that is closer than half a
// unit of the 64-bit real, so the root is stored as exactly k + 1/2 and the
// rounding goes to the even neighbour: up for odd k, where the extended root
// alone would round down.
INSTANTIATE_TEST_SUITE_P(RootStoredAsAHalf, PointDistanceOffsets, testing::Values(
    TDistanceCase{266555249, 31717729, 268435682},  // k = 268435681, odd
    TDistanceCase{268110747, 13205181, 268435746},  // k = 268435745, odd
    TDistanceCase{203827659, 174677055, 268435818}  // k = 268435817, odd
));

TEST(PointDistance, SaturatesBeyondThe32BitRange)
{
    EXPECT_EQ(PointDistance(Min, Min, Max, Max), Max);
    EXPECT_EQ(PointDistance(Max, Max, Min, Min), Max);
    EXPECT_EQ(PointDistance(Min, 0, Max, 0), Max);
    EXPECT_EQ(PointDistance(0, Min, 0, Max), Max);
    EXPECT_EQ(PointDistance(Min, 0, 0, 0), Max);       // 2^31 is one beyond
    EXPECT_EQ(PointDistance(0, 0, Max, 0), Max);       // exactly the largest value
    EXPECT_EQ(PointDistance(0, 0, Max - 1, 0), Max - 1);
    EXPECT_EQ(PointDistance(0, 0, -Max, 0), Max);
    // sqrt(2) * 2^30 = 1518500249.99: still in range
    EXPECT_EQ(PointDistance(0, 0, 1 << 30, 1 << 30), 1518500250);
    // offsets 2^31 and 1.5 * 2^30: 2.5 * 2^30 = 2684354560, beyond
    EXPECT_EQ(PointDistance(-(1 << 30), -(1 << 30), 1 << 30, 1 << 29), Max);
}

} // namespace
} // namespace model
