// The composer's frame gives every cell field and every pixel exactly as the
// literal frame does, over many frames of random scenarios.
#include "composer.h"
#include "designed_field.h"
#include "graphs.h"
#include "literal_frame.h"
#include "nearest.h"
#include "real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace model;

// One field with its own grid, markets and bitmap, as the window holds them.
using TWorld = reference::TDesignedField;

void ExpectSameCells(const TGrid& a, const TGrid& b)
{
    ASSERT_EQ(a.All().size(), b.All().size());
    for (size_t i = 0; i < a.All().size(); ++i) {
        const TCell& x = a.All()[i];
        const TCell& y = b.All()[i];
        ASSERT_TRUE(x.Distance() == y.Distance() && x.NearMarkt() == y.NearMarkt() && x.Umsatz == y.Umsatz &&
                    x.ProdKost == y.ProdKost && x.BidPr == y.BidPr && x.BodenPreis == y.BodenPreis &&
                    x.FillColor() == y.FillColor())
            << "cell " << i << ": distance " << x.Distance() << "/" << y.Distance() << ", market " << x.NearMarkt()
            << "/" << y.NearMarkt() << ", colour " << x.FillColor() << "/" << y.FillColor();
    }
}

void ExpectSameCanvas(const TCanvas& a, const TCanvas& b)
{
    EXPECT_EQ(a.Pen.Color, b.Pen.Color);
    EXPECT_EQ(a.Pen.Width, b.Pen.Width);
    EXPECT_EQ(a.Brush.Color, b.Brush.Color);
    EXPECT_EQ(a.PenPos, b.PenPos);
}

int32_t Pick(std::mt19937& random, int32_t low, int32_t high)
{
    return std::uniform_int_distribution<int32_t>(low, high)(random);
}

// Markets inside, on the edges, just outside and far outside the field, some on
// the same spot and some at equal rounded distances from cells.
void AddMarkets(std::mt19937& random, TMarketList& a, TMarketList& b, int count)
{
    for (int i = 0; i < count; ++i) {
        int32_t x = 0, y = 0;
        switch (Pick(random, 0, 9)) {
        case 0: x = Pick(random, -1200, 2000); y = Pick(random, -1200, 1700); break;
        case 1: x = Pick(random, INT32_MIN, INT32_MAX); y = Pick(random, INT32_MIN, INT32_MAX); break;
        case 2: x = Pick(random, 0, 1) * 828 - 3; y = Pick(random, -3, 533); break;
        case 3: if (a.Count() > 0) { x = a[a.Count() - 1].PositionX(); y = a[a.Count() - 1].PositionY(); } break;
        case 4: x = 6 * Pick(random, 0, 137) + 3 + Pick(random, -1, 1) * 30; y = 6 * Pick(random, 0, 87) + 3 + 40; break;
        default: x = Pick(random, 0, 824); y = Pick(random, 0, 529); break;
        }
        for (TMarketList* list : {&a, &b}) {
            auto m = std::make_unique<TAgent>();
            m->SetPositionX(x);
            m->SetPositionY(y);
            m->SetSize(3);
            list->Add(std::move(m));
        }
    }
}

TFrameControls RandomControls(std::mt19937& random)
{
    TFrameControls c;
    c.Boxes = {Pick(random, 0, 3) == 0, Pick(random, 0, 2) == 0, Pick(random, 0, 1) == 0, Pick(random, 0, 2) == 0,
               Pick(random, 0, 1) == 0};
    const int32_t extremes[] = {1, 2, 1999, 2000};
    c.MaxPr = Pick(random, 0, 3) == 0 ? extremes[Pick(random, 0, 3)] : Pick(random, 1, 2000);
    c.PreisAb = Pick(random, 1, 20);
    return c;
}

void RandomParameters(std::mt19937& random, TGrid& a, TGrid& b)
{
    const TUseParams p{Pick(random, 0, 1) ? 60 : Pick(random, 1, 100), Pick(random, 0, 1) ? 20 : Pick(random, 1, 300),
                       Pick(random, 0, 1) ? 10 : Pick(random, 1, 200), Pick(random, 0, 1) ? 50 : Pick(random, 1, 300)};
    for (TGrid* g : {&a, &b}) {
        g->ApplyBetrGr(p.BetrGr);
        g->ApplyKundSens(p.KundSens);
        g->ApplyGewinn(p.Gewinn);
        g->ApplyTransKostAbh(p.TransKostAbh);
    }
}

TEST(FrameEquivalence, RandomScenariosOverManyFrames)
{
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        TWorld literal, own;
        TFieldComposer composer;
        TMotion motion{400, 300, 60, 1, 3, 6, 820, 525};
        const int sizes[] = {0, 1, 2, 5, 9, 40, 200, 1000};
        for (int frame = 0; frame < 18; ++frame) {
            if (frame % 6 == 0) {
                literal.Markets.Clear();
                own.Markets.Clear();
                AddMarkets(random, literal.Markets, own.Markets, sizes[Pick(random, 0, 7)]);
            }
            if (frame % 4 == 1) RandomParameters(random, literal.Grid, own.Grid);
            const TFrameControls controls = RandomControls(random);
            if (frame % 3 == 2) {
                // Motion draws from the one generator: both lists take the same draws.
                const uint32_t state = Randomizer().State();
                MoveMarkets(literal.Markets, motion);
                Randomizer().SetState(state);
                MoveMarkets(own.Markets, motion);
            }
            reference::LiteralUpdateCells(literal.Field->Canvas, literal.Field->Surface, literal.Grid,
                                          literal.Markets, controls);
            composer.UpdateCells(own.Field->Canvas, own.Field->Surface, own.Grid, own.Markets, controls);
            ExpectSameCells(literal.Grid, own.Grid);
            ASSERT_TRUE(literal.Field->Surface == own.Field->Surface) << "frame " << frame;
            ExpectSameCanvas(literal.Field->Canvas, own.Field->Canvas);
            // What the rest of a frame paints over the field, which the next frame must repaint.
            literal.FinishFrame(true);
            own.FinishFrame(true);
        }
    }
}

// Thousands of markets, as many as cells: each market reaches only the few cells
// around it, and a cell far from its nearest market still finds it.
TEST(FrameEquivalence, DenseMarkets)
{
    std::mt19937 random(11);
    TWorld literal, own;
    TFieldComposer composer;
    AddMarkets(random, literal.Markets, own.Markets, 9000);
    // An empty corner: cells there have their nearest market far off.
    for (TMarketList* list : {&literal.Markets, &own.Markets})
        for (int32_t i = 0; i < list->Count(); ++i) {
            TAgent& m = (*list)[i];
            if (m.PositionX() < 200 && m.PositionY() < 150) m.SetPositionX(m.PositionX() + 400);
        }
    const TMotion motion{400, 300, 60, 1, 3, 6, 820, 525};
    for (int frame = 0; frame < 2; ++frame) {
        const uint32_t state = Randomizer().State();
        MoveMarkets(literal.Markets, motion);
        Randomizer().SetState(state);
        MoveMarkets(own.Markets, motion);
        const TFrameControls controls = RandomControls(random);
        reference::LiteralUpdateCells(literal.Field->Canvas, literal.Field->Surface, literal.Grid, literal.Markets,
                                      controls);
        composer.UpdateCells(own.Field->Canvas, own.Field->Surface, own.Grid, own.Markets, controls);
        ExpectSameCells(literal.Grid, own.Grid);
        ASSERT_TRUE(literal.Field->Surface == own.Field->Surface) << "frame " << frame;
        literal.FinishFrame(true);
        own.FinishFrame(true);
    }
}

// Hundreds of markets packed into a small square, many on the same spot: nearly
// every cell is far from all of them, with many at the same rounded distance.
TEST(FrameEquivalence, PackedMarkets)
{
    std::mt19937 random(5);
    TWorld literal, own;
    TFieldComposer composer;
    for (int i = 0; i < 600; ++i) {
        const int32_t x = 640 + Pick(random, 0, 24), y = 400 + Pick(random, 0, 24);
        for (TMarketList* list : {&literal.Markets, &own.Markets}) {
            auto m = std::make_unique<TAgent>();
            m->SetPositionX(x);
            m->SetPositionY(y);
            m->SetSize(3);
            list->Add(std::move(m));
        }
    }
    const TMotion motion{400, 300, 60, 1, 3, 6, 820, 525};
    for (int frame = 0; frame < 2; ++frame) {
        const TFrameControls controls = RandomControls(random);
        reference::LiteralUpdateCells(literal.Field->Canvas, literal.Field->Surface, literal.Grid, literal.Markets,
                                      controls);
        composer.UpdateCells(own.Field->Canvas, own.Field->Surface, own.Grid, own.Markets, controls);
        ExpectSameCells(literal.Grid, own.Grid);
        ASSERT_TRUE(literal.Field->Surface == own.Field->Surface) << "frame " << frame;
        literal.FinishFrame(true);
        own.FinishFrame(true);
        const uint32_t state = Randomizer().State();
        MoveMarkets(literal.Markets, motion);
        Randomizer().SetState(state);
        MoveMarkets(own.Markets, motion);
    }
}

// A cell given parameters of its own and a grid moved out of place still give
// the literal result.
TEST(FrameEquivalence, IrregularCellsAndAnotherCanvas)
{
    TWorld literal, own;
    TFieldComposer composer;
    std::mt19937 random(7);
    AddMarkets(random, literal.Markets, own.Markets, 50);
    literal.Grid.Cells(3, 4).KundSens = 77;
    own.Grid.Cells(3, 4).KundSens = 77;
    const TFrameControls controls;
    reference::LiteralUpdateCells(literal.Field->Canvas, literal.Field->Surface, literal.Grid, literal.Markets, controls);
    composer.UpdateCells(own.Field->Canvas, own.Field->Surface, own.Grid, own.Markets, controls);
    ExpectSameCells(literal.Grid, own.Grid);
    EXPECT_TRUE(literal.Field->Surface == own.Field->Surface);

    literal.Grid.Cells(0, 0).SetPositionX(100);
    own.Grid.Cells(0, 0).SetPositionX(100);
    TBitmap otherA(300, 200), otherB(300, 200);
    reference::LiteralUpdateCells(otherA.Canvas, literal.Field->Surface, literal.Grid, literal.Markets, controls);
    composer.UpdateCells(otherB.Canvas, own.Field->Surface, own.Grid, own.Markets, controls);
    ExpectSameCells(literal.Grid, own.Grid);
    EXPECT_TRUE(otherA.Surface == otherB.Surface);
    ExpectSameCanvas(otherA.Canvas, otherB.Canvas);
}

// The integer root agrees with the extended-precision root, rounded to a 64-bit
// real and then to an integer, over the whole range a cell can use.
TEST(FrameEquivalence, RoundedRootMatchesTheExtendedRoot)
{
    for (int64_t s = 0; s <= 1'100'000; ++s) {
        const double root = static_cast<double>(std::sqrt(static_cast<long double>(s)));
        ASSERT_EQ(RoundedRoot(s), RoundToInt32(root)) << s;
    }
}

} // namespace
