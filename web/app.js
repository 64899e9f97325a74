// The page over the model: the controls wired to the C API by their designed
// names, the paced frame cycle with pause, the graph pictures, setups and exports.
"use strict";

(async () => {
    const api = await FlaecheModule();
    const byId = (id) => document.getElementById(id);
    const text = (ptr) => api.UTF8ToString(ptr);

    const GRAPH_FILES = ["Graph.bmp", "Graph2.bmp", "Graph3.bmp"];
    const FRAME_INTERVAL = 1000 / 60; // at most 60 frames a second

    // The user's decimal separator, as the desktop takes it from the locale.
    const decimal = new Intl.NumberFormat().formatToParts(0.5).find((p) => p.type === "decimal")?.value ?? ".";
    const decimalPtr = api._malloc(api.lengthBytesUTF8(decimal) + 1);
    api.stringToUTF8(decimal, decimalPtr, api.lengthBytesUTF8(decimal) + 1);

    const canvas = byId("ImagePaint");
    const field = canvas.getContext("2d");
    const margin = byId("GB_Backgr");
    const count = byId("Label2");
    const message = byId("Message");
    const labelIds = ["Label_Radius", "Lbl_BetrGr", "Lbl_TransKostAbh", "Lbl_KundSens", "Lbl_Gewinn", "Lbl_MaxPr", "Lbl_PreisAb"];
    const bars = [], boxes = [];
    for (let i = 0; i < api._fl_scroll_bar_count(); ++i)
        bars.push({ input: byId(text(api._fl_scroll_bar_name(i))), label: byId(labelIds[i]) });
    for (let i = 0; i < api._fl_check_box_count(); ++i) boxes.push(byId(text(api._fl_check_box_name(i))));
    const graphs = [0, 1, 2].map((i) => ({
        canvas: byId(`Graph${i + 1}`),
        context: byId(`Graph${i + 1}`).getContext("2d"),
        problem: byId(`Graph${i + 1}_Problem`),
    }));

    // RGBA pixels in the module's memory onto a canvas at (0, 0).
    function put(context, ptr, width, height) {
        const pixels = new Uint8ClampedArray(api.HEAPU8.buffer, ptr, width * height * 4);
        context.putImageData(new ImageData(pixels, width, height), 0, 0);
    }

    function showPicture() {
        const ptr = api._fl_picture_rgba();
        if (ptr) put(field, ptr, api._fl_picture_width(), api._fl_picture_height());
    }

    // A graph's picture at its top left; the rest of the control is the window's black.
    function showGraphs() {
        graphs.forEach((g, i) => {
            const ptr = api._fl_graph_rgba(i);
            if (!ptr) return;
            g.context.fillStyle = "#000";
            g.context.fillRect(0, 0, g.canvas.width, g.canvas.height);
            put(g.context, ptr, api._fl_graph_width(i), api._fl_graph_height(i));
        });
    }

    function showPosition(i) {
        bars[i].input.value = api._fl_position(i);
        bars[i].label.textContent = text(api._fl_label(i, decimalPtr));
    }
    // The model has run the boxes' chain; the page shows its ticks.
    function showTicks() {
        boxes.forEach((box, i) => { box.checked = api._fl_ticked(i) !== 0; });
    }
    const showMarketCount = () => { count.textContent = String(api._fl_market_count()); };

    // The frame cycle: paced by the display, at most 60 frames a second, none
    // while paused.
    let paused = false, cycling = false, last = -Infinity, frames = 0;
    function frame() {
        if (api._fl_frame()) showGraphs();
        showPicture();
        ++frames;
    }
    function cycle(now) {
        if (paused) {
            cycling = false;
            return;
        }
        requestAnimationFrame(cycle);
        if (now - last < FRAME_INTERVAL - 1) return;
        last = now;
        frame();
    }
    function startCycle() {
        if (cycling) return;
        cycling = true;
        requestAnimationFrame(cycle);
    }

    // The controls.
    bars.forEach(({ input }, i) => {
        input.min = api._fl_scroll_bar_min(i);
        input.max = api._fl_scroll_bar_max(i);
        input.step = 1;
        showPosition(i);
        input.addEventListener("input", () => {
            api._fl_set_position(i, Number(input.value));
            showPosition(i);
        });
    });
    boxes.forEach((box, i) => {
        box.checked = api._fl_ticked(i) !== 0;
        box.addEventListener("change", () => {
            api._fl_set_ticked(i, box.checked ? 1 : 0);
            showTicks();
        });
    });

    // The canvas pixel under the pointer.
    function pixel(event) {
        const r = canvas.getBoundingClientRect();
        return [Math.floor((event.clientX - r.left) * canvas.width / r.width),
                Math.floor((event.clientY - r.top) * canvas.height / r.height)];
    }
    canvas.addEventListener("mousemove", (event) => api._fl_mouse_move(...pixel(event)));
    // A click with the left button: the pointer moves there, then the market is made.
    canvas.addEventListener("click", (event) => {
        if (event.button !== 0) return;
        api._fl_mouse_move(...pixel(event));
        api._fl_click();
        showPicture();
        showMarketCount();
    });
    const attract = byId("Button2");
    attract.addEventListener("mouseup", () => api._fl_attract_repel());
    attract.addEventListener("contextmenu", (event) => event.preventDefault());
    byId("B_delMarkt").addEventListener("click", () => {
        api._fl_delete_markets();
        showMarketCount();
        showGraphs();
    });
    byId("ButtonPause").addEventListener("click", () => {
        paused = !paused;
        margin.classList.toggle("paused", paused);
        margin.classList.toggle("running", !paused);
        if (!paused) startCycle();
    });

    // Downloads.
    function download(blob, name) {
        const url = URL.createObjectURL(blob);
        const a = document.createElement("a");
        a.href = url;
        a.download = name;
        document.body.append(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(url), 10000);
    }
    const csv = (body) => new Blob([body], { type: "text/csv;charset=utf-8" });
    byId("ExportPicture").addEventListener("click", () => canvas.toBlob((blob) => download(blob, "flaechennutzung.png"), "image/png"));
    byId("ExportCells").addEventListener("click", () => download(csv(text(api._fl_cells_csv())), "zellen.csv"));
    byId("ExportCurves").addEventListener("click", () => download(csv(text(api._fl_curves_csv())), "kurven.csv"));

    // Setups: the model reads and writes the file. Its messages name the file
    // and come worded through api.translate(context, text) when the page sets
    // it (the English table from the translation file), German otherwise.
    function cString(s) {
        const size = api.lengthBytesUTF8(s) + 1;
        const ptr = api._malloc(size);
        api.stringToUTF8(s, ptr, size);
        return ptr;
    }
    const setupText = () => text(api._fl_setup_text());
    byId("SaveSetup").addEventListener("click", () =>
        download(new Blob([setupText()], { type: "application/json" }), "flaechennutzung.json"));

    // The model's message for a file, or "" when there is none.
    function modelMessage(name, ask) {
        const namePtr = cString(name);
        const result = ask(namePtr);
        const said = result ? text(result) : "";
        api._free(namePtr);
        return said;
    }
    // Opens a setup file's bytes as they are; a refused one leaves the session
    // as it was. The message, or "" when opened.
    function openSetup(name, bytes) {
        const problem = modelMessage(name, (namePtr) => {
            const ptr = api._malloc(Math.max(bytes.length, 1));
            api.HEAPU8.set(bytes, ptr);
            const result = api._fl_open_setup(ptr, bytes.length, namePtr);
            api._free(ptr);
            return result;
        });
        if (problem) return problem;
        bars.forEach((_, i) => showPosition(i));
        showTicks();
        showMarketCount();
        showGraphs();
        return "";
    }
    const setupFile = byId("SetupFile");
    byId("OpenSetup").addEventListener("click", () => setupFile.click());
    setupFile.addEventListener("change", async () => {
        const file = setupFile.files[0];
        setupFile.value = "";
        if (!file) return;
        // Too large a file is refused before it is read.
        const problem = modelMessage(file.name, (namePtr) => api._fl_setup_size_problem(namePtr, file.size)) ||
                        openSetup(file.name, new Uint8Array(await file.arrayBuffer()));
        message.textContent = problem || `„${file.name}“ geöffnet.`;
        message.classList.toggle("ok", !problem);
    });

    // The window's keys for them.
    const keys = { s: "SaveSetup", o: "OpenSetup", e: "ExportPicture" };
    document.addEventListener("keydown", (event) => {
        const button = keys[event.key.toLowerCase()];
        if (!button || !(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) return;
        event.preventDefault();
        byId(button).click();
    });

    // The graph pictures, fetched once; a graph whose picture cannot be had
    // says so over itself, in the words of the model's reader.
    await Promise.all(GRAPH_FILES.map(async (file, i) => {
        let problem;
        try {
            const response = await fetch(file);
            if (!response.ok) throw new Error(`${response.status} ${response.statusText}`.trim());
            const bytes = new Uint8Array(await response.arrayBuffer());
            const ptr = api._malloc(Math.max(bytes.length, 1));
            api.HEAPU8.set(bytes, ptr);
            const nameSize = api.lengthBytesUTF8(file) + 1;
            const namePtr = api._malloc(nameSize);
            api.stringToUTF8(file, namePtr, nameSize);
            problem = text(api._fl_load_graph_picture(i, namePtr, ptr, bytes.length));
            api._free(namePtr);
            api._free(ptr);
        } catch (e) {
            problem = `Das Bild „${file}“ kann nicht geladen werden: Die Datei wurde nicht gefunden (${e.message}).`;
        }
        if (problem) {
            graphs[i].problem.textContent = problem;
            graphs[i].problem.hidden = false;
        }
    }));
    showGraphs();

    // For the page's own tests and measurements: what has run so far.
    window.flaechennutzung = {
        frames: () => frames,
        modelFrames: () => api._fl_frame_count(),
        paused: () => paused,
        setupText,
        // One frame, also while paused.
        step: () => frame(),
        // The model's texts through this function from now on.
        setTranslation: (translate) => { api.translate = translate; },
    };
    startCycle();
    document.documentElement.dataset.ready = "1";
})();
