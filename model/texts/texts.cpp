#include "texts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace model {

std::string Untranslated(const char*, const char* text) { return text; }

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> args(arguments);
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string NumberText(double value)
{
    if (std::isnan(value)) return "NaN";
    if (value == std::trunc(value) && std::fabs(value) <= 9007199254740992.0)
        return std::to_string(static_cast<long long>(value));
    return ShortestDecimal(value);
}

std::string ShortestDecimal(double value)
{
#ifdef __cpp_lib_to_chars
    char text[400];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
#else
    return ShortestDecimalByPrintf(value);
#endif
}

namespace {

// A decimal d.ddd × 10^Exponent with its sign.
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

// The value rounded to `digits` significant digits, as printf rounds.
TDecimal Rounded(double value, int digits)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    std::string s = text;
    TDecimal d;
    d.Negative = s[0] == '-';
    if (d.Negative) s.erase(0, 1);
    const size_t e = s.find('e');
    d.Digits = s.substr(0, e);
    if (d.Digits.size() > 1) d.Digits.erase(1, 1);
    d.Exponent = std::atoi(s.c_str() + e + 1);
    return d;
}

std::string Scientific(const TDecimal& d)
{
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.Exponent < 0 ? '-' : '+', std::abs(d.Exponent));
    std::string out = d.Negative ? "-" : "";
    out += d.Digits[0];
    if (d.Digits.size() > 1) {
        out += '.';
        out.append(d.Digits, 1);
    }
    return out += exponent;
}

bool ReadsBack(const TDecimal& d, double value) { return std::strtod(Scientific(d).c_str(), nullptr) == value; }

// The decimal one unit of its last digit further from 0.
TDecimal Above(TDecimal d)
{
    size_t i = d.Digits.size();
    while (i > 0 && d.Digits[i - 1] == '9') d.Digits[--i] = '0';
    if (i == 0) {
        d.Digits.insert(d.Digits.begin(), '1');
        d.Digits.pop_back();
        ++d.Exponent;
    } else {
        ++d.Digits[i - 1];
    }
    return d;
}

} // namespace

std::string ShortestDecimalByPrintf(double value)
{
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    // The fewest digits whose nearest rounding reads back; more digits read
    // back too, so they are found by halving.
    int low = 1, high = 17;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (ReadsBack(Rounded(value, middle), value)) high = middle;
        else low = middle + 1;
    }
    TDecimal d = Rounded(value, low);
    // Below a power of two the next double is nearer than above it, so a
    // shorter decimal may read back that lies above the value, not nearest to it.
    int binary = 0;
    if (std::fabs(std::frexp(value, &binary)) == 0.5)
        for (int digits = 1; digits < low; ++digits)
            if (const TDecimal up = Above(Rounded(value, digits)); ReadsBack(up, value)) {
                d = up;
                break;
            }
    while (d.Digits.size() > 1 && d.Digits.back() == '0') d.Digits.pop_back();

    // Fixed notation: whole values with all their digits, as std::to_chars has them.
    const int n = static_cast<int>(d.Digits.size());
    std::string fixed;
    if (d.Exponent >= n - 1) {
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", std::fabs(value));
        fixed = text;
    } else if (d.Exponent >= 0) {
        fixed = d.Digits;
        fixed.insert(static_cast<size_t>(d.Exponent) + 1, 1, '.');
    } else {
        fixed.assign(static_cast<size_t>(-d.Exponent) + 1, '0');
        fixed[1] = '.';
        fixed += d.Digits;
    }
    TDecimal magnitude = d;
    magnitude.Negative = false;
    std::string out = d.Negative ? "-" : "";
    const std::string scientific = Scientific(magnitude);
    return out += fixed.size() <= scientific.size() ? fixed : scientific;
}

} // namespace model
