/*
 * Converts between zoom steps and their names, and moves from step to step. A step is kept in
 * percent and written as a factor with at most two decimals. Reading accepts only a step of
 * ZoomPercents, so ZoomName and ZoomNamed undo each other. ZoomIn and ZoomOut use binary searches,
 * which need ZoomPercents in ascending order.
 */
#include "zoom.h"

#include <algorithm>

namespace model {

namespace {

// A step's factor in the shortest decimals: 100 -> "1", 125 -> "1.25".
std::string FactorText(int32_t percent)
{
    // Worked examples: 125 gives "1", then rest 25 adds ".2" and "5"; 150 gives "1.5", with the
    // trailing zero dropped.
    std::string text = std::to_string(percent / 100);
    if (int32_t rest = percent % 100; rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

// Hundredths from decimals with a point: "1.5" -> 150; none for anything else
// or for more than two decimals that are not zero.
std::optional<int32_t> Hundredths(std::string_view text)
{
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // This refuses an empty whole part (".5"), more than three digits, and a point with nothing
    // after it ("1."); at most 999 before the point keeps value · 100 well within int32.
    if (whole.empty() || whole.size() > 3 || (point != std::string_view::npos && decimals.empty())) return std::nullopt;
    int32_t value = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    value *= 100;
    // Worked examples: "2.0" reads 200, and "1.250" reads 125 because trailing zeros pass, while
    // "1.255" gives none.
    for (size_t i = 0; i < decimals.size(); ++i) {
        const char c = decimals[i];
        if (c < '0' || c > '9') return std::nullopt;
        if (i == 0) value += (c - '0') * 10;
        else if (i == 1) value += c - '0';
        else if (c != '0') return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<TZoom> ZoomNamed(std::string_view text)
{
    if (text == "fit") return FitZoom;
    const std::optional<int32_t> percent = Hundredths(text);
    // A value that parses but is not exactly a step, such as "1.3", is refused.
    if (!percent || std::find(ZoomPercents.begin(), ZoomPercents.end(), *percent) == ZoomPercents.end())
        return std::nullopt;
    return TZoom{*percent, false};
}

std::string ZoomName(TZoom zoom) { return zoom.Fit ? "fit" : FactorText(zoom.Percent); }

std::string ZoomNames()
{
    std::string names;
    for (int32_t percent : ZoomPercents) names += FactorText(percent) + ", ";
    return names + "fit";
}

TZoom ZoomIn(TZoom zoom)
{
    // upper_bound finds the first step greater than the current one; past the largest there is
    // none, so the result is fit, and fit itself stays fit.
    const auto larger = std::upper_bound(ZoomPercents.begin(), ZoomPercents.end(), zoom.Percent);
    return zoom.Fit || larger == ZoomPercents.end() ? FitZoom : TZoom{*larger, false};
}

TZoom ZoomOut(TZoom zoom)
{
    if (zoom.Fit) return TZoom{ZoomPercents.back(), false};
    // The result is the step before the first one not smaller than the current; at the smallest
    // step lower_bound is at the beginning, so the zoom stays there.
    const auto notSmaller = std::lower_bound(ZoomPercents.begin(), ZoomPercents.end(), zoom.Percent);
    return notSmaller == ZoomPercents.begin() ? TZoom{ZoomPercents.front(), false} : TZoom{*(notSmaller - 1), false};
}

double FitFactor(int32_t availableWidth, int32_t availableHeight, int32_t designedWidth, int32_t designedHeight)
{
    // The smaller ratio makes both sides fit; for example, 1000 by 600 available for 800 by 400
    // designed gives min(1.25, 1.5) = 1.25.
    return std::min(static_cast<double>(availableWidth) / designedWidth,
                    static_cast<double>(availableHeight) / designedHeight);
}

} // namespace model
