// The model keeps running: motion for millions of frames, with steps held at
// the field's size; tens of thousands of markets; no allocation in a frame.
#include "composer.h"
#include "designed_field.h"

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

struct TScene : reference::TDesignedField {
    TFieldComposer Composer;
    void Frame(bool move)
    {
        if (move) MoveMarkets(Markets, Motion);
        Composer.UpdateCells(Field->Canvas, Field->Surface, Grid, Markets, Controls);
        FinishFrame(true);
    }
};

// Steps grow by 1.0001 a frame and would pass what 32 bits hold after about
// 220,000 frames; they are held at the wrap rectangle's size instead, so over
// millions of frames no position strays further than one step from the
// rectangle and every market keeps coming back to the field.
TEST(Robustness, MotionForMillionsOfFrames)
{
    Randomizer().SetState(12345);
    TScene scene;
    for (int i = 0; i < 12; ++i) CreateMarket(scene.Markets, 60 * i + 30, 40 * i + 20);
    scene.Markets[0].SetStepX(1e300); // far along already
    scene.Markets[1].SetStepY(-INFINITY);
    scene.Motion.MouseX = 400;
    scene.Motion.MouseY = 300;
    scene.Motion.MouseRadius = 0; // no push: nothing resets the steps
    long long inside = 0, looks = 0;
    for (int frame = 1; frame <= 8'000'000; ++frame) {
        MoveMarkets(scene.Markets, scene.Motion);
        for (int32_t i = 0; i < scene.Markets.Count(); ++i) {
            const TAgent& m = scene.Markets[i];
            ASSERT_TRUE(m.PositionX() >= 3 - 817 && m.PositionX() <= 820 + 817 && m.PositionY() >= 6 - 519 &&
                        m.PositionY() <= 525 + 519)
                << "market " << i << " at (" << m.PositionX() << ", " << m.PositionY() << "), frame " << frame;
        }
        if (frame % 500'000 == 0) {
            scene.Frame(false);
            for (int32_t i = 0; i < scene.Markets.Count(); ++i) {
                const TAgent& m = scene.Markets[i];
                ASSERT_FALSE(std::isnan(m.StepX()) || std::isnan(m.StepY())) << "frame " << frame;
                ++looks;
                if (m.PositionX() >= 0 && m.PositionX() < 825 && m.PositionY() >= 0 && m.PositionY() < 530) ++inside;
            }
        }
    }
    EXPECT_GT(inside, 0) << "of " << looks;
    // A market pushed by the pointer gets a small step again and stays usable.
    scene.Motion.MouseRadius = 60;
    TAgent& m = scene.Markets[2];
    m.SetPositionX(410);
    m.SetPositionY(300);
    MoveMarkets(scene.Markets, scene.Motion);
    EXPECT_LE(std::fabs(m.StepX()), 3.1);
    EXPECT_NEAR(m.PositionX(), 411, 2);
}

// Frames with tens of thousands of markets keep running, and once the first
// frames have sized the buffers, frames allocate nothing: memory grows only
// with the markets.
TEST(Robustness, TensOfThousandsOfMarketsAndNoAllocationInAFrame)
{
    Randomizer().SetState(0);
    TScene scene;
    scene.AddMarkets(30'000);
    for (int frame = 0; frame < 3; ++frame) scene.Frame(true);
    const long long before = allocations.load();
    for (int frame = 0; frame < 20; ++frame) scene.Frame(true);
    EXPECT_EQ(allocations.load(), before);

    // One market more grows the buffers once, then frames allocate nothing again.
    CreateMarket(scene.Markets, 10, 10);
    scene.Frame(true);
    const long long after = allocations.load();
    for (int frame = 0; frame < 5; ++frame) scene.Frame(true);
    EXPECT_EQ(allocations.load(), after);
    EXPECT_EQ(scene.Markets.Count(), 30'001);
}

} // namespace
