// Markets: the shape classes, the list that owns them, the model's random
// generator and the motion step of a frame.
#pragma once

#include "canvas.h"
#include "colour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace model {

// The model's linear congruential generator. A simulation owns one; it starts
// from state 0 and nothing reseeds it, so the same actions give the same steps.
class TRandom {
public:
    // r(n): advances the state and yields an integer in 0..n-1.
    int32_t Draw(uint32_t n)
    {
        state_ = state_ * 134775813u + 1u;
        return static_cast<int32_t>((uint64_t{n} * state_) >> 32);
    }
    uint32_t State() const { return state_; }
    void SetState(uint32_t state) { state_ = state; }

private:
    uint32_t state_ = 0;
};

class TBaseShape {
public:
    virtual ~TBaseShape() = default;

    int32_t PositionX() const { return positionX_; }
    int32_t PositionY() const { return positionY_; }
    int32_t Size() const { return size_; }
    double StepX() const { return stepX_; }
    double StepY() const { return stepY_; }
    TColor FillColor() const { return fillColor_; }
    int32_t Kind() const { return kind_; }

    void SetPositionX(int32_t v) { positionX_ = v; }
    void SetPositionY(int32_t v) { positionY_ = v; }
    void SetSize(int32_t v) { size_ = v; }
    void SetStepX(double v) { stepX_ = v; }
    void SetStepY(double v) { stepY_ = v; }
    void SetFillColor(TColor v) { fillColor_ = v; }
    void SetKind(int32_t v) { kind_ = v; }

    // Adds -1, 0 or +1 to each step (two draws, x before y) and multiplies it by
    // the factor, in extended precision; each step is stored as a 64-bit real.
    void Jitter(double factor, TRandom& random);

    // Base part of painting: fills with the market's current colour, pen width 1.
    virtual void Draw(TCanvas& canvas);

private:
    int32_t positionX_ = 0;
    int32_t positionY_ = 0;
    int32_t size_ = 0;
    double stepX_ = 0;
    double stepY_ = 0;
    TColor fillColor_ = 0;
    int32_t kind_ = 0;
};

class TAgent : public TBaseShape {
public:
    // A disc with a green rim, filled with the colour of the previous painting;
    // afterwards FillColor follows Kind (0 red, 1 blue, 2 yellow).
    void Draw(TCanvas& canvas) override;
};

// The markets in order of creation; index 0 is the oldest. Owns its markets.
class TMarketList {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    TAgent& operator[](int32_t i) { return *items_[static_cast<size_t>(i)]; }
    const TAgent& operator[](int32_t i) const { return *items_[static_cast<size_t>(i)]; }

    TAgent& Add(std::unique_ptr<TAgent> market);
    // Releases every market, the last first.
    void Clear();

private:
    std::vector<std::unique_ptr<TAgent>> items_;
};

// The pointer and the wrap rectangle that the motion reads.
struct TMotion {
    int32_t MouseX = 0;
    int32_t MouseY = 0;
    int32_t MouseRadius = 60;
    int32_t AttractSign = 1;
    int32_t WrapLeft = 0;
    int32_t WrapTop = 0;
    int32_t WrapRight = 0;
    int32_t WrapBottom = 0;
    // Calm motion, an option: each market walks its step's way at CalmSpeed
    // pixels a frame instead of by the whole step, which grows as it wanders.
    bool Calm = false;
};

inline constexpr int32_t CalmSpeed = 2;

inline constexpr double JitterFactor = 1.0001;
// The radius of a market's disc.
inline constexpr int32_t MarketSize = 3;

// Creates a market at the pointer with a random step of -1, 0 or +1 per axis
// (two draws, x first) and appends it.
TAgent& CreateMarket(TMarketList& markets, int32_t x, int32_t y, TRandom& random);

// One frame of motion: push within the mouse radius, jitter, wrap, step (with
// calm motion, CalmSpeed pixels in the step's direction).
// A step is limited to the wrap rectangle's width (x) and height (y), so a
// market that leaves the rectangle is back inside after the next frame; a
// position plus its step saturates at the ends of the 32-bit range.
void MoveMarkets(TMarketList& markets, const TMotion& motion, TRandom& random);

// With motion off markets rest. One that rests outside the drawing area of
// this size (the last step with motion carried it off) is brought back by the
// wrap of the motion; nothing else changes.
void SettleMarkets(TMarketList& markets, const TMotion& motion, int32_t width, int32_t height);

// Paints every market in list order, so a later one lies over an earlier one.
void DrawMarkets(TMarketList& markets, TCanvas& canvas);

} // namespace model
