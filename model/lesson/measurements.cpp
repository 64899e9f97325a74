/*
 * Builds the fixed table of Messreihe columns at compile time, parameters first, then check boxes,
 * then figures, and answers every per-cell question through it. Each public function looks up
 * Columns[column] and switches on its Kind: a parameter reads the row's controls by bar, a box
 * reads Ticked by index, and a figure reads the row's figures by index. A static_assert checks
 * that every bar, box and figure appears exactly once. The CSV writer builds the header from the
 * column names, then writes each row through MeasurementText.
 */
#include "measurements.h"

#include "labels.h"

namespace model {

namespace {

using enum TScrollBarId;

// The bar's enum value becomes Index, and MeasurementText and MeasurementValue cast it back to
// TScrollBarId.
constexpr TMeasurementColumn Parameter(std::string_view name, const char* caption, TScrollBarId bar)
{
    return {name, caption, TColumnKind::Parameter, static_cast<size_t>(bar)};
}
constexpr TMeasurementColumn Box(size_t box)
{
    // The name and the short caption come from the check box's design at that index.
    return {CheckBoxDesigns[box].Name, CheckBoxDesigns[box].ShortCaption, TColumnKind::Box, box};
}
constexpr TMeasurementColumn Figure(size_t figure)
{
    return {FigureNames[figure], FigureCaptions[figure], TColumnKind::Figure, figure};
}

// The parameters in the order of their group boxes, the mouse radius last;
// then every check box in the order of the simulation's, then the figures.
constexpr std::array<TMeasurementColumn, ScrollBarCount> ParameterColumns{{
    Parameter("q", QT_TRANSLATE_NOOP("TMeasurements", "q"), SB_BetrGr),
    Parameter("vtrans", QT_TRANSLATE_NOOP("TMeasurements", "vtrans"), SB_TransKostAbh),
    Parameter("vkund", QT_TRANSLATE_NOOP("TMeasurements", "vkund"), SB_KundSens),
    Parameter("G", QT_TRANSLATE_NOOP("TMeasurements", "G"), SB_Gewinn),
    Parameter("mp", QT_TRANSLATE_NOOP("TMeasurements", "mp"), Sb_MaxPr),
    Parameter("vpt", QT_TRANSLATE_NOOP("TMeasurements", "vpt"), Sb_PreisAb),
    Parameter("mouse_radius", QT_TRANSLATE_NOOP("TMeasurements", "Mausradius"), ScrollBar1),
}};

// Fills the array in three runs: ParameterColumns, then boxes 0 to CheckBoxCount-1, then figures 0
// to FigureCount-1. MeasurementColumnCount is the sum of the three counts, so at ends exactly at
// the array's size.
constexpr std::array<TMeasurementColumn, MeasurementColumnCount> AllColumns()
{
    std::array<TMeasurementColumn, MeasurementColumnCount> columns{};
    size_t at = 0;
    for (const TMeasurementColumn& c : ParameterColumns) columns[at++] = c;
    for (size_t box = 0; box < CheckBoxCount; ++box) columns[at++] = Box(box);
    for (size_t figure = 0; figure < FigureCount; ++figure) columns[at++] = Figure(figure);
    return columns;
}
constexpr std::array<TMeasurementColumn, MeasurementColumnCount> Columns = AllColumns();

// Every bar, box and figure once.
constexpr bool EachOnce()
{
    // Counts how often each index appears for each kind. A count other than 1 fails the
    // static_assert below, so adding a bar without its entry in ParameterColumns stops the build.
    std::array<int, ScrollBarCount> bars{};
    std::array<int, CheckBoxCount> boxes{};
    std::array<int, FigureCount> figures{};
    for (const TMeasurementColumn& c : Columns) {
        if (c.Kind == TColumnKind::Parameter) ++bars[c.Index];
        if (c.Kind == TColumnKind::Box) ++boxes[c.Index];
        if (c.Kind == TColumnKind::Figure) ++figures[c.Index];
    }
    for (int n : bars) if (n != 1) return false;
    for (int n : boxes) if (n != 1) return false;
    for (int n : figures) if (n != 1) return false;
    return true;
}
static_assert(EachOnce(), "a column of the Messreihe is missing or there twice");

} // namespace

const std::array<TMeasurementColumn, MeasurementColumnCount>& MeasurementColumns() { return Columns; }

// A linear search by CSV name. An unknown name gives 0, the same as "q", so the result cannot tell
// the two apart.
size_t MeasurementColumnNamed(std::string_view name)
{
    for (size_t i = 0; i < Columns.size(); ++i)
        if (Columns[i].Name == name) return i;
    return 0;
}

// column must be below MeasurementColumnCount.
std::string MeasurementText(const TMeasurement& row, size_t column, std::string_view decimalSeparator)
{
    const TMeasurementColumn& c = Columns[column];
    switch (c.Kind) {
    case TColumnKind::Parameter: {
        const auto bar = static_cast<TScrollBarId>(c.Index);
        return FormatPosition(bar, row.Controls.Position(bar), decimalSeparator);
    }
    case TColumnKind::Box: return row.Controls.Ticked[c.Index] ? "1" : "0";
    case TColumnKind::Figure: return FigureText(row.Figures, c.Index);
    }
    // Reached only when Kind holds a value outside its three enumerators.
    return {};
}

std::string MeasurementShown(const TMeasurement& row, size_t column, std::string_view decimalSeparator)
{
    const TMeasurementColumn& c = Columns[column];
    // Only figures read differently in tables; parameters and boxes show the same text as in CSV.
    if (c.Kind == TColumnKind::Figure) return FigureShown(row.Figures, c.Index, decimalSeparator);
    return MeasurementText(row, column, decimalSeparator);
}

std::optional<double> MeasurementValue(const TMeasurement& row, size_t column)
{
    const TMeasurementColumn& c = Columns[column];
    switch (c.Kind) {
    case TColumnKind::Parameter: {
        const auto bar = static_cast<TScrollBarId>(c.Index);
        const double position = row.Controls.Position(bar);
        // A tenths bar stores tenths as its position, so position 50 gives 5.0, the value its
        // label shows.
        return Design(bar).Format == TLabelFormat::Tenths ? position / 10 : position;
    }
    case TColumnKind::Box: return row.Controls.Ticked[c.Index] ? 1 : 0;
    case TColumnKind::Figure: return FigureValue(row.Figures, c.Index);
    }
    return std::nullopt;
}

std::optional<double> MeasurementFloor(size_t column)
{
    const TMeasurementColumn& c = Columns[column];
    // A figure takes its floor, possibly none, from FigureFloors. Parameters and boxes always
    // start at 0.
    if (c.Kind == TColumnKind::Figure) return FigureFloors[c.Index];
    return 0.0;
}

std::vector<size_t> ChangedColumns(const TMeasurements& rows)
{
    std::vector<size_t> chosen;
    for (size_t i = 0; i < Columns.size(); ++i) {
        const TMeasurementColumn& c = Columns[i];
        if (c.Kind == TColumnKind::Figure) {
            chosen.push_back(i);
            continue;
        }
        // Boxes are never chosen, however they differ between rows.
        if (c.Kind != TColumnKind::Parameter) continue;
        // A parameter is chosen as soon as any row's position differs from the first row's. With
        // no rows the loop never touches rows.front(), and only the figures are returned.
        for (const TMeasurement& row : rows)
            if (row.Controls.Positions[c.Index] != rows.front().Controls.Positions[c.Index]) {
                chosen.push_back(i);
                break;
            }
    }
    return chosen;
}

TCsvStyle CsvStyleOf(std::string_view decimalSeparator)
{
    // Only exactly "," picks the semicolon style; every other separator gives points.
    return decimalSeparator == "," ? TCsvStyle::Commas : TCsvStyle::Points;
}

std::string MeasurementsCsv(const TMeasurements& rows, TCsvStyle style)
{
    const bool commas = style == TCsvStyle::Commas;
    // When commas mark decimals, fields are split by semicolons so the two cannot clash.
    const std::string_view separator = commas ? ";" : ",", point = commas ? "," : ".";
    std::string out;
    for (size_t i = 0; i < Columns.size(); ++i) {
        out += i ? separator : "";
        out += Columns[i].Name;
    }
    out += '\n';
    // One line per row, each ended by a newline. Empty rows leave just the header line.
    for (const TMeasurement& row : rows) {
        for (size_t i = 0; i < Columns.size(); ++i) {
            out += i ? separator : "";
            // A figure's point too: German spreadsheets read decimal commas.
            for (const char c : MeasurementText(row, i, point)) out += commas && c == '.' ? ',' : c;
        }
        out += '\n';
    }
    return out;
}

} // namespace model
