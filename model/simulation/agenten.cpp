#include "agenten.h"

#include "real.h"

#include <algorithm>
#include <utility>

namespace model {

void TBaseShape::Jitter(double factor, TRandom& random)
{
    const Extended x = (static_cast<Extended>(random.Draw(3) - 1) + stepX_) * factor;
    stepX_ = static_cast<double>(x);
    const Extended y = (static_cast<Extended>(random.Draw(3) - 1) + stepY_) * factor;
    stepY_ = static_cast<double>(y);
}

void TBaseShape::Draw(TCanvas& canvas)
{
    canvas.Brush.Color = fillColor_;
    canvas.Pen.Width = 1;
}

void TAgent::Draw(TCanvas& canvas)
{
    TBaseShape::Draw(canvas);
    canvas.Pen.Color = clGreen;
    canvas.Pen.Style = TPenStyle::psSolid;
    switch (Kind()) {
    case 0: SetFillColor(clRed); break;
    case 1: SetFillColor(clBlue); break;
    case 2: SetFillColor(clYellow); break;
    default: break;
    }
    const int64_t x = PositionX(), y = PositionY(), s = Size();
    canvas.Ellipse(x - s, y - s, x + s, y + s);
}

TAgent& TMarketList::Add(std::unique_ptr<TAgent> market)
{
    items_.push_back(std::move(market));
    return *items_.back();
}

void TMarketList::Clear()
{
    while (!items_.empty()) items_.pop_back();
}

TAgent& CreateMarket(TMarketList& markets, int32_t x, int32_t y, TRandom& random)
{
    auto market = std::make_unique<TAgent>();
    market->SetPositionX(x);
    market->SetPositionY(y);
    market->SetStepX(random.Draw(3) - 1);
    market->SetStepY(random.Draw(3) - 1);
    market->SetSize(MarketSize);
    market->SetKind(0);
    return markets.Add(std::move(market));
}

namespace {

// The push towards or away from the pointer: a tenth of the offset, rounded
// (a tenth of a 33-bit offset fits 32 bits).
double Push(int32_t sign, int32_t position, int32_t mouse)
{
    const Extended tenth = static_cast<Extended>(int64_t{position} - mouse) * 0.1_ext;
    return static_cast<double>(sign) * static_cast<double>(RoundToInt32(tenth));
}

// A step is never wider than the wrap rectangle, so that the wrap, which is
// tested before the step is added, brings a market that left it back inside
// within one frame. Steps within the rectangle move as they are.
double LimitStep(double step, int32_t low, int32_t high)
{
    const double extent = static_cast<double>(std::max<int64_t>(int64_t{high} - low, 0));
    return std::clamp(step, -extent, extent);
}

// How far a market moves in a frame: by its step, or calmly CalmSpeed pixels
// the step's way (not at all without a step).
std::pair<int32_t, int32_t> Displacement(const TAgent& m, bool calm)
{
    if (!calm) return {RoundToInt32(m.StepX()), RoundToInt32(m.StepY())};
    const Extended x = m.StepX(), y = m.StepY();
    const Extended length = Sqrt(x * x + y * y);
    if (!(length > 0)) return {0, 0};
    const Extended scale = static_cast<Extended>(CalmSpeed) / length;
    return {RoundToInt32(x * scale), RoundToInt32(y * scale)};
}

} // namespace

void MoveMarkets(TMarketList& markets, const TMotion& motion, TRandom& random)
{
    for (int32_t i = 0; i < markets.Count(); ++i) {
        TAgent& m = markets[i];
        const int32_t d = PointDistance(m.PositionX(), m.PositionY(), motion.MouseX, motion.MouseY);
        if (d < motion.MouseRadius) {
            m.SetStepX(Push(motion.AttractSign, m.PositionX(), motion.MouseX));
            m.SetStepY(Push(motion.AttractSign, m.PositionY(), motion.MouseY));
        }
        m.Jitter(JitterFactor, random);
        m.SetStepX(LimitStep(m.StepX(), motion.WrapLeft, motion.WrapRight));
        m.SetStepY(LimitStep(m.StepY(), motion.WrapTop, motion.WrapBottom));
        if (m.PositionX() < motion.WrapLeft) m.SetPositionX(motion.WrapRight);
        if (m.PositionX() > motion.WrapRight) m.SetPositionX(motion.WrapLeft);
        if (m.PositionY() < motion.WrapTop) m.SetPositionY(motion.WrapBottom);
        if (m.PositionY() > motion.WrapBottom) m.SetPositionY(motion.WrapTop);
        const auto [dx, dy] = Displacement(m, motion.Calm);
        m.SetPositionX(SaturatingAdd(m.PositionX(), dx));
        m.SetPositionY(SaturatingAdd(m.PositionY(), dy));
    }
}

void SettleMarkets(TMarketList& markets, const TMotion& motion, int32_t width, int32_t height)
{
    for (int32_t i = 0; i < markets.Count(); ++i) {
        TAgent& m = markets[i];
        if (m.PositionX() < 0) m.SetPositionX(motion.WrapRight);
        else if (m.PositionX() >= width) m.SetPositionX(motion.WrapLeft);
        if (m.PositionY() < 0) m.SetPositionY(motion.WrapBottom);
        else if (m.PositionY() >= height) m.SetPositionY(motion.WrapTop);
    }
}

void DrawMarkets(TMarketList& markets, TCanvas& canvas)
{
    for (int32_t i = 0; i < markets.Count(); ++i) markets[i].Draw(canvas);
}

} // namespace model
