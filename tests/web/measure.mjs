// Figures of the built page in headless Chromium, and screenshots:
//   - the page's weight: every file a first visit loads (the page's own
//     requests and the service worker's cache), gzipped, and the whole site;
//   - per frame at 1 and at 10,000 moving markets: frames per second, the
//     page's own time (model frame and handing the pixels to the canvas) and
//     the CPU time of all Chromium's processes;
//   - the CPU share of a page that has nothing to do;
//   - a link bomb refused: the page's longest task from the fragment's change
//     to the message, and the renderer's peak memory before and after;
//   - screenshots at 768 × 1024, 1366 × 768 and 1920 × 1080 with a few markets.
//   node measure.mjs SITE [SCREENSHOT_DIR]
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bombFragment, launch, openPage, rendererPeaks, serve, Session, wholeFragment } from "./browser.mjs";

const [site, shots] = process.argv.slice(2);
const server = await serve(site);
const chromium = await launch();
const dir = mkdtempSync(join(tmpdir(), "flaeche-measure-"));
const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A file as a server sends it gzipped (woff2 and PNG as they are).
const sent = (f) => statSync(existsSync(join(site, `${f}.gz`)) ? join(site, `${f}.gz`) : join(site, f)).size;

// The page's weight: every file of the site; and what a first visit loads,
// the files the page asks for and those the service worker keeps, largest first.
function weight(requested) {
    const all = readdirSync(site).filter((f) => !/\.(gz|br)$/.test(f));
    const worker = readFileSync(join(site, "sw.js"), "utf8");
    const kept = JSON.parse(/\bFILES\s*=\s*(\[[^\]]*\])/.exec(worker)[1]).map((f) => (f === "./" ? "index.html" : f));
    const first = [...new Set([...kept, ...requested, "sw.js"])].filter((f) => all.includes(f));
    const sum = (files) => files.reduce((total, f) => total + sent(f), 0);
    const largest = first.sort((a, b) => sent(b) - sent(a)).slice(0, 6)
        .map((f) => `${f.replace(/\.\w{10}\./, ".")} ${(sent(f) / 1024).toFixed(1)}`).join(", ");
    return `page weight: ${(sum(first) / 1024).toFixed(1)} KiB gzipped on a first visit (${largest}, ...); ` +
           `the whole site ${(sum(all) / 1024).toFixed(1)} KiB`;
}

// CPU seconds of all of this browser's processes so far.
function browserCpu() {
    const profile = chromium.browser.process().spawnargs.find((a) => a.startsWith("--user-data-dir="));
    let ticks = 0;
    for (const pid of readdirSync("/proc").filter((p) => /^\d+$/.test(p))) {
        try {
            if (!readFileSync(`/proc/${pid}/cmdline`, "utf8").includes(profile)) continue;
            const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
            ticks += Number(fields[11]) + Number(fields[12]);
        } catch { /* ended meanwhile */ }
    }
    return ticks / 100;
}

// The largest peak resident memory of this browser's renderers, in MiB.
const rendererPeak = () => Math.max(0, ...rendererPeaks(chromium.browser).values());

// A link bomb opened by a change of the fragment, and beside it a fragment of
// the same length that holds no link (what the browser itself does with so
// long an address): the longest task of the page from the change on (the
// browser reports those of 50 ms and more), and the time to the message.
async function refusal() {
    const { page } = await openPage(chromium.browser, server.url);
    try {
        const bomb = wholeFragment(bombFragment());
        const before = rendererPeak();
        const longest = async (fragment, settled) => {
            await page.evaluate(() => {
                const seen = window.refusal = { tasks: [], start: Infinity };
                new PerformanceObserver((list) => {
                    for (const e of list.getEntries()) if (e.startTime >= seen.start) seen.tasks.push(e.duration);
                }).observe({ type: "longtask" });
                new MutationObserver(() => { seen.end ??= performance.now(); })
                    .observe(document.getElementById("Message"), { childList: true, characterData: true, subtree: true });
            });
            // The change itself (the browser's, in the caller's task) is not the page's.
            await page.evaluate((f) => { location.hash = f; window.refusal.start = performance.now(); }, fragment);
            await page.waitForFunction(settled, { timeout: 300000 });
            return page.evaluate(() => ({ ...window.refusal, message: document.getElementById("Message").textContent }));
        };
        const plain = await longest(bomb.replace("#s=", "#x="), () => performance.now() - window.refusal.start > 3000);
        const refused = await longest(bomb, () => window.refusal.end !== undefined);
        const most = (seen) => (seen.tasks.length ? `${Math.max(...seen.tasks).toFixed(0)} ms` : "under 50 ms");
        return `link bomb (${bomb.length} characters) refused in ${(refused.end - refused.start).toFixed(0)} ms, ` +
               `the page's longest task then ${most(refused)} (with a fragment as long that is no link: ${most(plain)}); ` +
               `renderer's peak memory ${before.toFixed(0)} MiB before, ${rendererPeak().toFixed(0)} MiB after ("${refused.message}")`;
    } finally {
        await page.close();
    }
}

async function perFrame(page, seconds = 4) {
    const read = () => page.evaluate(() => [window.flaechennutzung.frames(), window.flaechennutzung.busy(),
                                            window.flaechennutzung.modelBusy()]);
    const [frames0, busy0, model0] = await read();
    const cpu0 = browserCpu();
    await wait(seconds * 1000);
    const [frames1, busy1, model1] = await read();
    const frames = frames1 - frames0;
    const ms = (v) => (v / frames).toFixed(2);
    return `${(frames / seconds).toFixed(1)} frames/s, page ${ms(busy1 - busy0)} ms/frame ` +
           `(model ${ms(model1 - model0)}, pixels to the canvas ${ms(busy1 - busy0 - (model1 - model0))}), ` +
           `all of Chromium's processes ${ms((browserCpu() - cpu0) * 1000)} ms CPU/frame`;
}

// A setup of `count` markets moving, in a file to open.
async function movingMarkets(page, count) {
    const setup = JSON.parse(await page.evaluate(() => window.flaechennutzung.setupText()));
    let seed = 1;
    const next = (n) => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
    setup.check_boxes.CB_moveMarkt = true;
    setup.markets = Array.from({ length: count }, () => ({
        x: 10 + next(810), y: 10 + next(515), step_x: next(5) - 2, step_y: next(5) - 2, kind: 0, colour: "#FF0000" }));
    const path = join(dir, `${count}.json`);
    writeFileSync(path, JSON.stringify(setup));
    return path;
}

try {
    const { page } = await openPage(chromium.browser, server.url);
    const s = new Session(page);
    await wait(3000); // loading settles: fonts, the service worker's cache
    console.log(weight(await page.evaluate(() => performance.getEntriesByType("resource").map((e) => new URL(e.name).pathname.slice(1)))));
    const cpu0 = browserCpu();
    await wait(10000);
    console.log(`idle page: ${((browserCpu() - cpu0) / 10 * 100).toFixed(2)} % of a core, ` +
                `${await page.evaluate(() => window.flaechennutzung.animationFrames())} animation frames since loading`);

    for (const count of [1, 10000]) {
        const message = await s.upload(await movingMarkets(page, count));
        if (!/geöffnet/.test(message)) throw new Error(message);
        await wait(500);
        console.log(`${count} moving: ${await perFrame(page)}`);
    }
    await page.close();
    console.log(await refusal());

    if (shots) {
        for (const [width, height] of [[768, 1024], [1366, 768], [1920, 1080]]) {
            const { page: shot } = await openPage(chromium.browser, server.url, undefined, { viewport: { width, height } });
            const t = new Session(shot);
            for (const [x, y] of [[250, 180], [560, 330], [700, 120]]) await t.click(x, y);
            await t.toggle("cb_showG");
            await shot.waitForFunction(() => window.flaechennutzung.idle());
            await shot.screenshot({ path: join(shots, `${width}x${height}.png`) });
            await shot.close();
        }
    }
} finally {
    await chromium.close();
    server.close();
    rmSync(dir, { recursive: true, force: true });
}
