// The Messreihe: rows of measurements, each the settings of a frame and the
// figures of the field after it, recorded by the user one at a time; their
// columns, their text in tables and as CSV.
#pragma once

#include "controls.h"
#include "figures.h"

#include <array>
#include <optional>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace model {

struct TMeasurement {
    TControls Controls = TControls::Designed(); // the settings the frame was computed with
    TFieldFigures Figures; // the field after that frame
    bool operator==(const TMeasurement&) const = default;
};
using TMeasurements = std::vector<TMeasurement>;

// The most rows a session keeps: as many as a setup file holds (setupcodec.cpp).
inline constexpr size_t MaxMeasurements = 1000;

// The columns of a row: the seven parameters as their labels show them, the
// seven check boxes, then the figures.
enum class TColumnKind { Parameter, Box, Figure };
struct TMeasurementColumn {
    std::string_view Name; // the CSV header's, fixed
    const char* Caption;   // the window's column header (German, marked for translation)
    TColumnKind Kind;
    size_t Index; // TScrollBarId, TCheckBoxId, or the place in FigureNames
};
inline constexpr size_t MeasurementColumnCount = ScrollBarCount + CheckBoxCount + FigureCount;
const std::array<TMeasurementColumn, MeasurementColumnCount>& MeasurementColumns();
// A column by its CSV name; 0 (q) for a name that is none.
size_t MeasurementColumnNamed(std::string_view name);

// A cell's text: a parameter as its label writes it (with this decimal
// separator), a check box 1 or 0, a figure as FigureText writes it.
std::string MeasurementText(const TMeasurement& row, size_t column, std::string_view decimalSeparator = ".");
// A cell's text as tables for people show it: a parameter as its label, a
// check box 1 or 0, a figure as FigureShown rounds it.
std::string MeasurementShown(const TMeasurement& row, size_t column, std::string_view decimalSeparator);
// A cell's number, for charts: a parameter's shown value (vtrans at position 50
// is 5), a check box 1 or 0, a figure's value; none where the field had none.
std::optional<double> MeasurementValue(const TMeasurement& row, size_t column);
// Where a column's values start: 0 for the parameters and the figures that
// cannot go below it, none for the others.
std::optional<double> MeasurementFloor(size_t column);

// The columns a sheet shows by default: the parameters that differ between
// the rows, then the figures.
std::vector<size_t> ChangedColumns(const TMeasurements& rows);

// How a CSV file writes its values: the German spreadsheets' semicolons and
// decimal commas, or commas and decimal points.
enum class TCsvStyle { Points, Commas };
TCsvStyle CsvStyleOf(std::string_view decimalSeparator);

// The rows as CSV: the columns' names as the header, then one line a row,
// every number in full, a missing figure as an empty field.
std::string MeasurementsCsv(const TMeasurements& rows, TCsvStyle style = TCsvStyle::Points);

} // namespace model
