// The field in words, for a screen reader and for anyone who cannot see the
// colours: how many markets, how many cells are possible sites of the use, how
// far their ring lies from the markets, the highest land price, and where the
// cell under the pointer or the cross-hair lies. Whole sentences, each worded
// in the user's language; the same text in the window and on the page.
#pragma once

#include "figures.h"
#include "texts.h"

#include <string>
#include <string_view>

namespace model {

// Whose cell the description names.
enum class TPointer { Mouse, CrossHair };

// From the cells as the last frame left them; (x, y) the pointer's or the
// cross-hair's pixel of the drawing area. Decimals with the given separator.
std::string FieldDescription(const TSimulation& simulation, TPoint at, TPointer pointer, const TTranslate& wording,
                             std::string_view decimalSeparator);

} // namespace model
