// A value typed for a scroll bar as its label shows values: whole numbers, or
// tenths for the bars whose labels show tenths. The value must lie within the
// range the label shows; it is then rounded to the bar's step, a half up
// ("2,35" is position 24, "2,349" position 23).
#pragma once

#include "controls.h"
#include "texts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace model {

enum class TEntryProblemKind {
    NotNumber,  // not a decimal number
    OutOfRange, // beyond the bar's shown range
};

struct TEntryProblem {
    TEntryProblemKind Kind;
    std::string Text;      // as typed, trimmed
    std::string Low, High; // the range as the label shows it
    bool operator==(const TEntryProblem&) const = default;
};

// The position for a typed text: digits, at most one decimal separator (the
// given one or a point) with digits before or after it, a sign, spaces around.
std::variant<int32_t, TEntryProblem> EnteredPosition(TScrollBarId bar, std::string_view text,
                                                     std::string_view decimalSeparator);

// What is wrong, as a whole sentence in the user's language.
std::string EntryProblemText(const TEntryProblem& problem, const TTranslate& wording);

} // namespace model
