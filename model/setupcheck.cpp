/*
 * Validates a setup in a fixed order and returns only the first problem it meets. The order is:
 * scroll-bar positions, the three display boxes, the market count, the attraction sign, then each
 * market in list order. For each market it checks x, y, step_x, step_y, kind and colour. Position
 * and step bounds come from the wrap rectangle that the simulation derives from the drawing area.
 * A market may stand up to one widest step outside that rectangle, and each step may be at most
 * that wide.
 */
#include "setupcheck.h"

#include <cmath>

namespace model {

std::optional<TSetupProblem> CheckSetup(const TSetup& setup, const TDrawingArea& area)
{
    for (size_t i = 0; i < ScrollBarCount; ++i) {
        const TScrollBarDesign& design = ScrollBarDesigns[i];
        const int32_t p = setup.Controls.Positions[i];
        // Both ends are inclusive: a position equal to Min or Max passes.
        if (p < design.Min || p > design.Max)
            return TSetupProblem{TSetupProblemKind::ScrollBarOutOfRange, std::string(design.Name), -1, double(p),
                                 double(design.Min), double(design.Max)};
    }
    // Each tick counts as 1, so this is the number of ticked display boxes.
    const int displays = setup.Controls.IsTicked(TCheckBoxId::cb_bidPrice) +
                         setup.Controls.IsTicked(TCheckBoxId::CB_ProdKost) +
                         setup.Controls.IsTicked(TCheckBoxId::cb_Umsatz);
    if (displays > 1) return TSetupProblem{TSetupProblemKind::DisplayBoxesTogether, {}};
    if (setup.Markets.size() > MaxSetupMarkets)
        return TSetupProblem{TSetupProblemKind::TooManyMarkets, {}, -1, double(setup.Markets.size()), 0,
                             double(MaxSetupMarkets)};
    if (setup.AttractSign != 1 && setup.AttractSign != -1)
        return TSetupProblem{TSetupProblemKind::AttractSignInvalid, {}, -1, double(setup.AttractSign)};

    // The wrap rectangle and the widest steps, as the simulation has them.
    const int64_t left = area.Left - 5, top = area.Top - 5, right = area.Width - 5, bottom = area.Height - 5;
    // The widest step is the rectangle's width or height, and 0 if that is negative. With Left 0
    // and Width 640: left = -5, right = 635, stepX = 640, so x may lie between -645 and 1275.
    const double stepX = double(std::max<int64_t>(right - left, 0)), stepY = double(std::max<int64_t>(bottom - top, 0));
    for (size_t i = 0; i < setup.Markets.size(); ++i) {
        const TMarketState& m = setup.Markets[i];
        const auto index = static_cast<int64_t>(i);
        if (m.X < left - stepX || m.X > right + stepX)
            return TSetupProblem{TSetupProblemKind::MarketOutOfReach, "x", index, double(m.X), left - stepX,
                                 right + stepX};
        if (m.Y < top - stepY || m.Y > bottom + stepY)
            return TSetupProblem{TSetupProblemKind::MarketOutOfReach, "y", index, double(m.Y), top - stepY,
                                 bottom + stepY};
        // Written as a negated <=, so a NaN step fails as too large.
        if (!(std::fabs(m.StepX) <= stepX))
            return TSetupProblem{TSetupProblemKind::StepTooLarge, "step_x", index, m.StepX, -stepX, stepX};
        if (!(std::fabs(m.StepY) <= stepY))
            return TSetupProblem{TSetupProblemKind::StepTooLarge, "step_y", index, m.StepY, -stepY, stepY};
        // Only kinds 0, 1 and 2 get a colour in TAgent::Draw.
        if (m.Kind < 0 || m.Kind > 2) return TSetupProblem{TSetupProblemKind::UnknownKind, "kind", index, double(m.Kind)};
        // Any value above 0xFFFFFF does not fit in 24 bits.
        if (m.FillColor > 0xFFFFFF)
            return TSetupProblem{TSetupProblemKind::ColourOutOfRange, "colour", index, double(m.FillColor)};
    }
    // Every check passed.
    return std::nullopt;
}

} // namespace model
