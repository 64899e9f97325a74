// Frames per second of the built page in headless Chromium, with one market and
// with 1,000, and a screenshot of the page with a few markets.
//   node measure.mjs SITE [SCREENSHOT.png]
import { writeFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, openPage, serve, Session } from "./browser.mjs";

const [site, screenshot] = process.argv.slice(2);
const server = await serve(site);
const chromium = await launch();
const dir = mkdtempSync(join(tmpdir(), "flaeche-measure-"));

async function rate(page, seconds = 4) {
    const start = await page.evaluate(() => window.flaechennutzung.frames());
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const end = await page.evaluate(() => window.flaechennutzung.frames());
    return (end - start) / seconds;
}

try {
    const { page } = await openPage(chromium.browser, server.url);
    const s = new Session(page);
    await s.click(400, 265);
    console.log(`1 market: ${(await rate(page)).toFixed(1)} frames/s`);

    // 1,000 markets at rest, opened as a setup.
    const saved = await page.evaluate(() => window.flaechennutzung.setupText());
    const setup = JSON.parse(saved);
    let seed = 1;
    const next = (n) => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
    setup.markets = Array.from({ length: 1000 }, () => ({ x: 10 + next(810), y: 10 + next(515), step_x: 0, step_y: 0, kind: 0, colour: "#FF0000" }));
    writeFileSync(join(dir, "tausend.json"), JSON.stringify(setup));
    console.log(await s.upload(join(dir, "tausend.json")));
    console.log(`1000 markets: ${(await rate(page)).toFixed(1)} frames/s`);
    await page.close();

    if (screenshot) {
        const { page: shot } = await openPage(chromium.browser, server.url);
        const t = new Session(shot);
        for (const [x, y] of [[250, 180], [560, 330], [700, 120]]) await t.click(x, y);
        await t.toggle("cb_showG");
        await new Promise((resolve) => setTimeout(resolve, 500));
        await shot.screenshot({ path: screenshot });
    }
} finally {
    await chromium.close();
    server.close();
    rmSync(dir, { recursive: true, force: true });
}
