// The commands every front end calls, the pause with its single step, the
// keyboard's cross-hair, the most markets a session holds, and frames that are
// left out because they could not paint anything new.
#include "session.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

namespace model {
namespace {

TEST(Session, PauseAndSingleStep)
{
    TSession s;
    EXPECT_TRUE(s.FrameDue());
    s.Step(); // while running a step asks for nothing
    s.Frame();
    EXPECT_FALSE(s.FrameNeeded()) << "nothing has changed since the last frame";

    s.TogglePause();
    EXPECT_FALSE(s.FrameDue());
    s.Step();
    EXPECT_TRUE(s.FrameDue());
    EXPECT_TRUE(s.FrameNeeded()) << "a single step runs even when nothing changed";
    s.Frame();
    EXPECT_FALSE(s.FrameDue()) << "exactly one frame";
    s.Step();
    s.TogglePause(); // resuming forgets a step not yet run
    s.TogglePause();
    EXPECT_FALSE(s.FrameDue());
}

// Each command of the control table does what its button or key does.
TEST(Session, TheCommandsOfTheTable)
{
    TSession s;
    s.MovePointer(100, 100);
    ASSERT_EQ(s.PlaceMarket(), TPlaced::Placed);
    const struct {
        TCommand Command;
        std::function<bool(const TSession&)> Done;
    } cases[] = {
        {TCommand::ToggleMotion, [](const TSession& t) { return t.Simulation().Ticked(TCheckBoxId::CB_moveMarkt); }},
        {TCommand::ReverseAttraction, [](const TSession& t) { return t.Simulation().Motion().AttractSign == -1; }},
        {TCommand::TogglePause, [](const TSession& t) { return t.Paused(); }},
        {TCommand::Step, [](const TSession& t) { return t.FrameDue(); }},
        {TCommand::ClearMarkets, [](const TSession& t) { return t.Simulation().Markets().Empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Command));
        EXPECT_FALSE(c.Done(s));
        s.Run(c.Command);
        EXPECT_TRUE(c.Done(s));
    }
}

// A command names all it changed: whatever a front end shows of the session
// and differs after the command is among its changes.
TEST(Session, ACommandSaysWhatItChanged)
{
    struct TShown {
        bool Paused;
        std::array<int32_t, ScrollBarCount> Positions;
        std::array<bool, CheckBoxCount> Ticks;
        int32_t Markets;
        TViewOptions View;
        bool Calm;
    };
    const auto shown = [](const TSession& t) {
        TShown v{t.Paused(), {}, {}, t.Simulation().Markets().Count(), t.Simulation().ViewOptions(), t.Simulation().CalmMotion()};
        for (size_t i = 0; i < ScrollBarCount; ++i) v.Positions[i] = t.Simulation().Position(static_cast<TScrollBarId>(i));
        for (size_t i = 0; i < CheckBoxCount; ++i) v.Ticks[i] = t.Simulation().Ticked(static_cast<TCheckBoxId>(i));
        return v;
    };
    for (int command = 0; command <= static_cast<int>(TCommand::ToggleCalmMotion); ++command) {
        SCOPED_TRACE(command);
        TSession s;
        s.MovePointer(100, 100);
        ASSERT_EQ(s.PlaceMarket(), TPlaced::Placed);
        s.SetPosition(TScrollBarId::SB_BetrGr, Design(TScrollBarId::SB_BetrGr).Position + 3);
        const TShown before = shown(s);
        const TChanges changes = s.Run(static_cast<TCommand>(command));
        const TShown after = shown(s);
        EXPECT_TRUE(before.Paused == after.Paused || changes.Has(TChange::Pause));
        EXPECT_TRUE(before.Positions == after.Positions || changes.Has(TChange::Positions));
        EXPECT_TRUE(before.Ticks == after.Ticks || changes.Has(TChange::Ticks));
        EXPECT_TRUE(before.Markets == after.Markets || changes.Has(TChange::Markets));
        const bool sameView = before.View.View == after.View.View && before.View.Sites == after.View.Sites && before.Calm == after.Calm;
        EXPECT_TRUE(sameView || changes.Has(TChange::View));
        EXPECT_TRUE(static_cast<TCommand>(command) == TCommand::None || changes.Bits() != 0) << "a command that changes nothing";
    }
}

// The cross-hair starts in the middle, stays on the drawing area, takes the
// pointer along, and places a market exactly as a click at its place does.
TEST(Session, TheCrossHairIsAPointerForTheKeyboard)
{
    TSession s;
    EXPECT_EQ(s.CrossHair(), (TPoint{412, 265}));
    EXPECT_TRUE(s.MoveCrossHair(-10, 1));
    EXPECT_EQ(s.Simulation().Motion().MouseX, 402);
    EXPECT_EQ(s.Simulation().Motion().MouseY, 266);
    EXPECT_TRUE(s.MoveCrossHair(-100000, 100000));
    EXPECT_EQ(s.CrossHair(), (TPoint{0, 529}));
    EXPECT_FALSE(s.MoveCrossHair(-1, 1)) << "at the corner it does not move";
    s.MovePointer(700, 20); // the mouse went elsewhere meanwhile
    ASSERT_EQ(s.PlaceMarketAtCrossHair(), TPlaced::Placed);

    TSimulation clicked;
    clicked.ImagePaintMouseMove(0, 529);
    clicked.ImagePaintClick();
    EXPECT_EQ(s.Simulation().Setup(), clicked.Setup());
    EXPECT_TRUE(s.Simulation().Picture()->Surface == clicked.Picture()->Surface);
}

// Pushed far to each edge and corner, the cross-hair stops on the drawing
// area's last pixel there (825 x 530: x 0 to 824, y 0 to 529), goes no further,
// and a market placed there stands on that pixel.
TEST(Session, TheCrossHairStopsAtEveryEdgeAndCorner)
{
    const struct {
        const char* Where;
        int32_t Dx, Dy;
        TPoint Stops;
    } cases[] = {
        {"left", -1, 0, {0, 265}},       {"right", 1, 0, {824, 265}},     {"top", 0, -1, {412, 0}},
        {"bottom", 0, 1, {412, 529}},    {"top left", -1, -1, {0, 0}},    {"top right", 1, -1, {824, 0}},
        {"bottom left", -1, 1, {0, 529}}, {"bottom right", 1, 1, {824, 529}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Where);
        TSession s;
        EXPECT_TRUE(s.MoveCrossHair(c.Dx * 1000, c.Dy * 1000));
        EXPECT_EQ(s.CrossHair(), c.Stops);
        EXPECT_FALSE(s.MoveCrossHair(c.Dx, c.Dy)) << "one more step outwards";
        EXPECT_EQ(s.CrossHair(), c.Stops);
        ASSERT_EQ(s.PlaceMarketAtCrossHair(), TPlaced::Placed);
        EXPECT_EQ(s.Simulation().Markets()[0].PositionX(), c.Stops.X);
        EXPECT_EQ(s.Simulation().Markets()[0].PositionY(), c.Stops.Y);
    }
}

// A session holds as many markets as a setup may: one more is refused and
// changes nothing, not even the generator.
TEST(Session, NoMoreMarketsThanASetupHolds)
{
    TSession s;
    for (int32_t i = 0; i < MaxMarkets - 1; ++i) s.Simulation().CreateMarketAt(i % 800, i % 500);
    s.MovePointer(10, 10);
    EXPECT_EQ(s.PlaceMarket(), TPlaced::Placed);
    const TSetup full = s.Simulation().Setup();
    EXPECT_EQ(s.PlaceMarket(), TPlaced::Full);
    EXPECT_EQ(s.PlaceMarketAtCrossHair(), TPlaced::Full);
    s.Simulation().ImagePaintClick();
    EXPECT_EQ(s.Simulation().Markets().Count(), MaxMarkets);
    EXPECT_EQ(s.Simulation().Setup().RandomState, full.RandomState);
}

// A session that leaves out every frame which could not paint anything new
// shows, after every step of a random lesson, exactly what a session that
// runs every frame shows: the drawing area and the three graphs.
TEST(Session, FramesLeftOutWouldHavePaintedTheSame)
{
    std::mt19937 random(2024);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const TBitmap a(132, 108, clWhite), b(132, 104, clOlive);
    TSession every, needed;
    for (TSession* s : {&every, &needed})
        for (size_t i = 0; i < GraphCount; ++i) s->Simulation().SetGraphPicture(i, &a);
    int left = 0;
    for (int step = 0; step < 3000; ++step) {
        const int what = pick(40);
        const int x = pick(900) - 40, y = pick(600) - 40, value = pick(400);
        for (TSession* s : {&every, &needed}) {
            TSimulation& m = s->Simulation();
            switch (what) {
            case 0: s->MovePointer(x, y); s->PlaceMarket(); break;
            case 1: s->MovePointer(x, y); break;
            case 2: m.SetPosition(static_cast<TScrollBarId>(value % ScrollBarCount), value); break;
            case 3: m.SetTicked(static_cast<TCheckBoxId>(value % CheckBoxCount), value % 2 == 0); break;
            case 4: if (value % 8 == 0) s->ClearMarkets(); break;
            case 5: s->ReverseAttraction(); break;
            case 6: m.SetGraphPicture(static_cast<size_t>(value % 3), value % 2 ? &a : &b); break;
            case 7: if (value % 16 == 0) s->Open(every.Simulation().Setup()); break;
            default: break; // frames only
            }
        }
        every.Frame();
        if (needed.FrameNeeded()) needed.Frame();
        else ++left;
        ASSERT_TRUE(needed.Simulation().Picture()->Surface == every.Simulation().Picture()->Surface) << step;
        for (size_t i = 0; i < GraphCount; ++i)
            ASSERT_TRUE(needed.Simulation().GraphPicture(i)->Surface == every.Simulation().GraphPicture(i)->Surface)
                << "graph " << i << ", step " << step;
        ASSERT_EQ(needed.Simulation().Setup(), every.Simulation().Setup()) << step;
    }
    EXPECT_GT(left, 300) << "frames that could not differ were left out";
}

} // namespace
} // namespace model
