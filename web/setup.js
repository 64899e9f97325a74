// The setup file, as the desktop reads and writes it (format version 1): its
// types are checked here, its values by the model. Between the two a setup is
// a flat list of numbers in the order of the C API (web/api.cpp).
"use strict";

const FlaecheSetup = (() => {
    const FORMAT = "flaechennutzung-setup";
    const VERSION = 1;
    const SCROLL_BARS = ["ScrollBar1", "SB_BetrGr", "SB_TransKostAbh", "SB_KundSens", "SB_Gewinn", "Sb_MaxPr", "Sb_PreisAb"];
    const CHECK_BOXES = ["cb_Umsatz", "CB_ProdKost", "cb_bidPrice", "CB_Distanz", "cb_nutzSto", "cb_showG", "CB_moveMarkt"];

    // As the desktop's reader (window/setupfile.cpp): the same order of reading
    // and the same words for what is wrong.
    const MAX_MARKETS = 100000;
    const MAX_FILE_SIZE = 16 * 1024 * 1024;

    class SetupError extends Error {}

    const fail = (text) => { throw new SetupError(text); };
    const isObject = (v) => typeof v === "object" && v !== null && !Array.isArray(v);
    // A number as the desktop writes it into a message: like printf's %.17g.
    function g17(v) {
        const [mantissa, e] = v.toExponential(16).split("e");
        const exponent = Number(e);
        if (exponent < -4 || exponent >= 17)
            return `${mantissa.replace(/\.?0+$/, "")}e${exponent < 0 ? "-" : "+"}${String(Math.abs(exponent)).padStart(2, "0")}`;
        const fixed = v.toFixed(16 - exponent);
        return fixed.includes(".") ? fixed.replace(/\.?0+$/, "") : fixed;
    }

    function member(object, key, path) {
        if (!Object.prototype.hasOwnProperty.call(object, key)) fail(`${path} fehlt.`);
        return object[key];
    }
    function object(v, path) {
        if (!isObject(v)) fail(`${path} ist kein Objekt.`);
        return v;
    }
    function number(v, path) {
        if (typeof v !== "number") fail(`${path} ist keine Zahl.`);
        return v;
    }
    function whole(v, path, low, high) {
        const d = number(v, path);
        if (Math.trunc(d) !== d) fail(`${path} ist keine ganze Zahl.`);
        if (d < low || d > high) fail(`${path} ist ${d.toFixed(0)}, erlaubt sind ${low} bis ${high}.`);
        return d;
    }
    const int32 = (v, path) => whole(v, path, -2147483648, 2147483647);
    function boolean(v, path) {
        if (typeof v !== "boolean") fail(`${path} ist weder true noch false.`);
        return v;
    }
    // "#RRGGBB" to the model's 0x00BBGGRR.
    function colour(v, path) {
        if (typeof v !== "string" || !/^#[0-9A-Fa-f]{6}$/.test(v)) fail(`${path} ist keine Farbe der Form #RRGGBB.`);
        const n = parseInt(v.slice(1), 16);
        return ((n >> 16) & 0xFF) | (n & 0xFF00) | ((n & 0xFF) << 16);
    }

    // The text of a file to the flat list; throws SetupError with what is wrong.
    function read(text) {
        let root;
        try {
            root = JSON.parse(text);
        } catch (e) {
            fail(`Das ist keine JSON-Datei (${e.message}).`);
        }
        if (!isObject(root) || root.format !== FORMAT) fail("Das ist keine Setup-Datei dieses Programms.");
        const version = number(member(root, "version", "version"), "version");
        if (version > VERSION) fail(`Die Datei hat das Format der Version ${version}; dieses Programm liest nur Version ${VERSION}.`);
        whole(version, "version", VERSION, VERSION);

        const head = [];
        const bars = object(member(root, "scroll_bars", "scroll_bars"), "scroll_bars");
        for (const name of SCROLL_BARS) head.push(int32(member(bars, name, `scroll_bars.${name}`), `scroll_bars.${name}`));
        const boxes = object(member(root, "check_boxes", "check_boxes"), "check_boxes");
        for (const name of CHECK_BOXES) head.push(boolean(member(boxes, name, `check_boxes.${name}`), `check_boxes.${name}`) ? 1 : 0);
        const markets = member(root, "markets", "markets");
        if (!Array.isArray(markets)) fail("markets ist keine Liste.");
        if (markets.length > MAX_MARKETS) fail(`Die Datei enthält ${markets.length} Märkte, höchstens ${MAX_MARKETS} sind erlaubt.`);
        const list = [];
        markets.forEach((m, i) => {
            const at = `markets[${i}]`;
            object(m, at);
            const field = (key) => member(m, key, `${at}.${key}`);
            list.push(int32(field("x"), `${at}.x`), int32(field("y"), `${at}.y`),
                      number(field("step_x"), `${at}.step_x`), number(field("step_y"), `${at}.step_y`),
                      int32(field("kind"), `${at}.kind`), colour(field("colour"), `${at}.colour`));
        });
        head.push(whole(member(root, "random_state", "random_state"), "random_state", 0, 4294967295));
        head.push(int32(member(root, "attract_sign", "attract_sign"), "attract_sign"));
        const mouse = object(member(root, "mouse", "mouse"), "mouse");
        head.push(int32(member(mouse, "x", "mouse.x"), "mouse.x"), int32(member(mouse, "y", "mouse.y"), "mouse.y"));
        return [...head, markets.length, ...list];
    }

    // A number in its shortest form that reads back to the same double; -0 keeps its sign.
    const written = (v) => (Object.is(v, -0) ? "-0" : String(v));
    const hex = (colour) => "#" + [colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF]
        .map((c) => c.toString(16).toUpperCase().padStart(2, "0")).join("");

    // The flat list to the text of a file.
    function write(values) {
        let at = 0;
        const next = () => values[at++];
        const bars = SCROLL_BARS.map((name) => `    "${name}": ${written(next())}`);
        const boxes = CHECK_BOXES.map((name) => `    "${name}": ${next() ? "true" : "false"}`);
        const randomState = next(), attractSign = next(), mouseX = next(), mouseY = next();
        const count = next();
        const markets = [];
        for (let i = 0; i < count; ++i) {
            const [x, y, stepX, stepY, kind, colour] = [next(), next(), next(), next(), next(), next()];
            markets.push(`    { "x": ${written(x)}, "y": ${written(y)}, "step_x": ${written(stepX)}, "step_y": ${written(stepY)}, ` +
                         `"kind": ${written(kind)}, "colour": "${hex(colour)}" }`);
        }
        return "{\n" +
            `  "format": "${FORMAT}",\n  "version": ${VERSION},\n` +
            `  "scroll_bars": {\n${bars.join(",\n")}\n  },\n` +
            `  "check_boxes": {\n${boxes.join(",\n")}\n  },\n` +
            `  "markets": [${markets.length ? "\n" + markets.join(",\n") + "\n  " : ""}],\n` +
            `  "random_state": ${written(randomState)},\n  "attract_sign": ${written(attractSign)},\n` +
            `  "mouse": { "x": ${written(mouseX)}, "y": ${written(mouseY)} }\n}\n`;
    }

    // What the model's check found (its kinds in the order of model/setupcheck.h).
    function problemText(kind, p) {
        const market = `markets[${p.index}].${p.name}`;
        const range = (path) => `${path} ist ${g17(p.value)}, erlaubt sind ${g17(p.low)} bis ${g17(p.high)}.`;
        switch (kind) {
        case 0: return range(`scroll_bars.${p.name}`);
        case 1: return "Von cb_bidPrice, CB_ProdKost und cb_Umsatz darf höchstens eines angekreuzt sein.";
        case 2: return `Die Datei enthält ${p.value} Märkte, höchstens ${p.high} sind erlaubt.`;
        case 3:
        case 4: return range(market);
        case 5: return `${market} ist ${p.value}, erlaubt sind 0, 1 und 2.`;
        case 6: return `${market} ist keine Farbe.`;
        case 7: return `attract_sign ist ${p.value}, erlaubt sind 1 und -1.`;
        default: return "Das ist kein möglicher Zustand.";
        }
    }

    // The message names the file as the desktop's does.
    const message = (fileName, text) => `„${fileName}“: ${text}`;
    const tooLarge = (fileName, size) =>
        `Die Datei „${fileName}“ ist mit ${size} Bytes zu groß für ein Setup (höchstens ${MAX_FILE_SIZE}).`;

    return { read, write, problemText, message, tooLarge, SetupError, MAX_FILE_SIZE };
})();
