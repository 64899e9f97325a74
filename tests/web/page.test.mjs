// The page as a user meets it, in headless Chromium: the keyboard alone, the
// English page, a finger, no frames while nothing can change, accessibility,
// offline after one visit, plain words where the program cannot load, and
// the server's compression and cache headers.
//   node --test page.test.mjs   with FLAECHE_SITE (the built page)
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { launch, openPage, serve, Session } from "./browser.mjs";

const site = process.env.FLAECHE_SITE;
let server, chromium;
before(async () => {
    assert.ok(site && readdirSync(site).some((f) => /^flaechennutzung\.\w+\.wasm$/.test(f)), `no web build in ${site}`);
    server = await serve(site);
    chromium = await launch();
});
after(async () => {
    await chromium?.close();
    server?.close();
});

const hook = (page, name) => page.evaluate((n) => window.flaechennutzung[n](), name);
const text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

test("a lesson with the keyboard alone", async () => {
    const { page, errors } = await openPage(chromium.browser, server.url);
    try {
        // Tab walks the table's keyboard order; no control has a positive tabindex.
        const table = await hook(page, "table");
        const order = table.controls.filter((c) => c.tab >= 0).sort((a, b) => a.tab - b.tab).map((c) => c.name)
            .filter((name) => name !== "B_Einzelschritt"); // enabled only while paused
        const visited = [];
        for (let i = 0; i < order.length; ++i) {
            await page.keyboard.press("Tab");
            visited.push(await page.evaluate(() => document.activeElement.id || document.activeElement.closest("[id]")?.id));
        }
        assert.deepEqual(visited.slice(0, order.length), order);
        assert.equal(await page.$$eval("[tabindex]", (all) => all.filter((e) => e.tabIndex > 0).length), 0);

        // To the drawing area; the cross-hair starts in its middle and shows only there.
        while (await page.evaluate(() => document.activeElement.id) !== "ImagePaint") await page.keyboard.press("Tab");
        const crossHair = (x, y) => page.$eval("#CrossHair", (c, [x, y]) => [...c.getContext("2d").getImageData(x, y, 1, 1).data], [x, y]);
        for (const _ of [1, 2, 3]) await page.keyboard.press("ArrowRight");
        await page.keyboard.down("Shift");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.up("Shift");
        assert.deepEqual(await crossHair(415, 275), [255, 255, 255, 255], "white at the cross-hair");
        assert.deepEqual(await crossHair(415, 276 + 8), [0, 0, 0, 255], "a black edge at its arm's end");
        await page.keyboard.press("Enter");
        assert.equal(await text(page, "Label2"), "1");
        const market = JSON.parse(await hook(page, "setupText")).markets[0];
        assert.deepEqual([market.x, market.y], [415, 275]);
        await page.keyboard.press("Space");
        assert.equal(await text(page, "Label2"), "2");

        // P pauses: the margin turns red, "Pause" stays pressed, a single step is there.
        await page.keyboard.press("p");
        assert.equal(await page.$eval("#GB_Backgr", (e) => getComputedStyle(e).backgroundColor), "rgb(255, 0, 0)");
        assert.equal(await page.$eval("#ButtonPause", (e) => e.getAttribute("aria-pressed")), "true");
        assert.equal(await page.$eval("#B_Einzelschritt", (e) => e.disabled), false);
        // N runs exactly one frame.
        const frames = await hook(page, "modelFrames");
        await page.keyboard.press("n");
        await page.waitForFunction((n) => window.flaechennutzung.modelFrames() > n, {}, frames);
        await page.waitForFunction(() => window.flaechennutzung.idle());
        assert.equal(await hook(page, "modelFrames"), frames + 1);
        // M ticks motion; Delete clears the markets.
        await page.keyboard.press("m");
        assert.equal(await page.$eval("#CB_moveMarkt", (e) => e.checked), true);
        await page.keyboard.press("Delete");
        assert.equal(await text(page, "Label2"), "0");
        // The cross-hair leaves with the focus.
        await page.keyboard.press("Tab");
        assert.deepEqual(await crossHair(415, 275), [0, 0, 0, 0]);
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
    }
});

test("English in an English browser and on request; German on request; the switch", async () => {
    const cases = [
        ["en-US", "", "en", "Markets:", "0.6"],
        ["de-DE", "?lang=en", "en", "Markets:", "0.6"],
        ["en-GB", "?lang=de", "de", "Anzahl Märkte:", "0,6"],
        ["fr-FR", "", "de", "Anzahl Märkte:", "0,6"],
    ];
    for (const [language, query, lang, count, decay] of cases) {
        const { page, errors } = await openPage(chromium.browser, server.url + query, undefined, { language });
        try {
            const shown = [await page.$eval("html", (e) => e.lang), await text(page, "Label1"), await text(page, "Lbl_PreisAb")];
            assert.deepEqual(shown, [lang, count, decay], `${language} ${query}`);
            assert.equal(await page.evaluate(() => document.body.innerText.includes("____")), false, "every value label is filled");
            if (lang === "de") {
                assert.equal(await text(page, "B_delMarkt"), "Märkte löschen");
                assert.equal(await page.$eval("#SB_Tempo", (e) => e.getAttribute("aria-label")), "Tempo");
            } else {
                assert.equal(await text(page, "B_delMarkt"), "Clear markets");
                assert.equal(await text(page, "SaveSetup"), "Save setup");
                assert.equal(await page.$eval("#ImagePaint", (e) => e.getAttribute("aria-label")), "Drawing area");
            }
            assert.deepEqual(errors, []);
        } finally {
            await page.close();
        }
    }
    // The visible switch rewords the page at once and keeps the choice in the address.
    const { page } = await openPage(chromium.browser, server.url);
    try {
        await new Session(page).click(100, 100);
        await page.select("#Language", "en");
        assert.equal(await text(page, "Label2"), "1", "the count stays");
        assert.equal(await page.$eval("html", (e) => e.lang), "en");
        assert.equal(await text(page, "Label1"), "Markets:");
        assert.equal(await page.$eval("#SB_KundSens", (e) => e.getAttribute("aria-valuetext")), "2");
        assert.equal(await text(page, "Lbl_PreisAb"), "0.6");
        assert.match(page.url(), /[?&]lang=en\b/);
    } finally {
        await page.close();
    }
});

// The buttons and menus come from the engine's action table: each entry where
// the table places it, with its caption, and nothing the table lacks.
test("the buttons and menus are the action table's, in their places and words", async () => {
    const { page, errors } = await openPage(chromium.browser, server.url + "?lang=de");
    try {
        const entries = (selector) => page.$$eval(selector, (all) => all.map((e) =>
            e.getAttribute("role") === "separator" ? "|" : `${e.id}:${e.getAttribute("role") ?? ""}:${e.textContent}`));
        assert.deepEqual(await entries("#Menu > *"), [
            "Menu_SaveSetup:menuitem:Setup speichern", "Menu_OpenSetup:menuitem:Setup öffnen …",
            "Menu_ExportPicture:menuitem:Zeichenfläche als PNG", "Menu_ExportWindow:menuitem:Ganzes Fenster als PNG",
            "Menu_ExportCells:menuitem:Zellen als CSV", "Menu_ExportCurves:menuitem:Graphenkurven als CSV", "|",
            "Menu_Record:menuitem:Messwert aufnehmen", "Menu_ShowMeasurements:menuitem:Messreihe…",
            "Menu_ExportMeasurements:menuitem:Messreihe als CSV", "Menu_CopyLink:menuitem:Link kopieren",
            "Menu_ViewMenu:menuitem:Ansicht …"]);
        assert.deepEqual(await entries("#ViewMenu > *"), [
            "View_Legend:menuitemcheckbox:Legende", "View_Help:menuitem:Hilfe", "|",
            "View_ViewDesigned:menuitemradio:Anzeigen wie entworfen", "View_ViewLandPrice:menuitemradio:Bodenpreis anzeigen",
            "View_ViewAffordable:menuitemradio:Bezahlbare Zone anzeigen (Bid-Preis ≥ Bodenpreis)", "|",
            "View_Contrast:menuitemcheckbox:Nutzungsstandorte in Kontrastfarbe (Cyan)",
            "View_Calm:menuitemcheckbox:Ruhige Bewegung", "|",
            "View_ResetParameters:menuitem:Startwerte der Schieberegler", "|",
            "View_PrintWorksheet:menuitem:Arbeitsblatt drucken …"]);
        assert.deepEqual(await entries("#Files > button, #Measurements .tools > button"), [
            "SaveSetup::Setup speichern", "OpenSetup::Setup öffnen …", "ExportPicture::Zeichenfläche als PNG",
            "ExportWindow::Ganzes Fenster als PNG", "ExportCells::Zellen als CSV", "ExportCurves::Graphenkurven als CSV",
            "Record::Messwert aufnehmen", "ShowMeasurements::Messreihe…", "CopyLink::Link kopieren",
            "ViewButton::Ansicht ▾", "ResetParameters::Startwerte der Schieberegler",
            "DeleteRows::Zeilen löschen", "ExportMeasurementsPanel::Messreihe als CSV"]);
        const keys = await page.$$eval("[aria-keyshortcuts]", (all) => Object.fromEntries(
            all.filter((e) => e.tagName === "BUTTON" && !e.closest("#client > :not(#Menu)")).map((e) => [e.id, e.getAttribute("aria-keyshortcuts")])));
        assert.deepEqual(keys, {
            View_Legend: "L", View_Help: "F1", View_ResetParameters: "Control+R", View_PrintWorksheet: "Control+P",
            SaveSetup: "Control+S", OpenSetup: "Control+O", ExportPicture: "Control+E", ExportCells: "Control+D",
            Record: "R", ShowMeasurements: "Control+M", CopyLink: "Control+L", ResetParameters: "Control+R",
            DeleteRows: "Delete"});
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
    }
});

test("a malformed ?lang= is ignored: the page starts in the browser's language and works", async () => {
    const cases = [
        ["%ff", "en-US", "en", "Markets:"],
        ["%", "en-US", "en", "Markets:"],
        ["de%", "en-US", "en", "Markets:"], // no German for a "de" that is cut short
        ["%E4", "de-DE", "de", "Anzahl Märkte:"],
    ];
    for (const [value, language, lang, count] of cases) {
        const { page, errors } = await openPage(chromium.browser, `${server.url}?lang=${value}`, undefined, { language });
        try {
            assert.deepEqual([await page.$eval("html", (e) => e.lang), await text(page, "Label1")], [lang, count], value);
            await new Session(page).click(200, 150);
            assert.equal(await text(page, "Label2"), "1", value);
            assert.deepEqual(errors, [], value);
        } finally {
            await page.close();
        }
    }
});

test("a finger: a tap places a market, a swipe pushes the pointer and leaves the page where it is", async () => {
    const { page, errors } = await openPage(chromium.browser, server.url, undefined,
                                            { viewport: { width: 768, height: 1024, hasTouch: true, isMobile: true } });
    const s = new Session(page);
    try {
        const address = page.url();
        const history = await page.evaluate(() => history.length);
        await page.touchscreen.tap(...await s.at(300, 200));
        assert.equal(await text(page, "Label2"), "1");
        // A swipe across the field, right to left as "back" would be.
        const [x0, y0] = await s.at(700, 300);
        const [x1] = await s.at(50, 300);
        await page.touchscreen.touchStart(x0, y0);
        for (let i = 1; i <= 10; ++i) await page.touchscreen.touchMove(x0 + (x1 - x0) * i / 10, y0);
        await page.touchscreen.touchEnd();
        assert.equal(await text(page, "Label2"), "1", "a swipe places no market");
        const mouse = JSON.parse(await hook(page, "setupText")).mouse;
        assert.ok(Math.abs(mouse.x - 50) <= 2 && Math.abs(mouse.y - 300) <= 1, `the pointer followed the finger: ${JSON.stringify(mouse)}`);
        assert.equal(page.url(), address);
        assert.equal(await page.evaluate(() => history.length), history);
        assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
        assert.equal(await page.$eval("#ImagePaint", (e) => getComputedStyle(e).touchAction), "none");
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
    }
});

test("no frame at all while nothing can change or while paused", async () => {
    const { page, errors } = await openPage(chromium.browser, server.url);
    const s = new Session(page);
    const quiet = async (what) => {
        await page.waitForFunction(() => window.flaechennutzung.idle());
        // A callback asked for before the last change may still come once.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const before = [await hook(page, "animationFrames"), await hook(page, "modelFrames")];
        await pause(2000);
        assert.deepEqual([await hook(page, "animationFrames"), await hook(page, "modelFrames")], before, what);
    };
    try {
        await quiet("at start");
        await s.click(200, 200);
        await quiet("one market at rest");
        await s.toggle("CB_moveMarkt");
        const moving = await hook(page, "modelFrames");
        await page.waitForFunction((n) => window.flaechennutzung.modelFrames() > n + 5, {}, moving);
        await page.click("#ButtonPause");
        await quiet("paused with moving markets");
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
    }
});

test("axe-core finds nothing critical or serious, in German and in English", async () => {
    const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
    for (const query of ["?lang=de", "?lang=en"]) {
        const { page } = await openPage(chromium.browser, server.url + query);
        try {
            await new Session(page).click(400, 300);
            // With the panels beside: the legend, and the Messreihe with a row.
            await page.keyboard.press("l");
            await page.keyboard.press("r");
            await page.waitForFunction(() => !document.getElementById("Measurements").hidden);
            await page.addScriptTag({ content: axe });
            const violations = await page.evaluate(async () => (await window.axe.run()).violations
                .filter((v) => v.impact === "critical" || v.impact === "serious")
                .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
            assert.deepEqual(violations, [], query);
            // One heading of the page, one for each panel, and the page's landmarks.
            assert.deepEqual(await page.$$eval("h1, h2, h3, h4, h5, h6", (all) => all.map((e) => e.id)),
                             ["Title", "LinkTitle", "LegendTitle", "MeasurementsTitle", "HelpTitle"]);
            assert.deepEqual(await page.$$eval("main, footer, aside", (all) => all.map((e) => e.tagName)), ["MAIN", "FOOTER", "ASIDE"]);
            // The help, in its dialog.
            await page.keyboard.press("F1");
            await page.waitForFunction(() => document.getElementById("Help").open);
            const inHelp = await page.evaluate(async () => (await window.axe.run("#Help")).violations
                .filter((v) => v.impact === "critical" || v.impact === "serious").map((v) => v.id));
            assert.deepEqual(inHelp, [], `${query} help`);
        } finally {
            await page.close();
        }
    }
});

test("the page can be installed, and reloads without the network after one visit", async () => {
    const own = await serve(site);
    const { page, errors } = await openPage(chromium.browser, own.url);
    try {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 });
        const cdp = await page.createCDPSession();
        assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
        own.close();
        await page.reload({ timeout: 15000 });
        await page.waitForFunction(() => document.documentElement.dataset.ready === "1", { timeout: 30000 });
        assert.equal(await text(page, "Label2"), "0000");
        await new Session(page).click(100, 100);
        assert.equal(await text(page, "Label2"), "1");
        assert.deepEqual(errors.filter((e) => !/Failed to load resource/.test(e)), []);
    } finally {
        await page.close();
        own.close();
    }
});

test("plain words where the program cannot load: a file address, no WebAssembly, a missing module", async () => {
    const failure = async (url, language, before) => {
        const page = await chromium.browser.newPage();
        try {
            if (before) await page.evaluateOnNewDocument(before);
            const cdp = await page.createCDPSession();
            await cdp.send("Emulation.setUserAgentOverride", { userAgent: await chromium.browser.userAgent(), acceptLanguage: language });
            await page.goto(url);
            await page.waitForFunction(() => !document.getElementById("Failure").hidden, { timeout: 15000 });
            assert.equal(await page.$("#ScrollBar1"), null, "no controls without the program");
            return await text(page, "Failure");
        } finally {
            await page.close();
        }
    };
    assert.match(await failure(`file://${join(site, "index.html")}`, "de-DE"), /nur über einen Webserver/);
    assert.match(await failure(`file://${join(site, "index.html")}`, "en-US"), /only from a web server/);

    // A browser without WebAssembly.
    const withoutWasm = () => { delete globalThis.WebAssembly; };
    assert.match(await failure(server.url, "de-DE", withoutWasm), /kennt kein WebAssembly/);

    const copy = mkdtempSync(join(tmpdir(), "flaeche-site-"));
    cpSync(site, copy, { recursive: true, filter: (from) => !/\.wasm(\.gz|\.br)?$/.test(from) });
    const broken = await serve(copy);
    try {
        assert.match(await failure(broken.url, "de-DE"), /„flaechennutzung\.\w+\.wasm“ kann nicht geladen werden/);
        assert.match(await failure(broken.url, "en-US"), /“flaechennutzung\.\w+\.wasm” cannot be loaded/);
    } finally {
        broken.close();
        rmSync(copy, { recursive: true, force: true });
    }
});

// The page served as tools/web.sh serves it (web/tools/serve.py), on a free
// port; get() fetches a path with an Accept-Encoding, once the server answers.
async function servePy() {
    const port = await new Promise((resolve) => {
        const probe = createServer().listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
    const python = spawn("/usr/bin/python3", [fileURLToPath(new URL("../../web/tools/serve.py", import.meta.url)), site, String(port)], { stdio: "ignore" });
    const get = async (path, encoding) => {
        for (let i = 0; ; ++i) {
            try {
                const response = await fetch(`http://127.0.0.1:${port}/${path}`, { headers: { "Accept-Encoding": encoding } });
                await response.arrayBuffer();
                return response.headers;
            } catch (e) {
                if (i > 100) throw e;
                await pause(50);
            }
        }
    };
    return { url: `http://127.0.0.1:${port}/`, get, kill: () => python.kill() };
}

test("the server sends the compressed copies and cache headers", async () => {
    const { get, kill } = await servePy();
    try {
        const page = await get("", "gzip, br");
        assert.deepEqual([page.get("content-encoding"), page.get("cache-control")], ["br", "no-cache"]);
        const wasm = readdirSync(site).find((f) => f.endsWith(".wasm"));
        const module = await get(wasm, "gzip");
        assert.deepEqual([module.get("content-encoding"), module.get("content-type"), module.get("cache-control")],
                         ["gzip", "application/wasm", "public, max-age=31536000, immutable"]);
        assert.equal((await get("sw.js", "identity")).get("cache-control"), "no-cache");
    } finally {
        kill();
    }
});

// At 400 kbit/s with 400 ms of latency the engine takes seconds to arrive; the
// first HTML's words come at once. Timed from the page's first response to its
// first painted text, both on the page's own clock, so that a busy machine's
// start of the browser does not count.
test("a first visit over a slow school network shows words at once", async (t) => {
    const { url, get, kill } = await servePy();
    const context = await chromium.browser.createBrowserContext(); // nothing cached, no service worker
    try {
        await get("", "br");
        const page = await context.newPage();
        await page.setViewport({ width: 1366, height: 768 });
        const cdp = await page.createCDPSession();
        await cdp.send("Network.enable");
        await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
        await cdp.send("Network.emulateNetworkConditions",
                       { offline: false, latency: 400, downloadThroughput: 400000 / 8, uploadThroughput: 400000 / 8 });
        await page.goto(url, { waitUntil: "domcontentloaded" });
        await page.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length > 0, { timeout: 30000 });
        const shown = await page.evaluate(() => ({
            started: document.documentElement.classList.contains("started"),
            words: document.getElementById("LoadingTitle")?.checkVisibility() && document.getElementById("LoadingText").textContent,
            after: performance.getEntriesByName("first-contentful-paint")[0].startTime - performance.getEntriesByType("navigation")[0].responseStart,
        }));
        t.diagnostic(`first text ${Math.round(shown.after)} ms after the first response`);
        assert.equal(shown.started, false, "the engine cannot have arrived yet");
        assert.match(shown.words, /Modell wird geladen|model is loading/);
        assert.ok(shown.after < 1500, `${Math.round(shown.after)} ms`);
        assert.ok(await page.$eval("#LoadingProgress", (e) => e.checkVisibility()));
        // Then the page starts, and the words give way to it.
        await page.waitForFunction(() => document.documentElement.dataset.ready === "1", { timeout: 60000 });
        assert.equal(await page.$("#Loading"), null);
    } finally {
        await context.close();
        kill();
    }
});

// The visible controls smaller than a finger (44 × 44) and the visible texts
// under 16 pixels, by id (or the text's first words).
const tooSmall = (page) => page.evaluate(() => {
    const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility === "visible" && !e.closest(".hidden-text");
    const controls = [...document.querySelectorAll("button, select, input:not([type=checkbox]):not([type=file]), label.checkbox")]
        .filter(shown).filter((e) => { const r = e.getBoundingClientRect(); return r.width < 43.5 || r.height < 43.5; })
        .map((e) => `${e.id || e.textContent.trim().slice(0, 20)} ${Math.round(e.getBoundingClientRect().width)}×${Math.round(e.getBoundingClientRect().height)}`);
    const texts = [];
    const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = walk.nextNode(); n; n = walk.nextNode()) {
        const e = n.parentElement;
        if (!n.textContent.trim() || !shown(e) || e.closest("svg, script, style, noscript")) continue;
        const size = parseFloat(getComputedStyle(e).fontSize);
        if (size < 16) texts.push(`${n.textContent.trim().slice(0, 20)} ${size}px`);
    }
    return { controls, texts };
});

test("on a tablet by touch every control takes a finger and every text is readable, with the Messreihe too", async () => {
    for (const [width, height] of [[768, 1024], [1024, 768]]) {
        const { page, errors } = await openPage(chromium.browser, server.url, undefined,
                                                { viewport: { width, height, hasTouch: true, isMobile: true } });
        try {
            assert.ok(await page.evaluate(() => document.documentElement.classList.contains("touch")), `${width}×${height}`);
            assert.deepEqual(await tooSmall(page), { controls: [], texts: [] }, `${width}×${height}, first view`);
            // The field as wide as it can be, its cells square, all of it on the screen.
            const field = await page.$eval("#ImagePaint", (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
            assert.ok(Math.abs(field[2] / field[3] - 825 / 530) < 0.01 && field[2] >= 0.6 * width && field[1] + field[3] <= height, `${field}`);
            await page.tap("#Record");
            await page.waitForFunction(() => !document.getElementById("Measurements").hidden);
            assert.deepEqual(await tooSmall(page), { controls: [], texts: [] }, `${width}×${height}, with the Messreihe`);
            assert.deepEqual(errors, []);
        } finally {
            await page.close();
        }
    }
});

test("a + and a − step a bar by one position, and say which bar they move", async () => {
    const { page } = await openPage(chromium.browser, server.url, undefined,
                                    { viewport: { width: 768, height: 1024, hasTouch: true, isMobile: true } });
    try {
        const value = () => page.$eval("#SB_TransKostAbh", (e) => Number(e.value));
        const start = await value();
        const [less, more] = await page.$$("button.step[aria-controls=SB_TransKostAbh]");
        await more.tap();
        assert.equal(await value(), start + 1);
        await less.tap();
        await less.tap();
        assert.equal(await value(), start - 1);
        // Every bar has its pair.
        assert.deepEqual(await page.$$eval(".scrollbar", (bars) => bars.filter((b) => document.querySelectorAll(`button.step[aria-controls=${b.id}]`).length !== 2).map((b) => b.id)), []);
    } finally {
        await page.close();
    }
});

// Moving markets change the readout and the counters' texts, which lays the
// page out anew: at most twice a second, on a tablet as on a Chromebook.
test("moving markets lay the page out at most twice a second", async (t) => {
    for (const [width, height, touch] of [[768, 1024, true], [1366, 768, false]]) {
        const { page } = await openPage(chromium.browser, server.url, undefined,
                                        { viewport: { width, height, hasTouch: touch, isMobile: touch } });
        try {
            const s = new Session(page);
            for (const [x, y] of [[200, 200], [500, 300], [700, 100]]) await s.click(x, y);
            await page.click("#CB_moveMarkt");
            await s.move(400, 250); // the readout follows the cell under the pointer
            const cdp = await page.createCDPSession();
            await cdp.send("Performance.enable");
            const layouts = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "LayoutCount").value;
            const [frames, before] = [await s.modelFrames(), await layouts()];
            await pause(5000);
            const [moved, passes] = [await s.modelFrames() - frames, await layouts() - before];
            t.diagnostic(`${width}×${height}: ${passes} layout passes in 5 s, ${moved} frames`);
            assert.ok(moved >= 50, `${width}×${height}: the markets moved (${moved} frames)`);
            assert.ok(passes <= 11, `${width}×${height}: ${passes} layout passes in 5 s`);
        } finally {
            await page.close();
        }
    }
});

// "Link kopieren" shows the link as a QR code that a phone reads back as the
// same link, large on a projector; the link, with its rows, opens the Messreihe.
test("the link's QR code reads back as the link, and a link with rows opens the Messreihe", async () => {
    const { page } = await openPage(chromium.browser, server.url, undefined, { viewport: { width: 1920, height: 1080 } });
    const dir = mkdtempSync(join(tmpdir(), "flaeche-qr-"));
    try {
        await new Session(page).click(400, 300);
        await page.keyboard.press("r");
        await page.click("#CopyLink");
        await page.waitForFunction(() => document.getElementById("LinkDialog").open);
        const code = await page.evaluate(() => {
            const canvas = document.getElementById("LinkCode");
            return { png: canvas.toDataURL("image/png"), side: canvas.getBoundingClientRect().width,
                     link: document.getElementById("LinkField").value };
        });
        assert.equal(code.link, page.url());
        assert.ok(code.side >= 500, `${code.side} px`);
        const file = join(dir, "code.png");
        writeFileSync(file, Buffer.from(code.png.split(",")[1], "base64"));
        const zbar = spawnSync("zbarimg", ["--quiet", "--raw", file], { encoding: "utf8" });
        assert.equal(zbar.error, undefined, "zbarimg (zbar-tools) runs");
        assert.equal(zbar.stdout.trim(), code.link);

        const { page: opened } = await openPage(chromium.browser, code.link);
        try {
            await opened.waitForFunction(() => !document.getElementById("Measurements").hidden, { timeout: 10000 });
            assert.equal(await opened.$$eval("#MeasurementTable tbody tr", (rows) => rows.length), 1);
        } finally {
            await opened.close();
        }
    } finally {
        await page.close();
        rmSync(dir, { recursive: true, force: true });
    }
});

test("at a projector's 1920 × 1080 every entry of the Ansicht menu lies on the screen", async () => {
    const { page } = await openPage(chromium.browser, server.url, undefined, { viewport: { width: 1920, height: 1080 } });
    try {
        await page.click("#ViewButton");
        const outside = await page.$$eval("#ViewMenu [role^=menuitem]", (items) => items.filter((e) => {
            const r = e.getBoundingClientRect();
            return r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth;
        }).map((e) => e.id));
        assert.deepEqual(outside, []);
        assert.equal(await page.evaluate(() => document.activeElement.id), "View_Legend");
    } finally {
        await page.close();
    }
});

test("the designed block fits every screen whole, and the zoom steps scale it", async () => {
    // A mouse keeps the designed block wherever its text shows at 10 pixels or more.
    for (const [width, height] of [[1024, 768], [1366, 768], [1920, 1080]]) {
        const { page } = await openPage(chromium.browser, server.url, undefined, { viewport: { width, height } });
        try {
            const box = await page.$eval("#block", (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; });
            assert.ok(box[0] >= 0 && box[1] >= 0 && box[2] <= width + 0.5 && box[3] <= height + 0.5, `${width}×${height}: ${box}`);
            // Fit fills the screen in one direction.
            assert.ok(box[2] - box[0] >= width - 1 || box[3] - box[1] >= height - 1, `${width}×${height} fills: ${box}`);
            assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]), [width, height]);
            // Enlarged, the pixels stay sharp; shrunk, smoothed, so that no line of one pixel is lost.
            const scale = (box[2] - box[0]) / 993;
            assert.equal(await page.$eval("#ImagePaint", (e) => getComputedStyle(e).imageRendering), scale >= 1 ? "pixelated" : "auto");
            if (width === 1920) {
                // Enlarged for a projector's touch screen, every control is a target of at least 24 × 24.
                const small = await page.evaluate(() => [...document.querySelectorAll("#client button:not([role]), #client input:not([hidden])")]
                    .filter((e) => e.getClientRects().length > 0) // the fine steps are the touch layout's
                    .filter((e) => {
                        // A check box's target is its label; a button's reaches beyond its box
                        // (probed a pixel within its edges, as hit tests round to whole pixels).
                        const target = e.type === "checkbox" ? e.closest("label") : e;
                        const r = target.getBoundingClientRect();
                        if (e.type === "range") return r.width < 24 || r.height < 24;
                        const [x, y] = [r.left + r.width / 2, r.top + r.height / 2];
                        const hits = (dy) => target.contains(document.elementFromPoint(x, y + dy));
                        return r.width < 24 || !(hits(-11) && hits(11));
                    }).map((e) => e.id));
                assert.deepEqual(small, []);
                await page.select("#Zoom", "200");
                const wide = await page.$eval("#ImagePaint", (e) => e.getBoundingClientRect().width);
                assert.equal(wide, 2 * 825);
                assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) > width, "the page scrolls at 200 %");
                await page.select("#Zoom", "fit");
            }
        } finally {
            await page.close();
        }
    }
});
