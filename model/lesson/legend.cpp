/*
 * Builds the legend for what the field shows. ShownDisplay picks the single display that applies,
 * and Legend gives for it either explanatory items or a colour scale, followed by items for the
 * usable sites, the graph line and the markets. A scale's sample colours come from CellColour
 * itself, with frame controls that Only reduces to that display and made-up cell values in which
 * only the displayed quantity varies, so the legend follows the field's colouring. The overload
 * for a simulation adds the highest land price on the field, and ScaleFraction places a value
 * along a scale.
 */
#include "legend.h"

#include "cell.h"
#include "texts.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// The frame's controls with only this display chosen and no usable sites, so
// that a cell's colour is the display's alone.
TFrameControls Only(TLegendDisplay display, const TFrameControls& frame)
{
    // Only the maximum price and the price fall-off are taken from the frame; every other control
    // keeps its default.
    TFrameControls c;
    c.MaxPr = frame.MaxPr;
    c.PreisAb = frame.PreisAb;
    c.Boxes = TDisplayBoxes{.Distanz = display == TLegendDisplay::Distance,
                            .ProdKost = display == TLegendDisplay::Cost,
                            .BidPrice = display == TLegendDisplay::BidPrice,
                            .Umsatz = display == TLegendDisplay::Revenue,
                            .NutzSto = false};
    // The land-price and affordable views are set after the boxes, so they apply whatever the
    // boxes say.
    if (display == TLegendDisplay::LandPrice) c.Options.View = TFieldView::LandPrice;
    if (display == TLegendDisplay::Affordable) c.Options.View = TFieldView::Affordable;
    return c;
}

// The colour of a cell whose displayed quantity has this value.
TColor ColourOf(TLegendDisplay display, int32_t value, const TFrameControls& only)
{
    // Each case puts the value into the argument of its own quantity and leaves the others at 0;
    // the bid-price and land-price cases pair the value with one more than it, so those two
    // arguments are never equal.
    switch (display) {
    case TLegendDisplay::Distance: return CellColour(value, 0, 0, 0, 1, only);
    case TLegendDisplay::Cost: return CellColour(0, 0, value, 0, 1, only);
    case TLegendDisplay::BidPrice: return CellColour(0, 0, 0, value, value + 1, only);
    case TLegendDisplay::Revenue: return CellColour(0, value, 0, 0, 1, only);
    case TLegendDisplay::LandPrice: return CellColour(0, 0, 0, value + 1, value, only);
    case TLegendDisplay::Affordable:
    case TLegendDisplay::None: break;
    }
    // Affordable and None have no scale, and Legend asks for a scale for neither of them.
    return clBlack;
}

// Evenly spread values from low to high, on a logarithmic axis where asked.
std::vector<int32_t> SampleValues(int32_t low, int32_t high, bool logarithmic)
{
    // On the logarithmic scale, from 1 to 100, the middle sample is exp(ln 100 / 2) = 10; the last
    // sample is set to high itself so that rounding cannot miss the top of the scale.
    std::vector<int32_t> values;
    for (int32_t i = 0; i < LegendSamples; ++i) {
        const double f = double(i) / (LegendSamples - 1);
        const double v = logarithmic ? std::exp(std::log(double(low)) + f * (std::log(double(high)) - std::log(double(low))))
                                     : low + f * (high - low);
        values.push_back(i == LegendSamples - 1 ? high : static_cast<int32_t>(std::lround(v)));
    }
    return values;
}

// The land price's marks: the powers of ten up to the highest price, and the
// highest price itself, which takes the place of a power too close below it.
std::vector<int32_t> PowersOfTen(int32_t high)
{
    // The powers are counted in 64 bits so the last multiplication cannot overflow. For 250 the
    // marks run 1, 10, 100, and 100 gives way to 250 because 300 > 250; for 5000 they are 1, 10,
    // 100, 1000, 5000. The first mark, 1, is never dropped.
    std::vector<int32_t> marks;
    for (int64_t p = 1; p <= high; p *= 10) marks.push_back(static_cast<int32_t>(p));
    if (marks.back() != high) {
        if (int64_t{3} * marks.back() > high && marks.size() > 1) marks.pop_back();
        marks.push_back(high);
    }
    return marks;
}

TColourScale Scale(TLegendDisplay display, const TFrameControls& frame)
{
    // Revenue, cost and bid price are computed at distance 0, which gives the values a cell at a
    // market has; AtMarket marks them on the scale.
    const TUseParams& use = frame.Use;
    const int32_t revenue = CalcUmsatz(0, use.BetrGr, use.KundSens, use.Gewinn);
    const int32_t cost = CalcProdKost(0, revenue, use.BetrGr, use.TransKostAbh);
    TColourScale s;
    switch (display) {
    case TLegendDisplay::Distance:
        s.Title = QT_TRANSLATE_NOOP("TLegend", "Distanz t zum nächsten Markt in Pixeln");
        s.Note = QT_TRANSLATE_NOOP("TLegend", "Weiß am Markt, dunkler mit der Entfernung; schwarz ab 510 Pixeln und ohne Markt.");
        s.High = 510;
        s.Marks = {0, 100, 200, 300, 400, 510};
        break;
    case TLegendDisplay::Cost:
        s.Title = QT_TRANSLATE_NOOP("TLegend", "Produktionskosten C");
        s.Note = QT_TRANSLATE_NOOP("TLegend", "Helles Rot, wo die Kosten niedrig sind; schwarz ab 255.");
        s.High = 255;
        s.Marks = {0, 50, 100, 150, 200, 255};
        s.AtMarket = cost;
        break;
    case TLegendDisplay::BidPrice:
        s.Title = QT_TRANSLATE_NOOP("TLegend", "Bid-Preis (Angebot)");
        s.Note = QT_TRANSLATE_NOOP("TLegend", "Schwarz bei 0 und darunter, volles Grün ab 85.");
        s.High = 85;
        s.Marks = {0, 20, 40, 60, 85};
        s.AtMarket = CalcBidPr(revenue, cost, use.Gewinn);
        break;
    case TLegendDisplay::Revenue:
        s.Title = QT_TRANSLATE_NOOP("TLegend", "Umsatz V");
        s.Note = QT_TRANSLATE_NOOP("TLegend", "Schwarz bei 0 und darunter, volles Gelb ab 128.");
        s.High = 128;
        s.Marks = {0, 32, 64, 96, 128};
        s.AtMarket = revenue;
        break;
    case TLegendDisplay::LandPrice:
        s.Title = QT_TRANSLATE_NOOP("TLegend", "Bodenpreis P, logarithmische Skala");
        s.Note = QT_TRANSLATE_NOOP("TLegend", "Volles Violett am Markt (100 · mp), schwarz bei 1 und darunter.");
        s.Logarithmic = true;
        s.Low = 1;
        // The top of the land-price scale is the price at distance 0 under the current maximum
        // price and fall-off.
        s.High = CalcBodenPreis(0, frame.MaxPr, frame.PreisAb);
        s.Marks = PowersOfTen(s.High);
        s.AtMarket = s.High;
        break;
    case TLegendDisplay::Affordable:
    case TLegendDisplay::None: break;
    }
    const TFrameControls only = Only(display, frame);
    for (const int32_t v : SampleValues(s.Low, s.High, s.Logarithmic)) s.Samples.push_back({v, ColourOf(display, v, only)});
    return s;
}

} // namespace

// The land-price and affordable views take precedence; among ticked boxes the first of Distance,
// Cost, BidPrice and Revenue wins, matching the order in which the legend describes them.
TLegendDisplay ShownDisplay(const TFrameControls& controls)
{
    if (controls.Options.View == TFieldView::LandPrice) return TLegendDisplay::LandPrice;
    if (controls.Options.View == TFieldView::Affordable) return TLegendDisplay::Affordable;
    const TDisplayBoxes& b = controls.Boxes;
    if (b.Distanz) return TLegendDisplay::Distance;
    if (b.ProdKost) return TLegendDisplay::Cost;
    if (b.BidPrice) return TLegendDisplay::BidPrice;
    if (b.Umsatz) return TLegendDisplay::Revenue;
    return TLegendDisplay::None;
}

TLegend Legend(const TFrameControls& frame, const TControls& controls)
{
    TLegend legend;
    legend.Display = ShownDisplay(frame);
    switch (legend.Display) {
    case TLegendDisplay::None:
        legend.Items.push_back({clBlack, QT_TRANSLATE_NOOP("TLegend", "Keine Anzeige gewählt: Die Zellen sind schwarz.")});
        break;
    case TLegendDisplay::Affordable:
        legend.Items.push_back({clAffordable, QT_TRANSLATE_NOOP("TLegend", "Bid-Preis mindestens so hoch wie der Bodenpreis: Hier kann die Nutzung den Boden bezahlen.")});
        legend.Items.push_back({clBlack, QT_TRANSLATE_NOOP("TLegend", "Bid-Preis unter dem Bodenpreis.")});
        break;
    // The remaining five displays each get a colour scale.
    default: legend.Scale = Scale(legend.Display, frame); break;
    }
    // The site item takes the colour of the chosen site colouring, contrast or yellow.
    if (frame.Boxes.NutzSto)
        legend.Items.push_back({frame.Options.Sites == TSiteColour::Contrast ? clContrastSite : clYellow,
                                QT_TRANSLATE_NOOP("TLegend", "Mögliche Nutzungsstandorte: Bid-Preis gleich Bodenpreis.")});
    if (controls.IsTicked(TCheckBoxId::cb_showG))
        legend.Items.push_back({clMoneyGreen, QT_TRANSLATE_NOOP("TLegend", "Helle Linie: die Zellen, deren Werte die Graphen zeigen.")});
    legend.Items.push_back({clRed, QT_TRANSLATE_NOOP("TLegend", "Markt: Punkt mit grünem Rand.")});
    return legend;
}

// The highest land price is set only when there is a market and at least one cell; otherwise it is
// left as Legend made it.
TLegend Legend(const TSimulation& simulation)
{
    TLegend legend = Legend(simulation.FrameControls(), simulation.Controls());
    const std::vector<TCell>& cells = simulation.Grid().All();
    if (!simulation.Markets().Empty() && !cells.empty()) {
        int32_t highest = cells.front().BodenPreis;
        for (const TCell& c : cells) highest = std::max(highest, c.BodenPreis);
        legend.HighestLandPrice = highest;
    }
    return legend;
}

// On a logarithmic scale from 1 to 1000, the value 10 lies at ln 10 / ln 1000 = 1/3; on a linear
// scale from 0 to 510, the value 255 lies at 0.5. A scale whose High is not above its Low gives 0,
// which also keeps both divisions from dividing by zero.
double ScaleFraction(const TColourScale& scale, int32_t value)
{
    if (scale.High <= scale.Low) return 0;
    const double v = std::clamp<double>(value, scale.Low, scale.High);
    const double f = scale.Logarithmic ? std::log(v / scale.Low) / std::log(double(scale.High) / scale.Low)
                                       : (v - scale.Low) / (scale.High - scale.Low);
    return std::clamp(f, 0.0, 1.0);
}

} // namespace model
