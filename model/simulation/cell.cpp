/*
 * Puts the rent model into free functions over a distance and the use's parameters. The cell
 * methods apply these functions to the cell's own fields. Update runs them in dependency order:
 * the nearest market gives the distance, revenue needs the distance, cost needs revenue, and the
 * bid price needs both. The land price needs only the distance and the two frame controls.
 */
#include "cell.h"

#include "agenten.h"
#include "real.h"

namespace model {

// Every step below is one extended-precision operation, in the order given;
// the order decides the results that lie halfway between two integers.

int32_t CalcUmsatz(int32_t distance, int32_t betrGr, int32_t kundSens, int32_t gewinn)
{
    // For example, distance 100, kundSens 20, betrGr 60 and gewinn 10: 20/100 = 0.2, times 100 is
    // 20, 60 - 20 = 40, plus 10 is 50.
    const Extended a = static_cast<Extended>(kundSens) / 100;
    const Extended b = static_cast<Extended>(distance) * a;
    const Extended c = static_cast<Extended>(betrGr) - b;
    const Extended d = c + static_cast<Extended>(gewinn);
    return RoundToInt32(d);
}

int32_t CalcProdKost(int32_t distance, int32_t umsatz, int32_t betrGr, int32_t transKostAbh)
{
    // Continuing: umsatz 50 and betrGr 60 give 5 + 6 = 11. Then 100 * 50 = 5000, and /100 gives
    // 50, so the cost is 61.
    const Extended a = static_cast<Extended>(umsatz) / 10;
    const Extended b = static_cast<Extended>(betrGr) / 10;
    const Extended c = a + b;
    // The product wraps at 32 bits before it is divided.
    const int32_t p = WrapMul(distance, transKostAbh); // a 32-bit product
    const Extended e = static_cast<Extended>(p) / 100;
    const Extended f = c + e;
    return RoundToInt32(f);
}

int32_t CalcBidPr(int32_t umsatz, int32_t prodKost, int32_t gewinn)
{
    // Continuing: 50 - 61 - 10 = -21. Each subtraction wraps rather than overflowing.
    return WrapSub(WrapSub(umsatz, prodKost), gewinn);
}

int32_t CalcBodenPreis(int32_t distance, int32_t mp, int32_t vpt)
{
    const Extended a = static_cast<Extended>(vpt) / 10;
    const Extended b = static_cast<Extended>(distance) * a;
    // The 0.01 keeps the divisor above zero at distance 0: mp 500 and vpt 6 give 500 / 0.01 =
    // 50000 there. At distance 100, 500 / 60.01 gives 8.33, which rounds to 8.
    const Extended c = b + 0.01_ext;
    const Extended e = static_cast<Extended>(mp) / c;
    return RoundToInt32(e);
}

int32_t TBaseCell::DistanceTo(int32_t x, int32_t y) const
{
    return PointDistance(x, y, positionX_, positionY_);
}

void TBaseCell::NextMarkt(const TMarketList& markets)
{
    // Starting at 1000 means a market 1000 or more away never wins. The strict < keeps the
    // earliest market when two are equally near.
    distance_ = NoMarketDistance;
    for (int32_t i = 0; i < markets.Count(); ++i) {
        const int32_t d = DistanceTo(markets[i].PositionX(), markets[i].PositionY());
        if (d < distance_) {
            distance_ = d;
            nearMarkt_ = i;
        }
    }
}

void TBaseCell::CalcUmsatz() { Umsatz = model::CalcUmsatz(distance_, BetrGr, KundSens, Gewinn); }
void TBaseCell::CalcProdKost() { ProdKost = model::CalcProdKost(distance_, Umsatz, BetrGr, TransKostAbh); }
void TBaseCell::CalcBidPr() { BidPr = model::CalcBidPr(Umsatz, ProdKost, Gewinn); }
void TBaseCell::CalcBodenPreis(int32_t mp, int32_t vpt) { BodenPreis = model::CalcBodenPreis(distance_, mp, vpt); }

void TBaseCell::Update(const TMarketList& markets, int32_t mp, int32_t vpt)
{
    // Only reset to black here; the colour is set later by the caller.
    fillColor_ = clBlack;
    NextMarkt(markets);
    CalcUmsatz();
    CalcProdKost();
    CalcBidPr();
    CalcBodenPreis(mp, vpt);
}

void TBaseCell::Draw(TCanvas& canvas)
{
    canvas.Pen.Width = 1;
}

void TCell::Draw(TCanvas& canvas)
{
    TBaseCell::Draw(canvas);
    canvas.Pen.Color = FillColor();
    canvas.Brush.Color = FillColor();
    const int64_t x = PositionX(), y = PositionY(), s = Size();
    // The corners are computed in 64 bits, so x + s cannot overflow.
    canvas.Rectangle(x - s, y - s, x + s, y + s);
}

} // namespace model
