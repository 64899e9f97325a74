// One grid cell: its distance to the nearest market and the four rent values.
#pragma once

#include "canvas.h"
#include "colour.h"

#include <cstdint>

namespace model {

class TMarketList;

// The four parameters of a use of land, as their scroll bars hold them: a row
// of data for each use, which the frame is handed as it is handed mp and vpt.
struct TUseParams {
    int32_t BetrGr = 60;       // firm size q
    int32_t KundSens = 20;     // customer sensitivity vkund
    int32_t Gewinn = 10;       // profit G
    int32_t TransKostAbh = 50; // transport-cost dependence vtrans
    bool operator==(const TUseParams&) const = default;
};

class TBaseCell {
public:
    virtual ~TBaseCell() = default;

    // Read and written directly, also by the grid and the rendering. The use's
    // parameters are the grid's copies of the scroll bars (its broadcasts), for
    // the cell's own calculations.
    int32_t Umsatz = 0;       // revenue V
    int32_t BetrGr = 0;       // firm size q
    int32_t KundSens = 0;     // customer sensitivity vkund, in hundredths per pixel
    int32_t TransKostAbh = 0; // transport-cost dependence vtrans, in hundredths per pixel
    int32_t ProdKost = 0;     // production cost C
    int32_t Gewinn = 0;       // profit G
    int32_t BidPr = 0;        // bid price
    int32_t BodenPreis = 0;   // land market price P

    int32_t PositionX() const { return positionX_; }
    int32_t PositionY() const { return positionY_; }
    int32_t Size() const { return size_; }
    TColor FillColor() const { return fillColor_; }
    int32_t NearMarkt() const { return nearMarkt_; }
    int32_t Distance() const { return distance_; }

    void SetPositionX(int32_t v) { positionX_ = v; }
    void SetPositionY(int32_t v) { positionY_ = v; }
    void SetSize(int32_t v) { size_ = v; }
    void SetFillColor(TColor v) { fillColor_ = v; }
    void SetNearMarkt(int32_t v) { nearMarkt_ = v; }
    void SetDistance(int32_t v) { distance_ = v; }

    // Whether the cell's copies of the use's parameters are these.
    bool Holds(const TUseParams& use) const
    {
        return BetrGr == use.BetrGr && KundSens == use.KundSens && Gewinn == use.Gewinn &&
               TransKostAbh == use.TransKostAbh;
    }

    // The rounded distance from the cell's centre to the point.
    int32_t DistanceTo(int32_t x, int32_t y) const;
    // Distance := the smaller of 1000 and the distance to the nearest market; the
    // earliest market in the list wins a tie. NearMarkt keeps its value when no
    // market is nearer than 1000.
    void NextMarkt(const TMarketList& markets);
    void CalcUmsatz();
    void CalcProdKost();
    void CalcBidPr();
    void CalcBodenPreis(int32_t mp, int32_t vpt);

    // The calculations of one frame, in their order: black, nearest market,
    // revenue, cost, bid price, land price.
    void Update(const TMarketList& markets, int32_t mp, int32_t vpt);

    // Base part of painting: pen width 1.
    virtual void Draw(TCanvas& canvas);

private:
    int32_t positionX_ = 0;
    int32_t positionY_ = 0;
    int32_t size_ = 0;
    TColor fillColor_ = 0;
    int32_t nearMarkt_ = 0;
    int32_t distance_ = 0;
};

class TCell : public TBaseCell {
public:
    // Paints the cell's square, 2*Size pixels wide, in its FillColor.
    void Draw(TCanvas& canvas) override;
};

inline constexpr int32_t NoMarketDistance = 1000;

// The four values as they follow from a distance and the parameters; every
// cell's calculations reduce to these.
int32_t CalcUmsatz(int32_t distance, int32_t betrGr, int32_t kundSens, int32_t gewinn);
int32_t CalcProdKost(int32_t distance, int32_t umsatz, int32_t betrGr, int32_t transKostAbh);
int32_t CalcBidPr(int32_t umsatz, int32_t prodKost, int32_t gewinn);
int32_t CalcBodenPreis(int32_t distance, int32_t mp, int32_t vpt);

} // namespace model
