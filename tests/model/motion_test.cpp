// One frame of market motion: the push near the pointer, the jitter, the wrap at
// the field's edges and the step, including steps wider than the field.
#include "agenten.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

namespace model {
namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr double Inf = std::numeric_limits<double>::infinity();

// k * 1.0001, taken in extended precision and stored as a 64-bit real, is for
// these k the double nearest to the decimal k.000k.
double Jittered(int32_t k)
{
    static constexpr double table[] = {0, 1.0001, 2.0002, 3.0003, 4.0004, 5.0005, 6.0006, 7.0007};
    return k < 0 ? -table[-k] : table[k];
}

class MarketMotion : public testing::Test {
protected:
    // The designed motion: pointer at (400, 300), radius 60, pushing away, and
    // the wrap rectangle (3, 6) - (820, 525).
    TMotion motion{.MouseX = 400, .MouseY = 300, .MouseRadius = 60, .AttractSign = 1,
                   .WrapLeft = 3, .WrapTop = 6, .WrapRight = 820, .WrapBottom = 525};
    TMarketList markets;
    TRandom random;

    TAgent& Place(int32_t x, int32_t y, double stepX = 0, double stepY = 0)
    {
        TAgent& m = markets.Add(std::make_unique<TAgent>());
        m.SetPositionX(x);
        m.SetPositionY(y);
        m.SetStepX(stepX);
        m.SetStepY(stepY);
        m.SetSize(3);
        return m;
    }

    // The next draws of r(3) will be these; r(3) - 1 is what the jitter adds.
    void NextDraws(std::initializer_list<int32_t> draws) { random.SetState(test::StateBefore(draws)); }
};

struct TPushCase {
    int32_t Dx, Dy, Sign;
    int32_t PushX, PushY;
};

// A jitter of 0 on both axes leaves the push times 1.0001.
TEST_F(MarketMotion, PushesByATenthOfTheOffsetRoundedHalfToEven)
{
    const TPushCase cases[] = {
        {25, 0, 1, 2, 0},  {35, 0, 1, 4, 0},   {15, 0, 1, 2, 0},   {-25, 0, 1, -2, 0}, {5, 0, 1, 0, 0},
        {20, 0, 1, 2, 0},  {0, 25, 1, 0, 2},   {0, -35, 1, 0, -4}, {-14, 16, 1, -1, 2}, {20, 0, -1, -2, 0},
        {35, -15, -1, -4, 2}, {-25, 25, -1, 2, -2}, {0, 0, 1, 0, 0},
    };
    for (const TPushCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset (" << c.Dx << ", " << c.Dy << ") sign " << c.Sign);
        markets.Clear();
        TAgent& m = Place(400 + c.Dx, 300 + c.Dy, 7, -7); // the push replaces these steps
        motion.AttractSign = c.Sign;
        NextDraws({1, 1});
        MoveMarkets(markets, motion, random);
        EXPECT_EQ(m.StepX(), Jittered(c.PushX));
        EXPECT_EQ(m.StepY(), Jittered(c.PushY));
        EXPECT_EQ(m.PositionX(), 400 + c.Dx + c.PushX);
        EXPECT_EQ(m.PositionY(), 300 + c.Dy + c.PushY);
    }
}

// The designed case: a market 20 pixels right of the pointer is pushed by 2
// (or pulled by 2), then every one of the nine jitters.
TEST_F(MarketMotion, DesignedPushWithEachJitter)
{
    for (int32_t sign : {1, -1}) {
        for (int32_t drawX = 0; drawX < 3; ++drawX) {
            for (int32_t drawY = 0; drawY < 3; ++drawY) {
                SCOPED_TRACE(testing::Message() << "sign " << sign << " draws " << drawX << ", " << drawY);
                markets.Clear();
                TAgent& m = Place(420, 300);
                motion.AttractSign = sign;
                NextDraws({drawX, drawY});
                MoveMarkets(markets, motion, random);
                const int32_t stepX = drawX - 1 + 2 * sign;
                const int32_t stepY = drawY - 1;
                EXPECT_EQ(m.StepX(), Jittered(stepX));
                EXPECT_EQ(m.StepY(), Jittered(stepY));
                EXPECT_EQ(m.PositionX(), 420 + stepX); // 421..423 pushed, 417..419 pulled
                EXPECT_EQ(m.PositionY(), 300 + stepY);
            }
        }
    }
}

struct TRadiusCase {
    int32_t Dx, Dy, Radius;
    bool Pushed;
    int32_t PushX, PushY;
};

// Only a rounded distance strictly below the radius pushes; otherwise the old
// steps (5, -5) carry on.
TEST_F(MarketMotion, PushesOnlyStrictlyWithinTheMouseRadius)
{
    const TRadiusCase cases[] = {
        {36, 48, 60, false, 0, 0},   // exactly 60
        {59, 8, 60, false, 0, 0},    // 59.54 rounds to 60
        {-59, -8, 60, false, 0, 0},
        {42, 42, 60, true, 4, 4},    // 59.4 rounds to 59
        {-42, 42, 60, true, -4, 4},
        {59, 8, 61, true, 6, 1},
        {10, 0, 0, false, 0, 0},
        {0, 0, 0, false, 0, 0},      // distance 0 is not below radius 0
        {0, 0, 1, true, 0, 0},
        {3, 0, -5, false, 0, 0},
    };
    for (const TRadiusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset (" << c.Dx << ", " << c.Dy << ") radius " << c.Radius);
        markets.Clear();
        TAgent& m = Place(400 + c.Dx, 300 + c.Dy, 5, -5);
        motion.MouseRadius = c.Radius;
        NextDraws({1, 1});
        MoveMarkets(markets, motion, random);
        const int32_t stepX = c.Pushed ? c.PushX : 5;
        const int32_t stepY = c.Pushed ? c.PushY : -5;
        EXPECT_EQ(m.StepX(), Jittered(stepX));
        EXPECT_EQ(m.StepY(), Jittered(stepY));
        EXPECT_EQ(m.PositionX(), 400 + c.Dx + stepX);
        EXPECT_EQ(m.PositionY(), 300 + c.Dy + stepY);
    }
}

struct TWrapCase {
    int32_t X, Y;
    double StepX, StepY;
    int32_t DrawX, DrawY;
    int32_t EndX, EndY;
};

// Each edge test is strict and looks at the position before this frame's step;
// the step follows the wrap.
TEST_F(MarketMotion, WrapsAtTheEdgesBeforeTheStep)
{
    const TWrapCase cases[] = {
        {2, 300, 0, 0, 0, 1, 819, 300},   // left of 3: to 820, then -1
        {3, 300, 0, 0, 0, 1, 2, 300},     // on the edge: no wrap
        {821, 300, 0, 0, 1, 1, 3, 300},   // right of 820: to 3
        {821, 300, 0, 0, 2, 1, 4, 300},
        {820, 300, 2, 0, 2, 1, 823, 300}, // on the edge, steps 3 outside
        {100, 5, 0, 0, 1, 1, 100, 525},   // above 6: to 525
        {100, 526, 0, 0, 1, 1, 100, 6},   // below 525: to 6
        {100, 6, 0, 0, 1, 0, 100, 5},
        {100, 525, 0, 0, 1, 2, 100, 526},
        {2, 5, 0, 0, 1, 1, 820, 525},
        {900, -40, 0, 0, 0, 2, 2, 526},
        {Min, Max, 0, 0, 1, 1, 820, 6},
    };
    motion.MouseRadius = 0;
    for (const TWrapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.X << ", " << c.Y << ") draws " << c.DrawX << ", " << c.DrawY);
        markets.Clear();
        TAgent& m = Place(c.X, c.Y, c.StepX, c.StepY);
        NextDraws({c.DrawX, c.DrawY});
        MoveMarkets(markets, motion, random);
        EXPECT_EQ(m.PositionX(), c.EndX);
        EXPECT_EQ(m.PositionY(), c.EndY);
    }
}

TEST_F(MarketMotion, AMarketSteppedOutsideWrapsInTheNextFrame)
{
    motion.MouseRadius = 0;
    TAgent& m = Place(820, 300, 2, 0);
    NextDraws({2, 1});
    MoveMarkets(markets, motion, random);
    EXPECT_EQ(m.StepX(), 3.0003);
    EXPECT_EQ(m.PositionX(), 823);

    NextDraws({1, 1});
    MoveMarkets(markets, motion, random);
    EXPECT_EQ(m.StepX(), 3.00060003); // 3.0003 * 1.0001
    EXPECT_EQ(m.PositionX(), 3 + 3);
    EXPECT_EQ(m.PositionY(), 300);
}

// The jitter's product is taken in extended precision and only then stored as a
// 64-bit real. 7313 times the double 1.0001 (which lies 1.1e-17 below 1.0001)
// exceeds the midpoint between two neighbouring doubles by 2.2e-16, less than
// half an extended unit: the extended product is that midpoint, and storing it
// goes to the even neighbour below. Rounded only once, as in double arithmetic,
// or with an extended 1.0001, it would be the double nearest 7313.7313 above.
TEST_F(MarketMotion, JitterRoundsThroughExtendedPrecision)
{
    motion = TMotion{.MouseX = 0, .MouseY = 0, .MouseRadius = 0, .AttractSign = 1,
                     .WrapLeft = -20000, .WrapTop = -20000, .WrapRight = 20000, .WrapBottom = 20000};
    TAgent& m = Place(400, 300, 7312, -7312);
    NextDraws({2, 0});
    MoveMarkets(markets, motion, random);
    EXPECT_EQ(m.StepX(), std::nextafter(7313.7313, 0.0));
    EXPECT_EQ(m.StepY(), -std::nextafter(7313.7313, 0.0));
    EXPECT_EQ(m.PositionX(), 400 + 7314);
    EXPECT_EQ(m.PositionY(), 300 - 7314);
}

// From state 0 the draws are 0, 0, 2, 0, 0, 2: the first market takes the first
// two (x, then y), the second the next two, and so on.
TEST_F(MarketMotion, EachMarketDrawsXThenYInListOrder)
{
    motion.MouseRadius = 0;
    TAgent& a = Place(100, 100);
    TAgent& b = Place(200, 200);
    TAgent& c = Place(300, 300);
    random.SetState(0);
    MoveMarkets(markets, motion, random);
    EXPECT_EQ(random.State(), test::StateAfter(6));
    EXPECT_EQ(a.StepX(), -1.0001);
    EXPECT_EQ(a.StepY(), -1.0001);
    EXPECT_EQ(b.StepX(), 1.0001);
    EXPECT_EQ(b.StepY(), -1.0001);
    EXPECT_EQ(c.StepX(), -1.0001);
    EXPECT_EQ(c.StepY(), 1.0001);
    EXPECT_EQ(a.PositionX(), 99);
    EXPECT_EQ(a.PositionY(), 99);
    EXPECT_EQ(b.PositionX(), 201);
    EXPECT_EQ(b.PositionY(), 199);
    EXPECT_EQ(c.PositionX(), 299);
    EXPECT_EQ(c.PositionY(), 301);

    markets.Clear();
    const uint32_t before = random.State();
    MoveMarkets(markets, motion, random);
    EXPECT_EQ(random.State(), before);
}

struct THugeCase {
    double StepX, StepY;
    int32_t X1, Y1;     // after a frame
    int32_t X2, Y2;     // after a second frame
    int32_t BackX, BackY; // after a third frame with the steps set to 0
};

// A step wider than the wrap rectangle (817 x 519 at the designed field) is
// held at its width or height: the market leaves the field for one frame and
// the next wrap, with the step added, brings it back to the far edge. A step
// within the rectangle is not touched: 816 * 1.0001 moves by 816, then 816.16.
TEST_F(MarketMotion, StepsAreLimitedToTheWrapRectangle)
{
    const THugeCase cases[] = {
        {1e12, 0, 1217, 300, 820, 300, 820, 300},
        {-1e12, 0, -417, 300, 3, 300, 3, 300},
        {Inf, 0, 1217, 300, 820, 300, 820, 300},
        {-Inf, 0, -417, 300, 3, 300, 3, 300},
        {1e300, 0, 1217, 300, 820, 300, 820, 300},
        {2147483647.0, 0, 1217, 300, 820, 300, 820, 300},
        {817, 0, 1217, 300, 820, 300, 820, 300},
        {816, 0, 1216, 300, 819, 300, 819, 300},
        {0, 1e12, 400, 819, 400, 525, 400, 525},
        {0, -Inf, 400, -219, 400, 6, 400, 6},
        {Inf, -1e12, 1217, -219, 820, 6, 820, 6},
    };
    motion.MouseRadius = 0;
    for (const THugeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "steps " << c.StepX << ", " << c.StepY);
        markets.Clear();
        TAgent& m = Place(400, 300, c.StepX, c.StepY);
        NextDraws({1, 1});
        MoveMarkets(markets, motion, random);
        EXPECT_EQ(m.PositionX(), c.X1);
        EXPECT_EQ(m.PositionY(), c.Y1);
        NextDraws({1, 1});
        MoveMarkets(markets, motion, random);
        EXPECT_EQ(m.PositionX(), c.X2);
        EXPECT_EQ(m.PositionY(), c.Y2);
        m.SetStepX(0);
        m.SetStepY(0);
        NextDraws({1, 1});
        MoveMarkets(markets, motion, random);
        EXPECT_EQ(m.PositionX(), c.BackX);
        EXPECT_EQ(m.PositionY(), c.BackY);
    }
}

// Markets whose steps are larger than the field, pushed now and then by the
// pointer: in no two frames in a row does a market lie beyond the same side of
// the drawing area (825 x 530), and no step grows beyond the wrap rectangle.
TEST_F(MarketMotion, MarketsWithHugeStepsComeBackEveryOtherFrame)
{
    const double steps[][2] = {{1e6, -1e6}, {-Inf, Inf}, {5000, 3}, {-3, -900}, {818, 520}, {-818, -520}};
    int32_t x = 10;
    for (const auto& step : steps) Place(x += 130, 250, step[0], step[1]);
    std::vector<std::array<bool, 2>> wasOutside(markets.Count(), {false, false});
    random.SetState(99);
    for (int frame = 0; frame < 20000; ++frame) {
        motion.MouseX = (frame * 7) % 825;
        motion.MouseY = (frame * 3) % 530;
        MoveMarkets(markets, motion, random);
        for (int32_t i = 0; i < markets.Count(); ++i) {
            const TAgent& m = markets[i];
            ASSERT_LE(std::fabs(m.StepX()), 817) << "market " << i << ", frame " << frame;
            ASSERT_LE(std::fabs(m.StepY()), 519) << "market " << i << ", frame " << frame;
            const std::array<bool, 2> outside{m.PositionX() < 0 || m.PositionX() > 824,
                                              m.PositionY() < 0 || m.PositionY() > 529};
            for (int axis : {0, 1})
                ASSERT_FALSE(outside[axis] && wasOutside[i][axis])
                    << "market " << i << " outside twice, frame " << frame << " at (" << m.PositionX() << ", "
                    << m.PositionY() << ")";
            wasOutside[i] = outside;
        }
    }
}

// With motion off, a market that the last step left outside the drawing area
// is brought back by the wrap; one beyond the wrap rectangle but on the
// drawing area (x 823) rests where it is.
TEST_F(MarketMotion, MarketsRestOnlyOnTheField)
{
    struct TRest {
        int32_t X, Y, RestX, RestY;
    };
    const TRest cases[] = {{823, 300, 823, 300}, {825, 300, 3, 300},   {-1, 300, 820, 300}, {400, 530, 400, 6},
                           {400, -1, 400, 525},  {1637, -219, 3, 525}, {0, 529, 0, 529},    {824, 0, 824, 0}};
    for (const TRest& c : cases) Place(c.X, c.Y, 900, -900);
    const uint32_t state = random.State();
    SettleMarkets(markets, motion, 825, 530);
    EXPECT_EQ(random.State(), state) << "resting draws nothing";
    for (int32_t i = 0; i < markets.Count(); ++i) {
        EXPECT_EQ(markets[i].PositionX(), cases[i].RestX) << "market " << i;
        EXPECT_EQ(markets[i].PositionY(), cases[i].RestY) << "market " << i;
        EXPECT_EQ(markets[i].StepX(), 900) << "market " << i;
    }
}

TEST_F(MarketMotion, PositionPlusStepSaturatesAtTheEndsOfTheRange)
{
    motion = TMotion{.MouseX = 0, .MouseY = 0, .MouseRadius = 0, .AttractSign = 1,
                     .WrapLeft = Min, .WrapTop = Min, .WrapRight = Max, .WrapBottom = Max};
    TAgent& m = Place(Max - 1, Min + 1, 4, -4);
    NextDraws({2, 0}); // steps 5.0005 and -5.0005
    MoveMarkets(markets, motion, random);
    EXPECT_EQ(m.PositionX(), Max);
    EXPECT_EQ(m.PositionY(), Min);
}

} // namespace
} // namespace model
