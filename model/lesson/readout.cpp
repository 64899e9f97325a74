/*
 * Turns one cell's readout into a single translated sentence. The pattern is chosen by case: no
 * market, usable site, or plain. Each pattern is looked up through wording under "TReadout", and
 * its %1, %2 and further placeholders are filled by FormatText with numbers written by NumberText.
 */
#include "readout.h"

namespace model {

std::string ReadoutText(const std::optional<TCellReadout>& cell, const TTranslate& wording)
{
    // No cell, as when the pointer is off the field, gives an empty line.
    if (!cell) return {};
    const TCellReadout& c = *cell;
    const auto n = [](int32_t value) { return NumberText(value); };
    const auto say = [&](const char* text, std::initializer_list<std::string_view> arguments) {
        return FormatText(wording("TReadout", text), arguments);
    };
    // Without a market the pattern drops the market number and has seven arguments instead of
    // eight.
    if (!c.HasMarket)
        return say(QT_TRANSLATE_NOOP("TReadout", "Zelle %1, %2: t = %3, kein Markt; V = %4, C = %5, Bid-Preis %6, Bodenpreis %7"),
                   {n(c.Column), n(c.Row), n(c.Distance), n(c.Umsatz), n(c.ProdKost), n(c.BidPr), n(c.BodenPreis)});
    // The numbers live here: the pattern's arguments are views of them.
    const std::string v[] = {n(c.Column), n(c.Row),      n(c.Distance), n(c.NearMarkt + 1),
                             n(c.Umsatz), n(c.ProdKost), n(c.BidPr),    n(c.BodenPreis)};
    // v[3] holds NearMarkt + 1, so market index 0 reads "Markt 1". A usable site only adds the
    // closing clause.
    if (c.UsableSite)
        return say(QT_TRANSLATE_NOOP("TReadout", "Zelle %1, %2: t = %3, Markt %4; V = %5, C = %6, Bid-Preis %7, Bodenpreis %8: möglicher Nutzungsstandort"),
                   {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
    return say(QT_TRANSLATE_NOOP("TReadout", "Zelle %1, %2: t = %3, Markt %4; V = %5, C = %6, Bid-Preis %7, Bodenpreis %8"),
               {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
}

} // namespace model
