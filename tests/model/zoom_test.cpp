// The zoom steps as the window's keys and command line and the page take them.
#include "zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace model {
namespace {

// One case: a text and the zoom it must name, where nullopt means the text is refused.
struct TNameCase {
    const char* Text;
    std::optional<TZoom> Zoom;
};

void PrintTo(const TNameCase& c, std::ostream* out) { *out << '"' << c.Text << '"'; }

class ZoomTexts : public testing::TestWithParam<TNameCase> {};

TEST_P(ZoomTexts, NameAStepOrFitAndNothingElse)
{
    EXPECT_EQ(ZoomNamed(GetParam().Text), GetParam().Zoom);
    if (GetParam().Zoom) {
        // Round trip: an accepted text such as "2.0" or "1.500" has to come back through ZoomName
        // to the same zoom.
        EXPECT_EQ(ZoomNamed(ZoomName(*GetParam().Zoom)), GetParam().Zoom) << "read back";
    }
}

// Refused texts include steps outside the list, a comma, a percent sign, a leading space, capital
// "Fit" and a number too long for any step.
INSTANTIATE_TEST_SUITE_P(Model, ZoomTexts, testing::Values(
    TNameCase{"1", TZoom{100, false}}, TNameCase{"1.25", TZoom{125, false}}, TNameCase{"1.5", TZoom{150, false}},
    TNameCase{"2", TZoom{200, false}}, TNameCase{"2.0", TZoom{200, false}}, TNameCase{"1.500", TZoom{150, false}},
    TNameCase{"fit", TZoom{100, true}},
    TNameCase{"3", std::nullopt}, TNameCase{"0.5", std::nullopt}, TNameCase{"1.3", std::nullopt},
    TNameCase{"1.251", std::nullopt}, TNameCase{"1,5", std::nullopt}, TNameCase{"150%", std::nullopt},
    TNameCase{"2.", std::nullopt}, TNameCase{".5", std::nullopt}, TNameCase{"", std::nullopt},
    TNameCase{"Fit", std::nullopt}, TNameCase{"-1", std::nullopt}, TNameCase{" 2", std::nullopt},
    TNameCase{"100000000002", std::nullopt}));

// Up through the steps to "fit" and down again; each end stays.
TEST(Zoom, StepsGoInOrderAndFitComesAfterTheLargest)
{
    // The last two entries are equal, so zooming in from fit stays at fit.
    const std::vector<TZoom> up{{100, false}, {125, false}, {150, false}, {200, false}, {100, true}, {100, true}};
    for (size_t i = 0; i + 1 < up.size(); ++i) EXPECT_EQ(ZoomIn(up[i]), up[i + 1]) << ZoomName(up[i]);
    // Zooming out from fit goes to the largest step, 2, and 1 stays at 1.
    const std::vector<TZoom> down{{100, true}, {200, false}, {150, false}, {125, false}, {100, false}, {100, false}};
    for (size_t i = 0; i + 1 < down.size(); ++i) EXPECT_EQ(ZoomOut(down[i]), down[i + 1]) << ZoomName(down[i]);
    EXPECT_EQ(ZoomNames(), "1, 1.25, 1.5, 2, fit");
}

TEST(Zoom, FitKeepsTheAspectRatio)
{
    // Each expected factor is the smaller ratio: here 2560/1024 is 2.5, but 1560/768 is about
    // 2.03, so the height decides.
    EXPECT_DOUBLE_EQ(FitFactor(2560, 1600 - 40, 1024, 768), 1560.0 / 768);
    EXPECT_DOUBLE_EQ(FitFactor(2048, 2000, 1024, 768), 2.0);
    EXPECT_DOUBLE_EQ(FitFactor(800, 600, 1024, 768), 600.0 / 768);
}

} // namespace
} // namespace model
