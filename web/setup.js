// The setup file, as the desktop reads and writes it (format version 1): its
// types are checked here, its values by the model. Between the two a setup is
// a flat list of numbers in the order of the C API (web/api.cpp).
"use strict";

const FlaecheSetup = (() => {
    const FORMAT = "flaechennutzung-setup";
    const VERSION = 1;
    const SCROLL_BARS = ["ScrollBar1", "SB_BetrGr", "SB_TransKostAbh", "SB_KundSens", "SB_Gewinn", "Sb_MaxPr", "Sb_PreisAb"];
    const CHECK_BOXES = ["cb_Umsatz", "CB_ProdKost", "cb_bidPrice", "CB_Distanz", "cb_nutzSto", "cb_showG", "CB_moveMarkt"];
    const INT32 = [-2147483648, 2147483647];
    const UINT32 = [0, 4294967295];

    class SetupError extends Error {}

    const fail = (text) => { throw new SetupError(text); };
    const isObject = (v) => typeof v === "object" && v !== null && !Array.isArray(v);

    function member(object, key, path) {
        if (!Object.prototype.hasOwnProperty.call(object, key)) fail(`Es fehlt der Eintrag „${path}${key}“.`);
        return object[key];
    }
    function objectAt(object, key, path) {
        const v = member(object, key, path);
        if (!isObject(v)) fail(`„${path}${key}“ muss ein Objekt sein.`);
        return v;
    }
    function integerAt(object, key, path, [low, high]) {
        const v = member(object, key, path);
        if (typeof v !== "number" || !Number.isInteger(v))
            fail(`„${path}${key}“ muss eine ganze Zahl sein, nicht ${JSON.stringify(v)}.`);
        if (v < low || v > high) fail(`„${path}${key}“ = ${v} liegt außerhalb von ${low} bis ${high}.`);
        return v;
    }
    function numberAt(object, key, path) {
        const v = member(object, key, path);
        if (typeof v !== "number" || !Number.isFinite(v)) fail(`„${path}${key}“ muss eine Zahl sein, nicht ${JSON.stringify(v)}.`);
        return v;
    }
    function booleanAt(object, key, path) {
        const v = member(object, key, path);
        if (typeof v !== "boolean") fail(`„${path}${key}“ muss true oder false sein, nicht ${JSON.stringify(v)}.`);
        return v;
    }
    // "#RRGGBB" to the model's 0x00BBGGRR.
    function colourAt(object, key, path) {
        const v = member(object, key, path);
        if (typeof v !== "string" || !/^#[0-9A-Fa-f]{6}$/.test(v))
            fail(`„${path}${key}“ muss eine Farbe der Form "#RRGGBB" sein, nicht ${JSON.stringify(v)}.`);
        const n = parseInt(v.slice(1), 16);
        return ((n >> 16) & 0xFF) | (n & 0xFF00) | ((n & 0xFF) << 16);
    }

    // The text of a file to the flat list; throws SetupError with what is wrong.
    function read(text) {
        let root;
        try {
            root = JSON.parse(text);
        } catch (e) {
            fail(`Sie enthält kein gültiges JSON (${e.message}).`);
        }
        if (!isObject(root)) fail("Sie enthält kein JSON-Objekt.");
        if (member(root, "format", "") !== FORMAT) fail(`Sie ist keine Einstellungsdatei („format“ ist nicht "${FORMAT}").`);
        const version = member(root, "version", "");
        if (typeof version !== "number" || !Number.isInteger(version) || version < 1)
            fail(`„version“ muss eine ganze Zahl ab 1 sein, nicht ${JSON.stringify(version)}.`);
        if (version > VERSION)
            fail(`Sie hat das neuere Format Version ${version}; gelesen wird bis Version ${VERSION}.`);

        const values = [];
        const bars = objectAt(root, "scroll_bars", "");
        for (const name of SCROLL_BARS) values.push(integerAt(bars, name, "scroll_bars.", INT32));
        const boxes = objectAt(root, "check_boxes", "");
        for (const name of CHECK_BOXES) values.push(booleanAt(boxes, name, "check_boxes.") ? 1 : 0);
        values.push(integerAt(root, "random_state", "", UINT32));
        values.push(integerAt(root, "attract_sign", "", INT32));
        const mouse = objectAt(root, "mouse", "");
        values.push(integerAt(mouse, "x", "mouse.", INT32), integerAt(mouse, "y", "mouse.", INT32));
        const markets = member(root, "markets", "");
        if (!Array.isArray(markets)) fail("„markets“ muss eine Liste sein.");
        values.push(markets.length);
        markets.forEach((m, i) => {
            const path = `markets[${i}].`;
            if (!isObject(m)) fail(`„markets[${i}]“ muss ein Objekt sein.`);
            values.push(integerAt(m, "x", path, INT32), integerAt(m, "y", path, INT32),
                        numberAt(m, "step_x", path), numberAt(m, "step_y", path),
                        integerAt(m, "kind", path, INT32), colourAt(m, "colour", path));
        });
        return values;
    }

    // A number in its shortest form that reads back to the same double; -0 keeps its sign.
    const number = (v) => (Object.is(v, -0) ? "-0" : String(v));
    const hex = (colour) => "#" + [colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF]
        .map((c) => c.toString(16).toUpperCase().padStart(2, "0")).join("");

    // The flat list to the text of a file.
    function write(values) {
        let at = 0;
        const next = () => values[at++];
        const bars = SCROLL_BARS.map((name) => `    "${name}": ${number(next())}`);
        const boxes = CHECK_BOXES.map((name) => `    "${name}": ${next() ? "true" : "false"}`);
        const randomState = next(), attractSign = next(), mouseX = next(), mouseY = next();
        const count = next();
        const markets = [];
        for (let i = 0; i < count; ++i) {
            const [x, y, stepX, stepY, kind, colour] = [next(), next(), next(), next(), next(), next()];
            markets.push(`    { "x": ${number(x)}, "y": ${number(y)}, "step_x": ${number(stepX)}, "step_y": ${number(stepY)}, ` +
                         `"kind": ${number(kind)}, "colour": "${hex(colour)}" }`);
        }
        return "{\n" +
            `  "format": "${FORMAT}",\n  "version": ${VERSION},\n` +
            `  "scroll_bars": {\n${bars.join(",\n")}\n  },\n` +
            `  "check_boxes": {\n${boxes.join(",\n")}\n  },\n` +
            `  "markets": [${markets.length ? "\n" + markets.join(",\n") + "\n  " : ""}],\n` +
            `  "random_state": ${number(randomState)},\n  "attract_sign": ${number(attractSign)},\n` +
            `  "mouse": { "x": ${number(mouseX)}, "y": ${number(mouseY)} }\n}\n`;
    }

    // What the model's check found (its kinds in the order of model/setupcheck.h).
    function problemText(kind, p) {
        const market = `markets[${p.index}].${p.name}`;
        switch (kind) {
        case 0: return `„scroll_bars.${p.name}“ = ${p.value} liegt außerhalb von ${p.low} bis ${p.high}.`;
        case 1: return "Von „cb_Umsatz“, „CB_ProdKost“ und „cb_bidPrice“ darf höchstens eines angekreuzt sein.";
        case 2: return `Sie enthält ${p.value} Märkte; erlaubt sind höchstens ${p.high}.`;
        case 3: return `„${market}“ = ${p.value} liegt außerhalb von ${p.low} bis ${p.high}.`;
        case 4: return `„${market}“ = ${p.value} ist ein zu großer Schritt; erlaubt ist ${p.low} bis ${p.high}.`;
        case 5: return `„${market}“ = ${p.value} ist keine bekannte Art; erlaubt sind 0, 1 und 2.`;
        case 6: return `„${market}“ ist keine Farbe.`;
        case 7: return `„attract_sign“ = ${p.value}; erlaubt sind 1 und -1.`;
        default: return "Sie beschreibt keinen möglichen Zustand.";
        }
    }

    const message = (fileName, text) => `Die Datei „${fileName}“ kann nicht geöffnet werden: ${text}`;

    return { read, write, problemText, message, SetupError, SCROLL_BARS, CHECK_BOXES };
})();
