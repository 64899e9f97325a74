#include "actiontable.h"

#include "agenten.h"

#include <algorithm>

namespace model {

namespace {

using enum TActionId;
using enum TPlace;

// A row as the table writes it: each call adds what the action has.
struct TRow {
    TActionDesign D;

    constexpr TRow Keys(std::string_view first, std::string_view second = {}) const
    {
        TRow r = *this;
        r.D.Keys = {first, second};
        return r;
    }
    constexpr TRow In(TPlace place, uint8_t section = 0) const
    {
        TRow r = *this;
        r.D.Places[r.D.PlacesUsed++] = {place, section};
        return r;
    }
    constexpr TRow Page(TMarked caption) const
    {
        TRow r = *this;
        r.D.PageCaption = caption;
        return r;
    }
    constexpr TRow Window(std::string_view name) const
    {
        TRow r = *this;
        r.D.WindowName = name;
        return r;
    }
    constexpr TRow Kind(TActionKind kind) const
    {
        TRow r = *this;
        r.D.Kind = kind;
        return r;
    }
    constexpr TRow Runs(TCommand command) const
    {
        TRow r = *this;
        r.D.Command = command;
        return r;
    }
    constexpr TRow Described(TMarked description) const
    {
        TRow r = *this;
        r.D.Description = description;
        return r;
    }
    // In the help's list of keys, in its section there, with its sentence.
    constexpr TRow Helps(uint8_t section, const char* text) const
    {
        TRow r = In(HelpKeys, section);
        r.D.HelpText = text;
        return r;
    }
    constexpr TRow KeysInWords(const char* words) const
    {
        TRow r = *this;
        r.D.KeyWords = words;
        return r;
    }
};

constexpr TRow Row(TActionId id, std::string_view name, TMarked caption = {})
{
    TRow r{};
    r.D.Id = id;
    r.D.Name = name;
    r.D.Caption = caption;
    return r;
}

// The captions' contexts: those the translations have them in.
constexpr TMarked Files(const char* text) { return {"TFileActions", text}; }
constexpr TMarked Links(const char* text) { return {"TLinkActions", text}; }
constexpr TMarked Rows(const char* text) { return {"TMeasurementWindow", text}; }
constexpr TMarked Views(const char* text) { return {"TViewActions", text}; }
constexpr TMarked Web(const char* text) { return {"TWeb", text}; }

// The help's sections: the view's keys, the files' keys, moving about.
constexpr uint8_t HelpView = 0, HelpFiles = 1, HelpMoving = 2;

constexpr std::array<TActionDesign, ActionCount> Table{{
    // Setups and exports: the window asks for a file, the page downloads.
    Row(SaveSetup, "SaveSetup", Files(QT_TRANSLATE_NOOP("TFileActions", "Setup speichern…")))
        .Page(Web(QT_TRANSLATE_NOOP("TWeb", "Setup speichern")))
        .Keys("Ctrl+S").In(WindowMenu, 0).In(PageButtons).In(PageMenu, 0)
        .Helps(HelpFiles, QT_TRANSLATE_NOOP("THelp", "Setup speichern")).D,
    Row(OpenSetup, "OpenSetup", Files(QT_TRANSLATE_NOOP("TFileActions", "Setup öffnen…")))
        .Page(Web(QT_TRANSLATE_NOOP("TWeb", "Setup öffnen …")))
        .Keys("Ctrl+O").In(WindowMenu, 0).In(PageButtons).In(PageMenu, 0)
        .Helps(HelpFiles, QT_TRANSLATE_NOOP("THelp", "Setup öffnen")).D,
    // The window's export asks whether the drawing area or the whole window.
    Row(ExportPicture, "ExportPicture", Files(QT_TRANSLATE_NOOP("TFileActions", "Bild exportieren…")))
        .Page(Web(QT_TRANSLATE_NOOP("TWeb", "Zeichenfläche als PNG")))
        .Keys("Ctrl+E").In(WindowMenu, 1).In(PageButtons).In(PageMenu, 0)
        .Helps(HelpFiles, QT_TRANSLATE_NOOP("THelp", "Bild exportieren")).D,
    Row(ExportWindow, "ExportWindow", Web(QT_TRANSLATE_NOOP("TWeb", "Ganzes Fenster als PNG")))
        .In(PageButtons).In(PageMenu, 0).D,
    // The window's asks which data; the page has a button for each.
    Row(ExportData, "ExportData", Files(QT_TRANSLATE_NOOP("TFileActions", "Daten exportieren…")))
        .Keys("Ctrl+D").In(WindowMenu, 1)
        .Helps(HelpFiles, QT_TRANSLATE_NOOP("THelp", "Daten exportieren")).D,
    Row(ExportCells, "ExportCells", Web(QT_TRANSLATE_NOOP("TWeb", "Zellen als CSV")))
        .Keys("Ctrl+D").In(PageButtons).In(PageMenu, 0).D,
    Row(ExportCurves, "ExportCurves", Web(QT_TRANSLATE_NOOP("TWeb", "Graphenkurven als CSV")))
        .In(PageButtons).In(PageMenu, 0).D,
    // The page prints its worksheet from the "Ansicht" (PrintWorksheet).
    Row(ExportWorksheet, "ExportWorksheet", Files(QT_TRANSLATE_NOOP("TFileActions", "Arbeitsblatt exportieren…")))
        .In(WindowMenu, 1).D,

    // The Messreihe.
    Row(Record, "Record", Rows(QT_TRANSLATE_NOOP("TMeasurementWindow", "Messwert aufnehmen")))
        .Keys("R").In(WindowMenu, 3).In(PageButtons).In(PageMenu, 1).D,
    Row(ShowMeasurements, "ShowMeasurements", Rows(QT_TRANSLATE_NOOP("TMeasurementWindow", "Messreihe…")))
        .Keys("Ctrl+M").In(WindowMenu, 3).In(PageButtons).In(PageMenu, 1).D,
    Row(DeleteRows, "DeleteRows", Rows(QT_TRANSLATE_NOOP("TMeasurementWindow", "Zeilen löschen")))
        .Described(Rows(QT_TRANSLATE_NOOP("TMeasurementWindow", "Löscht die ausgewählten Zeilen (Entf).")))
        .Keys("Delete").In(WindowRows).In(PageRows).D,
    Row(ExportMeasurements, "ExportMeasurements", Web(QT_TRANSLATE_NOOP("TWeb", "Messreihe als CSV")))
        .In(PageMenu, 1).In(PageRows).D,

    // The link to the situation.
    Row(CopyLink, "CopyLink", Links(QT_TRANSLATE_NOOP("TLinkActions", "Link kopieren")))
        .Keys("Ctrl+L").In(WindowMenu, 2).In(PageButtons).In(PageMenu, 1).D,
    Row(OpenLink, "OpenLink", Links(QT_TRANSLATE_NOOP("TLinkActions", "Link öffnen…")))
        .Keys("Ctrl+Shift+O").In(WindowMenu, 2).D,

    // The "Ansicht", and what is in it.
    Row(View, "View", Views(QT_TRANSLATE_NOOP("TViewActions", "Ansicht")))
        .Kind(TActionKind::Submenu).In(WindowMenu, 4).In(PageButtons).In(PageMenu, 1).Window("Ansicht").D,
    // The prepared situations: a submenu of the engine's examples.
    Row(Examples, "Examples", {"TExamples", QT_TRANSLATE_NOOP("TExamples", "Beispiele")})
        .Kind(TActionKind::Submenu).In(WindowMenu, 5).D,
    Row(Legend, "Legend", Views(QT_TRANSLATE_NOOP("TViewActions", "Legende")))
        .Kind(TActionKind::Toggle).Keys("L").In(WindowView, 0).In(PageView, 0)
        .Helps(HelpView, QT_TRANSLATE_NOOP("THelp", "Legende zeigen und verbergen")).Window("Legende").D,
    Row(Help, "Help", Views(QT_TRANSLATE_NOOP("TViewActions", "Hilfe")))
        .Keys("F1").In(WindowView, 0).In(PageView, 0)
        .Helps(HelpView, QT_TRANSLATE_NOOP("THelp", "diese Hilfe")).Window("Hilfe").D,
    Row(ViewDesigned, "ViewDesigned", Views(QT_TRANSLATE_NOOP("TViewActions", "Anzeigen wie entworfen")))
        .Kind(TActionKind::Choice).Runs(TCommand::ShowDesigned).In(WindowView, 1).In(PageView, 1).Window("AnzeigeEntworfen").D,
    Row(ViewLandPrice, "ViewLandPrice", Views(QT_TRANSLATE_NOOP("TViewActions", "Bodenpreis anzeigen")))
        .Kind(TActionKind::Choice).Runs(TCommand::ShowLandPrice).In(WindowView, 1).In(PageView, 1).Window("AnzeigeBodenpreis").D,
    Row(ViewAffordable, "ViewAffordable",
        Views(QT_TRANSLATE_NOOP("TViewActions", "Bezahlbare Zone anzeigen (Bid-Preis ≥ Bodenpreis)")))
        .Kind(TActionKind::Choice).Runs(TCommand::ShowAffordable).In(WindowView, 1).In(PageView, 1).Window("AnzeigeBezahlbar").D,
    Row(Contrast, "Contrast", Views(QT_TRANSLATE_NOOP("TViewActions", "Nutzungsstandorte in Kontrastfarbe (Cyan)")))
        .Kind(TActionKind::Toggle).Runs(TCommand::ToggleContrastSites).In(WindowView, 2).In(PageView, 2).Window("Kontrastfarbe").D,
    // Its caption names its speed (ActionCaption).
    Row(Calm, "Calm", Views(QT_TRANSLATE_NOOP("TViewActions", "Ruhige Bewegung")))
        .Kind(TActionKind::Toggle).Runs(TCommand::ToggleCalmMotion).In(WindowView, 2).In(PageView, 2).Window("RuhigeBewegung").D,
    Row(ResetParameters, "ResetParameters", Views(QT_TRANSLATE_NOOP("TViewActions", "Startwerte der Schieberegler")))
        .Runs(TCommand::ResetParameters).Keys("Ctrl+R").In(WindowView, 3).In(PageButtons).In(PageView, 3)
        .Helps(HelpView, QT_TRANSLATE_NOOP("THelp", "Startwerte: die sieben Schieberegler zurück auf ihre Anfangsstellung")).Window("Startwerte").D,
    // The browser's print view: the field, the legend and the Messreihe.
    Row(PrintWorksheet, "PrintWorksheet", Web(QT_TRANSLATE_NOOP("TWeb", "Arbeitsblatt drucken …")))
        .Keys("Ctrl+P").In(PageView, 4).D,

    // Keys alone: the field in words for screen readers, the window's zoom.
    Row(Describe, "Describe").Keys("F2").In(WindowKeys).In(PageKeys).D,
    Row(ZoomIn, "ZoomIn").Keys("Ctrl++", "Ctrl+=").In(WindowKeys).D,
    Row(ZoomOut, "ZoomOut").Keys("Ctrl+-").In(WindowKeys).D,
    Row(ZoomReset, "ZoomReset").Keys("Ctrl+0").In(WindowKeys).D,

    // Keys the front ends' controls have by themselves: only in the help.
    Row(NextControl, "NextControl").Keys("Tab")
        .Helps(HelpMoving, QT_TRANSLATE_NOOP("THelp", "zum nächsten Bedienelement (Umschalt+Tab: zum vorigen)")).D,
    Row(EnterValue, "EnterValue").Keys("Return")
        .Helps(HelpMoving, QT_TRANSLATE_NOOP("THelp", "auf einem Schieberegler: seinen Wert eintippen (wie ein Doppelklick auf die Zahl daneben)")).D,
    Row(CrossHair, "CrossHair")
        .KeysInWords(QT_TRANSLATE_NOOP("THelp", "Pfeiltasten, Eingabe, Leertaste"))
        .Helps(HelpMoving, QT_TRANSLATE_NOOP("THelp", "auf der Zeichenfläche: das Fadenkreuz bewegen (mit Umschalt um 10 Pixel) und dort einen Markt setzen")).D,
}};

// Every row stands at the place of its id.
constexpr bool RowsInOrder()
{
    for (size_t i = 0; i < Table.size(); ++i)
        if (static_cast<size_t>(Table[i].Id) != i) return false;
    return true;
}
static_assert(RowsInOrder(), "a row of the action table is out of place");

// What a front end needs of a row to show it: a caption wherever it is an
// entry or a button, a key wherever it is a key alone, and a place at all.
constexpr bool Shown(const TActionDesign& a)
{
    if (a.PlacesUsed == 0) return false;
    for (size_t i = 0; i < a.PlacesUsed; ++i) {
        const TPlace p = a.Places[i].Place;
        const bool keyAlone = p == WindowKeys || p == PageKeys || p == HelpKeys;
        if (keyAlone && a.Keys[0].empty() && !a.KeyWords) return false;
        if (!keyAlone && !a.CaptionIn(IsPagePlace(p) ? TFrontEnd::Page : TFrontEnd::Window).Text) return false;
        if (p == HelpKeys && !a.HelpText) return false;
    }
    return true;
}
constexpr bool EveryRowShown()
{
    for (const TActionDesign& a : Table)
        if (!Shown(a)) return false;
    return true;
}
static_assert(EveryRowShown(), "an action has no place, or lacks the caption or key its place needs");

// The session knows the tick of a choice; one of its section is always ticked.
constexpr bool ChoicesRunCommands()
{
    for (const TActionDesign& a : Table)
        if (a.Kind == TActionKind::Choice && a.Command == TCommand::None) return false;
    return true;
}
static_assert(ChoicesRunCommands(), "a choice without the session's command, which knows its tick");

} // namespace

const std::array<TActionDesign, ActionCount>& ActionTable() { return Table; }

const TActionDesign& Action(TActionId id) { return Table[static_cast<size_t>(id)]; }

std::optional<TActionId> ActionNamed(std::string_view name)
{
    for (const TActionDesign& a : Table)
        if (a.Name == name) return a.Id;
    return std::nullopt;
}

std::vector<TActionId> ActionsAt(TPlace place)
{
    std::vector<TActionId> at;
    for (const TActionDesign& a : Table)
        if (a.In(place)) at.push_back(a.Id);
    std::stable_sort(at.begin(), at.end(),
                     [place](TActionId a, TActionId b) { return Action(a).Section(place) < Action(b).Section(place); });
    return at;
}

std::string ActionCaption(TActionId id, TFrontEnd frontEnd, int frameRate, const TTranslate& wording)
{
    // Calm motion walks a constant number of pixels a frame: its speed follows Tempo.
    if (id == Calm) {
        if (frameRate == 0)
            return FormatText(wording("TViewActions", QT_TRANSLATE_NOOP("TViewActions", "Ruhige Bewegung (%1 Pixel pro Bild)")),
                              {std::to_string(CalmSpeed)});
        return FormatText(wording("TViewActions",
                                  QT_TRANSLATE_NOOP("TViewActions", "Ruhige Bewegung (%1 Pixel pro Bild, bei Tempo %2: %3 Pixel pro s)")),
                          {std::to_string(CalmSpeed), std::to_string(frameRate), std::to_string(CalmSpeed * frameRate)});
    }
    const TMarked& caption = Action(id).CaptionIn(frontEnd);
    return caption.Text ? wording(caption.Context, caption.Text) : std::string();
}

} // namespace model
