// The designed layout, 1:1 in CSS pixels, scaled as a whole: "fit" makes the
// block as large as the viewport allows (a portrait tablet gets it across its
// width), a zoom step scales it by that much and the page scrolls.
import { qsTranslate } from "./words.js";

// The zoom choice: "fit" and the engine's steps, kept across visits. Its
// apply() lays the block out anew, scale() is the block's scale now.
export function startFit(zoomSteps, choice) {
    const block = document.getElementById("block");
    const stage = document.getElementById("stage");
    let setting = "fit";
    let scale = 1;

    function apply() {
        const width = block.offsetWidth, height = block.offsetHeight;
        // Open panels (legend, Messreihe) take the right of the page.
        const panels = document.documentElement.classList.contains("panels") ? document.getElementById("Panels").offsetWidth : 0;
        scale = setting === "fit"
            ? Math.min((document.documentElement.clientWidth - panels) / width, window.innerHeight / height)
            : Number(setting) / 100;
        block.style.transform = `scale(${scale})`;
        stage.style.width = `${Math.floor(width * scale)}px`;
        stage.style.height = `${Math.floor(height * scale)}px`;
        document.documentElement.classList.toggle("fitted", setting === "fit");
        // Shrunk, whole pixels would drop rows and columns (a line one pixel wide
        // could vanish): the canvases are then smoothed instead.
        document.documentElement.classList.toggle("shrunk", scale < 1);
    }

    // The browser may refuse storage (private windows of some): the choice then lasts the visit.
    const store = { get: () => { try { return localStorage.getItem("flaeche-zoom"); } catch (e) { return null; } },
                    set: (v) => { try { localStorage.setItem("flaeche-zoom", v); } catch (e) { /* kept for the visit */ } } };
    const stored = store.get();
    if (stored && (stored === "fit" || zoomSteps.includes(Number(stored)))) setting = stored;
    choice.replaceChildren(...["fit", ...zoomSteps].map((step) => {
        const option = document.createElement("option");
        option.value = String(step);
        return option;
    }));
    choice.value = setting;
    choice.addEventListener("change", () => {
        setting = choice.value;
        store.set(setting);
        apply();
    });
    window.addEventListener("resize", apply);
    new ResizeObserver(apply).observe(block); // a longer message, another language
    apply();

    return { apply, scale: () => scale };
}

// The zoom options' texts in the page's language.
export function wordZoom(choice, locale) {
    const percent = new Intl.NumberFormat(locale, { style: "percent" });
    for (const option of choice.options)
        option.textContent = option.value === "fit" ? qsTranslate("TWeb", "Anpassen") : percent.format(Number(option.value) / 100);
}
