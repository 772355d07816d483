// The time to the first calculation possible in each browser engine: the page
// and the plain form page (plain.html), both from file://, in interleaved
// rounds after a warm-up, in Chromium, Firefox ESR and WebKit's MiniBrowser
// (through tests/web/engines.js; WebKit needs an X server, so run this under
// tests/web/on_display.sh). Each page marks the moment with
// performance.mark("tempello-ready"). A benchmark, not a test.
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
const engines = process.argv.length > 4 ? process.argv.slice(4) : ["chromium", "firefox", "webkit"];
const ours = pathToFileURL(path.join(pageDir, "index.html")).href;
const plainDir = fs.mkdtempSync(path.join(os.tmpdir(), "tempello-plain-"));
for (const name of ["plain.html", "plain.js"])
    fs.copyFileSync(path.join(__dirname, name), path.join(plainDir, name));
fs.cpSync(path.join(pageDir, "pictures"), path.join(plainDir, "pictures"), { recursive: true });
const plain = pathToFileURL(path.join(plainDir, "plain.html")).href;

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
        if (at !== null)
            return at;
        if (Date.now() > end)
            throw new Error(`${url} never became ready`);
        await new Promise((resolve) => setTimeout(resolve, 5));
    }
}

(async () => {
    const watchdog = setTimeout(() => process.exit(1), 600000);
    for (const name of engines) {
        const browser = await startEngine(name);
        try {
            await timeToReady(browser, ours);
            await timeToReady(browser, plain);
            const times = { ours: [], plain: [], ratios: [] };
            for (let round = 0; round < rounds; round += 1) {
                const order = round % 2 ? [plain, ours] : [ours, plain];
                const got = new Map();
                for (const url of order)
                    got.set(url, await timeToReady(browser, url));
                times.ours.push(got.get(ours));
                times.plain.push(got.get(plain));
                times.ratios.push(got.get(ours) / got.get(plain));
            }
            console.log(`${name}: first calculation possible, median of ${rounds} interleaved rounds (file://): `
                + `Tempello ${median(times.ours).toFixed(1)} ms, plain page ${median(times.plain).toFixed(1)} ms, `
                + `ratio ${median(times.ratios).toFixed(2)}`);
        } finally {
            await browser.close();
        }
    }
    clearTimeout(watchdog);
    fs.rmSync(plainDir, { recursive: true, force: true });
})().catch((error) => {
    console.error(error);
    fs.rmSync(plainDir, { recursive: true, force: true });
    process.exit(1);
});
