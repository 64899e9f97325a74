// Setups and exports, as the window's file actions have them: buttons below
// the client area, the same keys (Ctrl+S, Ctrl+O, Ctrl+E, Ctrl+D) and entries
// of the context menu (menus.js); downloads and an upload.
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

    // page: { api, text, cString, heap, opened() (the session changed as a whole), say(text, ok) }
    function start(page) {
        const { api, text, cString, heap, say } = page;
        const csv = (body) => new Blob([body], { type: "text/csv;charset=utf-8" });

        // Setups: the model reads and writes the file; its messages name the
        // file and come worded in the page's language.
        const setupText = () => text(api._fl_setup_text());
        // The model's message for a file, or "" when there is none.
        function modelMessage(name, ask) {
            const namePtr = cString(name);
            const result = ask(namePtr);
            const said = result ? text(result) : "";
            api._free(namePtr);
            return said;
        }
        // Opens a setup file's bytes as they are; a refused one leaves the
        // session as it was. The message, or "" when opened.
        function openSetup(name, bytes) {
            const problem = modelMessage(name, (namePtr) => {
                const ptr = heap(bytes);
                const result = api._fl_open_setup(ptr, bytes.length, namePtr);
                api._free(ptr);
                return result;
            });
            if (!problem) page.opened();
            return problem;
        }

        const setupFile = byId("SetupFile");
        const openedText = qsTranslate("TWeb", "„%1“ geöffnet.");
        const report = (name, problem) => say(problem || formatText(openedText, name), !problem);
        setupFile.addEventListener("change", () => {
            const file = setupFile.files[0];
            setupFile.value = "";
            if (!file) return;
            // Too large a file is refused before it is read.
            const tooLarge = modelMessage(file.name, (namePtr) => api._fl_setup_size_problem(namePtr, file.size));
            if (tooLarge) report(file.name, tooLarge);
            else file.arrayBuffer().then((body) => report(file.name, openSetup(file.name, new Uint8Array(body))));
        });

        const actions = {
            SaveSetup: () => download(new Blob([setupText()], { type: "application/json" }), "flaechennutzung.json"),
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

        return { setupText, actions, download };
    }

    return { start };
})();
