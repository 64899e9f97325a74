// Cells: distance, nearest market and the four rent calculations.
#include "agenten.h"
#include "cell.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TRandom random; // the markets' steps play no part here

struct TCaseParams {
    int32_t BetrGr, KundSens, TransKostAbh, Gewinn, MaxPr, PreisAb;
};
constexpr TCaseParams Designed{60, 20, 50, 10, 500, 6};

struct TRentCase {
    TCaseParams P;
    int32_t Distance;
    int32_t Umsatz, ProdKost, BidPr, BodenPreis;
};

void PrintTo(const TRentCase& c, std::ostream* os)
{
    *os << "q=" << c.P.BetrGr << " vkund=" << c.P.KundSens << " vtrans=" << c.P.TransKostAbh << " G=" << c.P.Gewinn
        << " mp=" << c.P.MaxPr << " vpt=" << c.P.PreisAb << " t=" << c.Distance;
}

class RentCalculation : public testing::TestWithParam<TRentCase> {};

// A cell whose nearest market lies at the case's distance, computed through the
// cell's own per-frame update.
TEST_P(RentCalculation, GivesTheTabledValues)
{
    const TRentCase& c = GetParam();
    TCell cell;
    cell.SetPositionX(3);
    cell.SetPositionY(3);
    cell.BetrGr = c.P.BetrGr;
    cell.KundSens = c.P.KundSens;
    cell.TransKostAbh = c.P.TransKostAbh;
    cell.Gewinn = c.P.Gewinn;
    TMarketList markets;
    if (c.Distance < NoMarketDistance) CreateMarket(markets, 3 + c.Distance, 3, random);
    cell.Update(markets, c.P.MaxPr, c.P.PreisAb);
    EXPECT_EQ(cell.Distance(), c.Distance);
    EXPECT_EQ(cell.Umsatz, c.Umsatz);
    EXPECT_EQ(cell.ProdKost, c.ProdKost);
    EXPECT_EQ(cell.BidPr, c.BidPr);
    EXPECT_EQ(cell.BodenPreis, c.BodenPreis);
}

INSTANTIATE_TEST_SUITE_P(DesignedParameters, RentCalculation, testing::Values(
    TRentCase{Designed, 0, 70, 13, 47, 50000},
    TRentCase{Designed, 1, 70, 14, 46, 820},   // cost 13.5 goes to the even 14
    TRentCase{Designed, 5, 69, 15, 44, 166},
    TRentCase{Designed, 10, 68, 18, 40, 83},
    TRentCase{Designed, 24, 65, 24, 31, 35},   // cost 24.5 goes to the even 24
    TRentCase{Designed, 50, 60, 37, 13, 17},
    TRentCase{Designed, 100, 50, 61, -21, 8},
    TRentCase{Designed, 350, 0, 181, -191, 2},
    TRentCase{Designed, 1000, -130, 493, -633, 1}));

// Where the exact value lies halfway, the extended-precision steps decide.
INSTANTIATE_TEST_SUITE_P(HalfCases, RentCalculation, testing::Values(
    // 550 * (7/100) comes out as exactly 38.5: revenue 31.5 goes to the even 32
    TRentCase{{60, 7, 50, 10, 500, 6}, 550, 32, 284, -262, 2},
    // 3 * (50/100) is exactly 1.5: revenue 68.5 goes to the even 68, not away from zero
    TRentCase{{60, 50, 50, 10, 500, 6}, 3, 68, 14, 44, 276},
    // 650 * (9/100) lies just above 58.5: revenue 11.5 becomes 11
    TRentCase{{60, 9, 50, 10, 500, 6}, 650, 11, 332, -331, 1},
    // cost 255.5 comes out just below: 255
    TRentCase{{60, 20, 30, 10, 500, 6}, 866, -103, 255, -368, 1},
    // mp 1, vpt 20 with no market near: the price rounds down to 0
    TRentCase{{60, 20, 50, 10, 1, 20}, 1000, -130, 493, -633, 0},
    // distance 0 gives the highest price, 100 * mp
    TRentCase{{60, 20, 50, 10, 2000, 20}, 0, 70, 13, 47, 200000}));

// The four values at every distance from 0 to 1000 over a grid of parameter
// positions, as digests of the x87's results: the software type must give them
// too. Where the exact value lies halfway, one rounding differently changes them.
TEST(RentCalculation, GivesTheX87TableOverAGridOfParameters)
{
    uint64_t rent = 1469598103934665603u, price = rent;
    const auto mix = [](uint64_t& h, int32_t v) { h = (h ^ static_cast<uint32_t>(v)) * 1099511628211u; };
    for (const int32_t betrGr : {1, 17, 60, 100})
        for (const int32_t gewinn : {1, 10, 200})
            for (int32_t kundSens = 1; kundSens <= 300; ++kundSens) {
                const int32_t transKostAbh = (7 * kundSens + betrGr + gewinn) % 300 + 1;
                for (int32_t d = 0; d <= NoMarketDistance; ++d) {
                    const int32_t umsatz = CalcUmsatz(d, betrGr, kundSens, gewinn);
                    const int32_t prodKost = CalcProdKost(d, umsatz, betrGr, transKostAbh);
                    mix(rent, umsatz);
                    mix(rent, prodKost);
                    mix(rent, CalcBidPr(umsatz, prodKost, gewinn));
                }
            }
    for (int32_t mp = 1; mp <= 2000; mp += mp < 20 || mp > 1980 ? 1 : 19)
        for (int32_t vpt = 1; vpt <= 20; ++vpt)
            for (int32_t d = 0; d <= NoMarketDistance; ++d) mix(price, CalcBodenPreis(d, mp, vpt));
    EXPECT_EQ(rent, 15441532260250166513u);
    EXPECT_EQ(price, 18224100230065241375u);
}

TEST(RentCalculation, ExtremeParametersStayDefined)
{
    // 32-bit products and differences wrap; conversions beyond 32 bits saturate.
    EXPECT_EQ(CalcBidPr(INT32_MIN, 1, 0), INT32_MAX);
    EXPECT_EQ(CalcUmsatz(1000, INT32_MAX, INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_EQ(CalcBodenPreis(0, INT32_MAX, 6), INT32_MAX);
    EXPECT_EQ(CalcBodenPreis(1000, 0, 0), 0);
    EXPECT_EQ(CalcProdKost(1000, 0, 0, INT32_MAX), CalcProdKost(1, 0, 0, -1000));
}

TEST(NextMarkt, TakesTheNearestAndTheEarliestOfEqualOnes)
{
    TCell cell;
    cell.SetPositionX(100);
    cell.SetPositionY(100);
    TMarketList markets;
    CreateMarket(markets, 100, 150, random); // 50
    CreateMarket(markets, 130, 140, random); // 50 as well: the earlier one stays
    CreateMarket(markets, 100, 1100, random);
    cell.NextMarkt(markets);
    EXPECT_EQ(cell.Distance(), 50);
    EXPECT_EQ(cell.NearMarkt(), 0);

    CreateMarket(markets, 59, 108, random); // 41.78 rounds to 42
    cell.NextMarkt(markets);
    EXPECT_EQ(cell.Distance(), 42);
    EXPECT_EQ(cell.NearMarkt(), 3);
}

TEST(NextMarkt, CountsOnlyMarketsNearerThan1000AndKeepsTheOldIndex)
{
    TCell cell;
    TMarketList markets;
    cell.NextMarkt(markets);
    EXPECT_EQ(cell.Distance(), 1000);
    EXPECT_EQ(cell.NearMarkt(), 0);

    CreateMarket(markets, 0, 0, random);
    CreateMarket(markets, 999, 0, random);
    markets[0].SetPositionX(1000);
    cell.NextMarkt(markets);
    EXPECT_EQ(cell.Distance(), 999);
    EXPECT_EQ(cell.NearMarkt(), 1);

    markets[1].SetPositionX(1000); // exactly 1000 never counts
    cell.NextMarkt(markets);
    EXPECT_EQ(cell.Distance(), 1000);
    EXPECT_EQ(cell.NearMarkt(), 1);

    markets.Clear();
    cell.NextMarkt(markets);
    EXPECT_EQ(cell.Distance(), 1000);
    EXPECT_EQ(cell.NearMarkt(), 1);
}

TEST(DistanceTo, IsDefinedForPointsFarOutside)
{
    TCell cell;
    cell.SetPositionX(INT32_MIN);
    cell.SetPositionY(INT32_MIN);
    EXPECT_EQ(cell.DistanceTo(INT32_MAX, INT32_MAX), INT32_MAX);
    EXPECT_EQ(cell.DistanceTo(INT32_MIN, INT32_MIN + 3), 3);
    cell.SetPositionX(0);
    cell.SetPositionY(0);
    // sqrt(2^61) = 1518500249.988...: the last range with an exact sum of squares
    EXPECT_EQ(cell.DistanceTo(1073741824, 1073741824), 1518500250);
}

} // namespace
} // namespace model
