// The page over the engine: the client area built from the control table,
// its controls, keys, pointer and cross-hair calling the session's commands,
// the frames when the session needs them, the graph pictures, the language.
"use strict";

// (Written without async and await, which the translation tools cannot read.)
(() => {
    if (!FlaecheBoot.ok) return;
    const byId = (id) => document.getElementById(id);
    const files = JSON.parse(byId("SiteFiles")?.textContent || "{}"); // versioned names of the built site
    const translate = (context, text) => qsTranslate(context, text);
    FlaecheModule({ translate, locateFile: (name) => files[name] ?? name })
        .then((api) => flaecheStart(api, byId, files), (e) => {
            console.error(e);
            FlaecheBoot.fail(formatText(qsTranslate("TWeb", "Das Programm „%1“ kann nicht geladen werden. Laden Sie die Seite neu; hilft das nicht, fehlt die Datei auf dem Webserver oder ist beschädigt."),
                                        files["flaechennutzung.wasm"] ?? "flaechennutzung.wasm"));
        });
})();

function flaecheStart(api, byId, files) {
    // Texts and bytes to and from the module, for every part of the page.
    const text = (ptr) => api.UTF8ToString(ptr);
    const cString = (value) => {
        const size = api.lengthBytesUTF8(value) + 1;
        const ptr = api._malloc(size);
        api.stringToUTF8(value, ptr, size);
        return ptr;
    };
    const heap = (bytes) => {
        const ptr = api._malloc(Math.max(bytes.length, 1));
        api.HEAPU8.set(bytes, ptr);
        return ptr;
    };
    // The graph pictures in the page's language (versioned through `files`).
    const graphFiles = (language) => ["Graph", "Graph2", "Graph3"].map((stem) => `${stem}${language === "en" ? "-en" : ""}.bmp`);
    const GRAPHS = ["Graph1", "Graph2", "Graph3"];

    let table = JSON.parse(text(api._fl_controls()));
    const client = byId("client");
    const built = FlaecheLayout.build(table, client);
    const rows = table.controls;
    const control = built.control;
    const commands = table.commands;

    // The decimal separator of the page's language, as the desktop's labels take it from the locale.
    let separatorPtr = 0, decimal = ".";
    function useSeparator() {
        const parts = new Intl.NumberFormat(FlaecheBoot.language()).formatToParts(0.5);
        decimal = parts.find((p) => p.type === "decimal")?.value ?? ".";
        if (separatorPtr) api._free(separatorPtr);
        separatorPtr = cString(decimal);
    }
    useSeparator();

    // What the canvases show: the model's RGBA copies, only the rows that changed.
    const field = byId("ImagePaint");
    const fieldContext = field.getContext("2d");
    const graphContexts = GRAPHS.map((id) => byId(id).getContext("2d"));
    let images = null;
    function image(ptr, width, height) {
        return new ImageData(new Uint8ClampedArray(api.HEAPU8.buffer, ptr, width * height * 4), width, height);
    }
    function present() {
        const changed = api._fl_present();
        if (!changed) return;
        // The module's memory may have grown: views onto it are made anew.
        if (!images || images.buffer !== api.HEAPU8.buffer) {
            images = {
                buffer: api.HEAPU8.buffer,
                field: image(api._fl_field_rgba(), field.width, field.height),
                graphs: GRAPHS.map((id, i) => image(api._fl_graph_rgba(i), byId(id).width, byId(id).height)),
            };
        }
        if (changed & 1) {
            const first = api._fl_field_first(), last = api._fl_field_last();
            const left = api._fl_field_left(), right = api._fl_field_right();
            fieldContext.putImageData(images.field, 0, 0, left, first, right - left + 1, last - first + 1);
        }
        graphContexts.forEach((context, i) => {
            if (changed & (2 << i)) context.putImageData(images.graphs[i], 0, 0);
        });
    }
    // After the model ran frames: what follows the cells.
    let seenFrames = -1;
    const afterFrames = [];
    function presentAll() {
        present();
        const frames = api._fl_frame_count();
        if (frames === seenFrames) return;
        seenFrames = frames;
        for (const after of afterFrames) after();
    }

    const cycle = new FlaecheFrames(api, presentAll);

    // What the controls show.
    function showBar(c) {
        const input = control(c.name);
        const position = Number(input.value);
        const label = text(c.bar !== undefined ? api._fl_label(c.bar, separatorPtr) : api._fl_frame_rate_text(position));
        if (c.bar !== undefined) input.value = api._fl_position(c.bar);
        const shown = byId(c.valueLabel);
        shown.textContent = label;
        shown.dataset.shown = "1";
        input.setAttribute("aria-valuetext", label);
    }
    function showTicks() {
        for (const c of rows) if (c.box !== undefined) control(c.name).checked = api._fl_ticked(c.box) !== 0;
    }
    // The count keeps its designed "0000" until the markets first change.
    let shownCount = 0;
    function showCount(always = false) {
        const count = api._fl_market_count();
        if (!always && count === shownCount) return;
        shownCount = count;
        byId("Label2").textContent = text(api._fl_market_count_text());
        byId("Label2").dataset.shown = "1"; // no longer the designed text
    }
    // The margin is red while paused; "Pause" stays pressed; a single step is there only then.
    function showPause() {
        const paused = api._fl_paused() !== 0;
        byId("GB_Backgr").classList.toggle("paused", paused);
        for (const c of rows) {
            if (c.command === commands.TogglePause) control(c.name).setAttribute("aria-pressed", String(paused));
            if (c.command === commands.Step) control(c.name).disabled = !paused;
        }
    }
    function say(message, ok = false) {
        const line = byId("Message");
        line.textContent = message;
        line.classList.toggle("ok", ok);
    }

    // Whatever the user changed: what follows the controls.
    const onChange = [];
    const changed = () => { for (const f of onChange) f(); cycle.wake(); };
    // After a command or a whole new session: everything it may have changed.
    function refresh(command) {
        showPause();
        showTicks();
        showCount(command === commands.ClearMarkets || command === undefined);
        if (command === undefined || command === commands.ResetParameters) for (const c of rows) if (c.bar !== undefined) showBar(c);
        if (command === commands.ClearMarkets || command === undefined) lesson.marketsChanged();
        if (command === undefined) lesson.rowsChanged();
        presentAll();
        changed();
    }
    function run(command) {
        api._fl_run(command);
        refresh(command);
    }

    // The scroll bars: an arrow steps by 1, Page Up and Down by the bar's page.
    for (const c of rows.filter((r) => r.kind === "ScrollBar")) {
        const input = control(c.name);
        input.addEventListener("input", () => {
            if (c.bar !== undefined) api._fl_set_position(c.bar, Number(input.value));
            else cycle.setRate(api._fl_frame_rate(Number(input.value)));
            showBar(c);
            changed();
        });
        input.addEventListener("keydown", (event) => {
            if (event.key !== "PageUp" && event.key !== "PageDown") return;
            event.preventDefault();
            input.value = Number(input.value) + (event.key === "PageUp" ? c.range[3] : -c.range[3]);
            input.dispatchEvent(new Event("input"));
        });
        showBar(c);
    }
    // ?tempo=N starts the frame-rate bar at N frames per second (0: unpaced), as the desktop's --frame-rate.
    const tempo = new URLSearchParams(location.search).get("tempo");
    const rateBar = rows.find((r) => r.kind === "ScrollBar" && r.format === "FrameRate");
    if (tempo !== null && /^\d+$/.test(tempo) && rateBar) {
        control(rateBar.name).value = api._fl_frame_rate_position(Number(tempo));
        control(rateBar.name).dispatchEvent(new Event("input"));
    }
    for (const c of rows.filter((r) => r.kind === "CheckBox")) {
        control(c.name).addEventListener("change", (event) => {
            api._fl_set_ticked(c.box, event.target.checked ? 1 : 0);
            showTicks();
            changed();
        });
    }
    for (const c of rows.filter((r) => r.kind === "Button" && r.command !== undefined)) {
        const button = control(c.name);
        if (c.command === commands.ReverseAttraction) {
            // On the release of any mouse button over it, and never from the keyboard.
            button.addEventListener("pointerup", () => run(c.command));
            button.addEventListener("contextmenu", (event) => event.preventDefault());
        } else {
            button.addEventListener("click", () => run(c.command));
        }
    }
    // Keys are the page's where no menu or dialog is open and no text is typed or chosen.
    const ignored = (event) => FlaecheMenus.anyOpen() || byId("Help").open || event.target instanceof HTMLSelectElement ||
        event.target instanceof HTMLInputElement && event.target.type === "text";
    // The keys of the table, anywhere in the page, without Ctrl, Alt or Meta.
    const keyed = new Map(rows.filter((c) => c.key !== undefined).map((c) => [c.key.toUpperCase(), c]));
    document.addEventListener("keydown", (event) => {
        if (event.ctrlKey || event.altKey || event.metaKey || ignored(event)) return;
        const c = keyed.get(event.key.toUpperCase());
        if (!c) return;
        event.preventDefault();
        run(c.command);
    });
    showPause();

    // The drawing area: the pointer moves with mouse, pen or finger; a click
    // (press and release of the main button over it) or a tap places a market.
    const crossHair = byId("CrossHair");
    field.after(crossHair);
    Object.assign(crossHair.style, { left: field.style.left, top: field.style.top });
    function pixel(event) {
        const r = field.getBoundingClientRect();
        return [Math.floor((event.clientX - r.left) * field.width / r.width),
                Math.floor((event.clientY - r.top) * field.height / r.height)];
    }
    function placed(ok) {
        if (!ok) say(text(api._fl_markets_full_text()));
        else lesson.marketsChanged();
        presentAll();
        showCount();
        cycle.wake();
    }
    let press = null;
    field.addEventListener("pointermove", (event) => {
        api._fl_mouse_move(...pixel(event));
        const far = press && Math.hypot(event.clientX - press.x, event.clientY - press.y) > 10;
        if (far && press.id === event.pointerId) press.moved = true;
        cycle.wake();
    });
    field.addEventListener("pointerdown", (event) => {
        if (event.button !== 0) return;
        press = { id: event.pointerId, x: event.clientX, y: event.clientY, moved: false };
        api._fl_mouse_move(...pixel(event));
        cycle.wake();
    });
    field.addEventListener("pointerup", (event) => {
        // A long touch that opened the context menu places nothing.
        if (!press || press.id !== event.pointerId || event.button !== 0 || FlaecheMenus.anyOpen()) return;
        const r = field.getBoundingClientRect();
        const inside = event.clientX >= r.left && event.clientX < r.right &&
                       event.clientY >= r.top && event.clientY < r.bottom;
        // A finger that dragged pushed the markets; only a tap places one.
        const tap = event.pointerType === "mouse" || !press.moved;
        press = null;
        if (!inside || !tap) return;
        api._fl_mouse_move(...pixel(event));
        placed(api._fl_click() !== 0);
    });
    field.addEventListener("pointercancel", () => { press = null; });

    // The keyboard's cross-hair, drawn as the desktop draws it: a white cross
    // with a black edge, only while the drawing area has the focus.
    const ARM = 8;
    const crossContext = crossHair.getContext("2d");
    function drawCrossHair() {
        crossContext.clearRect(0, 0, crossHair.width, crossHair.height);
        if (document.activeElement !== field) return;
        const x = api._fl_cross_hair_x(), y = api._fl_cross_hair_y();
        crossContext.fillStyle = "#000";
        crossContext.fillRect(x - ARM - 1, y - 1, 2 * ARM + 3, 3);
        crossContext.fillRect(x - 1, y - ARM - 1, 3, 2 * ARM + 3);
        crossContext.fillStyle = "#fff";
        crossContext.fillRect(x - ARM, y, 2 * ARM + 1, 1);
        crossContext.fillRect(x, y - ARM, 1, 2 * ARM + 1);
    }
    field.addEventListener("focus", drawCrossHair);
    field.addEventListener("blur", drawCrossHair);
    const ARROWS = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    field.addEventListener("keydown", (event) => {
        if (event.ctrlKey || event.altKey || event.metaKey) return;
        const arrow = ARROWS[event.key];
        if (arrow) {
            event.preventDefault();
            const step = event.shiftKey ? 10 : 1;
            if (api._fl_move_cross_hair(arrow[0] * step, arrow[1] * step)) {
                drawCrossHair();
                lesson.crossHairMoved();
            }
            cycle.wake();
        } else if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            placed(api._fl_click_at_cross_hair() !== 0);
        }
    });

    // The parts of the page beside the designed window.
    const page = {
        api, text, cString, heap, say, commands, control, ignored, changed,
        table: () => table,
        separatorPtr: () => separatorPtr,
        locale: () => FlaecheBoot.language(),
        rate: () => cycle.rate,
        pixel,
        run,
        opened: () => refresh(),
    };
    const fileActions = FlaecheFiles.start(page);
    page.download = fileActions.download;
    page.setupText = fileActions.setupText;
    const view = FlaecheView.start(page);
    page.panels = view.panels;
    const lesson = FlaecheLesson.start(page);
    page.printRows = lesson.printRows;
    const link = FlaecheLink.start(page);
    afterFrames.push(lesson.frameRun, view.refreshLegend);
    onChange.push(lesson.refresh, view.refreshLegend);
    const actions = Object.assign({}, fileActions.actions, lesson.actions, link.actions, view.actions);
    for (const id of ["Record", "ShowMeasurements", "CopyLink", "ResetParameters"]) byId(id).addEventListener("click", actions[id]);
    FlaecheMenus.start(actions, view.refreshMenu);

    // The page's own texts and the table's, in the page's language.
    const language = byId("Language");
    const zoom = byId("Zoom");
    function words() {
        document.title = qsTranslate("TMovePlate", "Städtisches Flächennutzungsmodell");
        byId("Title").textContent = document.title;
        FlaecheLayout.words(table, built);
        const own = {
            SaveSetup: qsTranslate("TWeb", "Setup speichern"),
            OpenSetup: qsTranslate("TWeb", "Setup öffnen …"),
            ExportPicture: qsTranslate("TWeb", "Zeichenfläche als PNG"),
            ExportWindow: qsTranslate("TWeb", "Ganzes Fenster als PNG"),
            ExportCells: qsTranslate("TWeb", "Zellen als CSV"),
            ExportCurves: qsTranslate("TWeb", "Graphenkurven als CSV"),
            Record: qsTranslate("TMeasurementWindow", "Messwert aufnehmen"),
            ShowMeasurements: qsTranslate("TMeasurementWindow", "Messreihe…"),
            CopyLink: qsTranslate("TLinkActions", "Link kopieren"),
        };
        for (const [id, caption] of Object.entries(own)) {
            byId(id).textContent = caption;
            byId(`Menu_${id}`).textContent = caption;
        }
        const measurementsCsv = qsTranslate("TWeb", "Messreihe als CSV");
        byId("Menu_ExportMeasurements").textContent = measurementsCsv;
        byId("ExportMeasurementsPanel").textContent = measurementsCsv;
        const viewName = qsTranslate("TViewActions", "Ansicht");
        byId("ViewButton").textContent = `${viewName} ▾`;
        byId("Menu_ViewMenu").textContent = `${viewName} …`;
        byId("ViewMenu").setAttribute("aria-label", viewName);
        const reset = qsTranslate("TViewActions", "Startwerte der Schieberegler");
        byId("ResetParameters").textContent = reset;
        const viewEntries = {
            Legend: qsTranslate("TViewActions", "Legende"),
            Help: qsTranslate("TViewActions", "Hilfe"),
            ViewDesigned: qsTranslate("TViewActions", "Anzeigen wie entworfen"),
            ViewLandPrice: qsTranslate("TViewActions", "Bodenpreis anzeigen"),
            ViewAffordable: qsTranslate("TViewActions", "Bezahlbare Zone anzeigen (Bid-Preis ≥ Bodenpreis)"),
            Contrast: qsTranslate("TViewActions", "Nutzungsstandorte in Kontrastfarbe (Cyan)"),
            Calm: qsTranslate("TViewActions", "Ruhige Bewegung"),
            ResetParameters: reset,
            PrintWorksheet: qsTranslate("TWeb", "Arbeitsblatt drucken …"),
        };
        for (const [id, caption] of Object.entries(viewEntries)) byId(`View_${id}`).textContent = caption;
        byId("LegendTitle").textContent = qsTranslate("TLegendWindow", "Legende");
        byId("MeasurementsTitle").textContent = qsTranslate("TMeasurementWindow", "Messreihe");
        byId("HelpTitle").textContent = qsTranslate("THelpWindow", "Hilfe");
        byId("HelpText").setAttribute("aria-label", qsTranslate("THelpWindow", "Hilfe"));
        byId("HelpText").setAttribute("aria-description", qsTranslate("THelpWindow", "Die Bedienelemente, die Farben, die Tasten und die Formeln des Modells; Escape schließt die Hilfe."));
        const close = qsTranslate("TWeb", "Schließen");
        for (const id of ["LegendClose", "MeasurementsClose", "HelpClose"]) byId(id).textContent = close;
        byId("MeasurementTable").setAttribute("aria-label", qsTranslate("TMeasurementWindow", "Messwerte"));
        byId("DeleteRows").textContent = qsTranslate("TMeasurementWindow", "Zeilen löschen");
        byId("DeleteRows").title = qsTranslate("TMeasurementWindow", "Löscht die ausgewählten Zeilen (Entf).");
        byId("ChartXLabel").textContent = qsTranslate("TMeasurementWindow", "x:");
        byId("ChartYLabel").textContent = qsTranslate("TMeasurementWindow", "y:");
        byId("ChartX").title = qsTranslate("TMeasurementWindow", "Die Spalte, die das Diagramm nach rechts aufträgt.");
        byId("ChartY").title = qsTranslate("TMeasurementWindow", "Die Spalte, die das Diagramm nach oben aufträgt.");
        byId("LinkField").setAttribute("aria-label", qsTranslate("TLinkActions", "Link zu einer Situation:"));
        byId("ValueEntry").title = qsTranslate("TValueEditors", "Wert eingeben, Eingabetaste übernimmt, Escape bricht ab.");
        byId("Files").setAttribute("aria-label", qsTranslate("TWeb", "Setups und Exporte"));
        byId("Menu").setAttribute("aria-label", qsTranslate("TWeb", "Setups und Exporte"));
        byId("ZoomLabel").textContent = qsTranslate("TWeb", "Größe:");
        byId("LanguageLabel").textContent = qsTranslate("TWeb", "Sprache:");
        FlaecheFit.words(zoom, FlaecheBoot.language());
        for (const c of rows) if (c.kind === "ScrollBar") showBar(c);
        for (const c of rows) if (c.key !== undefined) control(c.name).setAttribute("aria-keyshortcuts", c.key);
        // The drawing area is described by the field in words, then by how it is used.
        byId("ImagePaint").setAttribute("aria-describedby", "FieldWords ImagePaint_Description");
        language.value = FlaecheBoot.language();
        lesson.words();
        view.refreshLegend();
    }

    // The graph pictures of a language, fetched once; a graph whose picture
    // cannot be had says so over itself, in the words of the model's reader.
    function showProblem(i, problem) {
        byId(`${GRAPHS[i]}_Problem`)?.remove();
        if (!problem) return;
        const shown = document.createElement("div");
        shown.className = "problem";
        shown.id = `${GRAPHS[i]}_Problem`;
        shown.textContent = problem;
        byId(GRAPHS[i]).after(shown);
        Object.assign(shown.style, { left: byId(GRAPHS[i]).style.left, top: byId(GRAPHS[i]).style.top });
    }
    const fetched = new Map();
    function loadPictures(lang) {
        const pictures = graphFiles(lang).map((file, i) => {
            if (!fetched.has(file)) {
                fetched.set(file, fetch(files[file] ?? file).then((response) => {
                    if (!response.ok) throw new Error(`${response.status} ${response.statusText}`.trim());
                    return response.arrayBuffer();
                }));
            }
            return fetched.get(file).then((buffer) => {
                if (FlaecheBoot.language() !== lang) return; // another language was chosen meanwhile
                const bytes = new Uint8Array(buffer);
                const ptr = heap(bytes);
                const namePtr = cString(file);
                showProblem(i, text(api._fl_load_graph_picture(i, namePtr, ptr, bytes.length)));
                api._free(namePtr);
                api._free(ptr);
            }, (e) => {
                fetched.delete(file); // tried again with the next change of language
                const namePtr = cString(file);
                const reasonPtr = cString(formatText(qsTranslate("TWeb", "Die Datei wurde nicht gefunden (%1)."), e.message));
                showProblem(i, text(api._fl_picture_problem(namePtr, reasonPtr)));
                api._free(namePtr);
                api._free(reasonPtr);
            });
        });
        return Promise.all(pictures).then(() => {
            if (FlaecheBoot.language() === lang) document.documentElement.dataset.pictures = lang; // for the tests
            presentAll();
            cycle.wake();
        });
    }

    language.addEventListener("change", () => {
        FlaecheBoot.setLanguage(language.value);
        const url = new URL(location.href);
        url.searchParams.set("lang", language.value);
        history.replaceState(history.state, "", url);
        useSeparator();
        table = JSON.parse(text(api._fl_controls()));
        words();
        FlaecheFit.apply();
        loadPictures(language.value);
    });
    FlaecheFit.start(table.zoom, zoom);
    words();
    FlaecheFit.apply(); // the texts' widths may have changed the block's height

    loadPictures(FlaecheBoot.language())
        .then(() => link.openAddress())
        .then(() => flaecheReady(api, cycle, fileActions, presentAll, () => table));
}

// The page has started: the hooks for its tests, the offline cache, the first frame.
function flaecheReady(api, cycle, fileActions, present, table) {
    present();
    const pageTranslate = api.translate;

    // For the page's own tests and measurements.
    window.flaechennutzung = {
        frames: () => cycle.frames,
        modelFrames: () => api._fl_frame_count(),
        animationFrames: () => cycle.animationFrames,
        busy: () => cycle.busy,
        modelBusy: () => cycle.modelBusy,
        idle: () => api._fl_frame_needed() === 0, // the session needs no frame
        paused: () => api._fl_paused() !== 0,
        crossHair: () => [api._fl_cross_hair_x(), api._fl_cross_hair_y()],
        setupText: fileActions.setupText,
        // One frame, also while paused.
        step: () => {
            api._fl_frame();
            present();
        },
        // The model's texts through this function from now on (undefined: the page's own again).
        setTranslation: (translate) => { api.translate = translate ?? pageTranslate; },
        table,
    };
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
    document.documentElement.classList.add("started");
    FlaecheBoot.ready();
    document.documentElement.dataset.ready = "1";
    cycle.wake();
}
