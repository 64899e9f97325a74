// Fine steps for fingers: a − and a + button beside every scroll bar, one
// position a tap, repeating while held. They move the bar as its arrow keys
// do, so that everything a move by hand sets off follows. Shown in the touch
// layout; the designed block has no room for them, and its bars take the
// arrow keys.
import { formatText, qsTranslate } from "./words.js";

const FIRST_REPEAT = 400; // milliseconds held before the steps repeat
const REPEAT = 70;

// table: the control table (its scroll bars); control(name): a control's element.
export function startFineSteps(table, control) {
    const buttons = [];
    for (const c of table.controls.filter((r) => r.kind === "ScrollBar")) {
        const bar = control(c.name);
        const make = (delta) => {
            const button = document.createElement("button");
            button.type = "button";
            button.className = `step ${delta < 0 ? "less" : "more"}`;
            button.tabIndex = -1; // the bar's arrow keys do the same from the keyboard
            button.setAttribute("aria-controls", c.name);
            button.textContent = delta < 0 ? "−" : "+";
            hold(button, () => step(bar, delta));
            buttons.push({ button, delta, bar: c });
            return button;
        };
        bar.before(make(-1));
        bar.after(make(1));
    }

    // The buttons' names for screen readers, in the page's language.
    function words(currentTable) {
        for (const { button, delta, bar } of buttons) {
            const name = currentTable.controls.find((c) => c.name === bar.name)?.spoken ?? bar.name;
            button.setAttribute("aria-label", formatText(delta < 0 ? qsTranslate("TWeb", "%1: einen Schritt kleiner")
                                                                   : qsTranslate("TWeb", "%1: einen Schritt größer"), name));
        }
    }
    return { words };
}

// One position further, as the bar's own input would move it; none at its end.
function step(bar, delta) {
    const before = bar.value;
    bar.value = String(Number(bar.value) + delta);
    if (bar.value !== before) bar.dispatchEvent(new Event("input"));
}

// A step at the press, then more while the button is held; a click from the
// keyboard or a screen reader steps once.
function hold(button, act) {
    let timer = 0;
    const stop = () => {
        clearTimeout(timer);
        timer = 0;
    };
    const repeat = (wait) => {
        timer = setTimeout(() => {
            act();
            repeat(REPEAT);
        }, wait);
    };
    button.addEventListener("pointerdown", (event) => {
        if (event.button !== 0) return;
        act();
        stop();
        repeat(FIRST_REPEAT);
    });
    for (const end of ["pointerup", "pointercancel", "pointerleave", "blur"]) button.addEventListener(end, stop);
    // A pointer's click has stepped at its press already.
    button.addEventListener("click", (event) => { if (event.detail === 0) act(); });
    // A long press repeats; it opens no menu and selects nothing.
    button.addEventListener("contextmenu", (event) => event.preventDefault());
}
