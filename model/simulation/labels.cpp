#include "labels.h"

#include <cstdlib>

namespace model {

std::string FormatInteger(int32_t position)
{
    return std::to_string(position);
}

std::string FormatTenths(int32_t position, std::string_view decimalSeparator)
{
    // A 32-bit position has at most ten digits, so the tenths are exact in
    // integers; no locale and no floating-point formatting is involved.
    const int64_t p = position;
    std::string text = p < 0 ? "-" : "";
    text += std::to_string(std::llabs(p) / 10);
    if (const int64_t tenth = std::llabs(p) % 10; tenth != 0) {
        text += decimalSeparator.empty() ? std::string_view(".") : decimalSeparator;
        text += static_cast<char>('0' + tenth);
    }
    return text;
}

std::string FormatPosition(TScrollBarId bar, int32_t position, std::string_view decimalSeparator)
{
    return Design(bar).Format == TLabelFormat::Integer ? FormatInteger(position)
                                                       : FormatTenths(position, decimalSeparator);
}

} // namespace model
