// Setups and exports, as the window's file actions have them: buttons below
// the client area, the same keys (Ctrl+S, Ctrl+O, Ctrl+E, Ctrl+D) and entries
// of the context menu (menus.js); downloads and an upload.
import { byId } from "./dom.js";
import { withCtrl } from "./keys.js";
import { say } from "./message.js";
import { snapshotPng } from "./snapshot.js";
import { formatText, qsTranslate } from "./words.js";

export function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// engine: the C API (engine.js); opened(): the session changed as a whole.
export function startFiles(engine, opened) {
    const csv = (body) => new Blob([body], { type: "text/csv;charset=utf-8" });

    // Setups: the model reads and writes the file; its messages name the
    // file and come worded in the page's language.

    // Opens a setup file's bytes as they are; a refused one leaves the
    // session as it was. The message, or "" when opened.
    function openSetup(name, bytes) {
        const problem = engine.text("open_setup", bytes, bytes.length, name);
        if (!problem) opened();
        return problem ?? "";
    }

    const setupFile = byId("SetupFile");
    const openedText = qsTranslate("TWeb", "„%1“ geöffnet.");
    const report = (name, problem) => say(problem || formatText(openedText, name), !problem);
    setupFile.addEventListener("change", () => {
        const file = setupFile.files[0];
        setupFile.value = "";
        if (!file) return;
        // Too large a file is refused before it is read.
        const tooLarge = engine.text("setup_size_problem", file.name, file.size);
        if (tooLarge) report(file.name, tooLarge);
        else file.arrayBuffer().then((body) => report(file.name, openSetup(file.name, new Uint8Array(body))));
    });

    const actions = {
        SaveSetup: () => download(new Blob([engine.text("setup_text")], { type: "application/json" }), "flaechennutzung.json"),
        OpenSetup: () => setupFile.click(),
        ExportPicture: () => byId("ImagePaint").toBlob((blob) => download(blob, "flaechennutzung.png"), "image/png"),
        ExportWindow: () => snapshotPng(byId("client")).then(
            (blob) => download(blob, "fenster.png"),
            () => say(qsTranslate("TWeb", "Das Bild des Fensters kann nicht erstellt werden."))),
        ExportCells: () => download(csv(engine.text("cells_csv")), "zellen.csv"),
        ExportCurves: () => download(csv(engine.text("curves_csv")), "kurven.csv"),
    };
    for (const [id, action] of Object.entries(actions)) byId(id).addEventListener("click", action);

    // The window's keys; Ctrl+D exports the cells, the data the desktop's dialog offers first.
    const keys = { s: "SaveSetup", o: "OpenSetup", e: "ExportPicture", d: "ExportCells" };
    document.addEventListener("keydown", (event) => {
        const id = keys[event.key.toLowerCase()];
        if (!id || !withCtrl(event)) return;
        event.preventDefault();
        actions[id]();
    });

    return actions;
}
