// Every control of the main window as data: kind, parent, designed place and
// size, caption, range, label format, key, what a screen reader says of it and
// its place in the keyboard order. The window builds its widgets from this
// table and the page its elements; neither keeps a layout of its own.
#pragma once

#include "controls.h"
#include "texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

enum class TControlKind { Label, ScrollBar, CheckBox, Button, GroupBox, Image };

// In the order of creation.
enum class TControlId : uint8_t {
    Label1, Label2, Label3, Label_Radius,
    Graph1, Label_Umsatzkurve, Graph2, Label5, Graph3, Label4, Label6, Label8,
    ScrollBar1, Button2, CB_moveMarkt, ButtonPause, CB_Distanz,
    GB_Backgr, ImagePaint,
    GroupBox2, Label_Betrieb, Lbl_BetrGr, Lbl_Trans, Lbl_TransKostAbh, Label_Kunden, Lbl_KundSens,
    Lbl_GewinnText, Lbl_Gewinn, SB_BetrGr, SB_Gewinn, SB_KundSens, SB_TransKostAbh,
    CB_ProdKost, B_delMarkt, cb_Umsatz, cb_bidPrice,
    GroupBox1, lbl_MaxPrText, Lbl_MaxPr, lbl_preisAbnText, Lbl_PreisAb, Label7, Sb_MaxPr, Sb_PreisAb,
    Label_Tempo, SB_Tempo, Lbl_Tempo, B_Einzelschritt,
    cb_nutzSto, cb_showG,
    Label_Readout,
    Window, // the window's client area: the parent of the top-level controls, no row of its own
};
inline constexpr size_t ControlCount = static_cast<size_t>(TControlId::Window);

// What a button, a key or a menu entry does; the front ends call the session's
// command of that name.
enum class TCommand {
    None, TogglePause, Step, ClearMarkets, ReverseAttraction, ToggleMotion, ResetParameters,
    // The "Ansicht": the display of the field, the usable sites' colour, calm motion.
    ShowDesigned, ShowLandPrice, ShowAffordable, ToggleContrastSites, ToggleCalmMotion,
};

// The font of a control's text, as designed: the window's own (buttons), the
// labels' and check boxes', bold.
enum class TFont { Window10, Text11, Bold11 };

// The label format of the frame-rate bar: its positions up to the highest rate
// in digits, the last one "max" (as fast as the machine allows).
inline constexpr int32_t MaxFrameRate = 60;
inline constexpr int32_t DefaultFrameRate = 60;

struct TRect {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// A scroll bar's range and steps.
struct TBarRange {
    int32_t Min = 0, Max = 0, Position = 0, PageStep = 0;
    TLabelFormat Format = TLabelFormat::Integer;
};

struct TControlDesign {
    TControlId Id;
    std::string_view Name;
    TControlKind Kind;
    TControlId Parent;
    TRect Rect;
    // The German caption (marked for translation), or the fixed text of a value
    // label before it is filled; null for none.
    const char* Caption = nullptr;
    TFont Font = TFont::Text11;
    // Place in the keyboard order of the whole window, from 0; -1: takes no focus.
    int Tab = -1;
    // What a screen reader calls it and says it does (German, marked); null: the caption.
    const char* AccessibleName = nullptr;
    const char* Description = nullptr;
    // Scroll bars: the simulation's bar (none for the frame rate) and its range;
    // the label that shows the value.
    std::optional<TScrollBarId> Bar;
    TBarRange Range;
    std::optional<TControlId> ValueLabel;
    // Check boxes: the simulation's box.
    std::optional<TCheckBoxId> Box;
    // Buttons and check boxes: the command of a click or of the key.
    TCommand Command = TCommand::None;
    // The key, as Qt's QKeySequence and the page both read it ("P", "Delete"); empty: none.
    std::string_view Key;
    // A caption label names this control for screen readers.
    std::optional<TControlId> Names;
};

// Every control, in the order of the ids.
const std::array<TControlDesign, ControlCount>& ControlTable();
const TControlDesign& Control(TControlId id);
std::optional<TControlId> ControlNamed(std::string_view name);

// The row of a scroll bar or check box of the simulation.
TControlId ControlOf(TScrollBarId bar);
TControlId ControlOf(TCheckBoxId box);

// The controls in keyboard order.
std::array<TControlId, ControlCount> TabOrder();
size_t TabStops();

// Where a control lies in the window's client area.
TRect WindowRect(TControlId id);

// The client area's designed size: to the right edge of the graphs and the
// lower edge of the group boxes.
inline constexpr int32_t ClientWidth = 993;
inline constexpr int32_t ClientHeight = 721;

// The zoom steps of the window and the page, in percent of the designed size;
// besides them, "fit": as large as the screen or viewport allows.
inline constexpr std::array<int32_t, 4> ZoomPercents{100, 125, 150, 200};

// The text of the frame-rate bar's label at a position.
std::string FrameRateText(int32_t position, const TTranslate& wording);
// Frames per second at a position of the frame-rate bar; 0: unpaced.
int32_t FrameRateAt(int32_t position);
// The position of the frame-rate bar for a rate (0: unpaced).
int32_t FrameRatePosition(int32_t rate);

} // namespace model
