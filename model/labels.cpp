#include "labels.h"

#include <charconv>

namespace model {

std::string FormatInteger(int32_t position)
{
    return std::to_string(position);
}

std::string FormatTenths(int32_t position, std::string_view decimalSeparator)
{
    // std::to_chars ignores the C locale, so the point is ours to replace.
    char buffer[64];
    const double value = static_cast<double>(position) / 10;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    if (const size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator.empty() ? std::string_view(".") : decimalSeparator);
    return text;
}

} // namespace model
