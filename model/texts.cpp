/*
 * Builds the pieces of a message: Untranslated returns a text as it stands, FormatText fills %1 to
 * %9 in one pass, and NumberText writes a double, whole values as plain integers and others in a
 * form that reads back to the same double.
 */
#include "texts.h"

#include <charconv>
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
        // Only % followed by 1 to 9 is a placeholder; %0, a % at the end, or a number past the
        // arguments is copied as it is.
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
    // Up to 2^53 every whole double is exact in a long long, so 3.0 becomes "3".
    if (value == std::trunc(value) && std::fabs(value) <= 9007199254740992.0)
        return std::to_string(static_cast<long long>(value));
    char text[32];
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
#else
    // The page's C++ library writes no floating-point numbers with to_chars:
    // the fewest significant digits that read back to the same double.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
#endif
}

} // namespace model
