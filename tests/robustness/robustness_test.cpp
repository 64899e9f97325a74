// The model keeps running: motion for millions of frames, with steps held at
// the field's size; tens of thousands of markets; no allocation in a frame.
#include "simulation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> allocations{0};

} // namespace

// Counts every allocation of this test program. (GCC takes the free() of what
// this operator new returns for a mismatch once both are inlined.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace model;

// Steps grow by 1.0001 a frame and would pass what 32 bits hold after about
// 220,000 frames; they are held at the wrap rectangle's size instead, so over
// millions of frames no position strays further than one step from the
// rectangle and every market keeps coming back to the field.
TEST(Robustness, MotionForMillionsOfFrames)
{
    TRandom random;
    random.SetState(12345);
    TMarketList markets;
    for (int i = 0; i < 12; ++i) CreateMarket(markets, 60 * i + 30, 40 * i + 20, random);
    markets[0].SetStepX(1e300); // far along already
    markets[1].SetStepY(-INFINITY);
    // No push: nothing resets the steps.
    TMotion motion{.MouseX = 400, .MouseY = 300, .MouseRadius = 0, .AttractSign = 1,
                   .WrapLeft = 3, .WrapTop = 6, .WrapRight = 820, .WrapBottom = 525};
    TSimulation simulation;
    long long inside = 0, looks = 0;
    for (int frame = 1; frame <= 8'000'000; ++frame) {
        MoveMarkets(markets, motion, random);
        for (int32_t i = 0; i < markets.Count(); ++i) {
            const TAgent& m = markets[i];
            ASSERT_TRUE(m.PositionX() >= 3 - 817 && m.PositionX() <= 820 + 817 && m.PositionY() >= 6 - 519 &&
                        m.PositionY() <= 525 + 519)
                << "market " << i << " at (" << m.PositionX() << ", " << m.PositionY() << "), frame " << frame;
        }
        if (frame % 500'000 == 0) {
            // The markets where they are now, in a frame of the program.
            TSetup setup;
            for (int32_t i = 0; i < markets.Count(); ++i) {
                const TAgent& m = markets[i];
                ASSERT_FALSE(std::isnan(m.StepX()) || std::isnan(m.StepY())) << "frame " << frame;
                setup.Markets.push_back({m.PositionX(), m.PositionY(), m.StepX(), m.StepY(), 0, clRed});
                ++looks;
                if (m.PositionX() >= 0 && m.PositionX() < 825 && m.PositionY() >= 0 && m.PositionY() < 530) ++inside;
            }
            simulation.Open(setup);
            simulation.Frame();
        }
    }
    EXPECT_GT(inside, 0) << "of " << looks;
    // A market pushed by the pointer gets a small step again and stays usable.
    motion.MouseRadius = 60;
    TAgent& m = markets[2];
    m.SetPositionX(410);
    m.SetPositionY(300);
    MoveMarkets(markets, motion, random);
    EXPECT_LE(std::fabs(m.StepX()), 3.1);
    EXPECT_NEAR(m.PositionX(), 411, 2);
}

// Frames with tens of thousands of markets keep running, and once the first
// frames have sized the buffers, frames allocate nothing: memory grows only
// with the markets.
TEST(Robustness, TensOfThousandsOfMarketsAndNoAllocationInAFrame)
{
    TSimulation simulation;
    for (int i = 0; i < 30'000; ++i) {
        const int32_t x = simulation.Random().Draw(825);
        simulation.CreateMarketAt(x, simulation.Random().Draw(530));
    }
    simulation.SetTicked(TCheckBoxId::CB_moveMarkt, true);
    simulation.SetTicked(TCheckBoxId::cb_showG, true);
    const TBitmap picture(130, 100);
    for (size_t i = 0; i < GraphCount; ++i) simulation.SetGraphPicture(i, &picture);
    for (int frame = 0; frame < 3; ++frame) simulation.Frame();
    const long long before = allocations.load();
    for (int frame = 0; frame < 20; ++frame) simulation.Frame();
    EXPECT_EQ(allocations.load(), before);

    // One market more grows the buffers once, then frames allocate nothing again.
    simulation.CreateMarketAt(10, 10);
    simulation.Frame();
    const long long after = allocations.load();
    for (int frame = 0; frame < 5; ++frame) simulation.Frame();
    EXPECT_EQ(allocations.load(), after);
    EXPECT_EQ(simulation.Markets().Count(), 30'001);
}

} // namespace
