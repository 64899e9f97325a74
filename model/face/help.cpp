/*
 * Builds the help as one HTML string. HelpHtml creates a THelp for a single Html call. The object
 * holds the translating function, the key-naming function and the pointer kind. Each section is a
 * table of rows made by the small helpers, which escape every cell's text. The control, action and
 * legend tables supply most rows, so the help follows them. CalmMotionText sits outside the class
 * and writes the legend's line on calm motion.
 */
#include "help.h"

#include "actiontable.h"
#include "agenten.h"
#include "controltable.h"
#include "legend.h"

#include <initializer_list>
#include <utility>

namespace model {

namespace {

// Escapes the four characters that would break HTML text or a double-quoted attribute, and leaves
// the apostrophe as it is; for example, a<b becomes a&lt;b.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Row(std::initializer_list<std::string> cells)
{
    std::string row = "<tr>";
    // Every cell passes through Escaped, so a cell may hold any character; an empty list gives a
    // bare <tr></tr>.
    for (const std::string& c : cells) row += "<td>" + Escaped(c) + "</td>";
    return row + "</tr>";
}

std::string Heading(const std::string& text) { return "<h3>" + Escaped(text) + "</h3>"; }
std::string Paragraph(const std::string& text) { return "<p>" + Escaped(text) + "</p>"; }
std::string Table(const std::string& rows)
{
    // The rows are inserted unchanged, because Row has already escaped them.
    return R"(<table border="1" cellspacing="0" cellpadding="3">)" + rows + "</table>";
}

class THelp {
public:
    // The object keeps references to wording and keyName, so both must outlive it.
    THelp(const TTranslate& wording, const TKeyName& keyName, TPointer pointer)
        : wording_(wording), keyName_(keyName), pointer_(pointer)
    {
    }

    std::string Html() const
    {
        // Only this first paragraph depends on the pointer: touch describes tapping, long press
        // and the double tap on a slider's number, and the mouse describes the left and right
        // buttons.
        const char* first =
            pointer_ == TPointer::Touch
                ? QT_TRANSLATE_NOOP("THelp", "In die Zeichenfläche tippen setzt einen Markt. Jede Zelle sucht den "
                                    "nächsten Markt und berechnet aus der Entfernung Umsatz, Produktionskosten, Bid-Preis und Bodenpreis. "
                                    "Lange drücken öffnet ein Menü mit Setups, Exporten und der Ansicht; zweimal auf die Zahl "
                                    "neben einem Schieberegler tippen, um einen Wert einzugeben.")
                : QT_TRANSLATE_NOOP("THelp", "Mit der linken Maustaste in die Zeichenfläche klicken setzt einen Markt. Jede Zelle sucht den "
                                    "nächsten Markt und berechnet aus der Entfernung Umsatz, Produktionskosten, Bid-Preis und Bodenpreis. "
                                    "Die rechte Maustaste öffnet ein Menü mit Setups, Exporten und der Ansicht.");
        // The colour paragraph states the order in which displays win, and Colours lists them in
        // that same order, so the two must change together.
        return Heading(Tr(QT_TRANSLATE_NOOP("THelp", "Städtisches Flächennutzungsmodell – Hilfe"))) + Paragraph(Tr(first)) +
               Heading(Tr(QT_TRANSLATE_NOOP("THelp", "Bedienelemente"))) + Controls() + Heading(Tr(QT_TRANSLATE_NOOP("THelp", "Farben"))) +
               Paragraph(Tr(QT_TRANSLATE_NOOP("THelp", "Es zeigt immer nur eine Anzeige ihre Farben: „Distanzen anzeigen“ vor den Produktionskosten, diese "
                            "vor dem Bid-Preis und dieser vor dem Umsatz. Eine Anzeige der Ansicht (Bodenpreis, bezahlbare Zone) "
                            "geht allen vor; die gelben Zellen liegen über jeder Anzeige."))) +
               Colours() + Heading(Tr(QT_TRANSLATE_NOOP("THelp", "Tasten"))) + Keys() + Heading(Tr(QT_TRANSLATE_NOOP("THelp", "Formeln"))) + Formulas();
    }

private:
    // A text of the help, marked in the context "THelp".
    std::string Tr(const char* text) const { return wording_("THelp", text); }

    // Every control with a description: its name, what it does, its key.
    std::string Controls() const
    {
        std::string rows = Row({Tr(QT_TRANSLATE_NOOP("THelp", "Bedienelement")), Tr(QT_TRANSLATE_NOOP("THelp", "was es tut")), Tr(QT_TRANSLATE_NOOP("THelp", "Taste"))});
        for (const TControlDesign& c : ControlTable()) {
            // Controls without a description are left out of the help.
            if (!c.Description) continue;
            // The accessible name wins over the caption where one exists; both are translated in
            // the "TMovePlate" context rather than "THelp".
            const char* name = c.AccessibleName ? c.AccessibleName : c.Caption;
            rows += Row({wording_("TMovePlate", name), wording_("TMovePlate", c.Description),
                         c.Key.empty() ? std::string() : keyName_(c.Key)});
        }
        return Table(rows);
    }

    // The displays as the legend has them, in the order in which one wins over another.
    std::string Colours() const
    {
        struct TShown {
            TDisplayBoxes Boxes;
            TFieldView View;
        };
        // Each entry ticks only the display it stands for, from Distanz down to Umsatz, and the
        // last uses the land-price view with no box. The Umsatz entry sets BidPrice false so that
        // Umsatz alone is ticked.
        const TShown shown[] = {
            {{.Distanz = true}, TFieldView::Designed},  {{.ProdKost = true}, TFieldView::Designed},
            {{.BidPrice = true}, TFieldView::Designed}, {{.BidPrice = false, .Umsatz = true}, TFieldView::Designed},
            {{}, TFieldView::LandPrice},
        };
        std::string rows;
        for (const TShown& s : shown) {
            TFrameControls f;
            f.Boxes = s.Boxes;
            // NutzSto is off for every one of these rows, and only the affordable legend below
            // turns it on.
            f.Boxes.NutzSto = false;
            f.Options.View = s.View;
            // Each legend is asked with the designed controls, so only the boxes and the view
            // differ; the row is its scale's title and note.
            const TLegend legend = Legend(f, TControls::Designed());
            rows += Row({wording_("TLegend", legend.Scale->Title), wording_("TLegend", legend.Scale->Note)});
        }
        // The affordable view gives a list of items instead of a scale. It is asked with NutzSto
        // ticked and cb_showG ticked on top of the designed controls. Each of its items becomes a
        // row with an empty first cell.
        TFrameControls affordable;
        affordable.Options.View = TFieldView::Affordable;
        affordable.Boxes.NutzSto = true;
        TControls showG = TControls::Designed();
        showG.Ticked[size_t(TCheckBoxId::cb_showG)] = true;
        for (const TLegendItem& item : Legend(affordable, showG).Items)
            rows += Row({std::string(), wording_("TLegend", item.Text)});
        return Table(rows);
    }

    // The keys of the control table's buttons and boxes, then those of the
    // action table's help, in its order.
    std::string Keys() const
    {
        std::string rows = Row({Tr(QT_TRANSLATE_NOOP("THelp", "Taste")), Tr(QT_TRANSLATE_NOOP("THelp", "was sie tut"))});
        // These four controls get texts of the help's own, written before the rows of the action
        // table.
        const std::pair<TControlId, const char*> controls[] = {
            {TControlId::ButtonPause, QT_TRANSLATE_NOOP("THelp", "Pause, und weiter")},
            {TControlId::B_Einzelschritt, QT_TRANSLATE_NOOP("THelp", "Einzelschritt (in der Pause)")},
            {TControlId::CB_moveMarkt, QT_TRANSLATE_NOOP("THelp", "Märkte bewegen, an und aus")},
            {TControlId::B_delMarkt, QT_TRANSLATE_NOOP("THelp", "Märkte löschen")},
        };
        // The key is named by the front end's keyName_, so it appears as that front end writes it.
        for (const auto& [control, what] : controls) rows += Row({keyName_(Control(control).Key), Tr(what)});
        // Actions placed at HelpKeys follow in the action table's order; one with KeyWords shows
        // those words, translated, instead of the name of Keys[0].
        for (const TActionId id : ActionsAt(TPlace::HelpKeys)) {
            const TActionDesign& a = Action(id);
            rows += Row({a.KeyWords ? Tr(a.KeyWords) : keyName_(a.Keys[0]), Tr(a.HelpText)});
        }
        return Table(rows);
    }

    // The model's formulas, as it computes them, against the pictures' and the labels'.
    std::string Formulas() const
    {
        // The first column is the quantity, the second the formula on the scroll bars' raw
        // positions, and the third the formula as the graph picture writes it. Only the names are
        // translated; the formulas are not.
        std::string rows = Row({Tr(QT_TRANSLATE_NOOP("THelp", "Größe")), Tr(QT_TRANSLATE_NOOP("THelp", "wie das Modell rechnet")), Tr(QT_TRANSLATE_NOOP("THelp", "im Bild des Graphen"))});
        // kund and trans are divided by 100 because they are the positions, ten times the shown
        // vkund and vtrans.
        rows += Row({Tr(QT_TRANSLATE_NOOP("THelp", "Umsatz V")), "V = q − t · kund / 100 + G", "y = q - t * vkund + G"});
        rows += Row({Tr(QT_TRANSLATE_NOOP("THelp", "Produktionskosten C")), "C = V / 10 + q / 10 + t · trans / 100", "f: y = U + q + t * vtrans"});
        rows += Row({Tr(QT_TRANSLATE_NOOP("THelp", "Bid-Preis")), "V − C − G", "Preis P = V - C - G"});
        // The added 0,01 keeps P finite at t = 0, where it equals mp / 0,01 = 100 · mp, as the
        // bars table states.
        rows += Row({Tr(QT_TRANSLATE_NOOP("THelp", "Bodenpreis P")), "P = mp / (t · pt / 10 + 0,01)", "f: y = mp / (t * vpt)"});
        // This second table ties each scroll bar's shown value to the model's variable; vtrans,
        // vkund and vpt show their position divided by 10.
        std::string bars = Row({Tr(QT_TRANSLATE_NOOP("THelp", "Schieberegler")), Tr(QT_TRANSLATE_NOOP("THelp", "Anzeige")), Tr(QT_TRANSLATE_NOOP("THelp", "im Modell"))});
        bars += Row({Tr(QT_TRANSLATE_NOOP("THelp", "Betriebsgröße q")), Tr(QT_TRANSLATE_NOOP("THelp", "die Stellung")), Tr(QT_TRANSLATE_NOOP("THelp", "q = die Stellung"))});
        bars += Row({Tr(QT_TRANSLATE_NOOP("THelp", "Transp-Kost-Ahb. vtrans")), Tr(QT_TRANSLATE_NOOP("THelp", "die Stellung / 10")),
                     Tr(QT_TRANSLATE_NOOP("THelp", "trans = die Stellung; die Kosten steigen um trans / 100 = vtrans / 10 pro Pixel"))});
        bars += Row({Tr(QT_TRANSLATE_NOOP("THelp", "Kundensensibilität vkund")), Tr(QT_TRANSLATE_NOOP("THelp", "die Stellung / 10")),
                     Tr(QT_TRANSLATE_NOOP("THelp", "kund = die Stellung; der Umsatz fällt um kund / 100 = vkund / 10 pro Pixel"))});
        bars += Row({Tr(QT_TRANSLATE_NOOP("THelp", "Gewinn G")), Tr(QT_TRANSLATE_NOOP("THelp", "die Stellung")), Tr(QT_TRANSLATE_NOOP("THelp", "G = die Stellung"))});
        bars += Row({Tr(QT_TRANSLATE_NOOP("THelp", "Maximalpreis (mp)")), Tr(QT_TRANSLATE_NOOP("THelp", "die Stellung")), Tr(QT_TRANSLATE_NOOP("THelp", "mp = die Stellung; am Markt ist P = 100 · mp"))});
        bars += Row({Tr(QT_TRANSLATE_NOOP("THelp", "Preisabnahme (vpt)")), Tr(QT_TRANSLATE_NOOP("THelp", "die Stellung / 10")), Tr(QT_TRANSLATE_NOOP("THelp", "pt = die Stellung; im Nenner steht t · pt / 10 = t · vpt"))});
        // The output runs in this order: the formula table, the range of t and the rounding with a
        // worked cell, the note on the pictures' shorthand, the bars table, and finally the yellow
        // cells and the graphs' sampling.
        return Table(rows) +
               Paragraph(Tr(QT_TRANSLATE_NOOP("THelp", "t ist die Entfernung der Zelle zum nächsten Markt in Pixeln, höchstens 1000 (ohne Markt 1000). "
                            "Jeder Wert wird auf eine ganze Zahl gerundet, eine Hälfte zur geraden Zahl; V wird gerundet, "
                            "bevor C es verwendet. Beispiel bei den Startwerten, 24 Pixel vom Markt: V = 65, C = 24, "
                            "Bid-Preis 31, Bodenpreis 35."))) +
               Paragraph(Tr(QT_TRANSLATE_NOOP("THelp", "Die Bilder der Graphen schreiben die Formeln verkürzt: Ihr vkund und vtrans sind ein Zehntel des "
                            "angezeigten Werts pro Pixel, die Kosten teilen U + q (U ist der Umsatz V) durch 10, und „Preis P“ im "
                            "dritten Bild ist der Bid-Preis, nicht der Bodenpreis. Die Umsatzkurve zeigt V / 2. Der Bodenpreis "
                            "addiert 0,01 zum Nenner, damit er am Markt endlich bleibt."))) +
               Table(bars) +
               Paragraph(Tr(QT_TRANSLATE_NOOP("THelp", "Gelbe Zellen: Bid-Preis gleich Bodenpreis, nach dem Runden. Die Graphen zeigen 21 Zellen der Zeile "
                            "des ersten Markts, vom Markt zur Mitte des Felds hin, 6 Pixel auseinander.")));
    }

    const TTranslate& wording_;
    const TKeyName& keyName_;
    TPointer pointer_;
};

} // namespace

std::string HelpHtml(const TTranslate& wording, const TKeyName& keyName, TPointer pointer)
{
    // The temporary THelp, and the references it holds, end with this call.
    return THelp(wording, keyName, pointer).Html();
}

std::string CalmMotionText(bool calm, int frameRate, const TTranslate& wording)
{
    // The line is empty while calm motion is off.
    if (!calm) return {};
    // A frame rate of 0 means the frames are unpaced, so no pixels per second can be given.
    if (frameRate == 0)
        return FormatText(wording("TLegend", QT_TRANSLATE_NOOP("TLegend", "Ruhige Bewegung: %1 Pixel pro Bild, so schnell, wie der Rechner Bilder rechnet.")),
                          {std::to_string(CalmSpeed)});
    // The speed per second is CalmSpeed · frameRate; for example, 2 pixels per frame at tempo 25
    // gives 50.
    return FormatText(wording("TLegend", QT_TRANSLATE_NOOP("TLegend", "Ruhige Bewegung: %1 Pixel pro Bild, bei Tempo %2 also %3 Pixel pro Sekunde.")),
                      {std::to_string(CalmSpeed), std::to_string(frameRate), std::to_string(CalmSpeed * frameRate)});
}

} // namespace model
