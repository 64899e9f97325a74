// The texts of the value labels beside the scroll bars.
#pragma once

#include "controls.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// The position in decimal digits, no grouping.
std::string FormatInteger(int32_t position);

// The position divided by 10, at most 15 significant digits, no trailing zeros and
// no separator for a whole value, written with the given decimal separator.
std::string FormatTenths(int32_t position, std::string_view decimalSeparator);

// The label of the scroll bar at this position, in the bar's own format.
std::string FormatPosition(TScrollBarId bar, int32_t position, std::string_view decimalSeparator);

} // namespace model
