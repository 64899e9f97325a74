// The zoom of the window and of the page: one of the steps ZoomPercents, or
// "fit", as large as the screen or the viewport allows. The steps are taken in
// order; one step beyond the largest is "fit".
#pragma once

#include "controltable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

struct TZoom {
    int32_t Percent = 100; // a step of ZoomPercents; 100 while Fit
    bool Fit = false;
    bool operator==(const TZoom&) const = default;
};
inline constexpr TZoom FitZoom{100, true};

// The zoom a text names: a step's factor in decimals with a point ("1", "1.25",
// "1.5", "2", also "2.0"), or "fit". None for anything else.
std::optional<TZoom> ZoomNamed(std::string_view text);
// The zoom's name as ZoomNamed reads it: "1.25", "fit".
std::string ZoomName(TZoom zoom);
// The names of all zooms, for a message: "1, 1.25, 1.5, 2, fit".
std::string ZoomNames();

// One step larger: after the largest step "fit", which stays.
TZoom ZoomIn(TZoom zoom);
// One step smaller: from "fit" the largest step; the smallest stays.
TZoom ZoomOut(TZoom zoom);

// "Fit": the largest factor at which a block of the designed size fits into
// the available one, keeping its aspect ratio.
double FitFactor(int32_t availableWidth, int32_t availableHeight, int32_t designedWidth, int32_t designedHeight);

} // namespace model
