// Weight and speed of the web page, against a plain page with a form of the
// same shape (plain.html). A benchmark, not a test: it prints figures.
//
//   node bench/web/bench.js <folder of the built page> [rounds] [folder of an earlier build]
//
// With TEMPELLO_CPU_SLOWDOWN set, the CPU runs that many times slower.
//
// Weight: the bytes of every file the page loads at 1x, and of the whole
// folder (with the 2x pictures and the icons). Speed: the time from the start
// of navigation to the first moment a calculation is possible (the page has
// marked itself ready: fields filled in, library compiled), both pages opened
// from file:// in one Chromium session, in interleaved rounds after a warm-up
// of each; the medians and the median of the per-round ratios. The plain page
// shows the same pictures (plain.html). Given an earlier build, it times that
// too, in the same rounds, to show what a change did under the same load.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const { startBrowser } = require(path.join(__dirname, "..", "..", "tests", "web", "browser.js"));

const pageDir = path.resolve(process.argv[2]);
const rounds = Number(process.argv[3] || 30);
const ours = pathToFileURL(path.join(pageDir, "index.html")).href;
const earlier = process.argv[4] ? pathToFileURL(path.join(path.resolve(process.argv[4]), "index.html")).href : null;
// The plain page, beside a copy of the page's pictures.
const plainDir = fs.mkdtempSync(path.join(os.tmpdir(), "tempello-plain-"));
for (const name of ["plain.html", "plain.js"])
    fs.copyFileSync(path.join(__dirname, name), path.join(plainDir, name));
fs.cpSync(path.join(pageDir, "pictures"), path.join(plainDir, "pictures"), { recursive: true });
const plain = pathToFileURL(path.join(plainDir, "plain.html")).href;

// When the page marks itself ready, seen from a script that runs before any
// of the page's own.
const READY_WATCH = `
    new MutationObserver((changes, observer) => {
        if (document.documentElement && document.documentElement.hasAttribute("data-ready")) {
            window.__readyAt = performance.now();
            observer.disconnect();
        }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
    // Tasks that held the main thread 50 ms or more while the page loaded.
    window.__longest = 0;
    new PerformanceObserver((list) => {
        for (const task of list.getEntries())
            window.__longest = Math.max(window.__longest, task.duration);
    }).observe({ type: "longtask", buffered: true });`;

function folderBytes(dir) {
    return fs.readdirSync(dir, { withFileTypes: true }).reduce((sum, entry) => {
        const file = path.join(dir, entry.name);
        return sum + (entry.isDirectory() ? folderBytes(file) : fs.statSync(file).size);
    }, 0);
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// TEMPELLO_CPU_SLOWDOWN=4 slows the CPU down as Lighthouse does for a phone.
const slowdown = Number(process.env.TEMPELLO_CPU_SLOWDOWN || 1);

async function timeToReady(context, url) {
    const page = await context.newPage();
    if (slowdown > 1) {
        const session = await context.newCDPSession(page);
        await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
    }
    await page.addInitScript(READY_WATCH);
    await page.goto(url);
    await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
    while (!(await page.evaluate(() => window.__readyAt !== undefined)))
        await new Promise((resolve) => setTimeout(resolve, 5));
    const at = await page.evaluate(() => window.__readyAt);
    // The long tasks come in after their end: a moment for the last one.
    await new Promise((resolve) => setTimeout(resolve, 100));
    longestTasks.set(url, Math.max(longestTasks.get(url) || 0, await page.evaluate(() => window.__longest)));
    await page.close();
    return at;
}
const longestTasks = new Map();

async function loadedBytes(context, url) {
    const page = await context.newPage();
    const files = new Set();
    page.on("request", (request) => files.add(request.url()));
    await page.goto(url);
    await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
    await page.waitForLoadState("load");
    await page.close();
    let bytes = 0;
    for (const file of files)
        bytes += fs.statSync(new URL(file)).size;
    return { bytes, files: files.size };
}

(async () => {
    const browser = await startBrowser();
    const watchdog = setTimeout(() => { browser.close(); process.exit(1); }, 600000);
    try {
        const { context } = browser;
        const loaded = await loadedBytes(context, ours);
        const plainLoaded = await loadedBytes(context, plain);
        await timeToReady(context, ours);
        await timeToReady(context, plain);
        if (earlier)
            await timeToReady(context, earlier);
        const oursTimes = [];
        const plainTimes = [];
        const ratios = [];
        const earlierTimes = [];
        const earlierRatios = [];
        for (let round = 0; round < rounds; round += 1) {
            // Each round visits the pages in a turned order, so that none is
            // always first or last.
            const pages = earlier ? [ours, plain, earlier] : [ours, plain];
            const order = pages.map((_, i) => pages[(i + round) % pages.length]);
            const times = new Map();
            for (const url of order)
                times.set(url, await timeToReady(context, url));
            oursTimes.push(times.get(ours));
            plainTimes.push(times.get(plain));
            ratios.push(times.get(ours) / times.get(plain));
            if (earlier) {
                earlierTimes.push(times.get(earlier));
                earlierRatios.push(times.get(earlier) / times.get(plain));
            }
        }
        const kb = (bytes) => (bytes / 1024).toFixed(1) + " KB";
        console.log(`page loaded at 1x:   ${kb(loaded.bytes)} in ${loaded.files} files (target at most 150 KB)`);
        console.log(`page folder, whole:  ${kb(folderBytes(pageDir))}`);
        console.log(`plain page loaded:   ${kb(plainLoaded.bytes)} in ${plainLoaded.files} files`);
        console.log(`first calculation possible, median of ${rounds} interleaved rounds (file://):`);
        console.log(`  Tempello   ${median(oursTimes).toFixed(1)} ms`);
        console.log(`  plain page ${median(plainTimes).toFixed(1)} ms`);
        console.log(`  ratio      ${median(ratios).toFixed(2)} (median of per-round ratios; target at most 1.0)`);
        const longest = (url) => (longestTasks.get(url) ? `${longestTasks.get(url).toFixed(0)} ms` : "none of 50 ms or more");
        console.log(`longest main-thread task while loading, over all rounds: Tempello ${longest(ours)}, `
            + `plain page ${longest(plain)} (target under 50 ms)`);
        if (earlier) {
            console.log(`  earlier build ${median(earlierTimes).toFixed(1)} ms, ratio ${median(earlierRatios).toFixed(2)}`);
        }
    } finally {
        clearTimeout(watchdog);
        await browser.close();
        fs.rmSync(plainDir, { recursive: true, force: true });
    }
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
