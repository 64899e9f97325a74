// The readout line of the cell under the pointer, finger or cross-hair, and
// the field in words for screen readers (renewed after each change of the
// markets, and spoken on F2). Every text comes from the engine.
import { byId } from "./dom.js";
import { ignored, plain } from "./keys.js";
import { decimalSeparator } from "./words.js";

// engine: the C API (engine.js); pixel(event): the drawing area's pixel
// under a pointer; table(): the control table in the page's language.
export function startReadout({ engine, pixel, table }) {
    const field = byId("ImagePaint");
    const readout = byId("Label_Readout");
    const spoken = byId("Spoken");

    // A polite announcement, once the keys have come to rest.
    let speakTimer = 0;
    function speak(words) {
        clearTimeout(speakTimer);
        speakTimer = setTimeout(() => { spoken.textContent = words; }, 400);
    }

    // Whose cell the line shows: the pointer's over the field, else the
    // cross-hair's while the field has the keyboard, else none.
    let pointer = null;
    const crossHair = () => document.activeElement === field;
    function showReadout() {
        let line;
        if (pointer) line = engine.text("readout", pointer[0], pointer[1]);
        else if (crossHair()) line = engine.text("readout", engine.call("cross_hair_x"), engine.call("cross_hair_y"));
        else line = "";
        if (readout.textContent !== line) readout.textContent = line;
        return line;
    }
    field.addEventListener("pointermove", (event) => { pointer = pixel(event); showReadout(); });
    field.addEventListener("pointerdown", (event) => { pointer = pixel(event); showReadout(); });
    field.addEventListener("pointerleave", (event) => {
        if (event.pointerType !== "mouse") return; // a finger's cell stays shown after the tap
        pointer = null;
        showReadout();
    });
    field.addEventListener("focus", showReadout);
    field.addEventListener("blur", showReadout);
    const readoutName = () => table().controls.find((c) => c.name === "Label_Readout")?.spoken ?? "";
    // The cross-hair moved: the line follows, and is spoken once the keys rest.
    function crossHairMoved() {
        pointer = null;
        const line = showReadout();
        if (line) speak(`${readoutName()}: ${line}`);
    }

    // The field in words, renewed after each change of the markets (after
    // the next frame, or at once while paused) and on F2.
    const words = byId("FieldWords");
    let pending = false;
    function describe() {
        pending = false;
        words.textContent = engine.text("field_description", crossHair() ? 1 : 0, decimalSeparator());
        return words.textContent;
    }
    function marketsChanged() {
        pending = true;
        if (engine.call("paused")) describe();
    }
    document.addEventListener("keydown", (event) => {
        if (ignored(event) || !plain(event) || event.key !== "F2") return;
        event.preventDefault();
        speak(describe());
    });

    // While the markets move, the line follows them at most twice a second: a
    // new text lays the page out anew, which no frame should cost.
    const QUIET = 500;
    let lastShown = -Infinity, later = 0;
    function followFrames() {
        const wait = lastShown + QUIET - performance.now();
        if (wait > 0) {
            if (!later) later = setTimeout(() => { later = 0; followFrames(); }, wait);
            return;
        }
        lastShown = performance.now();
        showReadout();
    }

    return {
        // After a frame: the line follows the cells; the words once the markets changed.
        frameRun: () => {
            followFrames();
            if (pending) describe();
        },
        refresh: showReadout,
        crossHairMoved,
        marketsChanged,
        describe,
    };
}
