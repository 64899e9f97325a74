// The client area built from the engine's control table: every control at its
// designed place, in the document in the table's keyboard order (a group box
// where its first control is), each label before the control it names and
// each value label after its scroll bar. Texts come in separately (wordControls),
// so that a change of language only rewords the page.

const FONTS = { Window10: "font-window", Text11: "font-text", Bold11: "font-bold" };

function place(element, [left, top, width, height], sized = true) {
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    if (!sized) return;
    element.style.width = `${width}px`;
    element.style.height = `${height}px`;
}

function make(c) {
    let e;
    switch (c.kind) {
    case "Label":
        e = document.createElement("span");
        e.className = "label";
        place(e, c.rect, false);
        e.style.minWidth = `${c.rect[2]}px`;
        break;
    case "ScrollBar":
        e = document.createElement("input");
        e.type = "range";
        e.className = "scrollbar";
        [e.min, e.max, e.value] = c.range;
        e.step = 1;
        // Three pixels taller around the same middle: a larger target for a
        // finger, the same look (the bars lie 18 pixels apart).
        place(e, [c.rect[0], c.rect[1] - 1.5, c.rect[2], c.rect[3] + 3]);
        break;
    case "CheckBox": {
        // The label holds the box and its caption; its hit area reaches
        // beyond its designed height without moving it.
        e = document.createElement("label");
        e.className = "checkbox";
        place(e, c.rect, false);
        e.style.minWidth = `${c.rect[2]}px`;
        const box = document.createElement("input");
        box.type = "checkbox";
        box.checked = c.ticked;
        box.id = c.name;
        const caption = document.createElement("span");
        caption.className = "caption";
        e.append(box, caption);
        break;
    }
    case "Button":
        e = document.createElement("button");
        e.type = "button";
        place(e, c.rect);
        break;
    case "GroupBox":
        e = document.createElement("div");
        e.className = "groupbox";
        place(e, c.rect);
        if (c.caption !== undefined) {
            e.setAttribute("role", "group");
            const caption = document.createElement("span");
            caption.className = "caption";
            caption.id = `${c.name}_Caption`;
            e.setAttribute("aria-labelledby", caption.id);
            e.append(caption);
        }
        break;
    case "Image":
        e = document.createElement("canvas");
        [e.width, e.height] = [c.rect[2], c.rect[3]];
        place(e, c.rect);
        break;
    }
    if (c.kind !== "CheckBox") e.id = c.name;
    e.classList.add(FONTS[c.font]);
    return e;
}

// The order of the document: the parent's focusable controls (a group box
// counts with its first one) by their keyboard place, each with the
// labels that name it before and its value label after; then the rest in
// the table's order.
function ordered(controls, parent) {
    const children = controls.filter((c) => (c.parent ?? null) === parent);
    const firstStop = (c) => {
        const own = c.tab >= 0 ? [c.tab] : [];
        const inner = controls.filter((d) => d.parent === c.name).map(firstStop).filter((t) => t >= 0);
        return Math.min(...own, ...inner, Infinity);
    };
    const stops = children.filter((c) => firstStop(c) !== Infinity).sort((a, b) => firstStop(a) - firstStop(b));
    const out = [];
    const taken = new Set();
    const add = (c) => { if (c && !taken.has(c.name)) { taken.add(c.name); out.push(c); } };
    for (const c of stops) {
        children.filter((d) => d.names === c.name).forEach(add);
        add(c);
        add(children.find((d) => d.name === c.valueLabel));
    }
    children.forEach(add);
    return out;
}

// The control a row of the document belongs to: a caption label to what it
// names, a value label to its scroll bar, any other control to itself.
function rowOf(c, controls) {
    return c.names ?? controls.find((d) => d.valueLabel === c.name)?.name ?? c.name;
}

// A control with its caption and value labels, side by side in the document:
// a wrapper that the designed layout does not see (each keeps its designed
// place), and that the touch layout lays out as one row.
function rowFor(key, controls) {
    const row = document.createElement("div");
    row.className = "row";
    row.id = `${key}_Row`;
    const c = controls.find((d) => d.name === key);
    row.dataset.kind = c.kind;
    // The touch layout puts rows in their designed order from top to bottom.
    row.style.setProperty("--order", String(c.rect[1]));
    return row;
}

// Builds the controls into the client area; its elements by name.
export function buildControls(table, client) {
    const rows = new Map(table.controls.map((c) => [c.name, c]));
    const elements = new Map();
    const descriptions = document.createElement("div");
    descriptions.hidden = true;
    const fill = (parent, into) => {
        let row = null;
        for (const c of ordered(table.controls, parent)) {
            const e = make(c);
            elements.set(c.name, e);
            e.style.setProperty("--order", String(c.rect[1]));
            const key = rowOf(c, table.controls);
            if (key !== c.name || table.controls.some((d) => d.names === c.name || d.name === c.valueLabel)) {
                if (row?.id !== `${key}_Row`) {
                    row = rowFor(key, table.controls);
                    into.append(row);
                }
                row.append(e);
            } else {
                row = null;
                into.append(e);
            }
            const control = c.kind === "CheckBox" ? e.querySelector("input") : e;
            // The table's stops are the keyboard order, and nothing else.
            if (c.kind === "Image" && c.tab >= 0) control.tabIndex = 0;
            else if (c.tab < 0 && ["ScrollBar", "CheckBox", "Button"].includes(c.kind)) control.tabIndex = -1;
            if (c.description !== undefined) {
                const d = document.createElement("span");
                d.id = `${c.name}_Description`;
                descriptions.append(d);
                control.setAttribute("aria-describedby", d.id);
            }
            fill(c.name, e);
        }
    };
    fill(null, client);
    client.append(descriptions);
    // The element that takes input: a check box's box, else the control itself.
    const control = (name) => (rows.get(name)?.kind === "CheckBox" ? elements.get(name).querySelector("input")
                                                                     : elements.get(name));
    return { elements, control };
}

// The texts of the table, in the page's language. Each control's
// description is its tooltip, and that of its caption and value label.
export function wordControls(table, built) {
    const byName = new Map(table.controls.map((c) => [c.name, c]));
    const tooltip = (c) => c.description ?? (c.names !== undefined ? byName.get(c.names)?.description : undefined) ??
        table.controls.find((d) => d.valueLabel === c.name && d.description !== undefined)?.description;
    for (const c of table.controls) {
        const tip = tooltip(c);
        if (tip !== undefined) built.elements.get(c.name).title = tip;
        const e = built.elements.get(c.name);
        const control = built.control(c.name);
        switch (c.kind) {
        case "Label":
            // A value label keeps what the page wrote into it.
            if (c.caption !== undefined && !e.dataset.shown) e.textContent = c.caption;
            break;
        case "CheckBox":
            e.querySelector(".caption").textContent = c.caption;
            break;
        case "Button":
            e.textContent = c.caption;
            break;
        case "GroupBox":
            if (c.caption !== undefined) e.querySelector(".caption").textContent = c.caption;
            break;
        default:
            break;
        }
        if (c.spoken !== undefined && (c.kind === "ScrollBar" || c.kind === "Image")) control.setAttribute("aria-label", c.spoken);
        if (c.description !== undefined) document.getElementById(`${c.name}_Description`).textContent = c.description;
    }
}
