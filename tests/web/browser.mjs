// Headless Chromium on the built page, driven by puppeteer-core: a local
// server, a browser with a fresh profile, and a session that performs real
// input on the page while it writes the same actions as a script for the
// desktop model (web_expect), whose pixels the page must show.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { constants, deflateRawSync } from "node:zlib";
import puppeteer from "puppeteer-core";

const TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
    ".wasm": "application/wasm", ".bmp": "image/bmp", ".json": "application/json", ".woff2": "font/woff2",
    ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json",
};

// Serves a folder on a free loopback port.
export async function serve(root) {
    const server = createServer((request, response) => {
        let path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
        if (path.endsWith("/")) path += "index.html";
        try {
            const body = readFileSync(join(root, path));
            response.writeHead(200, { "Content-Type": TYPES[extname(path)] ?? "application/octet-stream" });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    // Closing also ends the open connections, so that nothing more reaches the page.
    return { url: `http://127.0.0.1:${server.address().port}/`, close: () => { server.close(); server.closeAllConnections(); } };
}

// The fragment of a link that inflates to 1.4 GiB and is less than 2 MiB
// long, as parts of its text, so that a page can put it together itself: a
// MiB of zeros compressed to end on a whole byte (a full flush) and padded
// with empty stored blocks to a multiple of three bytes, so that its base64url
// text repeats whole, 1400 times over, then an empty last block.
export function bombFragment() {
    let part = deflateRawSync(Buffer.alloc(1 << 20), { finishFlush: constants.Z_FULL_FLUSH });
    while (part.length % 3) part = Buffer.concat([part, Buffer.from([0x00, 0x00, 0x00, 0xFF, 0xFF])]);
    return { head: "#s=", part: part.toString("base64url"), times: 1400, tail: Buffer.from([0x03, 0x00]).toString("base64url") };
}
export const wholeFragment = ({ head, part, times, tail }) => `${head}${part.repeat(times)}${tail}`;

// The peak resident memory of each renderer process of a browser, in MiB, by process id.
export function rendererPeaks(browser) {
    const profile = browser.process().spawnargs.find((a) => a.startsWith("--user-data-dir="));
    const peaks = new Map();
    for (const pid of readdirSync("/proc").filter((p) => /^\d+$/.test(p))) {
        try {
            const command = readFileSync(`/proc/${pid}/cmdline`, "utf8");
            if (!command.includes(profile) || !command.includes("--type=renderer")) continue;
            peaks.set(pid, Number(/VmHWM:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, "utf8"))[1]) / 1024);
        } catch { /* ended meanwhile */ }
    }
    return peaks;
}

// Debian's Chromium, headless, with a profile of its own and no traffic but ours.
export async function launch() {
    const profile = mkdtempSync(join(tmpdir(), "flaeche-chromium-"));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               `--user-data-dir=${profile}`],
    });
    const close = async () => {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
    };
    return { browser, close };
}

// A page in a browser of the given language (German, as the teachers'
// machines are, by default: tenths with a decimal comma).
export async function openPage(browser, url, downloads, { language = "de-DE", viewport = { width: 1024, height: 820 } } = {}) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setLocaleOverride", { locale: language });
    await cdp.send("Emulation.setUserAgentOverride", { userAgent: await browser.userAgent(), acceptLanguage: language });
    if (downloads) await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "1", { timeout: 30000 });
    return { page, errors };
}

// The pixels the page shows: the drawing area, then the three graphs, RGBA.
export async function shownPixels(page) {
    const base64 = await page.evaluate(() => {
        const parts = ["ImagePaint", "Graph1", "Graph2", "Graph3"].map((id) => {
            const c = document.getElementById(id);
            return c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
        });
        let binary = "";
        for (const part of parts) for (let i = 0; i < part.length; i += 0x8000)
            binary += String.fromCharCode.apply(null, part.subarray(i, i + 0x8000));
        return btoa(binary);
    });
    return Buffer.from(base64, "base64");
}

const AREAS = [["ImagePaint", 825, 530], ["Graph1", 132, 108], ["Graph2", 132, 104], ["Graph3", 132, 104]];

// Where two snapshots differ, in words; empty when they are equal.
export function differences(expected, shown) {
    if (expected.length !== shown.length) return [`sizes differ: ${expected.length} and ${shown.length} bytes`];
    const out = [];
    let offset = 0;
    for (const [name, width, height] of AREAS) {
        let count = 0;
        const first = [];
        for (let i = 0; i < width * height; ++i) {
            const at = offset + i * 4;
            if (expected.compare(shown, at, at + 4, at, at + 4) !== 0) {
                if (++count <= 3) {
                    const colour = (b) => `(${b[at]},${b[at + 1]},${b[at + 2]},${b[at + 3]})`;
                    first.push(`(${i % width},${Math.floor(i / width)}) desktop ${colour(expected)} page ${colour(shown)}`);
                }
            }
        }
        if (count) out.push(`${name}: ${count} pixels differ, e.g. ${first.join("; ")}`);
        offset += width * height * 4;
    }
    return out;
}

// Runs the desktop model on a script; its snapshots and exports in a folder.
export function expectation(program, resources, script) {
    const dir = mkdtempSync(join(tmpdir(), "flaeche-expect-"));
    writeFileSync(join(dir, "script.txt"), script.join("\n") + "\n");
    const run = spawnSync(program, [join(dir, "script.txt"), resources, dir], { encoding: "utf8" });
    if (run.status !== 0) throw new Error(`web_expect failed: ${run.stderr || run.error}`);
    return {
        snapshot: (name) => readFileSync(join(dir, `${name}.rgba`)),
        file: (name) => readFileSync(join(dir, name), "utf8"),
        remove: () => rmSync(dir, { recursive: true, force: true }),
    };
}

// Every snapshot of the session equals the desktop model's after the same script.
export function assertSamePixels(session, program, resources) {
    const expected = expectation(program, resources, session.script);
    try {
        const problems = [];
        for (const [name, shown] of session.snapshots)
            for (const d of differences(expected.snapshot(name), shown)) problems.push(`${name}: ${d}`);
        assert.deepEqual(problems, [], `the page differs from the desktop model:\n${problems.join("\n")}\nscript:\n${session.script.join("\n")}`);
    } finally {
        expected.remove();
    }
}

// A session on the page: every action is real input, and is written down for
// the desktop model as well. Actions that change the model happen while the
// page is paused, so that the frames around them are counted exactly.
export class Session {
    constructor(page) {
        this.page = page;
        this.script = [];
        this.snapshots = new Map();
    }
    async modelFrames() { return this.page.evaluate(() => window.flaechennutzung.modelFrames()); }
    async paused() { return this.page.evaluate(() => window.flaechennutzung.paused()); }
    // Where a pixel of the drawing area lies on the screen: its middle, as
    // the page scales the designed layout.
    async at(x, y) {
        const box = await (await this.page.$("#ImagePaint")).boundingBox();
        return [box.x + (x + 0.5) * box.width / 825, box.y + (y + 0.5) * box.height / 530];
    }
    async pause() {
        if (await this.paused()) return;
        await this.page.click("#ButtonPause");
        this.script.push(`frames ${await this.modelFrames()}`);
    }
    // Runs until at least `frames` more frames have passed, or until the page
    // needs no more (nothing can change), then pauses again.
    async run(frames) {
        const start = await this.modelFrames();
        await this.page.click("#ButtonPause");
        await this.page.waitForFunction((n) => window.flaechennutzung.modelFrames() >= n || window.flaechennutzung.idle(),
                                        { timeout: 30000 }, start + frames);
        await this.pause();
    }
    async click(x, y) {
        await this.page.mouse.click(...await this.at(x, y));
        this.script.push(`click ${x} ${y}`);
    }
    async move(x, y) {
        await this.page.mouse.move(...await this.at(x, y));
        this.script.push(`move ${x} ${y}`);
    }
    // A click on a check box sets the state it did not have; the model's chain
    // then decides all the ticks.
    async toggle(name) {
        const ticked = await this.page.$eval(`#${name}`, (e) => !e.checked);
        await this.page.click(`#${name}`);
        this.script.push(`tick ${name} ${ticked ? 1 : 0}`);
    }
    // A range input moved by arrow keys to a position.
    async slide(name, position) {
        await this.page.focus(`#${name}`);
        let value = Number(await this.page.$eval(`#${name}`, (e) => e.value));
        while (value !== position) {
            await this.page.keyboard.press(value < position ? "ArrowRight" : "ArrowLeft");
            const next = Number(await this.page.$eval(`#${name}`, (e) => e.value));
            if (next === value) throw new Error(`${name} stays at ${value}`);
            value = next;
        }
        this.script.push(`bar ${name} ${value}`);
    }
    async deleteMarkets() {
        await this.page.click("#B_delMarkt");
        this.script.push("delete");
    }
    // Attract/Repel reverses on the release of a mouse button over it.
    async attract(button = "left") {
        await this.page.click("#Button2", { button });
        this.script.push("attract");
    }
    async snapshot(name) {
        this.snapshots.set(name, await shownPixels(this.page));
        this.script.push(`snapshot ${name}`);
    }
    ticks() {
        return this.page.evaluate(() => Object.fromEntries(
            [...document.querySelectorAll("input[type=checkbox]")].map((e) => [e.id, e.checked])));
    }
    text(id) { return this.page.$eval(`#${id}`, (e) => e.textContent); }
    // A click on a button (or a key with Ctrl, as "Control+s") that downloads a
    // file into `dir`: the file's bytes.
    async download(button, dir, name) {
        const path = join(dir, name);
        rmSync(path, { force: true });
        if (button.startsWith("Control+")) {
            await this.page.keyboard.down("Control");
            await this.page.keyboard.press(button.slice("Control+".length));
            await this.page.keyboard.up("Control");
        } else {
            await this.page.click(`#${button}`);
        }
        const deadline = Date.now() + 15000;
        while (!existsSync(path) || readdirSync(dir).some((f) => f.endsWith(".crdownload"))) {
            if (Date.now() > deadline) throw new Error(`no download ${name} from ${button}`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        return readFileSync(path);
    }
    // A setup file chosen in the page's file dialog: the message it leaves.
    async upload(path) {
        await (await this.page.$("#SetupFile")).uploadFile(path);
        await this.page.waitForFunction(() => document.getElementById("Message").textContent !== "", { timeout: 15000 });
        const text = await this.text("Message");
        await this.page.$eval("#Message", (e) => { e.textContent = ""; });
        return text;
    }
}
