// Whether a setup read from outside describes a session the program can be in:
// every value within what the controls and the motion can reach.
#pragma once

#include "simulation.h"

#include <cstdint>
#include <optional>
#include <string>

namespace model {

// The most markets a setup may hold.
inline constexpr size_t MaxSetupMarkets = 100'000;

enum class TSetupProblemKind {
    ScrollBarOutOfRange,  // Name: the scroll bar; Value, Low, High
    DisplayBoxesTogether, // more than one of the three display boxes ticked
    TooManyMarkets,       // Value: the count; High: the most allowed
    MarketOutOfReach,     // Index, Name: "x" or "y"; Value, Low, High
    StepTooLarge,         // Index, Name: "step_x" or "step_y"; Value, Low, High
    UnknownKind,          // Index; Value
    ColourOutOfRange,     // Index; Value
    AttractSignInvalid,   // Value
};

struct TSetupProblem {
    TSetupProblemKind Kind;
    std::string Name;
    int64_t Index = -1;
    double Value = 0, Low = 0, High = 0;
};

// The first problem of the setup for a drawing area of this size, if any.
// Positions may lie up to one step outside the wrap rectangle, where motion
// can leave a market for a frame; steps no wider than the rectangle.
std::optional<TSetupProblem> CheckSetup(const TSetup& setup, const TDrawingArea& area = {});

} // namespace model
