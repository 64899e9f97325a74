// Colours as the model paints them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clMoneyGreen = 0xC0DCC0; // the light marker line

// A colour as the files write it: "#RRGGBB", red first, capitals.
std::string HexColour(TColor colour);
// "#RRGGBB" (digits of either case) back to a colour; nothing for any other text.
std::optional<TColor> ColourFromHex(std::string_view text);

} // namespace model
