// The "Ansicht" of the page: the legend (L), the help (F1), the land-price
// and affordable displays, the usable sites in cyan, calm motion, the start
// values of the scroll bars (Ctrl+R) and the worksheet (Ctrl+P, the
// browser's print). All of it through the session.
import { byId } from "./dom.js";
import { ignored, plain, withCtrl } from "./keys.js";

// engine: the C API (engine.js); panels (panels.js); legend (legend.js);
// rate(): the frames per second now; calm(): the action table's id of calm
// motion; changed(): what follows a change of the view; resetParameters():
// the start values; printRows(): the Messreihe filled for printing, whether
// it has rows.
export function startView({ engine, panels, legend, rate, calm, changed, resetParameters, printRows }) {
    // The help: the engine's text, in a dialog that Escape closes.
    const help = byId("Help");
    function showHelp() {
        // The engine's HTML, every text escaped; its first words for a finger on a touch screen.
        byId("HelpText").innerHTML = engine.text("help_html", window.matchMedia("(pointer: coarse)").matches ? 1 : 0);
        if (!help.open) help.showModal();
        byId("HelpText").focus();
    }
    byId("HelpClose").addEventListener("click", () => help.close());

    function viewChanged() {
        legend.refresh();
        changed();
    }
    const setView = (view) => { engine.call("set_field_view", view); viewChanged(); };
    const actions = {
        Legend: () => panels.toggle(legend.panel),
        Help: showHelp,
        ViewDesigned: () => setView(0),
        ViewLandPrice: () => setView(1),
        ViewAffordable: () => setView(2),
        Contrast: () => { engine.call("set_site_colour", engine.call("site_colour") ? 0 : 1); viewChanged(); },
        Calm: () => { engine.call("set_calm_motion", engine.call("calm_motion") ? 0 : 1); viewChanged(); },
        ResetParameters: resetParameters,
        // The worksheet: the print view (print.css) with the legend and the
        // Messreihe beside the field; the browser prints it, or saves it as PDF.
        PrintWorksheet: () => window.print(),
    };
    // Whatever prints, the legend and the rows recorded are in it, as they
    // are now; the panels are as they were after.
    let before = null;
    window.addEventListener("beforeprint", () => {
        const aside = byId("Panels"), rows = byId("Measurements");
        before = [aside, legend.panel, rows].map((e) => [e, e.hidden]);
        aside.hidden = legend.panel.hidden = false;
        legend.redraw();
        rows.hidden = !printRows();
    });
    window.addEventListener("afterprint", () => {
        for (const [e, hidden] of before ?? []) e.hidden = hidden;
        before = null;
    });
    // The entries' ticks, and calm motion's speed at the present Tempo.
    function refreshMenu() {
        const view = engine.call("field_view");
        const checked = { Legend: !legend.panel.hidden, ViewDesigned: view === 0, ViewLandPrice: view === 1,
                          ViewAffordable: view === 2, Contrast: engine.call("site_colour") === 1, Calm: engine.call("calm_motion") === 1 };
        for (const [id, on] of Object.entries(checked)) byId(`View_${id}`).setAttribute("aria-checked", String(on));
        byId("View_Calm").textContent = engine.text("action_caption", calm(), rate());
    }

    document.addEventListener("keydown", (event) => {
        if (ignored(event)) return;
        if (plain(event) && event.key.toLowerCase() === "l") actions.Legend();
        else if (plain(event) && event.key === "F1") actions.Help();
        else if (withCtrl(event) && event.key.toLowerCase() === "r") actions.ResetParameters();
        else return;
        event.preventDefault();
    });

    return { actions, refreshMenu };
}
