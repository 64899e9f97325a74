// The designed window's controls from the control table: scroll bars, check
// boxes and buttons, and the table's keys, calling the session's commands;
// their labels, ticks, the market count and the paused state as the session
// has them.
import { byId } from "./dom.js";
import { ignored, plain } from "./keys.js";
import { decimalSeparator } from "./words.js";

// engine: the C API (engine.js); table: the control table as read at the
// start (its names, kinds and commands); control(name): a control's element;
// cycle: the frame cycle (frames.js); changed(): what follows any change by
// the user; after: what follows a command, { marketsChanged(), rowsChanged(),
// shown() }.
export function startControls({ engine, table, control, cycle, changed, after }) {
    const rows = table.controls;
    const commands = table.commands;

    function showBar(c) {
        const input = control(c.name);
        const position = Number(input.value);
        const label = c.bar !== undefined ? engine.text("label", c.bar, decimalSeparator()) : engine.text("frame_rate_text", position);
        if (c.bar !== undefined) input.value = engine.call("position", c.bar);
        const shown = byId(c.valueLabel);
        shown.textContent = label;
        shown.dataset.shown = "1";
        input.setAttribute("aria-valuetext", label);
    }
    const showBars = () => { for (const c of rows) if (c.kind === "ScrollBar") showBar(c); };
    function showTicks() {
        for (const c of rows) if (c.box !== undefined) control(c.name).checked = engine.call("ticked", c.box) !== 0;
    }
    // The count keeps its designed "0000" until the markets first change.
    let shownCount = 0;
    function showCount(always = false) {
        const count = engine.call("market_count");
        if (!always && count === shownCount) return;
        shownCount = count;
        byId("Label2").textContent = engine.text("market_count_text");
        byId("Label2").dataset.shown = "1"; // no longer the designed text
    }
    // The margin is red while paused; "Pause" stays pressed; a single step is there only then.
    function showPause() {
        const paused = engine.call("paused") !== 0;
        byId("GB_Backgr").classList.toggle("paused", paused);
        for (const c of rows) {
            if (c.command === commands.TogglePause) control(c.name).setAttribute("aria-pressed", String(paused));
            if (c.command === commands.Step) control(c.name).disabled = !paused;
        }
    }

    // After a command, what it changed (the bits of table.changes); after a
    // whole new session, everything.
    function refresh(changes) {
        const has = (name) => (changes & table.changes[name]) !== 0;
        if (has("Pause")) showPause();
        if (has("Ticks")) showTicks();
        showCount(has("Markets"));
        if (has("Positions")) showBars();
        if (has("Markets")) after.marketsChanged();
        if (has("Measurements")) after.rowsChanged();
        after.shown();
        changed();
    }
    const run = (command) => refresh(engine.call("run", command));

    // The scroll bars: an arrow steps by 1, Page Up and Down by the bar's page.
    for (const c of rows.filter((r) => r.kind === "ScrollBar")) {
        const input = control(c.name);
        input.addEventListener("input", () => {
            if (c.bar !== undefined) engine.call("set_position", c.bar, Number(input.value));
            else cycle.setRate(engine.call("frame_rate", Number(input.value)));
            showBar(c);
            changed();
        });
        input.addEventListener("keydown", (event) => {
            if (event.key !== "PageUp" && event.key !== "PageDown") return;
            event.preventDefault();
            input.value = Number(input.value) + (event.key === "PageUp" ? c.range[3] : -c.range[3]);
            input.dispatchEvent(new Event("input"));
        });
        showBar(c);
    }
    // ?tempo=N starts the frame-rate bar at N frames per second (0: unpaced), as the desktop's --frame-rate.
    const tempo = new URLSearchParams(location.search).get("tempo");
    const rateBar = rows.find((r) => r.kind === "ScrollBar" && r.format === "FrameRate");
    if (tempo !== null && /^\d+$/.test(tempo) && rateBar) {
        control(rateBar.name).value = engine.call("frame_rate_position", Number(tempo));
        control(rateBar.name).dispatchEvent(new Event("input"));
    }
    for (const c of rows.filter((r) => r.kind === "CheckBox")) {
        control(c.name).addEventListener("change", (event) => {
            engine.call("set_ticked", c.box, event.target.checked ? 1 : 0);
            showTicks();
            changed();
        });
    }
    for (const c of rows.filter((r) => r.kind === "Button" && r.command !== undefined)) {
        const button = control(c.name);
        if (c.command === commands.ReverseAttraction) {
            // On the release of any mouse button over it, and never from the keyboard.
            button.addEventListener("pointerup", () => run(c.command));
            button.addEventListener("contextmenu", (event) => event.preventDefault());
        } else {
            button.addEventListener("click", () => run(c.command));
        }
    }
    // The keys of the table, anywhere in the page, without Ctrl, Alt or Meta.
    const keyed = new Map(rows.filter((c) => c.key !== undefined).map((c) => [c.key.toUpperCase(), c]));
    document.addEventListener("keydown", (event) => {
        if (!plain(event) || ignored(event)) return;
        const c = keyed.get(event.key.toUpperCase());
        if (!c) return;
        event.preventDefault();
        run(c.command);
    });
    showPause();

    return {
        run,
        // A whole new session: a setup or a link opened.
        opened: () => refresh(table.changes.All),
        showBars,
        showCount,
        // The table's keys named for assistive technology.
        nameKeys: () => { for (const c of rows) if (c.key !== undefined) control(c.name).setAttribute("aria-keyshortcuts", c.key); },
    };
}
