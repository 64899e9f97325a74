// Colours as the model paints them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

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

} // namespace model
