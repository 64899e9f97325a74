// The simulation as the front ends drive it: the scroll bars' handlers, motion
// coming to rest, and a session taken over by another through its setup.
#include "setupcodec.h"
#include "simulation.h"

#include <gtest/gtest.h>

namespace model {
namespace {

// A position is held to the bar's range; an unchanged one runs no handler.
TEST(Simulation, ScrollBarsHoldTheirRangeAndFeedTheModel)
{
    TSimulation s;
    EXPECT_TRUE(s.SetPosition(TScrollBarId::SB_KundSens, 999));
    EXPECT_EQ(s.Position(TScrollBarId::SB_KundSens), 300);
    for (const TCell& cell : s.Grid().All()) ASSERT_EQ(cell.KundSens, 300);
    EXPECT_FALSE(s.SetPosition(TScrollBarId::SB_KundSens, 300));
    EXPECT_TRUE(s.SetPosition(TScrollBarId::ScrollBar1, -5));
    EXPECT_EQ(s.Motion().MouseRadius, 0);
    EXPECT_TRUE(s.SetPosition(TScrollBarId::Sb_MaxPr, 2000));
    EXPECT_EQ(s.FrameControls().MaxPr, 2000);
}

// Switching motion off, or opening a setup without motion, leaves no market
// outside the drawing area.
TEST(Simulation, MarketsComeToRestOnTheField)
{
    for (const bool openedAtRest : {false, true}) {
        SCOPED_TRACE(openedAtRest);
        TSimulation s;
        TSetup setup;
        setup.Controls.Ticked[static_cast<size_t>(TCheckBoxId::CB_moveMarkt)] = !openedAtRest;
        setup.Markets = {{.X = 1200, .Y = 300}, {.X = 823, .Y = 300}};
        s.Open(setup);
        if (!openedAtRest) {
            EXPECT_EQ(s.Markets()[0].PositionX(), 1200) << "in motion it may lie off the field for a frame";
            s.SetTicked(TCheckBoxId::CB_moveMarkt, false);
        }
        EXPECT_EQ(s.Markets()[0].PositionX(), 3);
        EXPECT_EQ(s.Markets()[1].PositionX(), 823);
    }
}

// A session opened from another's setup goes on exactly as the other does:
// the same field and the same motion, frame after frame.
TEST(Simulation, ASessionOpenedFromASetupGoesOnIdentically)
{
    TSimulation a;
    a.SetTicked(TCheckBoxId::CB_moveMarkt, true);
    a.SetPosition(TScrollBarId::SB_BetrGr, 80);
    for (auto [x, y] : {std::pair{400, 300}, {120, 80}, {700, 500}, {405, 310}}) {
        a.ImagePaintMouseMove(x, y);
        a.ImagePaintClick();
        a.Frame();
    }
    a.Button2MouseUp();
    a.ImagePaintClick(); // a new market, black until its first frame

    TSimulation b;
    b.Open(a.Setup());
    EXPECT_EQ(b.Setup(), a.Setup());
    for (int frame = 0; frame < 100; ++frame) {
        a.Frame();
        b.Frame();
        ASSERT_TRUE(a.FieldBitmap().Surface == b.FieldBitmap().Surface) << "frame " << frame;
        ASSERT_EQ(a.Setup(), b.Setup()) << "frame " << frame;
    }
}

// The bottom row's first ten pixels lie under no cell and left of the base
// block: no frame repaints them, and they keep what a market's disc painted
// there in an earlier frame. The setup carries them, so that the session
// opened from it, fresh or after paint of its own there, goes on pixel for
// pixel; a setup without them (an older file) opens them white, as at start.
TEST(Simulation, WhatNoFrameRepaintsTravelsWithTheSetup)
{
    EXPECT_EQ(UncoveredPixels(825, 530).size(), 10u);
    EXPECT_EQ(UncoveredPixels(825, 530).front(), (TPoint{0, 529}));
    EXPECT_EQ(UncoveredPixels(825, 530).back(), (TPoint{9, 529}));

    // A market's disc over the corner, then the market gone and another elsewhere.
    const auto paintedAt = [](int32_t x) {
        auto s = std::make_unique<TSimulation>();
        s->CreateMarketAt(x, 528);
        s->Frame();
        s->B_delMarktClick();
        s->CreateMarketAt(400, 300);
        s->Frame();
        return s;
    };
    const std::unique_ptr<TSimulation> a = paintedAt(4);
    ASSERT_NE(a->FieldBitmap().Surface.Pixel(4, 529), clWhite) << "the disc left its paint";
    const TSetup saved = a->Setup();
    const auto read = ReadSetup(WriteSetup(saved));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, saved);

    a->Frame(); // the saved session's next frame
    for (const bool ownPaint : {false, true}) {
        SCOPED_TRACE(ownPaint ? "opened over paint of its own there" : "opened fresh");
        const std::unique_ptr<TSimulation> b = ownPaint ? paintedAt(8) : std::make_unique<TSimulation>();
        b->Open(*read);
        b->Frame();
        EXPECT_TRUE(b->FieldBitmap().Surface == a->FieldBitmap().Surface);
    }
    TSetup older = saved;
    older.Uncovered.clear();
    const std::unique_ptr<TSimulation> c = paintedAt(8);
    c->Open(older);
    c->Frame();
    for (const TPoint& p : UncoveredPixels(825, 530)) EXPECT_EQ(c->FieldBitmap().Surface.Pixel(p.X, p.Y), clWhite);
    EXPECT_EQ(WriteSetup(TSimulation().Setup()).find("uncovered_pixels"), std::string::npos)
        << "a setup with nothing painted there is written as before";
}

} // namespace
} // namespace model
