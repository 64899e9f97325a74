// The readout of one cell under the pointer or the keyboard's cross-hair: one
// line of whole sentences, in the user's language, that every front end shows
// below the drawing area and hands to screen readers.
#pragma once

#include "figures.h"
#include "texts.h"

#include <optional>
#include <string>

namespace model {

// "Zelle 4, 0: t = 24, Markt 1; V = 65, C = 24, Bid-Preis 31, Bodenpreis 35"
// with the values as the last frame left them, markets counted from 1; a cell
// that is a usable site says so, one with no market near says that instead of
// its market. Empty for no cell (the pointer off the field).
std::string ReadoutText(const std::optional<TCellReadout>& cell, const TTranslate& wording);

} // namespace model
