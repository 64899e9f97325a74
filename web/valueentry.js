// A value typed for a scroll bar: an edit over its number (a double click on
// it, or Enter on the bar); Enter takes a value the engine accepts (checked
// and rounded), else shows its message and stays open; Escape or leaving it
// cancels.
import { byId } from "./dom.js";
import { decimalSeparator } from "./words.js";

// engine: the C API (engine.js); table(): the control table in the page's
// language; control(name): a control's element; fit: the block's scale (fit.js).
export function startValueEntry({ engine, table, control, fit }) {
    const edit = byId("ValueEntry"), message = byId("ValueEntryMessage");
    let bar = null;
    function close() {
        if (!bar) return;
        bar = null;
        edit.hidden = true;
        message.hidden = true;
        edit.removeAttribute("aria-describedby");
    }
    function open(name) {
        close();
        bar = table().controls.find((c) => c.name === name);
        const label = byId(bar.valueLabel);
        edit.value = label.textContent;
        // Over the number, in the client area's designed pixels.
        const r = label.getBoundingClientRect(), client = byId("client").getBoundingClientRect();
        const scale = fit.scale();
        Object.assign(edit.style, { left: `${(r.left - client.left) / scale - 2}px`, top: `${(r.top - client.top) / scale - 2}px` });
        edit.setAttribute("aria-label", bar.spoken);
        edit.hidden = false;
        edit.focus();
        edit.select();
    }
    function apply() {
        const c = bar;
        const position = engine.call("entered_position", c.bar, edit.value, decimalSeparator());
        if (position >= 0) {
            close();
            const input = control(c.name);
            input.value = position;
            input.dispatchEvent(new Event("input")); // as a move by hand
            input.focus();
            return;
        }
        message.textContent = engine.text("entry_problem");
        Object.assign(message.style, { left: edit.style.left, top: `${edit.offsetTop + edit.offsetHeight}px` });
        message.hidden = false;
        edit.setAttribute("aria-describedby", message.id);
        edit.select();
    }
    edit.addEventListener("keydown", (event) => {
        event.stopPropagation(); // typing is no key of the page
        if (event.key === "Enter") {
            event.preventDefault();
            apply();
        } else if (event.key === "Escape") {
            event.preventDefault();
            const c = bar;
            close();
            control(c.name).focus();
        }
    });
    edit.addEventListener("blur", () => setTimeout(() => { if (document.activeElement !== edit) close(); }));
    for (const c of table().controls.filter((r) => r.kind === "ScrollBar" && r.bar !== undefined)) {
        byId(c.valueLabel).addEventListener("dblclick", () => open(c.name));
        control(c.name).addEventListener("keydown", (event) => {
            if (event.key !== "Enter") return;
            event.preventDefault();
            open(c.name);
        });
    }
}
