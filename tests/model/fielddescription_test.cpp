// The field in words: the figures and the cell's place worded as whole
// sentences, for no, one and three markets, by the pointer and by the
// cross-hair, with the decimal separator given.
#include "fielddescription.h"

#include <gtest/gtest.h>

#include <vector>

namespace model {
namespace {

struct TDescriptionCase {
    const char* Name;
    std::vector<TPoint> Markets;
    TPoint At;
    TPointer Pointer;
    const char* Separator;
    int32_t Gewinn; // position of SB_Gewinn, G
    const char* Expected;
};

void PrintTo(const TDescriptionCase& c, std::ostream* out) { *out << c.Name; }

class Description : public testing::TestWithParam<TDescriptionCase> {};

TEST_P(Description, WordsTheFieldAndTheCell)
{
    const TDescriptionCase& c = GetParam();
    TSimulation s;
    s.SetPosition(TScrollBarId::SB_Gewinn, c.Gewinn);
    for (const TPoint& m : c.Markets) s.CreateMarketAt(m.X, m.Y);
    s.Frame();
    EXPECT_EQ(FieldDescription(s, c.At, c.Pointer, Untranslated, c.Separator), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Model, Description,
    testing::Values(
        TDescriptionCase{"NoMarket", {}, {412, 265}, TPointer::Mouse, ",", 10,
                         "Auf dem Feld steht kein Markt. Die Zelle unter dem Mauszeiger liegt in Spalte 69 von 138 "
                         "und Zeile 45 von 88."},
        // The cell's centre (411, 267) lies sqrt(11² + 33²) = 34.8 from the market.
        TDescriptionCase{"OneMarket", {{400, 300}}, {412, 265}, TPointer::CrossHair, ",", 10,
                         "Auf dem Feld steht ein Markt. 12 Zellen sind mögliche Nutzungsstandorte; der nächste liegt "
                         "in der Entfernung t = 32 von seinem Markt, der fernste bei t = 36. Der höchste "
                         "Bodenpreis ist 276. Die Zelle am Fadenkreuz liegt in Spalte 69 von 138 und Zeile 45 von "
                         "88, in der Entfernung t = 35 vom nächsten Markt."},
        TDescriptionCase{"ThreeMarkets", {{200, 150}, {600, 150}, {400, 400}}, {0, 0}, TPointer::Mouse, ".", 10,
                         "Auf dem Feld stehen 3 Märkte. 50 Zellen sind mögliche Nutzungsstandorte; der nächste liegt "
                         "in der Entfernung t = 32.7 von seinem Markt, der fernste bei t = 36. Der höchste "
                         "Bodenpreis ist 820. Die Zelle unter dem Mauszeiger liegt in Spalte 1 von 138 und Zeile 1 "
                         "von 88, in der Entfernung t = 246 vom nächsten Markt."},
        // The three rings' nearest sites at 32, 33 and 33: their mean 32.67 is
        // rounded to tenths, not cut off.
        TDescriptionCase{"DecimalComma", {{200, 150}, {600, 150}, {400, 400}}, {0, 0}, TPointer::Mouse, ",", 10,
                         "Auf dem Feld stehen 3 Märkte. 50 Zellen sind mögliche Nutzungsstandorte; der nächste liegt "
                         "in der Entfernung t = 32,7 von seinem Markt, der fernste bei t = 36. Der höchste "
                         "Bodenpreis ist 820. Die Zelle unter dem Mauszeiger liegt in Spalte 1 von 138 und Zeile 1 "
                         "von 88, in der Entfernung t = 246 vom nächsten Markt."},
        // A ring cut by the field's edge: its nearest and farthest sites still whole.
        TDescriptionCase{"RingAtTheEdge", {{600, 150}}, {0, 0}, TPointer::Mouse, ",", 10,
                         "Auf dem Feld steht ein Markt. 24 Zellen sind mögliche Nutzungsstandorte; der nächste liegt "
                         "in der Entfernung t = 34 von seinem Markt, der fernste bei t = 36. Der höchste "
                         "Bodenpreis ist 207. Die Zelle unter dem Mauszeiger liegt in Spalte 1 von 138 und Zeile 1 "
                         "von 88, in der Entfernung t = 615 vom nächsten Markt."},
        // A market at the edge whose ring reaches a single cell; the corner cell's
        // centre (3, 3) lies sqrt(3² + 2²) = 3.6 from it.
        TDescriptionCase{"OneSite", {{0, 1}}, {0, 0}, TPointer::Mouse, ",", 12,
                         "Auf dem Feld steht ein Markt. Eine Zelle ist ein möglicher Nutzungsstandort, in der "
                         "Entfernung t = 36 von ihrem Markt. Der höchste Bodenpreis ist 207. Die Zelle unter dem "
                         "Mauszeiger liegt in Spalte 1 von 138 und Zeile 1 von 88, in der Entfernung t = 4 vom "
                         "nächsten Markt."},
        TDescriptionCase{"NoSite", {{400, 300}}, {0, 0}, TPointer::Mouse, ",", 20,
                         "Auf dem Feld steht ein Markt. Keine Zelle ist ein möglicher Nutzungsstandort. Der höchste "
                         "Bodenpreis ist 276. Die Zelle unter dem Mauszeiger liegt in Spalte 1 von 138 und Zeile 1 "
                         "von 88, in der Entfernung t = 496 vom nächsten Markt."},
        // The grid's 88 rows of 6 pixels end above the drawing area's last two rows.
        TDescriptionCase{"BelowTheCells", {{400, 300}}, {10, 529}, TPointer::CrossHair, ",", 10,
                         "Auf dem Feld steht ein Markt. 12 Zellen sind mögliche Nutzungsstandorte; der nächste liegt "
                         "in der Entfernung t = 32 von seinem Markt, der fernste bei t = 36. Der höchste "
                         "Bodenpreis ist 276. Das Fadenkreuz steht außerhalb der Zellen."}),
    [](const testing::TestParamInfo<TDescriptionCase>& info) { return info.param.Name; });

} // namespace
} // namespace model
