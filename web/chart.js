// The Messreihe's chart: one column against another, a point per row joined in
// the order of x, on axes a little wider than the points with round steps that
// never pass where a quantity starts (its floor); a row without either value
// has no point. Plain SVG, drawn anew when the rows or the columns change.

const SVG = "http://www.w3.org/2000/svg";
const WIDTH = 340, HEIGHT = 230;
const LEFT = 46, RIGHT = 10, TOP = 24, BOTTOM = 36;

function element(name, attributes, text) {
    const e = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
    if (text !== undefined) e.textContent = text;
    return e;
}

// Round steps over [low, high]: 1, 2 or 5 times a power of ten, about five of them.
function ticks(low, high) {
    const raw = (high - low) / 5;
    const power = 10 ** Math.floor(Math.log10(raw));
    const step = [1, 2, 5, 10].map((f) => f * power).find((s) => s >= raw);
    const first = Math.floor(low / step) * step, last = Math.ceil(high / step) * step;
    const out = [];
    for (let v = first; v <= last + step / 2; v += step) out.push(Number(v.toPrecision(12)));
    return out;
}

function range(values, floor) {
    if (!values.length) return floor === null ? [0, 1] : [floor, floor + 1];
    const low = Math.min(...values), high = Math.max(...values);
    const margin = high > low ? (high - low) * 0.05 : Math.max(1, Math.abs(low) * 0.05);
    return [floor === null ? low - margin : Math.max(low - margin, floor), high + margin];
}

function axis(values, floor) {
    const steps = ticks(...range(values, floor));
    return floor === null ? steps : steps.filter((v) => v >= floor);
}

// points: [x, y] pairs, null where a row has none; floors: [x, y], null where
// a quantity can go below 0.
export function drawChart(svg, points, title, xCaption, yCaption, locale, floors = [null, null]) {
    const number = new Intl.NumberFormat(locale, { maximumSignificantDigits: 6, useGrouping: false });
    const sorted = points.filter((p) => p[0] !== null && p[1] !== null).sort((a, b) => a[0] - b[0]);
    const xs = axis(sorted.map((p) => p[0]), floors[0]), ys = axis(sorted.map((p) => p[1]), floors[1]);
    const [x0, x1] = [xs[0], xs[xs.length - 1]], [y0, y1] = [ys[0], ys[ys.length - 1]];
    const px = (x) => LEFT + (x - x0) / (x1 - x0) * (WIDTH - LEFT - RIGHT);
    const py = (y) => HEIGHT - BOTTOM - (y - y0) / (y1 - y0) * (HEIGHT - TOP - BOTTOM);
    svg.setAttribute("viewBox", `0 0 ${WIDTH} ${HEIGHT}`);
    const parts = [element("title", { id: `${svg.id}Title` }, title),
                   element("text", { x: WIDTH / 2, y: 14, "text-anchor": "middle", class: "chart-title" }, title)];
    for (const x of xs) {
        parts.push(element("line", { x1: px(x), x2: px(x), y1: TOP, y2: HEIGHT - BOTTOM, class: "chart-grid" }));
        parts.push(element("text", { x: px(x), y: HEIGHT - BOTTOM + 12, "text-anchor": "middle" }, number.format(x)));
    }
    for (const y of ys) {
        parts.push(element("line", { x1: LEFT, x2: WIDTH - RIGHT, y1: py(y), y2: py(y), class: "chart-grid" }));
        parts.push(element("text", { x: LEFT - 4, y: py(y) + 3, "text-anchor": "end" }, number.format(y)));
    }
    parts.push(element("text", { x: (LEFT + WIDTH - RIGHT) / 2, y: HEIGHT - 4, "text-anchor": "middle" }, xCaption));
    parts.push(element("text", { x: 10, y: (TOP + HEIGHT - BOTTOM) / 2, "text-anchor": "middle",
                                 transform: `rotate(-90 10 ${(TOP + HEIGHT - BOTTOM) / 2})` }, yCaption));
    if (sorted.length) {
        parts.push(element("polyline", { class: "chart-line", points: sorted.map((p) => `${px(p[0])},${py(p[1])}`).join(" ") }));
        for (const p of sorted) parts.push(element("circle", { class: "chart-point", cx: px(p[0]), cy: py(p[1]), r: 3.5 }));
    }
    svg.replaceChildren(...parts);
}
