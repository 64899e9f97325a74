// The value labels beside the scroll bars: whole positions, and tenths with the
// user's decimal separator, over the whole 32-bit range.
#include "labels.h"

#include <gtest/gtest.h>

#include <limits>

namespace model {
namespace {

TEST(Labels, Tenths)
{
    const struct {
        int32_t Position;
        const char* Separator;
        const char* Text;
    } cases[] = {
        {6, ",", "0,6"},
        {20, ",", "2"},
        {15, ".", "1.5"},
        {300, ",", "30"},
        {0, ",", "0"},
        {-5, ",", "-0,5"},
        {-15, ".", "-1.5"},
        {7, "", "0.7"}, // no separator given: a point
        {7, "\xD9\xAB", "0\xD9\xAB" "7"}, // a separator of more than one byte
        {std::numeric_limits<int32_t>::max(), ",", "214748364,7"},
        {std::numeric_limits<int32_t>::min(), ",", "-214748364,8"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTenths(c.Position, c.Separator), c.Text) << c.Position;
}

TEST(Labels, Integers)
{
    EXPECT_EQ(FormatInteger(60), "60");
    EXPECT_EQ(FormatInteger(-1), "-1");
    EXPECT_EQ(FormatInteger(std::numeric_limits<int32_t>::min()), "-2147483648");
}

} // namespace
} // namespace model
