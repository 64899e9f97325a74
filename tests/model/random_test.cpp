// The model's random generator and the steps it gives new markets.
#include "agenten.h"
#include "simulation.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using test::DrawFrom;
using test::NextState;
using test::StateAfter;

// A new generator, and the one a new simulation owns, start from state 0.
TEST(RandomGenerator, StartsFromStateZero)
{
    EXPECT_EQ(TRandom().State(), 0u);
    TSimulation simulation;
    EXPECT_EQ(simulation.Random().State(), 0u);
    EXPECT_EQ(simulation.Random().Draw(3), 0);
    EXPECT_EQ(simulation.Random().State(), 1u);
}

TEST(RandomGenerator, GivesTheKnownSequenceOfThreeWayDraws)
{
    TRandom random;
    const int32_t expected[] = {0, 0, 2, 0, 0, 2, 0, 0, 1, 1, 0, 1};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(random.Draw(3), expected[i]);
        if (i == 0) {
            EXPECT_EQ(random.State(), 1u);
        }
    }
    EXPECT_EQ(random.State(), StateAfter(12));
}

// The state wraps modulo 2^32 and the draw takes the upper half of the 64-bit
// product n * state, for any range n, including the widest one.
TEST(RandomGenerator, FollowsTheCongruentialRuleForAnyRange)
{
    const uint32_t ranges[] = {1, 2, 3, 10, 1000, 65536, 0x80000000u, 0xFFFFFFFFu};
    const uint32_t starts[] = {0, 1, 0x7FFFFFFFu, 0xFFFFFFFFu, 123456789u};
    for (uint32_t start : starts) {
        for (uint32_t n : ranges) {
            SCOPED_TRACE(testing::Message() << "start " << start << " n " << n);
            TRandom random;
            random.SetState(start);
            uint32_t s = start;
            for (int i = 0; i < 200; ++i) {
                s = NextState(s);
                const int32_t r = random.Draw(n);
                ASSERT_EQ(r, DrawFrom(s, n)) << "draw " << i;
                ASSERT_EQ(random.State(), s) << "draw " << i;
                ASSERT_LT(static_cast<uint32_t>(r), n);
            }
        }
    }
}

TEST(CreateMarket, GivesTheFirstFiveMarketsTheirKnownSteps)
{
    TRandom random;
    struct {
        int32_t X, Y;
        double StepX, StepY;
    } const expected[] = {
        {400, 300, -1, -1}, {10, 20, 1, -1}, {-5, 7000, -1, 1}, {0, 0, -1, -1}, {824, 529, 0, 0},
    };
    TMarketList markets;
    for (const auto& e : expected) CreateMarket(markets, e.X, e.Y, random);
    ASSERT_EQ(markets.Count(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const TAgent& m = markets[i];
        EXPECT_EQ(m.PositionX(), expected[i].X);
        EXPECT_EQ(m.PositionY(), expected[i].Y);
        EXPECT_EQ(m.StepX(), expected[i].StepX);
        EXPECT_EQ(m.StepY(), expected[i].StepY);
        EXPECT_EQ(m.Size(), 3);
        EXPECT_EQ(m.Kind(), 0);
        EXPECT_EQ(m.FillColor(), 0u);
    }
    // Two draws per market, none else.
    EXPECT_EQ(random.State(), StateAfter(10));
}

// The first draw of a creation sets the x step, the second the y step.
TEST(CreateMarket, DrawsTheXStepBeforeTheYStep)
{
    struct {
        int32_t DrawX, DrawY;
    } const cases[] = {{0, 2}, {2, 0}, {1, 2}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "draws " << c.DrawX << ", " << c.DrawY);
        TRandom random;
        random.SetState(test::StateBefore({c.DrawX, c.DrawY}));
        TMarketList markets;
        const TAgent& m = CreateMarket(markets, 1, 2, random);
        EXPECT_EQ(m.StepX(), c.DrawX - 1);
        EXPECT_EQ(m.StepY(), c.DrawY - 1);
        EXPECT_EQ(&m, &markets[0]);
    }
}

} // namespace
} // namespace model
