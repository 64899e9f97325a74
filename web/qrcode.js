// A QR code of a text, drawn on a canvas by the well-kept encoder of Debian's
// node-qrcode-generator (bundled): dark modules on white with the quiet zone
// of four modules, each module whole screen pixels, so that a phone at the
// back of a room reads it from a projector.
import qrcode from "qrcode-generator";

const QUIET = 4; // modules of white around the code

// Draws `text` on `canvas`, at most `size` CSS pixels wide; false when the
// text is too long for any QR code (the canvas is then left empty).
export function drawQrCode(canvas, text, size) {
    let code = null;
    // Error correction M where it fits, L (the most room) for long links.
    for (const level of ["M", "L"]) {
        try {
            code = qrcode(0, level);
            code.addData(text, "Byte");
            code.make();
            break;
        } catch (e) {
            code = null;
        }
    }
    if (!code) {
        canvas.width = canvas.height = 0;
        return false;
    }
    const count = code.getModuleCount();
    const side = count + 2 * QUIET;
    const ratio = window.devicePixelRatio || 1;
    const module = Math.max(1, Math.floor(size * ratio / side));
    canvas.width = canvas.height = side * module;
    canvas.style.width = canvas.style.height = `${side * module / ratio}px`;
    const context = canvas.getContext("2d");
    context.fillStyle = "#fff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = "#000";
    for (let row = 0; row < count; ++row)
        for (let column = 0; column < count; ++column)
            if (code.isDark(row, column)) context.fillRect((column + QUIET) * module, (row + QUIET) * module, module, module);
    return true;
}
