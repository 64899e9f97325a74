// What the field shows, in numbers: the figures of the whole field after the
// last frame, and the values of one cell, for the readout under the pointer,
// the recorded measurements and the sweeps.
#pragma once

#include "grid.h"
#include "simulation.h"
#include "texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// The figures of the field ("Kennzahlen"), from the cells as the last frame
// left them. The names are the columns of the tables.
struct TFieldFigures {
    int32_t Markets = 0;         // markets
    int32_t UsableSites = 0;     // usable_sites: bid price equal to the land price (the yellow cells' rule)
    // ring_radius_inner, ring_radius_outer: the distance of the nearest and of
    // the farthest usable site from its market; with several markets the mean
    // over the markets that have any. None without a usable site.
    std::optional<double> RingRadiusInner;
    std::optional<double> RingRadiusOuter;
    int32_t AffordableCells = 0; // affordable_cells: bid price at least the land price
    double AffordableShare = 0;  // affordable_share: those cells' share of the field, 0 to 1
    int32_t MaxLandPrice = 0;    // max_land_price
    double MeanBidPrice = 0;     // mean_bid_price
    bool operator==(const TFieldFigures&) const = default;
};

TFieldFigures FieldFigures(const TSimulation& simulation);

// The figures' names, in the order of the struct: the columns of every table.
inline constexpr size_t FigureCount = 8;
inline constexpr std::array<std::string_view, FigureCount> FigureNames{
    "markets",        "usable_sites",    "ring_radius_inner", "ring_radius_outer",
    "affordable_cells", "affordable_share", "max_land_price", "mean_bid_price"};
// What the window calls them (German, marked for translation), in that order.
inline constexpr std::array<const char*, FigureCount> FigureCaptions{
    QT_TRANSLATE_NOOP("TMeasurements", "Märkte"),
    QT_TRANSLATE_NOOP("TMeasurements", "Nutzungsstandorte"),
    QT_TRANSLATE_NOOP("TMeasurements", "Ringradius innen"),
    QT_TRANSLATE_NOOP("TMeasurements", "Ringradius außen"),
    QT_TRANSLATE_NOOP("TMeasurements", "bezahlbare Zellen"),
    QT_TRANSLATE_NOOP("TMeasurements", "Anteil bezahlbar"),
    QT_TRANSLATE_NOOP("TMeasurements", "höchster Bodenpreis"),
    QT_TRANSLATE_NOOP("TMeasurements", "mittlerer Bid-Preis"),
};

// The figure a shown value of each starts from: none where it can go below 0.
inline constexpr std::array<std::optional<double>, FigureCount> FigureFloors{0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                                                           std::nullopt, std::nullopt};

// A figure by its place in FigureNames; none where the field has none (no ring).
std::optional<double> FigureValue(const TFieldFigures& figures, size_t figure);
// Its text in tables: whole numbers in digits, the others as the shortest
// decimal that reads back to the same double; empty where there is none.
std::string FigureText(const TFieldFigures& figures, size_t figure);
// As people read it: the ring radii to one decimal, the share as a percentage
// to one decimal, the bid price mean to one decimal, counts whole; with this
// decimal separator; empty where there is none.
std::string FigureShown(const TFieldFigures& figures, size_t figure, std::string_view decimalSeparator);

// One cell as the last frame left it.
struct TCellReadout {
    int32_t Column = 0, Row = 0;
    int32_t Distance = 0;   // t
    int32_t NearMarkt = 0;  // index of the nearest market; meaningful when HasMarket
    bool HasMarket = false; // a market nearer than 1000 exists
    int32_t Umsatz = 0, ProdKost = 0, BidPr = 0, BodenPreis = 0;
    bool UsableSite = false; // bid price equals land price
    bool operator==(const TCellReadout&) const = default;
};

// The cell under a pixel of the drawing area: the one whose 6-pixel block of
// the grid holds it; none outside the grid.
std::optional<TCellReadout> CellAt(const TSimulation& simulation, int32_t x, int32_t y);

} // namespace model
