/*
 * Builds a chart axis from the span of the finite values: it widens the span by a margin, keeps it
 * above the floor, then picks a step of 1, 2 or 5 times a power of ten and rounds both ends
 * outward to that step.
 */
#include "chartaxis.h"

#include <algorithm>
#include <cmath>

namespace model {

TChartAxis ChartAxis(const std::vector<std::optional<double>>& values, std::optional<double> floor)
{
    bool any = false;
    double low = 0, high = 0;
    for (const std::optional<double>& v : values) {
        if (!v || !std::isfinite(*v)) continue;
        low = any ? std::min(low, *v) : *v;
        high = any ? std::max(high, *v) : *v;
        any = true;
    }
    // With no finite value the axis runs from the floor, or 0, to one above it.
    if (!any) {
        low = floor.value_or(0);
        high = low + 1;
    }
    // The margin is 5% of the span, and at least 1 when every value is the same: values all 3 give
    // an axis from 2 to 4 before rounding.
    const double margin = high > low ? (high - low) * 0.05 : std::max(1.0, std::abs(low) * 0.05);
    low -= margin;
    high += margin;
    if (floor) low = std::max(low, *floor);
    const double raw = (high - low) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    // The step is the smallest of 1, 2, 5 times the power that reaches a fifth of the span: raw 21
    // gives power 10, where 10 and 20 fall short, so the step is 50.
    for (const double f : {1.0, 2.0, 5.0})
        if (f * power >= raw) {
            step = f * power;
            break;
        }
    TChartAxis axis;
    axis.Step = step;
    axis.Low = std::floor(low / step) * step;
    axis.High = std::ceil(high / step) * step;
    // Rounding down to a step must not pass the floor either.
    if (floor && axis.Low < *floor) axis.Low = *floor;
    return axis;
}

} // namespace model
