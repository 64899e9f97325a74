// Messages built from whole German sentences with numbered places.
#include "texts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace {

TEST(Texts, FormatTextFillsEveryPlaceOnce)
{
    EXPECT_EQ(model::FormatText("%1 ist %2, erlaubt sind %3 bis %4.", {"x", "9", "1", "5"}), "x ist 9, erlaubt sind 1 bis 5.");
    EXPECT_EQ(model::FormatText("%2 vor %1", {"a", "b"}), "b vor a");
    // What an argument holds is not filled again; a place without argument stays.
    EXPECT_EQ(model::FormatText("%1 und %2", {"%2", "b"}), "%2 und b");
    EXPECT_EQ(model::FormatText("%3 %", {"a"}), "%3 %");
}

TEST(Texts, NumbersReadAsTheyWereMeant)
{
    EXPECT_EQ(model::NumberText(100000), "100000");
    EXPECT_EQ(model::NumberText(-2147483648.0), "-2147483648");
    EXPECT_EQ(model::NumberText(4294967295.0), "4294967295");
    EXPECT_EQ(model::NumberText(0.1), "0.1");
    EXPECT_EQ(model::NumberText(1e23), "1e+23");
    EXPECT_EQ(model::NumberText(-0.0), "0");
}

// The setup file's steps are written so on every platform: where the standard
// library lacks std::to_chars for doubles, printf and strtod give the same text.
TEST(Texts, ShortestDecimalsAreTheSameEverywhere)
{
    EXPECT_EQ(model::ShortestDecimal(0.1), "0.1");
    EXPECT_EQ(model::ShortestDecimal(-1.0001), "-1.0001");
    EXPECT_EQ(model::ShortestDecimal(0.001), "0.001");
    EXPECT_EQ(model::ShortestDecimal(1e-5), "1e-05");
    EXPECT_EQ(model::ShortestDecimal(100000.0), "1e+05");
    EXPECT_EQ(model::ShortestDecimal(-2.2250738585072014e-308), "-2.2250738585072014e-308");

    std::vector<double> values = {0.0, -0.0, 5e-324, 1e23, 817, 123456789012345680.0, 1.7976931348623157e308};
    for (int k = -1074; k <= 1023; ++k) values.insert(values.end(), {std::ldexp(1.0, k), -std::ldexp(1.0, k)});
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> step(-817, 817);
    for (int i = 0; i < 20000; ++i) {
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any)) values.push_back(any);
        values.push_back(step(random));
    }
    for (const double v : values) ASSERT_EQ(model::ShortestDecimalByPrintf(v), model::ShortestDecimal(v)) << v;
}

} // namespace
