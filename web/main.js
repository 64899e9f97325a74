// The page over the engine: it loads the engine's module and starts the parts
// of the page, each with what it needs; then the page's hooks for its tests,
// the offline cache and the first frame.
// (Written without async and await, which the translation tools cannot read.)
import FlaecheModule from "./flaechennutzung.js";
import { buildActions, wordActions } from "./actions.js";
import { startControls } from "./controls.js";
import { byId } from "./dom.js";
import { engineOf } from "./engine.js";
import { startFiles } from "./files.js";
import { startFineSteps } from "./finesteps.js";
import { startFit, wordFit } from "./fit.js";
import { FrameCycle } from "./frames.js";
import { buildControls, wordControls } from "./layout.js";
import { startLegend } from "./legend.js";
import { startLink } from "./link.js";
import { startMeasurements } from "./measurements.js";
import { startMenus } from "./menus.js";
import { say } from "./message.js";
import { wordPage, wordPointer } from "./pagewords.js";
import { startPanels } from "./panels.js";
import { startPictures } from "./pictures.js";
import { startPixels } from "./pixels.js";
import { fieldPixel, startPointer } from "./pointer.js";
import { startReadout } from "./readout.js";
import { startValueEntry } from "./valueentry.js";
import { startView } from "./view.js";
import { canRun, fail, formatText, language, qsTranslate, setLanguage, started } from "./words.js";

const files = JSON.parse(byId("SiteFiles")?.textContent || "{}"); // versioned names of the built site

if (canRun()) {
    FlaecheModule({ translate: qsTranslate, locateFile: (name) => files[name] ?? name }).then((api) => start(engineOf(api)), (e) => {
        console.error(e);
        fail(formatText(qsTranslate("TWeb", "Das Programm „%1“ kann nicht geladen werden. Laden Sie die Seite neu; hilft das nicht, fehlt die Datei auf dem Webserver oder ist beschädigt."),
                        files["flaechennutzung.wasm"] ?? "flaechennutzung.wasm"));
    });
}

function start(engine) {
    // The control table in the page's language, read anew when the language changes.
    const readTable = () => JSON.parse(engine.text("controls"));
    let table = readTable();
    const currentTable = () => table;
    const built = buildControls(table, byId("client"));
    buildActions(table);
    const control = built.control;

    // What the canvases show, and what follows the cells after the model ran frames.
    const pixels = startPixels(engine);
    let seenFrames = -1;
    function shown() {
        pixels.present();
        const frames = engine.call("frame_count");
        if (frames === seenFrames) return;
        seenFrames = frames;
        readout.frameRun();
        legend.refresh();
    }
    const cycle = new FrameCycle(engine, shown);

    const zoom = byId("Zoom"), layout = byId("Layout");
    const fineSteps = startFineSteps(table, control);
    const fit = startFit(table.zoom, zoom, layout);
    const panels = startPanels(fit);
    const readout = startReadout({ engine, pixel: fieldPixel, table: currentTable });
    const measurements = startMeasurements(engine, panels);
    const legend = startLegend(engine, () => cycle.rate);
    // Whatever the user changed: what follows the controls.
    function changed() {
        readout.refresh();
        legend.refresh();
        cycle.wake();
    }
    const controls = startControls({
        engine, table, control, cycle, changed,
        after: { marketsChanged: readout.marketsChanged, rowsChanged: measurements.rowsChanged, shown },
    });
    const view = startView({
        engine, panels, legend, changed, rate: () => cycle.rate,
        calm: () => table.actions.find((a) => a.name === "Calm").id,
        resetParameters: () => controls.run(table.commands.ResetParameters),
        printRows: measurements.printRows,
    });
    startValueEntry({ engine, table: currentTable, control, fit });
    startPointer({
        engine,
        wake: () => cycle.wake(),
        placed: (ok) => {
            if (!ok) say(engine.text("markets_full_text"));
            else readout.marketsChanged();
            shown();
            controls.showCount();
            cycle.wake();
        },
        crossHairMoved: readout.crossHairMoved,
    });
    const fileActions = startFiles(engine, controls.opened);
    const touch = window.matchMedia("(pointer: coarse)");
    const link = startLink(engine, controls.opened, measurements.showIfRows, () => touch.matches);

    const actions = Object.assign({}, fileActions, measurements.actions, view.actions, { CopyLink: link.copy });
    for (const id of ["Record", "ShowMeasurements", "CopyLink", "ResetParameters"]) byId(id).addEventListener("click", actions[id]);
    startMenus(actions, view.refreshMenu, fit);

    // The page's texts and the table's, in the page's language.
    const choice = byId("Language");
    function words() {
        wordPage();
        wordActions(table);
        wordControls(table, built);
        wordPointer(touch.matches);
        fineSteps.words(table);
        wordFit(zoom, layout, language());
        controls.showBars();
        controls.nameKeys();
        choice.value = language();
        readout.describe();
        measurements.words();
        legend.refresh();
    }

    const pictures = startPictures(engine, files, () => {
        shown();
        cycle.wake();
    });
    choice.addEventListener("change", () => {
        setLanguage(choice.value);
        const url = new URL(location.href);
        url.searchParams.set("lang", choice.value);
        history.replaceState(history.state, "", url);
        table = readTable();
        words();
        fit.apply();
        pictures.load(choice.value);
    });
    words();
    touch.addEventListener("change", words);
    fit.apply(); // the texts' widths may have changed the block's height

    pictures.load(language())
        .then(() => link.openAddress())
        .then(() => ready(engine, cycle, shown, currentTable));
}

// The page has started: the hooks for its tests, the offline cache, the first frame.
function ready(engine, cycle, shown, table) {
    shown();

    // For the page's own tests and measurements.
    window.flaechennutzung = {
        frames: () => cycle.frames,
        modelFrames: () => engine.call("frame_count"),
        animationFrames: () => cycle.animationFrames,
        busy: () => cycle.busy,
        modelBusy: () => cycle.modelBusy,
        idle: () => engine.call("frame_needed") === 0, // the session needs no frame
        paused: () => engine.call("paused") !== 0,
        crossHair: () => [engine.call("cross_hair_x"), engine.call("cross_hair_y")],
        setupText: () => engine.text("setup_text"),
        // One frame, also while paused.
        step: () => {
            engine.call("frame");
            shown();
        },
        // The model's texts through this function from now on (undefined: the page's own again).
        setTranslation: engine.setTranslation,
        table,
    };
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
    document.documentElement.classList.add("started");
    byId("Loading").remove(); // its heading and progress bar are done
    started();
    document.documentElement.dataset.ready = "1";
    cycle.wake();
}
