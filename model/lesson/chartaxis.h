// The axes of the charts: round steps over the values, a little wider than
// them, never below where the quantity starts.
#pragma once

#include <optional>
#include <vector>

namespace model {

struct TChartAxis {
    double Low = 0, High = 1; // the ends, each on a step
    double Step = 0.2;        // 1, 2 or 5 times a power of ten, about five to the axis
    bool operator==(const TChartAxis&) const = default;
};

// The axis over these values (missing ones left out); floor: the least value
// the quantity can have (0 for a parameter, a count or a radius), which the
// axis never passes, so that 0 shows only where the quantity starts there.
TChartAxis ChartAxis(const std::vector<std::optional<double>>& values, std::optional<double> floor);

} // namespace model
