// The time a long class list pasted into the Class List view takes to show
// its first rows and its status, in Chromium, Firefox ESR and WebKit's
// MiniBrowser (through tests/web/engines.js; WebKit needs an X server, so run
// this under tests/web/on_display.sh). From the paste to the first moment
// after the page has drawn the result: a frame asked for, then a task after
// it. A benchmark, not a test.
//
//   sh tests/web/on_display.sh node bench/web/paste.js <folder of the built page> [rows] [rounds] [engines...]
"use strict";

const path = require("path");
const { pathToFileURL } = require("url");
const { startEngine } = require(path.join(__dirname, "..", "..", "tests", "web", "engines.js"));

const pageDir = path.resolve(process.argv[2]);
const rows = Number(process.argv[3] || 10000);
const rounds = Number(process.argv[4] || 3);
const engines = process.argv.length > 5 ? process.argv.slice(5) : ["chromium", "firefox", "webkit"];
const page = pathToFileURL(path.join(pageDir, "index.html")).href;

// A list as a spreadsheet pastes it: one row in fifty refused (a 29 February
// of a year without one).
function list(count) {
    const lines = ["Name\tDate of birth\tDate of testing"];
    for (let i = 0; i < count; i += 1) {
        const born = i % 50 === 7 ? "2015-02-29" : `${2012 + (i % 6)}-${1 + (i % 12)}-${1 + (i % 28)}`;
        lines.push(`Child ${i + 1}\t${born}\t2026-03-${1 + (i % 28)}`);
    }
    return lines.join("\n") + "\n";
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function pasteTime(browser, text) {
    await browser.open("about:blank");
    await browser.open(page);
    const end = Date.now() + 15000;
    while (!(await browser.evaluate(() => document.documentElement.hasAttribute("data-ready")))) {
        if (Date.now() > end)
            throw new Error("the page never became ready");
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    await browser.evaluate(() => {
        document.getElementById("ToolsClassList").click();
        const box = document.getElementById("CL-OrderBox");
        box.value = "year-first";
        box.dispatchEvent(new Event("change", { bubbles: true }));
    });
    await browser.evaluate((t) => {
        window.__pasted = null;
        const box = document.getElementById("CL-Paste");
        box.value = t;
        const started = performance.now();
        box.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste" }));
        requestAnimationFrame(() => setTimeout(() => {
            const body = document.getElementById("CL-Table").tBodies[0];
            window.__pasted = { ms: performance.now() - started, status: document.getElementById("CL-Status").textContent,
                drawn: body.rows.length };
        }, 0));
    }, text);
    for (;;) {
        const got = await browser.evaluate(() => window.__pasted);
        if (got)
            return got;
        if (Date.now() > end + 60000)
            throw new Error("the list was never shown");
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

(async () => {
    const watchdog = setTimeout(() => process.exit(1), 900000);
    const text = list(rows);
    for (const name of engines) {
        const browser = await startEngine(name);
        try {
            const times = [];
            let last = null;
            for (let round = 0; round < rounds; round += 1) {
                last = await pasteTime(browser, text);
                times.push(last.ms);
            }
            console.log(`${name}: ${rows} rows pasted to first rows and status shown, median of ${rounds}: `
                + `${median(times).toFixed(0)} ms (${times.map((t) => t.toFixed(0)).join(", ")}); `
                + `${last.drawn} rows drawn; "${last.status.split("\n")[0]}"`);
        } finally {
            await browser.close();
        }
    }
    clearTimeout(watchdog);
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
