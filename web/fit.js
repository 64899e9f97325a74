// The page's layout: the designed block, 1:1 in CSS pixels and scaled as a
// whole ("fit" makes it as large as the viewport allows, a zoom step scales it
// by that much and the page scrolls), or the touch layout, the same controls
// laid out for fingers. The touch layout is chosen on a touch screen, and
// wherever the designed block would show its text smaller than about 10 CSS
// pixels; the "Layout" choice overrides that.
import { qsTranslate } from "./words.js";

const DESIGNED_TEXT = 11; // the labels' designed pixel height
const SMALLEST_TEXT = 10; // below that the designed block gives way to the touch layout

// The browser may refuse storage (private windows of some): a choice then lasts the visit.
const store = {
    get: (key) => { try { return localStorage.getItem(key); } catch (e) { return null; } },
    set: (key, value) => { try { localStorage.setItem(key, value); } catch (e) { /* kept for the visit */ } },
};

// The zoom choice: "fit" and the engine's steps; the layout choice: "auto",
// "designed" or "touch"; both kept across visits. apply() lays the page out
// anew, scale() is the designed block's scale now (1 in the touch layout),
// touch() whether the touch layout is shown.
export function startFit(zoomSteps, zoomChoice, layoutChoice) {
    const root = document.documentElement;
    const block = document.getElementById("block");
    const stage = document.getElementById("stage");
    const back = document.getElementById("FitBack");
    const coarse = window.matchMedia("(pointer: coarse)");
    let zoom = "fit";
    let layout = "auto";
    let scale = 1;
    let designed = null; // the designed block's size, measured while it is shown

    const fitScale = (width, height) => {
        // Open panels (legend, Messreihe) take the right of the page.
        const panels = root.classList.contains("panels") ? document.getElementById("Panels").offsetWidth : 0;
        return Math.min((root.clientWidth - panels) / width, window.innerHeight / height);
    };
    const touchWanted = (fitted) => layout === "touch" ||
        layout === "auto" && (coarse.matches || fitted * DESIGNED_TEXT < SMALLEST_TEXT);

    function apply() {
        if (!root.classList.contains("touch")) designed = [block.offsetWidth, block.offsetHeight];
        const touch = touchWanted(fitScale(...designed));
        root.classList.toggle("touch", touch);
        if (touch) {
            scale = 1;
            block.style.transform = "";
            stage.style.width = stage.style.height = "";
            root.classList.remove("fitted", "shrunk");
            back.hidden = true;
            return;
        }
        designed = [block.offsetWidth, block.offsetHeight]; // back from the touch layout, the block lays out anew
        scale = zoom === "fit" ? fitScale(...designed) : Number(zoom) / 100;
        block.style.transform = `scale(${scale})`;
        stage.style.width = `${Math.floor(designed[0] * scale)}px`;
        stage.style.height = `${Math.floor(designed[1] * scale)}px`;
        root.classList.toggle("fitted", zoom === "fit");
        // Shrunk, whole pixels would drop rows and columns (a line one pixel wide
        // could vanish): the canvases are then smoothed instead.
        root.classList.toggle("shrunk", scale < 1);
        // Larger than the viewport, the way back to "fit" stays on screen.
        back.hidden = zoom === "fit" || designed[0] * scale <= root.clientWidth && designed[1] * scale <= window.innerHeight;
    }

    const options = (choice, values) => choice.replaceChildren(...values.map((value) => {
        const option = document.createElement("option");
        option.value = String(value);
        return option;
    }));
    options(zoomChoice, ["fit", ...zoomSteps]);
    options(layoutChoice, ["auto", "designed", "touch"]);

    const storedLayout = store.get("flaeche-layout");
    if (["auto", "designed", "touch"].includes(storedLayout)) layout = storedLayout;
    layoutChoice.value = layout;
    // A stored size that does not fit this screen gives way to "fit": no choice
    // made on a larger screen may hide the controls on this one.
    const storedZoom = store.get("flaeche-zoom");
    if (storedZoom && zoomSteps.includes(Number(storedZoom))) {
        const size = [block.offsetWidth, block.offsetHeight];
        if (Number(storedZoom) / 100 <= fitScale(...size)) zoom = storedZoom;
    }
    zoomChoice.value = zoom;

    function chooseZoom(value) {
        zoom = value;
        zoomChoice.value = value;
        store.set("flaeche-zoom", value);
        apply();
    }
    zoomChoice.addEventListener("change", () => chooseZoom(zoomChoice.value));
    back.addEventListener("click", () => chooseZoom("fit"));
    layoutChoice.addEventListener("change", () => {
        layout = layoutChoice.value;
        store.set("flaeche-layout", layout);
        apply();
    });
    window.addEventListener("resize", apply);
    coarse.addEventListener("change", apply);
    new ResizeObserver(() => { if (!root.classList.contains("touch")) apply(); }).observe(block); // a longer message, another language
    apply();

    return { apply, scale: () => scale, touch: () => root.classList.contains("touch") };
}

// The choices' texts in the page's language.
export function wordFit(zoomChoice, layoutChoice, locale) {
    const percent = new Intl.NumberFormat(locale, { style: "percent" });
    const fit = qsTranslate("TWeb", "Anpassen");
    for (const option of zoomChoice.options)
        option.textContent = option.value === "fit" ? fit : percent.format(Number(option.value) / 100);
    document.getElementById("FitBack").textContent = fit;
    const layouts = {
        auto: qsTranslate("TWeb", "Automatisch"),
        designed: qsTranslate("TWeb", "Wie entworfen"),
        touch: qsTranslate("TWeb", "Für Finger"),
    };
    for (const option of layoutChoice.options) option.textContent = layouts[option.value];
}
