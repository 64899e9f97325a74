// The controls the user sets, with their designed ranges and start states: the
// one place that the simulation and the window's layout both read.
#pragma once

#include "texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace model {

enum class TScrollBarId { ScrollBar1, SB_BetrGr, SB_TransKostAbh, SB_KundSens, SB_Gewinn, Sb_MaxPr, Sb_PreisAb };
enum class TCheckBoxId { cb_Umsatz, CB_ProdKost, cb_bidPrice, CB_Distanz, cb_nutzSto, cb_showG, CB_moveMarkt };

inline constexpr size_t ScrollBarCount = 7;
inline constexpr size_t CheckBoxCount = 7;

// How a scroll bar's value label writes its position: in digits, in tenths, or
// as the frame rate (digits, the last position "max").
enum class TLabelFormat { Integer, Tenths, FrameRate };

struct TScrollBarDesign {
    std::string_view Name;
    int32_t Min, Max, Position, PageStep;
    TLabelFormat Format;
};

struct TCheckBoxDesign {
    std::string_view Name;
    bool Ticked;
    // Its column's caption in the Messreihe (German, marked for translation).
    const char* ShortCaption;
};

// In the order of the ids.
inline constexpr std::array<TScrollBarDesign, ScrollBarCount> ScrollBarDesigns{{
    {"ScrollBar1", 0, 200, 60, 1, TLabelFormat::Integer},      // MouseRadius
    {"SB_BetrGr", 1, 100, 60, 10, TLabelFormat::Integer},      // q
    {"SB_TransKostAbh", 1, 300, 50, 10, TLabelFormat::Tenths}, // vtrans
    {"SB_KundSens", 1, 300, 20, 10, TLabelFormat::Tenths},     // vkund
    {"SB_Gewinn", 1, 200, 10, 10, TLabelFormat::Integer},      // G
    {"Sb_MaxPr", 1, 2000, 500, 20, TLabelFormat::Integer},     // mp
    {"Sb_PreisAb", 1, 20, 6, 3, TLabelFormat::Tenths},         // vpt
}};

inline constexpr std::array<TCheckBoxDesign, CheckBoxCount> CheckBoxDesigns{{
    {"cb_Umsatz", false, QT_TRANSLATE_NOOP("TMeasurements", "Umsatz")},
    {"CB_ProdKost", false, QT_TRANSLATE_NOOP("TMeasurements", "Produktionskosten")},
    {"cb_bidPrice", true, QT_TRANSLATE_NOOP("TMeasurements", "Bid-Preis")},
    {"CB_Distanz", false, QT_TRANSLATE_NOOP("TMeasurements", "Distanzen")},
    {"cb_nutzSto", true, QT_TRANSLATE_NOOP("TMeasurements", "Nutzungsstandorte anzeigen")},
    {"cb_showG", false, QT_TRANSLATE_NOOP("TMeasurements", "Graphenbereich")},
    {"CB_moveMarkt", false, QT_TRANSLATE_NOOP("TMeasurements", "Märkte bewegen")},
}};

// The controls a setup file of version 1 holds, each a required key there;
// a control added later is read with its designed state where a file lacks it.
inline constexpr size_t Version1ScrollBars = 7;
inline constexpr size_t Version1CheckBoxes = 7;

inline constexpr const TScrollBarDesign& Design(TScrollBarId id) { return ScrollBarDesigns[static_cast<size_t>(id)]; }
inline constexpr const TCheckBoxDesign& Design(TCheckBoxId id) { return CheckBoxDesigns[static_cast<size_t>(id)]; }

std::optional<TScrollBarId> ScrollBarNamed(std::string_view name);
std::optional<TCheckBoxId> CheckBoxNamed(std::string_view name);

// The positions of the scroll bars and the states of the check boxes.
struct TControls {
    std::array<int32_t, ScrollBarCount> Positions{};
    std::array<bool, CheckBoxCount> Ticked{};

    // As the layout starts them.
    static constexpr TControls Designed()
    {
        TControls c;
        for (size_t i = 0; i < ScrollBarCount; ++i) c.Positions[i] = ScrollBarDesigns[i].Position;
        for (size_t i = 0; i < CheckBoxCount; ++i) c.Ticked[i] = CheckBoxDesigns[i].Ticked;
        return c;
    }
    int32_t Position(TScrollBarId id) const { return Positions[static_cast<size_t>(id)]; }
    bool IsTicked(TCheckBoxId id) const { return Ticked[static_cast<size_t>(id)]; }
    bool operator==(const TControls&) const = default;
};

} // namespace model
