/*
 * Converts colours between the 0x00BBGGRR value and "#RRGGBB" text, swapping the red and blue
 * bytes in each direction.
 */
#include "colour.h"

#include <charconv>
#include <cstdio>

namespace model {

std::string HexColour(TColor colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

std::optional<TColor> ColourFromHex(std::string_view text)
{
    // Only '#' plus six hex digits gets through, so the parse below always fits in 24 bits.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    for (const char c : text.substr(1))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    uint32_t rgb = 0;
    std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    // "#FF0000" parses to 0xFF0000, and the byte swap returns 0x0000FF, which is clRed.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

} // namespace model
