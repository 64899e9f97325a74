// The web edition in a real browser against the desktop model: the same user
// actions on the page and, through web_expect, on the desktop model; the page's
// canvases must show the desktop's pixels.
//   node --test web.test.mjs   with FLAECHE_SITE (the built page),
//   FLAECHE_EXPECT (web_expect), FLAECHE_RESOURCES (the graph pictures),
//   FLAECHE_SETUPS (the table of setup files) and FLAECHE_FIXTURES (a setup
//   file of version 1 with its next frames);
//   FLAECHE_CASES=precision runs only the half-way case, =main all others.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { assertSamePixels as sameAsTheDesktop, expectation, launch, openPage, serve, Session } from "./browser.mjs";
import { setupCases } from "./cases.mjs";

const site = process.env.FLAECHE_SITE;
const program = process.env.FLAECHE_EXPECT;
const resources = process.env.FLAECHE_RESOURCES;
const setups = process.env.FLAECHE_SETUPS;
const fixtures = process.env.FLAECHE_FIXTURES;
const cases = process.env.FLAECHE_CASES ?? "all";

let server, chromium;
before(async () => {
    for (const [name, value] of [["FLAECHE_SITE", site], ["FLAECHE_EXPECT", program], ["FLAECHE_RESOURCES", resources],
                                 ["FLAECHE_SETUPS", setups], ["FLAECHE_FIXTURES", fixtures]])
        assert.ok(value && existsSync(value), `${name} must name what the test needs (${value})`);
    assert.ok(readdirSync(site).some((f) => /^flaechennutzung\.\w+\.wasm$/.test(f)), `no web build in ${site}: run bash tools/web.sh --build`);
    server = await serve(site);
    chromium = await launch();
});
after(async () => {
    await chromium?.close();
    server?.close();
});

// Every snapshot of the session equals the desktop's after the same script.
function assertSamePixels(session) {
    sameAsTheDesktop(session, program, resources);
}

// How many pixels of the drawing area differ from a PNG file's (-1: another size).
async function pixelsDifferingFrom(page, png) {
    return page.evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
                                              { colorSpaceConversion: "none", premultiplyAlpha: "none" });
        const c = document.getElementById("ImagePaint");
        if (image.width !== c.width || image.height !== c.height) return -1;
        const copy = new OffscreenCanvas(image.width, image.height).getContext("2d");
        copy.drawImage(image, 0, 0);
        const a = copy.getImageData(0, 0, image.width, image.height).data;
        const b = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
        let count = 0;
        for (let i = 0; i < a.length; i += 4) count += a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2];
        return count;
    }, png.toString("base64"));
}

async function marginColour(page) {
    return page.$eval("#GB_Backgr", (e) => getComputedStyle(e).backgroundColor);
}

test("clicks, check boxes, range inputs, pause, motion and deleting show the desktop's pixels", { skip: cases === "precision" }, async () => {
    const { page, errors } = await openPage(chromium.browser, server.url);
    const s = new Session(page);
    try {
        assert.equal(await s.text("Label2"), "0000");
        assert.equal(await marginColour(page), "rgb(0, 0, 0)");
        await s.pause();
        assert.equal(await marginColour(page), "rgb(255, 0, 0)");
        const frozen = await s.modelFrames();

        // While paused, a click paints the markets at once; no frame runs.
        await s.click(400, 300);
        await s.click(100, 80);
        await s.click(824, 529);
        assert.equal(await s.text("Label2"), "3");
        await s.snapshot("clicked-while-paused");
        assert.equal(await s.modelFrames(), frozen);

        await s.run(3);
        await s.snapshot("bid-price");

        // The display boxes untick each other through the model's chain: a
        // second one ticked unticks the first, which unticks it again.
        await s.toggle("cb_Umsatz");
        const none = { cb_Umsatz: false, cb_bidPrice: false, CB_ProdKost: false };
        assert.deepEqual(await s.ticks(), { ...(await s.ticks()), ...none });
        await s.toggle("cb_Umsatz");
        assert.deepEqual(await s.ticks(), { ...(await s.ticks()), ...none, cb_Umsatz: true });
        // Settings without half-way cases: here even a 128-bit quad would
        // agree with extended precision on every distance.
        await s.slide("SB_KundSens", 25);
        assert.equal(await s.text("Lbl_KundSens"), "2,5");
        await s.slide("SB_BetrGr", 63);
        assert.equal(await s.text("Lbl_BetrGr"), "63");
        await s.run(2);
        await s.snapshot("revenue");

        await s.toggle("cb_Umsatz");
        await s.toggle("CB_ProdKost");
        await s.slide("SB_TransKostAbh", 57);
        await s.toggle("cb_showG");
        await s.run(2);
        await s.snapshot("cost");

        await s.toggle("CB_ProdKost");
        await s.toggle("CB_Distanz");
        await s.toggle("cb_nutzSto");
        await s.slide("Sb_PreisAb", 17);
        await s.slide("Sb_MaxPr", 493);
        await s.run(2);
        await s.snapshot("distance");

        // Motion: the generator, the steps and the pointer's push and pull.
        await s.toggle("CB_Distanz");
        await s.toggle("cb_bidPrice");
        assert.equal((await s.ticks()).cb_bidPrice, true);
        await s.toggle("CB_moveMarkt");
        await s.slide("ScrollBar1", 64);
        await s.move(395, 295);
        await s.run(25);
        await s.snapshot("pushed");
        await s.attract("right");
        await s.move(120, 90);
        await s.run(25);
        await s.snapshot("pulled");

        // Deleting: the count shows 0 and the graphs their plain pictures.
        await s.deleteMarkets();
        assert.equal(await s.text("Label2"), "0");
        await s.snapshot("deleted");
        await s.run(2);
        await s.snapshot("empty");
        assert.deepEqual(errors, []);
        assertSamePixels(s);
    } finally {
        await page.close();
    }
});

// A half-way case: with vkund 0.7 a cell 550 pixels from its market has the
// revenue 60 - 38.5 + 10 = 31.5, which extended precision makes 32 and a
// 128-bit quad 31 (0.07 rounds to different sides of it). The revenue
// display shows 2 V in red and green.
test("half-way case: revenue at distance 550 with vkund 0.7, as in extended precision", { skip: cases === "main" }, async () => {
    const { page, errors } = await openPage(chromium.browser, server.url);
    const s = new Session(page);
    try {
        await s.pause();
        await s.slide("SB_KundSens", 7);
        await s.toggle("cb_bidPrice");
        await s.toggle("cb_Umsatz");
        await s.click(5, 5);
        await s.run(2);
        await s.snapshot("halfway");
        // Cell (column 49, row 78): centre (297, 471), 549.93 from (5, 5).
        const shown = await page.$eval("#ImagePaint", (c) => [...c.getContext("2d").getImageData(297, 471, 1, 1).data]);
        assert.deepEqual(errors, []);
        assert.deepEqual(shown, [64, 64, 0, 255], "revenue 32 (red and green 64) at distance 550");
        assertSamePixels(s);
    } finally {
        await page.close();
    }
});

// Setups and exports: the downloads hold the desktop model's numbers after the
// same actions, the saved setup the desktop's file to the byte; the page opens
// its saved file to the same session; a refused file of the table of cases
// leaves the session untouched, with the message of the model and the window.
test("setups save and open as on the desktop; exports are the model's", { skip: cases === "precision" }, async () => {
    const dir = mkdtempSync(join(tmpdir(), "flaeche-downloads-"));
    const { page, errors } = await openPage(chromium.browser, server.url, dir);
    const s = new Session(page);
    // What the desktop says of a file in `dir`.
    const desktopSays = (name) => {
        const run = spawnSync(program, ["--open", name], { cwd: dir, encoding: "utf8" });
        assert.equal(run.status, 0, run.stderr);
        return run.stdout.trim();
    };
    try {
        await s.pause();
        await s.click(300, 200);
        await s.click(600, 400);
        await s.toggle("CB_moveMarkt");
        await s.slide("SB_Gewinn", 12);
        await s.move(310, 210);
        await s.run(7);
        await s.attract();
        s.script.push("setup saved", "csv saved");

        const saved = (await s.download("SaveSetup", dir, "flaechennutzung.json")).toString("utf8");
        const cells = (await s.download("ExportCells", dir, "zellen.csv")).toString("utf8");
        const curves = (await s.download("ExportCurves", dir, "kurven.csv")).toString("utf8");
        const png = await s.download("ExportPicture", dir, "flaechennutzung.png");
        assert.equal((await s.download("Control+s", dir, "flaechennutzung.json")).toString("utf8"), saved, "Ctrl+S saves");
        assert.ok((await s.download("Control+e", dir, "flaechennutzung.png")).equals(png), "Ctrl+E exports the picture");
        assert.equal((await s.download("Control+d", dir, "zellen.csv")).toString("utf8"), cells, "Ctrl+D exports the cells");
        // The whole window, at its designed size.
        const window = await s.download("ExportWindow", dir, "fenster.png");
        assert.deepEqual([window.readUInt32BE(16), window.readUInt32BE(20)], [993, 721]);
        const json = JSON.parse(saved);
        assert.deepEqual(Object.keys(json), ["format", "version", "scroll_bars", "check_boxes", "markets", "random_state", "attract_sign", "mouse"]);
        assert.equal(json.format, "flaechennutzung-setup");
        assert.equal(json.version, 1);
        assert.equal(json.attract_sign, -1);
        assert.deepEqual(json.mouse, { x: 310, y: 210 });

        // The desktop model's file of the same session, to the byte.
        const expected = expectation(program, resources, s.script);
        try {
            assert.equal(saved, expected.file("saved.json"), "the saved setup is the desktop model's");
            assert.equal(cells, expected.file("saved.cells.csv"));
            assert.equal(curves, expected.file("saved.curves.csv"));
        } finally {
            expected.remove();
        }
        // The desktop reads the page's file.
        writeFileSync(join(dir, "vom-browser.json"), saved);
        assert.equal(desktopSays("vom-browser.json"), "ok");

        // The PNG is the drawing area as shown.
        assert.equal(await pixelsDifferingFrom(page, png), 0, "the PNG shows the drawing area's pixels");

        // The table of cases: a refused file leaves the session as it was, with
        // the message the model's codec and the window give.
        const table = setupCases(setups);
        for (const c of table.filter((c) => c.says !== null)) {
            writeFileSync(join(dir, c.name), c.bytes);
            assert.equal(await s.upload(join(dir, c.name)), c.says, c.what);
        }
        assert.equal((await s.download("SaveSetup", dir, "flaechennutzung.json")).toString("utf8"), saved);

        // The model's sentences come through the page's translation, whole.
        await page.evaluate(() => window.flaechennutzung.setTranslation((context, text) => ({
            "„%1“: %2": "“%1”: %2",
            "%1 ist %2, erlaubt sind %3 bis %4.": `${context}: %1 is %2; %3 to %4 are allowed.`,
        })[text]));
        assert.equal(await s.upload(join(dir, "kundsens-400.json")),
                     "“kundsens-400.json”: TSetupFile: scroll_bars.SB_KundSens is 400; 1 to 300 are allowed.");
        await page.evaluate(() => window.flaechennutzung.setTranslation(undefined));

        // The session's own file opens to it again.
        await s.deleteMarkets();
        await s.slide("SB_BetrGr", 40);
        await s.toggle("cb_showG");
        writeFileSync(join(dir, "gespeichert.json"), saved);
        assert.equal(await s.upload(join(dir, "gespeichert.json")), "„gespeichert.json“ geöffnet.");
        assert.equal(await s.text("Label2"), "2");
        assert.equal(await page.$eval("#SB_BetrGr", (e) => e.value), "60");
        assert.equal(await page.$eval("#cb_showG", (e) => e.checked), false);
        assert.equal((await s.download("SaveSetup", dir, "flaechennutzung.json")).toString("utf8"), saved);

        // The files that open show what they hold.
        for (const c of table.filter((c) => c.says === null)) {
            writeFileSync(join(dir, c.name), c.bytes);
            assert.equal(await s.upload(join(dir, c.name)), `„${c.name}“ geöffnet.`, c.what);
            const held = JSON.parse(c.bytes.toString("utf8").replace(/^\uFEFF/, ""));
            const shown = await page.evaluate(() => Object.fromEntries(
                [...document.querySelectorAll("input")].filter((e) => e.id).map((e) => [e.id, e.type === "checkbox" ? e.checked : Number(e.value)])));
            const expected = { ...held.scroll_bars, ...held.check_boxes };
            const controls = Object.fromEntries(Object.keys(expected).map((name) => [name, shown[name]]));
            assert.deepEqual(controls, expected, c.what);
            assert.equal(await s.text("Label2"), String(held.markets.length), c.what);
        }

        // The drawing area's context menu has the same actions (the right click moves the pointer there).
        await page.click("#ImagePaint", { button: "right" });
        assert.equal(await page.$eval("#Menu", (e) => e.hidden), false);
        assert.equal(await page.evaluate(() => document.activeElement.id), "Menu_SaveSetup");
        await page.keyboard.press("Escape");
        assert.equal(await page.$eval("#Menu", (e) => e.hidden), true);
        assert.equal(await page.evaluate(() => document.activeElement.id), "ImagePaint");
        const now = (await s.download("SaveSetup", dir, "flaechennutzung.json")).toString("utf8");
        await page.click("#ImagePaint", { button: "right" });
        assert.equal((await s.download("Menu_SaveSetup", dir, "flaechennutzung.json")).toString("utf8"), now, "the menu saves");
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
        rmSync(dir, { recursive: true, force: true });
    }
});

// The graph pictures go through the engine's reader: a picture of another kind
// than the shipped ones shows, and a refused one is named over its graph in the
// reader's words, with its numbers.
test("graph pictures are read as on the desktop; a refused one says why over its graph", { skip: cases === "precision" }, async () => {
    const dir = mkdtempSync(join(tmpdir(), "flaeche-site-"));
    cpSync(site, dir, { recursive: true });
    // The built site names each picture with its version (Graph2.1a2b3c4d5e.bmp).
    const built = (stem) => join(dir, readdirSync(dir).find((f) => new RegExp(`^${stem}\\.\\w+\\.bmp$`).test(f)));
    const graph2 = readFileSync(join(resources, "Graph2.bmp"));
    writeFileSync(built("Graph2"), graph2.subarray(0, graph2.length - 10 * 392));
    cpSync(new URL("../fuzz/corpus/picture_fuzzer/rle8_7x3_complete.bmp", import.meta.url), built("Graph3"));
    const local = await serve(dir);
    const { page, errors } = await openPage(chromium.browser, local.url);
    try {
        const problem = (i) => page.evaluate((id) => {
            const shown = document.getElementById(id);
            return shown && !shown.hidden ? shown.textContent : null;
        }, `Graph${i}_Problem`);
        assert.equal(await problem(1), null);
        assert.equal(await problem(2), "Das Bild „Graph2.bmp“ kann nicht geladen werden: Die Datei ist unvollständig: " +
            `Für alle Pixel braucht sie ${graph2.length - 2} Bytes, sie enthält nur ${graph2.length - 10 * 392}.`);
        assert.equal(await problem(3), null);
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
        local.close();
        rmSync(dir, { recursive: true, force: true });
    }
});

// A setup file of version 1 as the program wrote it before its setup codec:
// it opens, and its next frames are the pixels that program drew.
test("a version-1 setup opens to the frames it had then", { skip: cases === "precision" }, async () => {
    const { page, errors } = await openPage(chromium.browser, server.url);
    const s = new Session(page);
    try {
        await s.pause();
        assert.equal(await s.upload(join(fixtures, "setup-v1.json")), "„setup-v1.json“ geöffnet.");
        for (const [frames, png] of [[1, "setup-v1-frame1.png"], [4, "setup-v1-frame5.png"]]) {
            await page.evaluate((n) => { for (let i = 0; i < n; ++i) window.flaechennutzung.step(); }, frames);
            assert.equal(await pixelsDifferingFrom(page, readFileSync(join(fixtures, png))), 0, png);
        }
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
    }
});
