// Every menu entry, button and key of the front ends beyond the designed
// window's controls (controltable.h), as data: its name, caption, keys,
// whether it is ticked, and where it appears. The window builds its menus and
// keys from this table (window/actions.cpp), the page its buttons and menus
// (the "actions" of fl_controls, web/actions.js), and the help its list of
// keys (help.cpp); none of them keeps a list of entries of its own.
//
// Adding an action:
// 1. its id in TActionId, and its row in actiontable.cpp at the same place:
//    the caption marked with QT_TRANSLATE_NOOP in its context, its keys as Qt
//    writes them ("Ctrl+S", "F1", "Delete"), and each place it appears in with
//    its section there (a menu draws a line between two sections);
// 2. what it does: in the window, a slot connected to its QAction (NewAction)
//    in the class that owns what it does; in the page, its handler among the
//    actions that web/main.js gathers, and its key where the module that owns
//    it listens for keys;
// 3. the English caption: update_translations, then translations/*.ts.
// The tests fail for a row that a front end lacks, a key taken twice in a
// front end, and an entry, button or key that a front end shows without a row.
#pragma once

#include "controltable.h"
#include "texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// In the order of the table.
enum class TActionId : uint8_t {
    SaveSetup, OpenSetup, ExportPicture, ExportWindow, ExportData, ExportCells, ExportCurves, ExportWorksheet,
    Record, ShowMeasurements, DeleteRows, ExportMeasurements, CopyLink, OpenLink,
    View, Examples, Legend, Help, ViewDesigned, ViewLandPrice, ViewAffordable, Contrast, Calm, ResetParameters, PrintWorksheet,
    Describe, ZoomIn, ZoomOut, ZoomReset,
    NextControl, EnterValue, CrossHair,
};
inline constexpr size_t ActionCount = static_cast<size_t>(TActionId::CrossHair) + 1;

enum class TActionKind : uint8_t {
    Plain,   // does something when chosen
    Toggle,  // ticked and unticked
    Choice,  // one of the choices of its section, one of which is always ticked
    Submenu, // opens a menu of its own (Opens)
};

enum class TFrontEnd : uint8_t { Window, Page };

// Where an action appears. A key works wherever its action appears in that
// front end: in the main window or the page, or, for the Messreihe's rows,
// only in their table.
enum class TPlace : uint8_t {
    WindowMenu, // the window: the drawing area's context menu
    WindowView, // the window: the "Ansicht" menu
    WindowRows, // the window: the buttons of the Messreihe window
    WindowKeys, // the window: a key alone, in no menu
    PageButtons, // the page: the buttons below the client area
    PageMenu,    // the page: the drawing area's context menu
    PageView,    // the page: the "Ansicht" menu
    PageRows,    // the page: the buttons of the Messreihe panel
    PageKeys,    // the page: a key alone, in no menu
    HelpKeys,    // the help's list of keys, in both; keys that the front ends' controls have by themselves are only here
};
inline constexpr size_t PlaceCount = static_cast<size_t>(TPlace::HelpKeys) + 1;

// The front end of a place; the help is both's.
constexpr bool IsWindowPlace(TPlace p) { return p <= TPlace::WindowKeys; }
constexpr bool IsPagePlace(TPlace p) { return p >= TPlace::PageButtons && p <= TPlace::PageKeys; }

// A German text marked for translation, with the context it is marked in.
struct TMarked {
    const char* Context = nullptr;
    const char* Text = nullptr; // null: none
};

struct TActionAt {
    TPlace Place;
    uint8_t Section = 0;
};

struct TActionDesign {
    TActionId Id;
    // The page's element ids; the window's object names where they differ.
    std::string_view Name;
    std::string_view WindowName;
    TActionKind Kind = TActionKind::Plain;
    TMarked Caption;
    TMarked PageCaption; // where the page words it otherwise
    // The keys, as Qt's QKeySequence and the page both read them; the first
    // is the one the help and the page name.
    std::array<std::string_view, 2> Keys{};
    TMarked Description; // a tooltip, where the caption needs one
    // The help's sentence on the key (marked in "THelp"), and the keys in
    // words where they have no one name.
    const char* HelpText = nullptr;
    const char* KeyWords = nullptr;
    // The session's command that does it; None: the front ends' handlers.
    TCommand Command = TCommand::None;
    // A submenu: the places of its entries in the window and in the page.
    TPlace OpensInWindow = TPlace::WindowView, OpensInPage = TPlace::PageView;
    std::array<TActionAt, 6> Places{};
    uint8_t PlacesUsed = 0;

    constexpr bool In(TPlace place) const
    {
        for (size_t i = 0; i < PlacesUsed; ++i)
            if (Places[i].Place == place) return true;
        return false;
    }
    // Its section at a place where it appears.
    constexpr uint8_t Section(TPlace place) const
    {
        for (size_t i = 0; i < PlacesUsed; ++i)
            if (Places[i].Place == place) return Places[i].Section;
        return 0;
    }
    constexpr bool InWindow() const
    {
        for (size_t i = 0; i < PlacesUsed; ++i)
            if (IsWindowPlace(Places[i].Place)) return true;
        return false;
    }
    constexpr bool InPage() const
    {
        for (size_t i = 0; i < PlacesUsed; ++i)
            if (IsPagePlace(Places[i].Place)) return true;
        return false;
    }
    constexpr std::string_view ObjectName() const { return WindowName.empty() ? Name : WindowName; }
    constexpr const TMarked& CaptionIn(TFrontEnd frontEnd) const
    {
        return frontEnd == TFrontEnd::Page && PageCaption.Text ? PageCaption : Caption;
    }
};

// Every action, in the order of the ids.
const std::array<TActionDesign, ActionCount>& ActionTable();
const TActionDesign& Action(TActionId id);
std::optional<TActionId> ActionNamed(std::string_view name);

// The actions at a place in their order there: by section, and within one as
// the table has them.
std::vector<TActionId> ActionsAt(TPlace place);

// The caption in the user's language as the front end shows it: calm motion
// names its speed at the frame rate (0: unpaced).
std::string ActionCaption(TActionId id, TFrontEnd frontEnd, int frameRate, const TTranslate& wording);

} // namespace model
