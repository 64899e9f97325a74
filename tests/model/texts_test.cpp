// Messages built from whole German sentences with numbered places.
#include "texts.h"

#include <gtest/gtest.h>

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

} // namespace
