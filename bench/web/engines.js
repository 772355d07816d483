// The time to the first calculation possible in each browser engine: the page
// and the plain form page (plain.html), both from file://, in Chromium,
// Firefox ESR and WebKit's MiniBrowser at once (through tests/web/engines.js;
// WebKit needs an X server, so run this under tests/web/on_display.sh), in
// one run of interleaved rounds after a warm-up: each round visits every
// engine, in a turned order, and in each the two pages, in a turned order,
// so that the machine's load falls on all of them alike. Each page marks the
// moment with performance.mark("tempello-ready"). It prints each engine's
// medians and the median of its per-round ratios, and the longest main-thread
// task (50 ms or more) while each page loaded, where the engine reports long
// tasks (Chromium; Firefox and WebKit have no such report). A benchmark, not
// a test. With TEMPELLO_EARLIER naming the folder of an earlier build, it
// times that build too, in the same rounds, so that a change is judged under
// the same load.
//
//   sh tests/web/on_display.sh node bench/web/engines.js <folder of the built page> [rounds] [engines...]
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const { startEngine } = require(path.join(__dirname, "..", "..", "tests", "web", "engines.js"));

const pageDir = path.resolve(process.argv[2]);
const rounds = Number(process.argv[3] || 15);
const names = process.argv.length > 4 ? process.argv.slice(4) : ["chromium", "firefox", "webkit"];
const ours = pathToFileURL(path.join(pageDir, "index.html")).href;
const plainDir = fs.mkdtempSync(path.join(os.tmpdir(), "tempello-plain-"));
for (const name of ["plain.html", "plain.js"])
    fs.copyFileSync(path.join(__dirname, name), path.join(plainDir, name));
fs.cpSync(path.join(pageDir, "pictures"), path.join(plainDir, "pictures"), { recursive: true });
const plain = pathToFileURL(path.join(plainDir, "plain.html")).href;
const earlier = process.env.TEMPELLO_EARLIER
    ? pathToFileURL(path.join(path.resolve(process.env.TEMPELLO_EARLIER), "index.html")).href : null;

// Tasks that held the main thread 50 ms or more, seen from a script that runs
// before the page's own, where the engine reports them.
const LONG_TASKS = `
    window.__longest = null;
    if ((PerformanceObserver.supportedEntryTypes || []).includes("longtask")) {
        window.__longest = 0;
        new PerformanceObserver((list) => {
            for (const task of list.getEntries())
                window.__longest = Math.max(window.__longest, task.duration);
        }).observe({ type: "longtask", buffered: true });
    }`;

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function timeToReady(browser, url) {
    // A blank page between visits, so that each one is a fresh navigation.
    await browser.open("about:blank");
    await browser.open(url);
    const end = Date.now() + 10000;
    for (;;) {
        const at = await browser.evaluate(() => {
            const mark = performance.getEntriesByName("tempello-ready")[0];
            return mark ? mark.startTime : null;
        });
        if (at !== null) {
            // The long tasks come in after their end: a moment for the last one.
            await new Promise((resolve) => setTimeout(resolve, 100));
            const longest = await browser.evaluate(() => (window.__longest === undefined ? null : window.__longest));
            return { at, longest };
        }
        if (Date.now() > end)
            throw new Error(`${url} never became ready`);
        await new Promise((resolve) => setTimeout(resolve, 5));
    }
}

(async () => {
    const watchdog = setTimeout(() => process.exit(1), 900000);
    const engines = [];
    try {
        for (const name of names) {
            const browser = await startEngine(name);
            engines.push({ name, browser, ours: [], plain: [], ratios: [], earlier: [], earlierRatios: [],
                longest: { ours: null, plain: null, earlier: null } });
            if (browser.beforeEachPage)
                await browser.beforeEachPage(LONG_TASKS);
            await timeToReady(browser, ours);
            await timeToReady(browser, plain);
            if (earlier)
                await timeToReady(browser, earlier);
        }
        for (let round = 0; round < rounds; round += 1) {
            const order = engines.map((_, i) => engines[(i + round) % engines.length]);
            for (const engine of order) {
                const pages = round % 2 ? [plain, ours] : [ours, plain];
                if (earlier)
                    pages.splice(round % 3, 0, earlier);
                const got = new Map();
                for (const url of pages)
                    got.set(url, await timeToReady(engine.browser, url));
                engine.ours.push(got.get(ours).at);
                engine.plain.push(got.get(plain).at);
                engine.ratios.push(got.get(ours).at / got.get(plain).at);
                if (earlier) {
                    engine.earlier.push(got.get(earlier).at);
                    engine.earlierRatios.push(got.get(earlier).at / got.get(plain).at);
                }
                for (const [which, url] of [["ours", ours], ["plain", plain], ["earlier", earlier]]) {
                    if (!url)
                        continue;
                    const longest = got.get(url).longest;
                    if (longest !== null)
                        engine.longest[which] = Math.max(engine.longest[which] || 0, longest);
                }
            }
        }
        const task = (ms) => (ms === null ? "not reported" : ms === 0 ? "none of 50 ms or more" : `${ms.toFixed(0)} ms`);
        console.log(`First calculation possible, median of ${rounds} interleaved rounds (file://):`);
        for (const engine of engines) {
            console.log(`${engine.name}: Tempello ${median(engine.ours).toFixed(1)} ms, `
                + `plain page ${median(engine.plain).toFixed(1)} ms, ratio ${median(engine.ratios).toFixed(2)}; `
                + `longest task Tempello ${task(engine.longest.ours)}, plain page ${task(engine.longest.plain)}`);
            if (earlier) {
                console.log(`  earlier build ${median(engine.earlier).toFixed(1)} ms, `
                    + `ratio ${median(engine.earlierRatios).toFixed(2)}; longest task ${task(engine.longest.earlier)}`);
            }
        }
    } finally {
        for (const engine of engines)
            await engine.browser.close();
        clearTimeout(watchdog);
        fs.rmSync(plainDir, { recursive: true, force: true });
    }
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
