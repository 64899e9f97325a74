// The drawing area: the pointer moves with mouse, pen or finger; a click
// (press and release of the main button over it) or a tap places a market.
// The keyboard's cross-hair, drawn as the desktop draws it: a white cross
// with a black edge, only while the drawing area has the focus; arrows move
// it (Shift: by 10), Enter or Space places a market there.
import { byId } from "./dom.js";
import { plain } from "./keys.js";
import { anyMenuOpen } from "./menus.js";

const ARM = 8;
const ARROWS = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

// The drawing area's pixel under a pointer event, as the page scales it.
export function fieldPixel(event) {
    const field = byId("ImagePaint");
    const r = field.getBoundingClientRect();
    return [Math.floor((event.clientX - r.left) * field.width / r.width),
            Math.floor((event.clientY - r.top) * field.height / r.height)];
}

// engine: the C API (engine.js); wake(): a frame may be needed; placed(ok):
// what follows a click that placed a market or found the field full;
// crossHairMoved(): what follows the cross-hair.
export function startPointer({ engine, wake, placed, crossHairMoved }) {
    const field = byId("ImagePaint");
    const crossHair = byId("CrossHair");
    field.after(crossHair);
    Object.assign(crossHair.style, { left: field.style.left, top: field.style.top });

    let press = null;
    field.addEventListener("pointermove", (event) => {
        engine.call("mouse_move", ...fieldPixel(event));
        const far = press && Math.hypot(event.clientX - press.x, event.clientY - press.y) > 10;
        if (far && press.id === event.pointerId) press.moved = true;
        wake();
    });
    field.addEventListener("pointerdown", (event) => {
        if (event.button !== 0) return;
        press = { id: event.pointerId, x: event.clientX, y: event.clientY, moved: false };
        engine.call("mouse_move", ...fieldPixel(event));
        wake();
    });
    field.addEventListener("pointerup", (event) => {
        // A long touch that opened the context menu places nothing.
        if (!press || press.id !== event.pointerId || event.button !== 0 || anyMenuOpen()) return;
        const r = field.getBoundingClientRect();
        const inside = event.clientX >= r.left && event.clientX < r.right &&
                       event.clientY >= r.top && event.clientY < r.bottom;
        // A finger that dragged pushed the markets; only a tap places one.
        const tap = event.pointerType === "mouse" || !press.moved;
        press = null;
        if (!inside || !tap) return;
        engine.call("mouse_move", ...fieldPixel(event));
        placed(engine.call("click") !== 0);
    });
    field.addEventListener("pointercancel", () => { press = null; });

    const crossContext = crossHair.getContext("2d");
    function drawCrossHair() {
        crossContext.clearRect(0, 0, crossHair.width, crossHair.height);
        if (document.activeElement !== field) return;
        const x = engine.call("cross_hair_x"), y = engine.call("cross_hair_y");
        crossContext.fillStyle = "#000";
        crossContext.fillRect(x - ARM - 1, y - 1, 2 * ARM + 3, 3);
        crossContext.fillRect(x - 1, y - ARM - 1, 3, 2 * ARM + 3);
        crossContext.fillStyle = "#fff";
        crossContext.fillRect(x - ARM, y, 2 * ARM + 1, 1);
        crossContext.fillRect(x, y - ARM, 1, 2 * ARM + 1);
    }
    field.addEventListener("focus", drawCrossHair);
    field.addEventListener("blur", drawCrossHair);
    field.addEventListener("keydown", (event) => {
        if (!plain(event)) return;
        const arrow = ARROWS[event.key];
        if (arrow) {
            event.preventDefault();
            const step = event.shiftKey ? 10 : 1;
            if (engine.call("move_cross_hair", arrow[0] * step, arrow[1] * step)) {
                drawCrossHair();
                crossHairMoved();
            }
            wake();
        } else if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            placed(engine.call("click_at_cross_hair") !== 0);
        }
    });
}
