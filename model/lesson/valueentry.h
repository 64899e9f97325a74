// A value typed for a scroll bar as its label shows values: whole numbers, or
// tenths for the bars whose labels show tenths. The value must lie within the
// range the label shows; it is then rounded to the bar's step, a half up
// ("2,35" is position 24, "2,349" position 23).
#pragma once

#include "controls.h"
#include "result.h"

#include <cstdint>
#include <string_view>

namespace model {

// The position for a typed text: digits, at most one decimal separator (the
// given one or a point) with digits before or after it, a sign, spaces around.
// Else EntryNotNumber or EntryOutOfRange, with the text and the range as the
// label shows it, with this separator.
TResult<int32_t> EnteredPosition(TScrollBarId bar, std::string_view text, std::string_view decimalSeparator);

} // namespace model
