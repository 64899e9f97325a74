// A value typed for a scroll bar: taken and rounded to the bar's step, a half
// up, or refused with the range its label shows.
#include "valueentry.h"

#include <gtest/gtest.h>

namespace model {
namespace {

struct TEntry {
    TScrollBarId Bar;
    const char* Separator;
    const char* Typed;
    int32_t Position;   // taken: the position
    const char* Refused; // refused: the message; null: taken
};

void PrintTo(const TEntry& e, std::ostream* out) { *out << '"' << e.Typed << "\" (" << Design(e.Bar).Name << ')'; }

class ValueEntries : public testing::TestWithParam<TEntry> {};

TEST_P(ValueEntries, AreTakenRoundedOrRefused)
{
    const TEntry& e = GetParam();
    const auto entered = EnteredPosition(e.Bar, e.Typed, e.Separator);
    if (!e.Refused) {
        ASSERT_TRUE(entered) << ProblemText(entered.Problem(), Untranslated);
        EXPECT_EQ(*entered, e.Position);
    } else {
        ASSERT_FALSE(entered) << *entered;
        EXPECT_EQ(ProblemText(entered.Problem(), Untranslated), e.Refused);
    }
}

constexpr auto Kund = TScrollBarId::SB_KundSens, Vpt = TScrollBarId::Sb_PreisAb, Q = TScrollBarId::SB_BetrGr,
               Radius = TScrollBarId::ScrollBar1;

INSTANTIATE_TEST_SUITE_P(Table, ValueEntries, testing::Values(
    // Tenths, with the locale's separator or a point.
    TEntry{Kund, ",", "2", 20, nullptr},
    TEntry{Kund, ",", "2,3", 23, nullptr},
    TEntry{Kund, ",", "2.3", 23, nullptr},
    TEntry{Kund, ",", " 2,3 ", 23, nullptr},
    TEntry{Kund, ",", "2,35", 24, nullptr},   // a half: up
    TEntry{Kund, ",", "2,349", 23, nullptr},
    TEntry{Kund, ",", "2,3500001", 24, nullptr},
    TEntry{Kund, ",", ",5", 5, nullptr},
    TEntry{Kund, ",", "0,1", 1, nullptr},
    TEntry{Kund, ",", "30", 300, nullptr},
    TEntry{Kund, ",", "30,0000", 300, nullptr},
    TEntry{Kund, ".", "2.35", 24, nullptr},
    TEntry{Vpt, ",", "+1,95", 20, nullptr},
    TEntry{Vpt, "\xD9\xAB", "0\xD9\xAB" "6", 6, nullptr}, // a separator of two bytes
    // Whole numbers: the step is one.
    TEntry{Q, ",", "60", 60, nullptr},
    TEntry{Q, ",", "59,5", 60, nullptr},
    TEntry{Q, ",", "59,49", 59, nullptr},
    TEntry{Radius, ",", "0", 0, nullptr},
    TEntry{Radius, ",", "-0", 0, nullptr},
    // Beyond the range as the label shows it, also by less than a step.
    TEntry{Kund, ",", "30,01", 0, "30,01 liegt nicht zwischen 0,1 und 30."},
    TEntry{Kund, ",", "0,05", 0, "0,05 liegt nicht zwischen 0,1 und 30."},
    TEntry{Kund, ",", "0", 0, "0 liegt nicht zwischen 0,1 und 30."},
    TEntry{Kund, ".", "-2", 0, "-2 liegt nicht zwischen 0.1 und 30."},
    TEntry{Q, ",", "100,4", 0, "100,4 liegt nicht zwischen 1 und 100."},
    TEntry{Q, ",", "99999999999999999999999", 0, "99999999999999999999999 liegt nicht zwischen 1 und 100."},
    TEntry{Radius, ",", "-0,1", 0, "-0,1 liegt nicht zwischen 0 und 200."},
    // Not a number.
    TEntry{Kund, ",", "", 0, "„“ ist keine Zahl. Erlaubt sind Zahlen von 0,1 bis 30."},
    TEntry{Kund, ",", "zwei", 0, "„zwei“ ist keine Zahl. Erlaubt sind Zahlen von 0,1 bis 30."},
    TEntry{Kund, ".", "2,3", 0, "„2,3“ ist keine Zahl. Erlaubt sind Zahlen von 0.1 bis 30."},
    TEntry{Kund, ",", "2,3,4", 0, "„2,3,4“ ist keine Zahl. Erlaubt sind Zahlen von 0,1 bis 30."},
    TEntry{Kund, ",", "1e1", 0, "„1e1“ ist keine Zahl. Erlaubt sind Zahlen von 0,1 bis 30."},
    TEntry{Kund, ",", ",", 0, "„,“ ist keine Zahl. Erlaubt sind Zahlen von 0,1 bis 30."},
    TEntry{Kund, ",", "2 3", 0, "„2 3“ ist keine Zahl. Erlaubt sind Zahlen von 0,1 bis 30."},
    TEntry{Q, ",", "--5", 0, "„--5“ ist keine Zahl. Erlaubt sind Zahlen von 1 bis 100."}));

} // namespace
} // namespace model
