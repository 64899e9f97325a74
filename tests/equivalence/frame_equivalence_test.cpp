// The composer's frame gives every cell field and every pixel exactly as the
// literal frame does, over many frames of random scenarios.
#include "composer.h"
#include "graphs.h"
#include "literal_frame.h"
#include "nearest.h"
#include "real.h"
#include "simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace model;

// The program's frame, and the same frame with the literal sweep.
struct TPair {
    TSimulation Own;
    TSimulation Literal;
    TPair() { Literal.SetCellSweep(reference::LiteralUpdateCells); }
};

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

// One frame of both simulations with the same controls, then every cell, every
// pixel of the field and the canvas state compared.
void FrameBoth(TPair& pair, const TControls& controls, size_t frame)
{
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    pair.Own.SetControls(controls);
    pair.Literal.SetControls(controls);
    pair.Literal.Frame();
    pair.Own.Frame();
    ExpectSameCells(pair.Literal.Grid(), pair.Own.Grid());
    EXPECT_TRUE(pair.Literal.FieldBitmap().Surface == pair.Own.FieldBitmap().Surface);
    ExpectSameCanvas(pair.Literal.FieldBitmap().Canvas, pair.Own.FieldBitmap().Canvas);
}

int32_t Pick(std::mt19937& random, int32_t low, int32_t high)
{
    return std::uniform_int_distribution<int32_t>(low, high)(random);
}

// Markets inside, on the edges, just outside and far outside the field, some on
// the same spot and some at equal rounded distances from cells.
void AddMarkets(std::mt19937& random, TSetup& setup, int count)
{
    for (int i = 0; i < count; ++i) {
        int32_t x = 0, y = 0;
        switch (Pick(random, 0, 9)) {
        case 0: x = Pick(random, -1200, 2000); y = Pick(random, -1200, 1700); break;
        case 1: x = Pick(random, INT32_MIN, INT32_MAX); y = Pick(random, INT32_MIN, INT32_MAX); break;
        case 2: x = Pick(random, 0, 1) * 828 - 3; y = Pick(random, -3, 533); break;
        case 3: if (!setup.Markets.empty()) { x = setup.Markets.back().X; y = setup.Markets.back().Y; } break;
        case 4: x = 6 * Pick(random, 0, 137) + 3 + Pick(random, -1, 1) * 30; y = 6 * Pick(random, 0, 87) + 3 + 40; break;
        default: x = Pick(random, 0, 824); y = Pick(random, 0, 529); break;
        }
        setup.Markets.push_back({.X = x, .Y = y});
    }
}

// Any combination of the boxes, extreme and designed parameters; motion and
// the marker line as asked.
TControls RandomControls(std::mt19937& random, bool move)
{
    TControls c = TControls::Designed();
    auto tick = [&](TCheckBoxId box, bool ticked) { c.Ticked[static_cast<size_t>(box)] = ticked; };
    auto set = [&](TScrollBarId bar, int32_t position) { c.Positions[static_cast<size_t>(bar)] = position; };
    tick(TCheckBoxId::CB_Distanz, Pick(random, 0, 3) == 0);
    tick(TCheckBoxId::CB_ProdKost, Pick(random, 0, 2) == 0);
    tick(TCheckBoxId::cb_bidPrice, Pick(random, 0, 1) == 0);
    tick(TCheckBoxId::cb_Umsatz, Pick(random, 0, 2) == 0);
    tick(TCheckBoxId::cb_nutzSto, Pick(random, 0, 1) == 0);
    tick(TCheckBoxId::cb_showG, true);
    tick(TCheckBoxId::CB_moveMarkt, move);
    const int32_t extremes[] = {1, 2, 1999, 2000};
    set(TScrollBarId::Sb_MaxPr, Pick(random, 0, 3) == 0 ? extremes[Pick(random, 0, 3)] : Pick(random, 1, 2000));
    set(TScrollBarId::Sb_PreisAb, Pick(random, 1, 20));
    set(TScrollBarId::SB_BetrGr, Pick(random, 0, 1) ? 60 : Pick(random, 1, 100));
    set(TScrollBarId::SB_KundSens, Pick(random, 0, 1) ? 20 : Pick(random, 1, 300));
    set(TScrollBarId::SB_Gewinn, Pick(random, 0, 1) ? 10 : Pick(random, 1, 200));
    set(TScrollBarId::SB_TransKostAbh, Pick(random, 0, 1) ? 50 : Pick(random, 1, 300));
    return c;
}

// Whole frames of the program against the same frames with the literal sweep:
// every cell, every pixel of the field and the canvas state, frame after frame,
// with what the rest of a frame painted over the field repainted by the next.
TEST(FrameEquivalence, RandomScenariosOverManyFrames)
{
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        TPair pair;
        TSetup setup;
        const int sizes[] = {0, 1, 2, 5, 9, 40, 200, 1000};
        for (int frame = 0; frame < 18; ++frame) {
            if (frame % 6 == 0) {
                setup.Markets.clear();
                AddMarkets(random, setup, sizes[Pick(random, 0, 7)]);
                setup.MouseX = 400;
                setup.MouseY = 300;
                pair.Own.Open(setup);
                pair.Literal.Open(setup);
            }
            // Now and then the options beside the designed displays, and calm motion.
            const TViewOptions options = frame % 4 != 3 ? TViewOptions{}
                                                        : TViewOptions{static_cast<TFieldView>(Pick(random, 0, 2)),
                                                                       static_cast<TSiteColour>(Pick(random, 0, 1))};
            const bool calm = frame % 5 == 4;
            for (TSimulation* s : {&pair.Own, &pair.Literal}) {
                s->SetViewOptions(options);
                s->SetCalmMotion(calm);
            }
            // Motion draws from each simulation's own generator: both take the same draws.
            FrameBoth(pair, RandomControls(random, frame % 3 == 2), frame);
            if (testing::Test::HasFailure()) return; // the first differing frame tells
        }
    }
}

// Frames of both simulations from the same setup, compared after each.
void ExpectSameFrames(std::mt19937& random, const TSetup& setup, const std::vector<bool>& moving)
{
    TPair pair;
    pair.Own.Open(setup);
    pair.Literal.Open(setup);
    for (size_t frame = 0; frame < moving.size() && !testing::Test::HasFailure(); ++frame)
        FrameBoth(pair, RandomControls(random, moving[frame]), frame);
}

// Thousands of markets, as many as cells: each market reaches only the few cells
// around it, and a cell far from its nearest market still finds it.
TEST(FrameEquivalence, DenseMarkets)
{
    std::mt19937 random(11);
    TSetup setup;
    AddMarkets(random, setup, 9000);
    // An empty corner: cells there have their nearest market far off.
    for (TMarketState& m : setup.Markets)
        if (m.X < 200 && m.Y < 150) m.X += 400;
    ExpectSameFrames(random, setup, {true, true});
}

// Hundreds of markets packed into a small square, many on the same spot: nearly
// every cell is far from all of them, with many at the same rounded distance.
TEST(FrameEquivalence, PackedMarkets)
{
    std::mt19937 random(5);
    TSetup setup;
    for (int i = 0; i < 600; ++i) setup.Markets.push_back({.X = 640 + Pick(random, 0, 24), .Y = 400 + Pick(random, 0, 24)});
    ExpectSameFrames(random, setup, {false, true});
}

// The field as start-up leaves it, for the sweep alone.
struct TField {
    std::unique_ptr<TBitmap> Bitmap = CreateFieldBitmap(825, 530);
    TGrid Grid;
    TMarketList Markets;
    TField()
    {
        Grid.SizeFrom(825, 530);
        Grid.BuildGrid(Bitmap->Canvas, TUseParams{});
    }
};

void AddSameMarkets(std::mt19937& random, TMarketList& a, TMarketList& b, int count)
{
    TSetup setup;
    AddMarkets(random, setup, count);
    for (const TMarketState& m : setup.Markets)
        for (TMarketList* list : {&a, &b}) {
            TAgent& market = list->Add(std::make_unique<TAgent>());
            market.SetPositionX(m.X);
            market.SetPositionY(m.Y);
            market.SetSize(3);
        }
}

// A cell given parameters of its own and a grid moved out of place still give
// the literal result.
TEST(FrameEquivalence, IrregularCellsAndAnotherCanvas)
{
    TField literal, own;
    TFieldComposer composer;
    std::mt19937 random(7);
    AddSameMarkets(random, literal.Markets, own.Markets, 50);
    literal.Grid.Cells(3, 4).KundSens = 77;
    own.Grid.Cells(3, 4).KundSens = 77;
    const TFrameControls controls;
    reference::LiteralUpdateCells(literal.Bitmap->Canvas, literal.Bitmap->Surface, literal.Grid, literal.Markets, controls);
    composer.UpdateCells(own.Bitmap->Canvas, own.Bitmap->Surface, own.Grid, own.Markets, controls);
    ExpectSameCells(literal.Grid, own.Grid);
    EXPECT_TRUE(literal.Bitmap->Surface == own.Bitmap->Surface);

    literal.Grid.Cells(0, 0).SetPositionX(100);
    own.Grid.Cells(0, 0).SetPositionX(100);
    TBitmap otherA(300, 200), otherB(300, 200);
    reference::LiteralUpdateCells(otherA.Canvas, literal.Bitmap->Surface, literal.Grid, literal.Markets, controls);
    composer.UpdateCells(otherB.Canvas, own.Bitmap->Surface, own.Grid, own.Markets, controls);
    ExpectSameCells(literal.Grid, own.Grid);
    EXPECT_TRUE(otherA.Surface == otherB.Surface);
    ExpectSameCanvas(otherA.Canvas, otherB.Canvas);
}

// The integer root agrees with the extended-precision root, rounded to a 64-bit
// real and then to an integer, over the whole range a cell can use.
TEST(FrameEquivalence, RoundedRootMatchesTheExtendedRoot)
{
    for (int64_t s = 0; s <= 1'100'000; ++s) {
        const double root = static_cast<double>(Sqrt(static_cast<Extended>(s)));
        ASSERT_EQ(RoundedRoot(s), RoundToInt32(root)) << s;
    }
}

} // namespace
