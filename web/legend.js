// The legend of the display that colours the cells (L): its colour scale with
// the marks and the value at a market, and the colours over it, drawn from the
// engine's JSON in the page's language. It follows the display, the
// parameters and Tempo while its panel is open.
import { byId } from "./dom.js";

function drawLegend(into, legend) {
    const parts = [];
    const add = (tag, className, text) => {
        const e = document.createElement(tag);
        if (className) e.className = className;
        if (text !== undefined) e.textContent = text;
        parts.push(e);
        return e;
    };
    const s = legend.scale;
    if (s) {
        add("p", "legend-title", s.title);
        const scale = add("div", "legend-scale");
        const percent = (fraction) => `${(fraction * 100).toFixed(3)}%`;
        const market = document.createElement("span");
        market.className = "legend-market";
        market.textContent = s.atMarket;
        market.style.left = percent(s.atMarketAt);
        const bar = document.createElement("canvas");
        bar.className = "legend-bar";
        bar.width = s.samples.length;
        bar.height = 1;
        const context = bar.getContext("2d");
        s.samples.forEach((colour, i) => { context.fillStyle = colour; context.fillRect(i, 0, 1, 1); });
        bar.setAttribute("role", "img");
        bar.setAttribute("aria-label", `${s.title}: ${s.marks.map((m) => m[0]).join(", ")}`);
        const marks = document.createElement("div");
        marks.className = "legend-marks";
        let lastRight = -Infinity;
        for (const [value, at] of s.marks) {
            const mark = document.createElement("span");
            mark.textContent = String(value);
            mark.style.left = percent(at);
            // No number over another: a tick alone where it would touch the last.
            const x = at * 100;
            if (x - 3 <= lastRight) mark.className = "tick-only";
            else lastRight = x + 3;
            marks.append(mark);
        }
        scale.append(market, bar, marks);
        add("p", "legend-note", s.note);
    }
    const list = add("ul", "legend-items");
    for (const item of legend.items) {
        const li = document.createElement("li");
        const swatch = document.createElement("span");
        swatch.className = "swatch";
        swatch.style.background = item.colour;
        swatch.dataset.colour = item.colour;
        li.append(swatch, document.createTextNode(item.text));
        list.append(li);
    }
    if (legend.highest) add("p", "legend-note", legend.highest);
    add("p", "legend-note", legend.graphNote);
    if (legend.motion) add("p", "legend-motion", legend.motion);
    into.replaceChildren(...parts);
}

// engine: the C API (engine.js); rate(): the frames per second now (0: unpaced).
export function startLegend(engine, rate) {
    const panel = byId("Legend"), body = byId("LegendBody");
    let shown = "";
    // Drawn anew only when the engine's legend changed.
    function refresh() {
        if (panel.hidden) return;
        const json = engine.text("legend_json", rate());
        if (json === shown) return;
        shown = json;
        drawLegend(body, JSON.parse(json));
    }
    function redraw() {
        shown = "";
        refresh();
    }
    panel.addEventListener("panelshown", redraw);
    return { panel, refresh, redraw };
}
