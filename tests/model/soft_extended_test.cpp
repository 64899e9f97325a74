// The software extended type against the x87 hardware, bit for bit: a million
// random operands for each operation, the boundary and halfway cases, and a
// digest of its results that every platform must reproduce.
#include "real.h"
#include "soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace model {
namespace {

using X = TSoftExtended;

#ifdef FLAECHE_SOFT_EXTENDED
static_assert(std::is_same_v<Extended, TSoftExtended>, "FLAECHE_SOFT_EXTENDED selects the software type");
#endif

constexpr bool HardwareX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

#define SKIP_WITHOUT_X87()                                                                                             \
    if (!HardwareX87) GTEST_SKIP() << "long double is not the x87 type here"

constexpr int32_t Bias = 16383;
constexpr uint64_t Top = uint64_t{1} << 63;

// The x87 keeps the significand in bytes 0-7 and sign and exponent in bytes 8-9.
long double Hard(X v)
{
    long double h = 0;
    const uint64_t m = v.Significand();
    const uint16_t se = v.SignExponent();
    std::memcpy(&h, &m, 8);
    std::memcpy(reinterpret_cast<char*>(&h) + 8, &se, 2);
    return h;
}

X Soft(long double h)
{
    uint64_t m = 0;
    uint16_t se = 0;
    std::memcpy(&m, &h, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&h) + 8, 2);
    return X::FromBits(se, m);
}

// NaNs count as equal: which operand's payload survives is the compiler's choice.
bool Same(X a, X b)
{
    if (a.IsNaN() || b.IsNaN()) return a.IsNaN() && b.IsNaN();
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

std::string Show(X v)
{
    std::ostringstream s;
    s << std::hex << std::setfill('0') << std::setw(4) << v.SignExponent() << ':' << std::setw(16) << v.Significand()
      << std::dec << " (" << static_cast<double>(v) << ')';
    return s.str();
}

std::string Show(double v)
{
    std::ostringstream s;
    s << std::hexfloat << v;
    return s.str();
}

// The model's rounding as the x87 build defines it.
int32_t HardRoundToInt32(long double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.5L) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.5L) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::nearbyint(v));
}

// v * 2^by, or nothing where that leaves the normal range.
bool Scaled(X v, int32_t by, X& out)
{
    const int32_t field = (v.SignExponent() & 0x7FFF) + by;
    if (field < 1 || field > 0x7FFE || (v.Significand() & Top) == 0) return false;
    out = X::FromBits(static_cast<uint16_t>((v.SignExponent() & 0x8000) | field), v.Significand());
    return true;
}

// Operands that reach every path: significands at random, with runs of zeros or
// ones (where the halfway cases lie), exponents close together (so that sums
// cancel or round), over the whole range, at its ends, subnormals, zeros,
// infinities and NaNs. Only raw 64-bit draws, so that every platform gets the
// same operands from the same seed.
class TOperands {
public:
    explicit TOperands(uint64_t seed) : random_(seed) {}

    uint64_t Bits() { return random_(); }
    uint64_t Below(uint64_t n) { return random_() % n; }

    uint64_t Significand()
    {
        const uint64_t m = Bits();
        switch (Below(5)) {
        case 0: return m & (~uint64_t{0} << Below(64));          // trailing zeros
        case 1: return m | (~uint64_t{0} >> Below(64));          // trailing ones
        case 2: return (~uint64_t{0} << Below(64)) >> Below(64); // a run of ones
        case 3: return Top | (uint64_t{1} << Below(64));         // two bits
        default: return m;
        }
    }

    X Next()
    {
        const uint16_t sign = (Bits() & 1) != 0 ? 0x8000 : 0;
        const uint64_t m = Significand() | Top;
        int32_t field = 0;
        switch (Below(20)) {
        case 0: case 1: field = static_cast<int32_t>(1 + Below(0x7FFE)); break; // anywhere
        case 2: field = static_cast<int32_t>(1 + Below(140)); break;            // near the smallest
        case 3: field = static_cast<int32_t>(0x7FFE - Below(140)); break;       // near the largest
        case 4: return X::FromBits(sign, Significand() >> 1 >> Below(64));      // subnormal or zero
        case 5: return Special(sign);
        default: field = Bias - 40 + static_cast<int32_t>(Below(110)); break;   // around 1 to 2^70
        }
        return X::FromBits(static_cast<uint16_t>(sign | field), m);
    }

    // A value of the model's kind: an integer or a short binary fraction below 2^33.
    X Moderate()
    {
        const auto k = static_cast<int64_t>(Bits() >> (31 + Below(33)));
        const X v = X((Bits() & 1) != 0 ? -k : k);
        X out;
        return Scaled(v, -static_cast<int32_t>(Below(12)), out) ? out : v;
    }

private:
    X Special(uint16_t sign)
    {
        switch (Below(5)) {
        case 0: return X::FromBits(sign, 0);
        case 1: return X::FromBits(sign | 0x7FFF, Top);
        case 2: return X::FromBits(sign | 0x7FFF, Top | (Top >> 1) | (Bits() >> 2));
        case 3: return X::FromBits(sign | 0x7FFE, ~uint64_t{0});
        default: return X::FromBits(sign | 1, Top);
        }
    }

    std::mt19937_64 random_;
};

constexpr int Count = 1 << 20;

// Boundary operands: zeros, the ends of the range, halves, values near 2^31,
// 2^63 and 2^64.
std::vector<X> Boundaries()
{
    std::vector<X> v = {
        X(), -X(), X(1), X(-1), X(0.5), X(1.5), X(2.5), X(1) / 100, X(1) / 10, X(3),
        std::numeric_limits<X>::min(), std::numeric_limits<X>::max(), std::numeric_limits<X>::denorm_min(),
        X::FromBits(0, Top - 1), X::FromBits(1, Top + 1), X::FromBits(0x7FFE, Top), X::FromBits(0x7FFD, ~uint64_t{0}),
        std::numeric_limits<X>::epsilon(), std::numeric_limits<X>::infinity(), std::numeric_limits<X>::quiet_NaN(),
        X(2147483647), X(2147483648u), X(-2147483647 - 1), X(2147483647.5), X(2147483646.5), X(2147483648.5),
        X::FromBits(Bias + 30, ~uint64_t{0}), X::FromBits(Bias + 31, Top + 1),
        X(INT64_MAX), X(INT64_MIN), X(INT64_MIN + 1), X(UINT64_MAX), X(UINT64_MAX - 1), X(Top), X(Top - 1),
        X::FromBits(Bias + 64, Top), X::FromBits(Bias + 64, Top + 1), X::FromBits(Bias + 62, ~uint64_t{0}),
        X(1e308), X(4.9e-324), X(2.2250738585072014e-308), X(0x1.fffffffffffffp1023),
    };
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) v.push_back(-v[i]);
    return v;
}

struct TBinary {
    const char* Name;
    std::function<X(X, X)> Soft;
    std::function<long double(long double, long double)> Hard;
};

void PrintTo(const TBinary& op, std::ostream* os) { *os << op.Name; }

const TBinary Binaries[] = {
    {"+", std::plus<X>(), std::plus<long double>()},
    {"-", std::minus<X>(), std::minus<long double>()},
    {"*", std::multiplies<X>(), std::multiplies<long double>()},
    {"/", std::divides<X>(), std::divides<long double>()},
};

testing::AssertionResult BinaryMatches(const TBinary& op, X a, X b)
{
    const X soft = op.Soft(a, b);
    const X hard = Soft(op.Hard(Hard(a), Hard(b)));
    if (Same(soft, hard)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Show(a) << ' ' << op.Name << ' ' << Show(b) << ": software " << Show(soft)
                                       << ", x87 " << Show(hard);
}

class SoftExtendedBinary : public testing::TestWithParam<TBinary> {};

TEST_P(SoftExtendedBinary, MatchesTheX87OnRandomOperands)
{
    SKIP_WITHOUT_X87();
    const TBinary& op = GetParam();
    TOperands operands(std::hash<std::string>()(op.Name) ^ 0x5eed);
    for (int i = 0; i < Count; ++i) {
        const X a = operands.Next();
        const X b = (i & 3) == 0 ? operands.Moderate() : operands.Next();
        ASSERT_TRUE(BinaryMatches(op, a, b));
        ASSERT_TRUE(BinaryMatches(op, b, a));
    }
}

TEST_P(SoftExtendedBinary, MatchesTheX87OnTheBoundaries)
{
    SKIP_WITHOUT_X87();
    const std::vector<X> values = Boundaries();
    for (X a : values)
        for (X b : values) ASSERT_TRUE(BinaryMatches(GetParam(), a, b));
}

std::string OperationName(const testing::TestParamInfo<TBinary>& info)
{
    const char* const names[] = {"Sum", "Difference", "Product", "Quotient"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftExtendedBinary, testing::ValuesIn(Binaries), OperationName);

// Exact halves: a + (2k + 1) half units of a's last place, and products of two
// odd integers that need exactly 65 bits.
TEST(SoftExtended, RoundsExactHalvesToEvenAsTheX87)
{
    SKIP_WITHOUT_X87();
    TOperands operands(11);
    int halves = 0;
    for (int i = 0; i < Count / 4; ++i) {
        const X a = X::FromBits(static_cast<uint16_t>(Bias - 40 + operands.Below(110)), operands.Significand() | Top);
        // b: an odd multiple of half, a quarter or an eighth of a's last place
        X b;
        const int32_t place = (a.SignExponent() & 0x7FFF) - Bias - 64 - static_cast<int32_t>(operands.Below(3));
        if (Scaled(X(2 * static_cast<int64_t>(operands.Below(1000)) + 1), place, b)) {
            ASSERT_TRUE(BinaryMatches(Binaries[0], a, (operands.Bits() & 1) != 0 ? b : -b));
            ASSERT_TRUE(BinaryMatches(Binaries[1], a, b));
        }
        const int bitsA = 2 + static_cast<int>(operands.Below(62));
        const uint64_t p = (operands.Bits() >> (64 - bitsA)) | (uint64_t{1} << (bitsA - 1)) | 1;
        const uint64_t q = (operands.Bits() >> (bitsA - 1)) | (uint64_t{1} << (64 - bitsA)) | 1;
        if (((UInt128{p} * q) >> 64) == 1) ++halves;
        ASSERT_TRUE(BinaryMatches(Binaries[2], X(p), X(q)));
    }
    EXPECT_GT(halves, Count / 16); // the products do reach the halfway cases
}

TEST(SoftExtended, SquareRootMatchesTheX87)
{
    SKIP_WITHOUT_X87();
    TOperands operands(3);
    std::vector<X> values = Boundaries();
    for (int i = 0; i < Count; ++i) values.push_back(operands.Next());
    for (int64_t s = 0; s < 4096; ++s) values.push_back(X(s * s + (s & 3) - 1)); // near perfect squares
    for (X v : values) {
        const X soft = Sqrt(v);
        const X hard = Soft(std::sqrt(Hard(v)));
        ASSERT_TRUE(Same(soft, hard)) << "sqrt " << Show(v) << ": software " << Show(soft) << ", x87 " << Show(hard);
    }
}

// The integers round-trip exactly; 64-bit reals in both directions, with the
// halfway cases of the 11 dropped bits and the subnormal doubles.
TEST(SoftExtended, ConvertsAsTheX87)
{
    SKIP_WITHOUT_X87();
    TOperands operands(5);
    for (int i = 0; i < Count; ++i) {
        const uint64_t u = operands.Bits() >> operands.Below(64);
        const auto s = static_cast<int64_t>(operands.Bits()) >> operands.Below(64);
        ASSERT_TRUE(Same(X(u), Soft(static_cast<long double>(u)))) << u;
        ASSERT_TRUE(Same(X(s), Soft(static_cast<long double>(s)))) << s;
        ASSERT_TRUE(Same(X(static_cast<int32_t>(s)), Soft(static_cast<long double>(static_cast<int32_t>(s))))) << s;

        const double d = std::bit_cast<double>(operands.Bits());
        ASSERT_TRUE(Same(X(d), Soft(static_cast<long double>(d)))) << Show(d);

        X v = operands.Next();
        switch (operands.Below(4)) {
        case 0: v = X::FromBits(v.SignExponent(), (v.Significand() & ~uint64_t{0x7FF}) | 0x400); break; // a half
        case 1: v = X::FromBits(static_cast<uint16_t>(Bias - 1022 - operands.Below(70)), v.Significand() | Top); break;
        case 2: v = X::FromBits(static_cast<uint16_t>(Bias + 1023), v.Significand() | Top); break;
        default: break;
        }
        const double soft = static_cast<double>(v);
        const double hard = static_cast<double>(Hard(v));
        ASSERT_TRUE(std::bit_cast<uint64_t>(soft) == std::bit_cast<uint64_t>(hard) ||
                    (std::isnan(soft) && std::isnan(hard)))
            << Show(v) << ": software " << Show(soft) << ", x87 " << Show(hard);
    }
}

// RoundToInt32, Floor and truncation to 64 bits, over values around the 32-bit
// range, the halves k + 1/2 and the whole range.
TEST(SoftExtended, RoundsToIntegersAsTheX87)
{
    SKIP_WITHOUT_X87();
    TOperands operands(7);
    std::vector<X> values = Boundaries();
    for (int i = 0; i < Count; ++i) {
        switch (operands.Below(4)) {
        case 0: values.push_back(operands.Next()); break;
        case 1: values.push_back(X(static_cast<double>(static_cast<int64_t>(operands.Bits()) >> 31) + 0.5)); break;
        default:
            values.push_back(X::FromBits(static_cast<uint16_t>(((operands.Bits() & 1) << 15) | (Bias - 2 + operands.Below(66))),
                                         operands.Significand() | Top));
            break;
        }
    }
    for (X v : values) {
        const long double h = Hard(v);
        ASSERT_EQ(RoundToInt32(v), HardRoundToInt32(h)) << Show(v);
        ASSERT_TRUE(Same(Floor(v), Soft(std::floor(h)))) << "floor " << Show(v);
        if (!v.IsNaN() && h > -0x1p63L && h < 0x1p63L) {
            ASSERT_EQ(static_cast<int64_t>(v), static_cast<int64_t>(h)) << Show(v);
        }
    }
}

TEST(SoftExtended, ComparesAsTheX87)
{
    SKIP_WITHOUT_X87();
    TOperands operands(9);
    for (int i = 0; i < Count; ++i) {
        const X a = operands.Next();
        const X b = (i & 1) != 0 ? a : (i & 2) != 0 ? -a : operands.Next();
        const long double ha = Hard(a), hb = Hard(b);
        const bool soft[] = {a < b, a <= b, a == b, a != b, a >= b, a > b};
        const bool hard[] = {ha < hb, ha <= hb, ha == hb, ha != hb, ha >= hb, ha > hb};
        ASSERT_TRUE(std::equal(std::begin(soft), std::end(soft), std::begin(hard))) << Show(a) << " and " << Show(b);
    }
}

// The decimal constants are the compiler's long double literals where that is the x87 type.
TEST(SoftExtended, DecimalConstantsAreTheNearestValues)
{
    SKIP_WITHOUT_X87();
    const auto bits = [](auto v) {
        if constexpr (std::is_same_v<decltype(v), X>) return v;
        else return Soft(v);
    };
    EXPECT_TRUE(Same(bits(0.01_ext), Soft(0.01L)));
    EXPECT_TRUE(Same(bits(0.1_ext), Soft(0.1L)));
    EXPECT_TRUE(Same(bits(2147483647.4_ext), Soft(2147483647.4L)));
    EXPECT_TRUE(Same(bits(123456789.123456789_ext), Soft(123456789.123456789L)));
    EXPECT_TRUE(Same(X(1) / 100, Soft(0.01L)));
}

// The model's designed halfway cases, through the software type on every platform.
TEST(SoftExtended, GivesTheDesignedHalfwayCases)
{
    // BetrGr 60, Gewinn 10, KundSens 7, distance 550: the product is exactly 38.5.
    const X b7 = X(550) * (X(7) / 100);
    EXPECT_TRUE(b7 == X(38.5));
    EXPECT_EQ(RoundToInt32((X(60) - b7) + X(10)), 32);
    // KundSens 9, distance 650: the product lies just above 58.5.
    const X b9 = X(650) * (X(9) / 100);
    EXPECT_TRUE(b9 > X(58.5));
    EXPECT_EQ(RoundToInt32((X(60) - b9) + X(10)), 11);
    // Revenue -103, BetrGr 60, TransKostAbh 30, distance 866: the cost 255.5 comes out just below.
    const X cost = ((X(-103) / 10 + X(60) / 10) + X(866 * 30) / 100);
    EXPECT_TRUE(cost < X(255.5));
    EXPECT_EQ(RoundToInt32(cost), 255);
    // q = 60, KundSens 50, G = 10, distance 3: exactly 68.5, to the even 68.
    const X half = (X(60) - X(3) * (X(50) / 100)) + X(10);
    EXPECT_TRUE(half == X(68.5));
    EXPECT_EQ(RoundToInt32(half), 68);
    // mp 500, vpt 6, distance 1: 500 / (0.6 + 0.01) = 819.67.
    EXPECT_EQ(RoundToInt32(X(500) / (X(1) * (X(6) / 10) + X(1) / 100)), 820);
}

// A digest of results over operands from a fixed seed, as the x87 gives them:
// the software type must give it on every platform.
template <class Real> uint64_t Digest(Real (*root)(Real), int32_t (*round)(Real), Real (*floor)(Real))
{
    uint64_t h = 1469598103934665603u;
    const auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211u; };
    const auto add = [&](Real r) {
        X bits;
        if constexpr (std::is_same_v<Real, X>) bits = r;
        else bits = Soft(r);
        if (bits.IsNaN()) return mix(0x7FFF);
        mix(bits.SignExponent());
        mix(bits.Significand());
    };
    TOperands operands(2024);
    for (int i = 0; i < (1 << 16); ++i) {
        const X xa = operands.Next(), xb = (i & 1) != 0 ? operands.Moderate() : operands.Next();
        Real a, b;
        if constexpr (std::is_same_v<Real, X>) a = xa, b = xb;
        else a = Hard(xa), b = Hard(xb);
        add(a + b);
        add(a - b);
        add(a * b);
        add(a / b);
        add(root(a));
        add(floor(a));
        mix(static_cast<uint32_t>(round(a)));
        const double stored = static_cast<double>(a);
        mix(std::isnan(stored) ? 0x7FF : std::bit_cast<uint64_t>(stored));
        add(Real(std::bit_cast<double>(operands.Bits())));
    }
    return h;
}

constexpr uint64_t X87Digest = 9177947425930266704u;

TEST(SoftExtended, GivesTheX87DigestOnEveryPlatform)
{
    EXPECT_EQ(Digest<X>(Sqrt, RoundToInt32, Floor), X87Digest);
    if (HardwareX87) {
        long double (*root)(long double) = std::sqrt;
        long double (*floor)(long double) = std::floor;
        EXPECT_EQ(Digest<long double>(root, HardRoundToInt32, floor), X87Digest);
    }
}

} // namespace
} // namespace model
