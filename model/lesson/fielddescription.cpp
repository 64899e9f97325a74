/*
 * Composes the description of the field as sentences joined by single spaces: the market count,
 * then, only when there are markets, the usable sites with their ring radii and the highest land
 * price, and last the cell at the pointer. The numbers come from FieldFigures and CellAt, so the
 * text describes the cells as the last frame left them. Each sentence is a German source text
 * looked up through the given translate function under one context and filled through FormatText's
 * numbered placeholders.
 */
#include "fielddescription.h"

#include "labels.h"

#include <cmath>

namespace model {

namespace {

// It must match the context written in the QT_TRANSLATE_NOOP marks below, or the lookups would not
// find the marked texts.
constexpr const char* Context = "TFieldDescription";

// Zero and one get sentences of their own so that "kein" and the singular read naturally; from two
// on the count fills %1.
std::string Markets(int32_t count, const TTranslate& say)
{
    if (count == 0) return say(Context, QT_TRANSLATE_NOOP("TFieldDescription", "Auf dem Feld steht kein Markt."));
    if (count == 1) return say(Context, QT_TRANSLATE_NOOP("TFieldDescription", "Auf dem Feld steht ein Markt."));
    return FormatText(say(Context, QT_TRANSLATE_NOOP("TFieldDescription", "Auf dem Feld stehen %1 Märkte.")),
                      {FormatInteger(count)});
}

// The usable sites, and the ring they form around the markets: distances as
// the model's t, which needs no plural.
std::string Sites(const TFieldFigures& f, const TTranslate& say, std::string_view decimalSeparator)
{
    if (f.UsableSites == 0)
        return say(Context, QT_TRANSLATE_NOOP("TFieldDescription", "Keine Zelle ist ein möglicher Nutzungsstandort."));
    // The radii are means over markets, so they are shown in tenths: 2.46 becomes 25 tenths,
    // written 2.5 with the given separator; a missing radius shows as 0.
    const auto tenths = [&](const std::optional<double>& t) {
        return FormatTenths(static_cast<int32_t>(std::lround(t.value_or(0) * 10)), decimalSeparator);
    };
    // With a single site the nearest and the farthest coincide, so only the outer radius is named.
    if (f.UsableSites == 1)
        return FormatText(say(Context, QT_TRANSLATE_NOOP("TFieldDescription",
                                                         "Eine Zelle ist ein möglicher Nutzungsstandort, in der "
                                                         "Entfernung t = %1 von ihrem Markt.")),
                          {tenths(f.RingRadiusOuter)});
    return FormatText(say(Context, QT_TRANSLATE_NOOP("TFieldDescription",
                                                     "%1 Zellen sind mögliche Nutzungsstandorte; der nächste liegt in "
                                                     "der Entfernung t = %2 von seinem Markt, der fernste bei t = %3.")),
                      {FormatInteger(f.UsableSites), tenths(f.RingRadiusInner), tenths(f.RingRadiusOuter)});
}

// Describes the cell at a pixel as CellAt finds it, worded for the mouse pointer or the
// cross-hair; a pixel outside the grid gets a sentence of its own.
std::string Cell(const TSimulation& simulation, TPoint at, TPointer pointer, const TTranslate& say)
{
    const bool mouse = pointer == TPointer::Mouse;
    const std::optional<TCellReadout> cell = CellAt(simulation, at.X, at.Y);
    if (!cell)
        return say(Context, mouse ? QT_TRANSLATE_NOOP("TFieldDescription", "Der Mauszeiger steht außerhalb der Zellen.")
                                  : QT_TRANSLATE_NOOP("TFieldDescription", "Das Fadenkreuz steht außerhalb der Zellen."));
    // Column and row are counted from 1 for the reader, so the cell at index 0, 0 reads as column
    // 1 and row 1, out of the grid's column and row counts.
    const std::string column = FormatInteger(cell->Column + 1), row = FormatInteger(cell->Row + 1);
    const std::string columns = FormatInteger(simulation.Grid().ColCount());
    const std::string rows = FormatInteger(simulation.Grid().RowCount());
    // A cell without a market carries no meaningful distance, so that sentence leaves the distance
    // out.
    if (!cell->HasMarket) {
        const char* text = mouse ? QT_TRANSLATE_NOOP("TFieldDescription",
                                                     "Die Zelle unter dem Mauszeiger liegt in Spalte %1 von %2 und "
                                                     "Zeile %3 von %4.")
                                 : QT_TRANSLATE_NOOP("TFieldDescription",
                                                     "Die Zelle am Fadenkreuz liegt in Spalte %1 von %2 und Zeile %3 "
                                                     "von %4.");
        return FormatText(say(Context, text), {column, columns, row, rows});
    }
    const char* text = mouse ? QT_TRANSLATE_NOOP("TFieldDescription",
                                                 "Die Zelle unter dem Mauszeiger liegt in Spalte %1 von %2 und Zeile "
                                                 "%3 von %4, in der Entfernung t = %5 vom nächsten Markt.")
                             : QT_TRANSLATE_NOOP("TFieldDescription",
                                                 "Die Zelle am Fadenkreuz liegt in Spalte %1 von %2 und Zeile %3 von "
                                                 "%4, in der Entfernung t = %5 vom nächsten Markt.");
    // A cell's distance is a whole number, written as an integer, unlike the averaged ring radii.
    return FormatText(say(Context, text), {column, columns, row, rows, FormatInteger(cell->Distance)});
}

} // namespace

// The market sentence always comes first and the cell sentence last; the sites and land-price
// sentences lie between them only when the field has a market.
std::string FieldDescription(const TSimulation& simulation, TPoint at, TPointer pointer, const TTranslate& wording,
                             std::string_view decimalSeparator)
{
    const TFieldFigures figures = FieldFigures(simulation);
    std::string text = Markets(figures.Markets, wording);
    // Without a market every cell lies at t = 1000: nothing to tell of sites and prices.
    if (figures.Markets > 0) {
        text += ' ' + Sites(figures, wording, decimalSeparator);
        text += ' ' + FormatText(wording(Context, QT_TRANSLATE_NOOP("TFieldDescription", "Der höchste Bodenpreis ist %1.")),
                                 {FormatInteger(figures.MaxLandPrice)});
    }
    return text + ' ' + Cell(simulation, at, pointer, wording);
}

} // namespace model
