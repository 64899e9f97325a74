// A setup file of version 1 as the program wrote it before its setup codec
// (keys in another order, a market over several lines): it opens for good,
// and its next frames are the pixels that program drew after opening it.
#include "png.h"
#include "setupcodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace model {
namespace {

std::string Fixture(const std::string& name) { return std::string(FLAECHE_FIXTURES_DIR) + "/" + name; }

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int Differences(const TSurface& shown, const test::TPng& expected)
{
    if (expected.Width != shown.Width() || expected.Height != shown.Height()) return -1;
    int count = 0;
    for (int32_t y = 0; y < shown.Height(); ++y)
        for (int32_t x = 0; x < shown.Width(); ++x)
            count += shown.Pixel(x, y) != expected.Pixels[static_cast<size_t>(y) * static_cast<size_t>(expected.Width) + static_cast<size_t>(x)];
    return count;
}

TEST(SetupFixture, AVersion1FileOpensToTheFramesItHadThen)
{
    const auto read = ReadSetup(Contents(Fixture("setup-v1.json")));
    ASSERT_TRUE(read);
    const TSetup& setup = *read;
    // What the fixture is for: motion on, another display, a mouse radius that
    // pushes a market the designed one would not, a state above 2^31.
    EXPECT_TRUE(setup.Controls.IsTicked(TCheckBoxId::CB_moveMarkt));
    EXPECT_TRUE(setup.Controls.IsTicked(TCheckBoxId::CB_ProdKost));
    EXPECT_EQ(setup.Controls.Position(TScrollBarId::ScrollBar1), 150);
    EXPECT_GT(setup.RandomState, 0x80000000u);

    TSimulation s;
    s.Open(setup);
    s.Frame();
    EXPECT_EQ(Differences(s.Picture()->Surface, test::ReadPng(Fixture("setup-v1-frame1.png"))), 0) << "after 1 frame";
    for (int i = 0; i < 4; ++i) s.Frame();
    EXPECT_EQ(Differences(s.Picture()->Surface, test::ReadPng(Fixture("setup-v1-frame5.png"))), 0) << "after 5 frames";
}

} // namespace
} // namespace model
