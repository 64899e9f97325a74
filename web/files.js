// Setups and exports, as the window's file actions have them: buttons below
// the client area, the same keys (Ctrl+S, Ctrl+O, Ctrl+E, Ctrl+D) and a
// context menu on the drawing area; downloads and an upload.
"use strict";

const FlaecheFiles = (() => {
    const byId = (id) => document.getElementById(id);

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

    // api: the module; opened(): the session changed as a whole; say(text, ok): the message line.
    function start(api, opened, say) {
        const text = (ptr) => api.UTF8ToString(ptr);
        const csv = (body) => new Blob([body], { type: "text/csv;charset=utf-8" });

        function captureSetup() {
            const countPtr = api._malloc(4);
            const ptr = api._fl_capture_setup(countPtr);
            const n = api.HEAP32[countPtr >> 2];
            api._free(countPtr);
            return Array.from(new Float64Array(api.HEAPU8.buffer, ptr, n));
        }

        // Opens a setup file's text; a refused one leaves the session as it was.
        function openSetup(name, body) {
            let values;
            try {
                values = FlaecheSetup.read(body);
            } catch (e) {
                if (!(e instanceof FlaecheSetup.SetupError)) throw e;
                return FlaecheSetup.message(name, e.message);
            }
            const ptr = api._malloc(values.length * 8);
            new Float64Array(api.HEAPU8.buffer, ptr, values.length).set(values);
            const result = api._fl_open_setup(ptr, values.length);
            api._free(ptr);
            if (result >= 0) {
                return FlaecheSetup.message(name, FlaecheSetup.problemText(result, {
                    name: text(api._fl_problem_name()), index: api._fl_problem_index(),
                    value: api._fl_problem_value(), low: api._fl_problem_low(), high: api._fl_problem_high(),
                }));
            }
            if (result === -2) return FlaecheSetup.message(name, FlaecheSetup.problemText(-1, {}));
            opened();
            return "";
        }

        const setupFile = byId("SetupFile");
        const openedText = qsTranslate("TWeb", "„%1“ geöffnet.");
        const report = (name, problem) => say(problem || formatText(openedText, name), !problem);
        setupFile.addEventListener("change", () => {
            const file = setupFile.files[0];
            setupFile.value = "";
            if (!file) return;
            if (file.size > FlaecheSetup.MAX_FILE_SIZE) report(file.name, FlaecheSetup.tooLarge(file.name, file.size));
            else file.text().then((body) => report(file.name, openSetup(file.name, body)));
        });

        const actions = {
            SaveSetup: () => download(new Blob([FlaecheSetup.write(captureSetup())], { type: "application/json" }),
                                      "flaechennutzung.json"),
            OpenSetup: () => setupFile.click(),
            ExportPicture: () => byId("ImagePaint").toBlob((blob) => download(blob, "flaechennutzung.png"), "image/png"),
            ExportWindow: () => FlaecheSnapshot.png(byId("client")).then(
                (blob) => download(blob, "fenster.png"),
                () => say(qsTranslate("TWeb", "Das Bild des Fensters kann nicht erstellt werden."))),
            ExportCells: () => download(csv(text(api._fl_cells_csv())), "zellen.csv"),
            ExportCurves: () => download(csv(text(api._fl_curves_csv())), "kurven.csv"),
        };
        for (const [id, action] of Object.entries(actions)) byId(id).addEventListener("click", action);

        // The window's keys; Ctrl+D exports the cells, the data the desktop's dialog offers first.
        const keys = { s: "SaveSetup", o: "OpenSetup", e: "ExportPicture", d: "ExportCells" };
        document.addEventListener("keydown", (event) => {
            const id = keys[event.key.toLowerCase()];
            if (!id || !(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) return;
            event.preventDefault();
            actions[id]();
        });

        startMenu(actions);
        return { setupText: () => FlaecheSetup.write(captureSetup()) };
    }

    // The drawing area's context menu (right click, a long touch, the menu
    // key): the same actions; arrows move in it, Escape closes it.
    function startMenu(actions) {
        const menu = byId("Menu");
        const area = byId("ImagePaint");
        const items = [...menu.querySelectorAll("[role=menuitem]")];
        const close = (refocus) => {
            if (menu.hidden) return;
            menu.hidden = true;
            if (refocus) area.focus();
        };
        area.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            const block = byId("block").getBoundingClientRect();
            const scale = FlaecheFit.scale();
            menu.style.left = `${(event.clientX - block.left) / scale}px`;
            menu.style.top = `${(event.clientY - block.top) / scale}px`;
            menu.hidden = false;
            items[0].focus();
        });
        for (const item of items) {
            item.addEventListener("click", () => {
                close(true);
                actions[item.dataset.action]();
            });
        }
        menu.addEventListener("keydown", (event) => {
            const at = items.indexOf(document.activeElement);
            if (event.key === "Escape" || event.key === "Tab") {
                event.preventDefault();
                close(true);
            } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
                event.preventDefault();
                items[(at + (event.key === "ArrowDown" ? 1 : items.length - 1)) % items.length].focus();
            }
            event.stopPropagation();
        });
        document.addEventListener("pointerdown", (event) => { if (!menu.contains(event.target)) close(false); });
    }

    return { start };
})();
