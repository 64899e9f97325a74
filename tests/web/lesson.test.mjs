// The lesson tools and the explanations on the page, against the desktop: the
// cell readout, the Messreihe through the setup file and its CSV, the link to
// the situation between pages and between the page and the program, the
// English graph pictures, the legend, the affordable display, the start values
// and typed values.
//   node --test lesson.test.mjs   with FLAECHE_SITE, FLAECHE_EXPECT,
//   FLAECHE_RESOURCES (as web.test.mjs) and FLAECHE_PROGRAM (the desktop program)
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { deflateRawSync } from "node:zlib";
import { after, before, test } from "node:test";
import { assertSamePixels as sameAsTheDesktop, bombFragment, differences, expectation, launch, openPage, rendererPeaks, serve, Session, shownPixels,
         wholeFragment } from "./browser.mjs";

const site = process.env.FLAECHE_SITE;
const program = process.env.FLAECHE_EXPECT;
const resources = process.env.FLAECHE_RESOURCES;
const desktop = process.env.FLAECHE_PROGRAM;

let server, chromium;
before(async () => {
    for (const [name, value] of [["FLAECHE_SITE", site], ["FLAECHE_EXPECT", program], ["FLAECHE_RESOURCES", resources],
                                 ["FLAECHE_PROGRAM", desktop]])
        assert.ok(value && existsSync(value), `${name} must name what the test needs (${value})`);
    assert.ok(readdirSync(site).some((f) => /^flaechennutzung\.\w+\.wasm$/.test(f)), `no web build in ${site}: run bash tools/web.sh --build`);
    server = await serve(site);
    chromium = await launch();
    // The page may write to the clipboard, as a user's click allows it.
    await chromium.browser.defaultBrowserContext().overridePermissions(server.url.replace(/\/$/, ""),
                                                                      ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
});
after(async () => {
    await chromium?.close();
    server?.close();
});

const text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
const hook = (page, name) => page.evaluate((n) => window.flaechennutzung[n](), name);

// Every snapshot of the session equals the desktop's after the same script.
function assertSamePixels(session, pictures = resources) {
    sameAsTheDesktop(session, program, pictures);
}

// A key with Ctrl, as "l".
async function ctrl(page, key) {
    await page.keyboard.down("Control");
    await page.keyboard.press(key);
    await page.keyboard.up("Control");
}

// The message line's next text, which is then cleared.
async function message(page, timeout = 15000) {
    await page.waitForFunction(() => document.getElementById("Message").textContent !== "", { timeout });
    const said = await text(page, "Message");
    await page.$eval("#Message", (e) => { e.textContent = ""; });
    return said;
}

// A page whose pixels no longer change: the session needs no frame.
async function settled(page) {
    await page.waitForFunction(() => window.flaechennutzung.idle(), { timeout: 30000 });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

test("the readout shows the engine's values of the cell under the pointer and the cross-hair", async () => {
    const { page, errors } = await openPage(chromium.browser, server.url);
    const s = new Session(page);
    try {
        await s.pause();
        await s.click(3, 3);
        await s.run(1);
        // The cell (4, 0) has its centre 24 pixels right of the market.
        await s.move(27, 3);
        const at24 = "Zelle 4, 0: t = 24, Markt 1; V = 65, C = 24, Bid-Preis 31, Bodenpreis 35";
        assert.equal(await text(page, "Label_Readout"), at24);
        // Off the field the line is empty.
        await page.mouse.move(5, 790);
        assert.equal(await text(page, "Label_Readout"), "");
        // The keyboard's cross-hair: the line follows it and is spoken once the keys rest.
        await page.focus("#ImagePaint");
        const crossHair = () => page.evaluate(() => window.flaechennutzung.crossHair());
        for (let [x, y] = await crossHair(); x !== 27 || y !== 3; [x, y] = await crossHair()) {
            const far = Math.abs(x - 27) >= 10 || (x === 27 && Math.abs(y - 3) >= 10);
            if (far) await page.keyboard.down("Shift");
            await page.keyboard.press(x > 27 ? "ArrowLeft" : x < 27 ? "ArrowRight" : y > 3 ? "ArrowUp" : "ArrowDown");
            if (far) await page.keyboard.up("Shift");
        }
        assert.deepEqual(await page.evaluate(() => window.flaechennutzung.crossHair()), [27, 3]);
        assert.equal(await text(page, "Label_Readout"), at24);
        await page.waitForFunction((t) => document.getElementById("Spoken").textContent === `Werte der Zelle: ${t}`, {}, at24);
        // F2 renews the field in words, the drawing area's description.
        await page.keyboard.press("F2");
        const words = await text(page, "FieldWords");
        assert.match(words, /^Auf dem Feld steht ein Markt\./);
        assert.match(words, /Zelle am Fadenkreuz liegt in Spalte 5 von 138 und Zeile 1 von 88/);
        assert.equal(await page.$eval("#ImagePaint", (e) => e.getAttribute("aria-describedby")), "FieldWords ImagePaint_Description");
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
    }
});

// Rows recorded with R, one deleted in the table, saved as version 2 and as
// CSV: the desktop model writes the same after the same actions, and the
// saved file opens to the same rows.
test("a Messreihe: recorded, deleted, saved and opened as on the desktop", async () => {
    const dir = mkdtempSync(join(tmpdir(), "flaeche-lesson-"));
    const { page, errors } = await openPage(chromium.browser, server.url, dir, { viewport: { width: 1400, height: 900 } });
    const s = new Session(page);
    try {
        await s.pause();
        await s.click(300, 200);
        await s.click(600, 380);
        for (const vtrans of [10, 20, 30, 40, 50, 60]) {
            await s.slide("SB_TransKostAbh", vtrans);
            await s.run(2);
            await page.keyboard.press("r");
            s.script.push("record");
        }
        // The first row showed the panel; a row chosen and Delete removes it, not the markets.
        assert.equal(await page.$eval("#Measurements", (e) => e.hidden), false);
        await page.click("#MeasurementTable tbody tr[data-row='2']");
        await page.keyboard.press("Delete");
        s.script.push("unrecord 2");
        assert.equal(await text(page, "Label2"), "2");
        const shownRows = await page.$$eval("#MeasurementTable tbody tr", (rows) => rows.map((r) => r.cells[1].textContent));
        assert.deepEqual(shownRows, ["1", "2", "4", "5", "6"], "vtrans of the rows left");
        const circles = await page.$$eval("#Chart circle", (all) => all.length);
        assert.equal(await page.$eval("#ChartTitle", (e) => e.textContent), "Ringradius außen über vtrans");

        s.script.push("setup saved", "csv saved");
        const saved = (await s.download("SaveSetup", dir, "flaechennutzung.json")).toString("utf8");
        const csv = (await s.download("ExportMeasurementsPanel", dir, "messreihe.csv")).toString("utf8");
        const expected = expectation(program, resources, s.script);
        try {
            assert.equal(saved, expected.file("saved.json"), "the setup with its rows is the desktop model's");
            assert.equal(csv, expected.file("saved.rows.csv"), "the rows as CSV are the desktop model's");
        } finally {
            expected.remove();
        }
        const json = JSON.parse(saved);
        assert.equal(json.version, 3);
        assert.equal(json.measurements.length, 5);
        // A point for each row with a ring; German: semicolons and decimal commas.
        assert.equal(circles, json.measurements.filter((m) => m.figures.ring_radius_outer !== null).length);
        assert.equal(csv.trim().split("\n").length, 6);
        assert.equal(csv.split("\n")[0].split(";").length, 22);

        // The worksheet: printed, the legend and the rows stand beside the window, no buttons.
        await page.emulateMediaType("print");
        await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
        const printed = await page.evaluate(() => ({
            files: getComputedStyle(document.getElementById("Files")).display,
            legend: document.querySelector("#LegendBody .legend-title")?.textContent,
            rows: document.querySelectorAll("#MeasurementTable tbody tr").length,
            panels: getComputedStyle(document.getElementById("Panels")).position,
        }));
        assert.deepEqual(printed, { files: "none", legend: "Bid-Preis (Angebot)", rows: 5, panels: "static" });
        await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
        await page.emulateMediaType(null);
        assert.equal(await page.$eval("#Legend", (e) => e.hidden), true, "the legend as it was");

        // A fresh page opens the file to the same rows.
        const other = await openPage(chromium.browser, server.url);
        try {
            writeFileSync(join(dir, "reihe.json"), saved);
            assert.equal(await new Session(other.page).upload(join(dir, "reihe.json")), "„reihe.json“ geöffnet.");
            assert.equal(await hook(other.page, "setupText"), saved);
            await ctrl(other.page, "m");
            assert.equal(await other.page.$$eval("#MeasurementTable tbody tr", (rows) => rows.length), 5);
            assert.deepEqual(other.errors, []);
        } finally {
            await other.page.close();
        }
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
        rmSync(dir, { recursive: true, force: true });
    }
});

test("a link: copied into the address and the clipboard, opened pixel for pixel; a bad one changes nothing", async () => {
    const { page, errors } = await openPage(chromium.browser, server.url);
    const s = new Session(page);
    try {
        await s.pause();
        await s.click(250, 180);
        await s.click(520, 340);
        await s.slide("SB_KundSens", 14);
        await s.toggle("cb_showG");
        await s.run(2);
        await page.keyboard.press("r");
        assert.equal(await message(page), "Messwert 1 aufgenommen.");
        await s.run(1);
        const entries = await page.evaluate(() => { window.notReloaded = true; return history.length; });
        await ctrl(page, "l");
        assert.match(await message(page), /^Der Link zu dieser Situation \(\d+ Zeichen\) ist in der Zwischenablage\.$/);
        const link = page.url();
        assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/#s=[A-Za-z0-9_-]+$/);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
        assert.deepEqual(await page.evaluate(() => [history.length, window.notReloaded]), [entries, true], "no new entry in the history, no reload");
        const situation = await hook(page, "setupText");
        const pixels = await shownPixels(page);

        // A new page at that address shows exactly that situation.
        const opened = await openPage(chromium.browser, link);
        try {
            await settled(opened.page);
            assert.equal(await hook(opened.page, "setupText"), situation);
            assert.deepEqual(differences(pixels, await shownPixels(opened.page)), []);
            assert.equal(await message(opened.page), "Die Situation des Links ist geöffnet.");
            assert.deepEqual(opened.errors, []);
        } finally {
            await opened.page.close();
        }

        // A fresh page follows a change of its fragment; bad links are named and change nothing.
        const fresh = await openPage(chromium.browser, server.url);
        try {
            const start = await hook(fresh.page, "setupText");
            const cases = [
                ["#s=AAAA", "Der Link ist beschädigt oder unvollständig: Seine Daten lassen sich nicht entpacken."],
                ["#s=ab+c", "Der Link ist beschädigt: Nach „s=“ stehen Zeichen, die kein Link dieses Programms enthält."],
                // "{}" compressed: a text that is no setup.
                ["#s=q64FAA", "„Link“: Das ist keine Setup-Datei dieses Programms."],
                // 17 MiB of spaces: inflating stops at the setup file's limit.
                [`#s=${deflateRawSync(Buffer.alloc(17 << 20, 0x20)).toString("base64url")}`,
                 "Die Daten des Links sind entpackt größer als ein Setup sein darf (höchstens 16777216 Bytes)."],
            ];
            for (const [fragment, says] of cases) {
                await fresh.page.evaluate((f) => { location.hash = f; }, fragment);
                assert.equal(await message(fresh.page), says, fragment.slice(0, 20));
                assert.equal(await hook(fresh.page, "setupText"), start, fragment.slice(0, 20));
            }
            await fresh.page.evaluate((f) => { location.hash = f; }, new URL(link).hash);
            assert.equal(await message(fresh.page), "Die Situation des Links ist geöffnet.");
            assert.equal(await hook(fresh.page, "setupText"), situation);
            assert.deepEqual(fresh.errors, []);
        } finally {
            await fresh.page.close();
        }
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
    }
});

test("a link bomb and an address longer than any link are refused in the desktop's words, and the page goes on", async () => {
    const dir = mkdtempSync(join(tmpdir(), "flaeche-link-"));
    // What the desktop program says of a link: "ok", or why it refuses it.
    const desktopSays = (link) => {
        writeFileSync(join(dir, "link.txt"), link);
        const run = spawnSync(program, ["--open-link", join(dir, "link.txt")], { encoding: "utf8" });
        assert.equal(run.status, 0, run.stderr);
        return run.stdout.trim();
    };
    const { page, errors } = await openPage(chromium.browser, server.url);
    try {
        const start = await hook(page, "setupText");
        const limit = 2 * 1024 * 1024; // characters, as the documentation gives it
        // Fragments put together by the page: 2 MiB need not cross over to it.
        const long = (length) => ({ head: "#s=", part: "A", times: length - server.url.length - 3, tail: "" });
        const bomb = bombFragment();
        const cases = [
            [bomb, /^Die Daten des Links sind entpackt größer als ein Setup sein darf/],
            // At the limit the link is read (and its zeros are no deflate stream); above it, it is refused unread.
            [long(limit), /^Der Link ist beschädigt/],
            [long(limit + 1), /^Der Link ist 2097153 Zeichen lang; ein Link auf ein Setup hat höchstens 2097152\.$/],
        ];
        assert.ok(server.url.length + wholeFragment(bomb).length < limit, "the bomb is a link of an allowed length");
        const peaks = rendererPeaks(chromium.browser);
        for (const [fragment, says] of cases) {
            const link = server.url + wholeFragment(fragment);
            await page.evaluate(({ head, part, times, tail }) => { location.hash = `${head}${part.repeat(times)}${tail}`; }, fragment);
            // Two MiB of address alone keep a busy machine's browser a while: the wait is long.
            const said = await message(page, 120000);
            assert.match(said, says, `${link.length} characters`);
            assert.equal(said, desktopSays(link), `${link.length} characters`);
            assert.equal(await hook(page, "setupText"), start, "the session stays as it was");
        }
        // Inflating stopped near the setup's limit, as the desktop's does: the page's
        // memory grew by far less than the 1.4 GiB the bomb would have become.
        const grown = Math.max(...[...rendererPeaks(chromium.browser)].map(([pid, peak]) => peak - (peaks.get(pid) ?? peak)));
        assert.ok(grown < 512, `the page's memory grew by ${grown.toFixed(0)} MiB`);
        // The page goes on: a click places a market.
        const s = new Session(page);
        await s.click(300, 200);
        assert.equal(await text(page, "Label2"), "1");
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
        rmSync(dir, { recursive: true, force: true });
    }
});

test("links between the desktop program and the page, both ways", async () => {
    const dir = mkdtempSync(join(tmpdir(), "flaeche-link-"));
    const { page, errors } = await openPage(chromium.browser, server.url);
    const s = new Session(page);
    try {
        await s.pause();
        await s.click(100, 120);
        await s.click(700, 420);
        await s.slide("SB_Gewinn", 17);
        await s.run(2);
        await page.keyboard.press("r");
        await s.slide("SB_BetrGr", 70);
        await s.run(2);
        await page.keyboard.press("r");
        const situation = await hook(page, "setupText");
        assert.equal(JSON.parse(situation).measurements.length, 2);

        // The page's link opens in the program to the same setup file.
        await ctrl(page, "l");
        await message(page);
        const run = spawnSync(desktop, ["--headless", "--setup", page.url(), "--save-setup", "-"],
                              { encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
        assert.equal(run.status, 0, run.stderr);
        assert.equal(run.stdout, situation, "the program reads the page's link");

        // The program's link (zlib's deflate) opens in the page.
        writeFileSync(join(dir, "situation.json"), situation);
        const made = spawnSync(program, ["--link", join(dir, "situation.json"), server.url], { encoding: "utf8" });
        assert.equal(made.status, 0, made.stderr);
        const link = made.stdout.trim();
        assert.notEqual(new URL(link).hash, new URL(page.url()).hash, "another compressor, another payload");
        const opened = await openPage(chromium.browser, link);
        try {
            assert.equal(await hook(opened.page, "setupText"), situation, "the page reads the program's link");
            assert.deepEqual(opened.errors, []);
        } finally {
            await opened.page.close();
        }
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
        rmSync(dir, { recursive: true, force: true });
    }
});

test("the English page shows the English graph pictures, the German page the German ones", async () => {
    const { page, errors } = await openPage(chromium.browser, `${server.url}?lang=en`);
    const s = new Session(page);
    try {
        assert.equal(await page.evaluate(() => document.documentElement.dataset.pictures), "en");
        await s.pause();
        await s.snapshot("english");
        assertSamePixels(s, join(resources, "en"));
        // Switched to German, the German pictures.
        await page.select("#Language", "de");
        await page.waitForFunction(() => document.documentElement.dataset.pictures === "de");
        const german = new Session(page);
        german.script.push(s.script[0]); // the frames run before, still paused
        await german.snapshot("german");
        assertSamePixels(german);
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
    }
});

// The legend and the displays of the Ansicht, the start values and typed values.
test("the legend, the affordable zone at vtrans 1, the start values and typed values", async () => {
    const { page, errors } = await openPage(chromium.browser, server.url, undefined, { viewport: { width: 1400, height: 900 } });
    const s = new Session(page);
    const legend = () => page.evaluate(() => ({
        title: document.querySelector("#LegendBody .legend-title")?.textContent ?? null,
        marks: [...document.querySelectorAll("#LegendBody .legend-marks span")].map((e) => e.textContent),
        market: document.querySelector("#LegendBody .legend-market")?.textContent ?? null,
        items: [...document.querySelectorAll("#LegendBody li")].map((e) => [e.querySelector(".swatch").dataset.colour, e.textContent]),
    }));
    try {
        await s.pause();
        await s.click(400, 265);
        await s.run(2);
        await page.keyboard.press("l");
        assert.equal(await page.$eval("#Legend", (e) => e.hidden), false);
        const designed = await legend();
        assert.equal(designed.title, "Bid-Preis (Angebot)");
        assert.deepEqual(designed.marks, ["0", "20", "40", "60", "85"]);
        assert.equal(designed.market, "am Markt: 47");
        assert.deepEqual(designed.items.map((i) => i[1]), ["Mögliche Nutzungsstandorte: Bid-Preis gleich Bodenpreis.", "Markt: Punkt mit grünem Rand."]);

        // vtrans 1, the affordable zone from the Ansicht menu.
        await s.slide("SB_TransKostAbh", 10);
        await page.click("#ViewButton");
        await page.click("#View_ViewAffordable");
        s.script.push("view affordable");
        await s.run(2);
        await s.snapshot("affordable");
        const affordable = await legend();
        assert.equal(affordable.title, null, "the affordable zone has no scale");
        assert.deepEqual(affordable.items.slice(0, 2), [
            ["#1e50ff", "Bid-Preis mindestens so hoch wie der Bodenpreis: Hier kann die Nutzung den Boden bezahlen."],
            ["#000000", "Bid-Preis unter dem Bodenpreis."]]);
        await page.click("#ViewButton");
        assert.equal(await page.$eval("#View_ViewAffordable", (e) => e.getAttribute("aria-checked")), "true");
        await page.keyboard.press("Escape");

        // Ctrl+R: the scroll bars back to their start values, the labels with them.
        await ctrl(page, "r");
        s.script.push("reset");
        assert.equal(await page.$eval("#SB_TransKostAbh", (e) => e.value), "50");
        assert.equal(await text(page, "Lbl_TransKostAbh"), "5");
        await s.run(2);
        await s.snapshot("reset");

        // Typed values: taken and rounded half up, or refused with the engine's sentence.
        const type = async (label, typed) => {
            await page.click(`#${label}`, { clickCount: 2 });
            await page.waitForFunction(() => !document.getElementById("ValueEntry").hidden);
            await page.$eval("#ValueEntry", (e) => { e.value = ""; });
            await page.type("#ValueEntry", typed);
            await page.keyboard.press("Enter");
        };
        await type("Lbl_KundSens", "2,35");
        assert.deepEqual([await page.$eval("#SB_KundSens", (e) => e.value), await text(page, "Lbl_KundSens")], ["24", "2,4"]);
        await type("Lbl_KundSens", "2,349");
        assert.equal(await page.$eval("#SB_KundSens", (e) => e.value), "23");
        s.script.push("bar SB_KundSens 23");
        await type("Lbl_BetrGr", "59,5");
        assert.equal(await page.$eval("#SB_BetrGr", (e) => e.value), "60");
        await type("Lbl_BetrGr", "100,4");
        assert.equal(await page.$eval("#ValueEntryMessage", (e) => e.hidden ? null : e.textContent), "100,4 liegt nicht zwischen 1 und 100.");
        assert.equal(await page.$eval("#ValueEntry", (e) => e.hidden), false, "the edit stays open");
        await page.keyboard.press("Escape");
        assert.equal(await page.$eval("#ValueEntry", (e) => e.hidden), true);
        assert.equal(await page.$eval("#SB_BetrGr", (e) => e.value), "60");
        // Enter on a bar opens its edit too.
        await page.focus("#SB_Gewinn");
        await page.keyboard.press("Enter");
        await page.keyboard.type("7");
        await page.keyboard.press("Enter");
        assert.equal(await page.$eval("#SB_Gewinn", (e) => e.value), "7");
        s.script.push("bar SB_Gewinn 7");
        await s.run(2);
        await s.snapshot("typed");
        // Tooltips from the table's descriptions.
        assert.equal(await page.$eval("#SB_KundSens", (e) => e.title), "Wie schnell der Umsatz mit der Entfernung fällt.");
        assert.equal(await page.$eval("#Lbl_KundSens", (e) => e.title), "Wie schnell der Umsatz mit der Entfernung fällt.");
        assertSamePixels(s);
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
    }
});
