// Extended precision in software: the x87 format (a 64-bit significand with an
// explicit integer bit, a 15-bit exponent biased by 16383, subnormals included)
// with every operation rounded to nearest, ties to even, as the x87 does it.
// Where long double is not that type (ARM64 and WebAssembly have a 113-bit quad)
// the model computes with this one, so that every platform gets the same bits.
// Plain integer arithmetic only: no floating-point state, no intrinsics.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

namespace model {

class TSoftExtended {
    __extension__ typedef unsigned __int128 UInt128;

public:
    constexpr TSoftExtended() = default; // +0

    // Integers and 64-bit reals convert exactly, and implicitly, as arithmetic types do.
    template <std::signed_integral T>
    constexpr TSoftExtended(T v)
        : TSoftExtended(FromInteger(v < 0, v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v)))
    {
    }
    template <std::unsigned_integral T>
    constexpr TSoftExtended(T v)
        : TSoftExtended(FromInteger(false, v))
    {
    }
    constexpr TSoftExtended(double v);
    // A long double is no x87 value on every platform: write 0.01_ext instead of 0.01L.
    TSoftExtended(long double) = delete;

    // Rounded to the nearest 64-bit real, ties to even.
    explicit constexpr operator double() const;
    // Truncated towards zero; NaN and values beyond the range give INT64_MIN, as the x87 does.
    explicit constexpr operator int64_t() const;

    // The x87 layout: sign in bit 15 of signExponent, significand with its integer bit.
    static constexpr TSoftExtended FromBits(uint16_t signExponent, uint64_t significand)
    {
        TSoftExtended v;
        v.significand_ = significand;
        v.signExponent_ = signExponent;
        return v;
    }
    constexpr uint16_t SignExponent() const { return signExponent_; }
    constexpr uint64_t Significand() const { return significand_; }

    constexpr bool IsNaN() const { return Field() == MaxField && (significand_ << 1) != 0; }
    constexpr bool IsInfinite() const { return Field() == MaxField && (significand_ << 1) == 0; }
    constexpr bool IsZero() const { return Field() == 0 && significand_ == 0; }
    constexpr bool IsNegative() const { return (signExponent_ & SignBit) != 0; }

    static constexpr TSoftExtended Infinity(bool negative) { return FromBits(SignOf(negative) | MaxField, Top); }
    // The x87's default NaN, which invalid operations give.
    static constexpr TSoftExtended DefaultNaN() { return FromBits(SignBit | MaxField, Top | (Top >> 1)); }

    friend constexpr TSoftExtended operator-(TSoftExtended a)
    {
        a.signExponent_ ^= SignBit;
        return a;
    }
    friend constexpr TSoftExtended operator+(TSoftExtended a, TSoftExtended b) { return Add(a, b, false); }
    friend constexpr TSoftExtended operator-(TSoftExtended a, TSoftExtended b) { return Add(a, b, true); }
    friend constexpr TSoftExtended operator*(TSoftExtended a, TSoftExtended b);
    friend constexpr TSoftExtended operator/(TSoftExtended a, TSoftExtended b);

    friend constexpr std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b);
    friend constexpr bool operator==(TSoftExtended a, TSoftExtended b) { return (a <=> b) == 0; }

    // The square root, rounded once.
    friend TSoftExtended Sqrt(TSoftExtended v);
    // The largest integer not above v.
    friend constexpr TSoftExtended Floor(TSoftExtended v);
    // The nearest integer, ties to even, saturating at the ends of the 32-bit range; NaN gives 0.
    friend constexpr int32_t RoundToInt32(TSoftExtended v);

private:
    static constexpr uint16_t SignBit = 0x8000;
    static constexpr uint16_t MaxField = 0x7FFF;
    static constexpr int32_t Bias = 16383;
    static constexpr uint64_t Top = uint64_t{1} << 63;

    // std::bit_cast is missing from the web toolchain's library.
    template <class To, class From> static constexpr To BitCast(From v) { return __builtin_bit_cast(To, v); }

    static constexpr uint16_t SignOf(bool negative) { return negative ? SignBit : 0; }
    constexpr uint16_t Field() const { return signExponent_ & MaxField; }
    // A finite value is Significand() * 2^Scale(); subnormals share the smallest normal scale.
    constexpr int32_t Scale() const { return (Field() == 0 ? 1 : int32_t{Field()}) - Bias - 63; }

    static constexpr int BitLength(UInt128 v)
    {
        const auto high = static_cast<uint64_t>(v >> 64);
        return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<uint64_t>(v));
    }

    // v / 2^shift rounded to nearest, ties to even.
    template <class Unsigned> static constexpr Unsigned ShiftRounded(Unsigned v, int32_t shift)
    {
        constexpr int width = sizeof(Unsigned) * 8;
        if (shift <= 0) return v;
        if (shift > width) return 0;
        const Unsigned kept = shift == width ? 0 : v >> shift;
        const Unsigned rest = shift == width ? v : v & ((Unsigned{1} << shift) - 1);
        const Unsigned half = Unsigned{1} << (shift - 1);
        return kept + ((rest > half || (rest == half && (kept & 1) != 0)) ? 1 : 0);
    }

    // The value (-1)^negative * sig * 2^scale rounded to the format: every
    // operation ends here. sig carries a sticky 1 in its lowest bit where bits
    // below were dropped, and then has at least two bits below the rounding place.
    static constexpr TSoftExtended Round(bool negative, int32_t scale, UInt128 sig)
    {
        if (sig == 0) return FromBits(SignOf(negative), 0);
        const int length = BitLength(sig);
        int32_t field = scale + length - 1 + Bias; // of the leading bit
        if (field < 1) return RoundSubnormal(negative, scale, sig);
        // With the leading bit moved to bit 127, the upper half is the significand
        // and the lower half what the rounding drops.
        const UInt128 top = sig << (128 - length);
        auto m = static_cast<uint64_t>(top >> 64);
        const auto rest = static_cast<uint64_t>(top);
        if (rest > Top || (rest == Top && (m & 1) != 0)) {
            if (++m == 0) { // rounded up to the next power of two
                m = Top;
                ++field;
            }
        }
        if (field >= MaxField) return Infinity(negative);
        return FromBits(static_cast<uint16_t>(SignOf(negative) | field), m);
    }

    // Below the smallest normal the significand keeps only the bits from the
    // smallest scale up; rounding up may reach the smallest normal.
    static constexpr TSoftExtended RoundSubnormal(bool negative, int32_t scale, UInt128 sig)
    {
        const auto m = static_cast<uint64_t>(ShiftRounded(sig, 1 - Bias - 63 - scale));
        return FromBits(static_cast<uint16_t>(SignOf(negative) | ((m & Top) != 0 ? 1 : 0)), m);
    }

    static constexpr TSoftExtended FromInteger(bool negative, uint64_t magnitude)
    {
        if (magnitude == 0) return FromBits(SignOf(negative), 0);
        const int lead = std::countl_zero(magnitude);
        return FromBits(static_cast<uint16_t>(SignOf(negative) | (Bias + 63 - lead)), magnitude << lead);
    }

    static constexpr TSoftExtended Quiet(TSoftExtended nan) { return FromBits(nan.signExponent_, nan.significand_ | (Top >> 1)); }

    // The significand with its leading bit at bit 63, and the scale to go with it.
    struct TNormal {
        uint64_t M;
        int32_t Scale;
    };
    constexpr TNormal Normalized() const
    {
        const int lead = std::countl_zero(significand_);
        return {significand_ << lead, Scale() - lead};
    }

    static constexpr TSoftExtended Add(TSoftExtended a, TSoftExtended b, bool subtract);

    uint64_t significand_ = 0;
    uint16_t signExponent_ = 0;
};

constexpr TSoftExtended::TSoftExtended(double v)
{
    const auto bits = BitCast<uint64_t>(v);
    const bool negative = (bits >> 63) != 0;
    const auto field = static_cast<int32_t>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (field == 0x7FF) {
        *this = fraction == 0 ? Infinity(negative) : FromBits(SignOf(negative) | MaxField, Top | (Top >> 1) | (fraction << 11));
    } else if (field == 0) {
        *this = Round(negative, -1074, fraction);
    } else {
        *this = FromBits(static_cast<uint16_t>(SignOf(negative) | (field - 1023 + Bias)), Top | (fraction << 11));
    }
}

constexpr TSoftExtended::operator double() const
{
    const uint64_t sign = IsNegative() ? uint64_t{1} << 63 : 0;
    if (Field() == MaxField) {
        if (IsInfinite()) return BitCast<double>(sign | (uint64_t{0x7FF} << 52));
        return BitCast<double>(sign | (uint64_t{0x7FF} << 52) | (uint64_t{1} << 51) | ((significand_ << 1) >> 12));
    }
    if (significand_ == 0) return BitCast<double>(sign);
    const TNormal n = Normalized();
    const int32_t lead = n.Scale + 63; // the exponent of the leading bit
    if (lead > 1023) return BitCast<double>(sign | (uint64_t{0x7FF} << 52));
    if (lead < -1022) { // a subnormal double, in units of 2^-1074; rounding up may reach the smallest normal
        const uint64_t kept = ShiftRounded(n.M, -1074 - n.Scale);
        return BitCast<double>(sign | kept);
    }
    // 53 bits with the leading one; a carry of the rounding moves into the exponent field.
    const uint64_t kept = ShiftRounded(n.M, 11);
    const uint64_t bits = (static_cast<uint64_t>(lead + 1022) << 52) + kept;
    if (bits >= uint64_t{0x7FF} << 52) return BitCast<double>(sign | (uint64_t{0x7FF} << 52));
    return BitCast<double>(sign | bits);
}

constexpr TSoftExtended::operator int64_t() const
{
    constexpr int64_t indefinite = std::numeric_limits<int64_t>::min();
    if (Field() == MaxField) return indefinite;
    if (significand_ == 0) return 0;
    const int32_t scale = Scale();
    if (scale >= 0) return indefinite; // |v| >= 2^63, where only -2^63 fits, and that is the same value
    const uint64_t magnitude = scale <= -64 ? 0 : significand_ >> -scale;
    const auto m = static_cast<int64_t>(magnitude);
    return IsNegative() ? -m : m;
}

constexpr TSoftExtended TSoftExtended::Add(TSoftExtended a, TSoftExtended b, bool subtract)
{
    if (a.IsNaN()) return Quiet(a);
    if (b.IsNaN()) return Quiet(b);
    if (subtract) b = -b;
    if (a.IsInfinite()) return b.IsInfinite() && a.IsNegative() != b.IsNegative() ? DefaultNaN() : a;
    if (b.IsInfinite()) return b;
    if (b.IsZero()) return a.IsZero() ? FromBits(SignOf(a.IsNegative() && b.IsNegative()), 0) : a;
    if (a.IsZero()) return b;
    if (a.Scale() < b.Scale()) {
        const TSoftExtended t = a;
        a = b;
        b = t;
    }
    // Both significands 63 places up leave room for the carry and for guard bits;
    // whatever b loses below them is kept as a sticky bit.
    const UInt128 x = UInt128{a.significand_} << 63;
    UInt128 y = UInt128{b.significand_} << 63;
    const int32_t d = a.Scale() - b.Scale();
    if (d >= 127) {
        y = 1;
    } else if (d > 0) {
        const bool lost = (y & ((UInt128{1} << d) - 1)) != 0;
        y = (y >> d) | (lost ? 1 : 0);
    }
    const int32_t scale = a.Scale() - 63;
    if (a.IsNegative() == b.IsNegative()) return Round(a.IsNegative(), scale, x + y);
    if (x == y) return FromBits(0, 0); // an exact zero is +0 when rounding to nearest
    return x > y ? Round(a.IsNegative(), scale, x - y) : Round(b.IsNegative(), scale, y - x);
}

constexpr TSoftExtended operator*(TSoftExtended a, TSoftExtended b)
{
    using T = TSoftExtended;
    if (a.IsNaN()) return T::Quiet(a);
    if (b.IsNaN()) return T::Quiet(b);
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsInfinite() || b.IsInfinite())
        return a.IsZero() || b.IsZero() ? T::DefaultNaN() : T::Infinity(negative);
    return T::Round(negative, a.Scale() + b.Scale(), T::UInt128{a.significand_} * b.significand_);
}

constexpr TSoftExtended operator/(TSoftExtended a, TSoftExtended b)
{
    using T = TSoftExtended;
    if (a.IsNaN()) return T::Quiet(a);
    if (b.IsNaN()) return T::Quiet(b);
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsInfinite()) return b.IsInfinite() ? T::DefaultNaN() : T::Infinity(negative);
    if (b.IsInfinite()) return T::FromBits(T::SignOf(negative), 0);
    if (b.IsZero()) return a.IsZero() ? T::DefaultNaN() : T::Infinity(negative);
    if (a.IsZero()) return T::FromBits(T::SignOf(negative), 0);
    const T::TNormal x = a.Normalized();
    const T::TNormal y = b.Normalized();
    // x * 2^64 / y lies in (2^63, 2^65); two more quotient bits and a sticky bit
    // for the remainder give enough below the 64 kept for the rounding.
    const T::UInt128 n = T::UInt128{x.M} << 64;
    T::UInt128 q = n / y.M;
    T::UInt128 r = n - q * y.M;
    r <<= 2;
    q <<= 2;
    while (r >= y.M) {
        r -= y.M;
        ++q;
    }
    const T::UInt128 sig = (q << 1) | (r != 0 ? 1 : 0);
    return T::Round(negative, x.Scale - y.Scale - 64 - 3, sig);
}

constexpr std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b)
{
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.IsNegative() != b.IsNegative())
        return a.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Of two values with the same sign, the larger magnitude has the larger field,
    // or the same field and the larger significand.
    const auto key = [](TSoftExtended v) { return (TSoftExtended::UInt128{v.Field()} << 64) | v.significand_; };
    if (key(a) == key(b)) return std::partial_ordering::equivalent;
    return (key(a) < key(b)) != a.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
}

constexpr TSoftExtended Floor(TSoftExtended v)
{
    using T = TSoftExtended;
    if (v.Field() == T::MaxField) return v.IsNaN() ? T::Quiet(v) : v;
    if (v.IsZero()) return v;
    const int32_t scale = v.Scale();
    if (scale >= 0) return v; // an integer already
    if (scale <= -64) return v.IsNegative() ? T(-1) : T(); // below 1 in magnitude
    uint64_t whole = v.significand_ >> -scale;
    const bool fraction = (v.significand_ & ((uint64_t{1} << -scale) - 1)) != 0;
    if (fraction && v.IsNegative()) ++whole;
    if (whole == 0) return T::FromBits(T::SignOf(v.IsNegative()), 0);
    return T::Round(v.IsNegative(), 0, whole);
}

constexpr int32_t RoundToInt32(TSoftExtended v)
{
    using T = TSoftExtended;
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    if (v.IsNaN() || v.IsZero()) return 0;
    const int32_t scale = v.Scale();
    // From 2^31 on in magnitude every value saturates; -2^31 is its own saturation.
    if (v.IsInfinite() || scale + 63 >= 31) return v.IsNegative() ? min : max;
    const uint64_t magnitude = T::ShiftRounded(v.significand_, -scale); // <= 2^31
    if (v.IsNegative()) return static_cast<int32_t>(0 - static_cast<int64_t>(magnitude));
    return magnitude > static_cast<uint64_t>(max) ? max : static_cast<int32_t>(magnitude);
}

TSoftExtended Sqrt(TSoftExtended v);

} // namespace model

template <> class std::numeric_limits<model::TSoftExtended> {
    using T = model::TSoftExtended;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = false;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr T min() noexcept { return T::FromBits(1, uint64_t{1} << 63); }
    static constexpr T max() noexcept { return T::FromBits(0x7FFE, ~uint64_t{0}); }
    static constexpr T lowest() noexcept { return -max(); }
    static constexpr T denorm_min() noexcept { return T::FromBits(0, 1); }
    static constexpr T epsilon() noexcept { return T::FromBits(16383 - 63, uint64_t{1} << 63); }
    static constexpr T infinity() noexcept { return T::Infinity(false); }
    static constexpr T quiet_NaN() noexcept { return T::FromBits(0x7FFF, uint64_t{3} << 62); }
};
