// The Class List view in Chromium, Firefox or WebKit: Next Refused Row walked
// round its refused rows by mouse and by keyboard, from file://.
//
//   node classlist_engine_test.js chromium|firefox|webkit <folder of the built page>
"use strict";

const assert = require("assert");
const path = require("path");
const { pathToFileURL } = require("url");
const { startEngine } = require("./engines");

const ENGINE = process.argv[2];
const PAGE_DIR = path.resolve(process.argv[3]);
const LIMIT = 100;
let browser = null;

const watchdog = setTimeout(async () => {
    console.log(`FAIL: the ${ENGINE} test took longer than ${LIMIT} s`);
    if (browser)
        await browser.close().catch(() => {});
    process.exit(1);
}, LIMIT * 1000);

let failures = 0;
let passes = 0;
async function step(name, body) {
    const started = Date.now();
    try {
        await body();
        passes += 1;
        console.log(`PASS ${ENGINE}: ${name} (${Date.now() - started} ms)`);
    } catch (error) {
        failures += 1;
        console.log(`FAIL ${ENGINE}: ${name}: ${error.stack || error}`);
    }
}

async function until(condition, argument, what, timeout = 10000) {
    const end = Date.now() + timeout;
    while (!(await browser.evaluate(condition, argument))) {
        if (Date.now() > end)
            throw new Error(`timed out waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

const focused = () => browser.evaluate(() => document.activeElement && document.activeElement.id);

// The spreadsheet's number of the row with the focus, or what has it instead.
const focusedRow = () => browser.evaluate(() => {
    const f = document.activeElement;
    return f && f.tagName === "TR" ? Number(f.cells[0].textContent) : `${f && f.tagName}#${f && f.id}`;
});

// A list as a paste from a spreadsheet would give it.
function paste(text) {
    return browser.evaluate((t) => {
        const box = document.getElementById("CL-Paste");
        box.value = t;
        box.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste" }));
    }, text);
}

// Rows 3, 4 and 6 refused (a 29 February 2015, a month 13, a test before
// the birth), with rows that are not between and after them.
const THREE_REFUSED = "Name\tDate of birth\tDate of testing\n"
    + "Ann\t2016-02-29\t2026-12-13\n"
    + "Ben\t2015-02-29\t2026-01-10\n"
    + "Cal\t2016-13-01\t2026-01-10\n"
    + "Dee\t2016-01-01\t2026-01-10\n"
    + "Eve\t2016-01-01\t2015-01-10\n"
    + "Fay\t2016-01-01\t2026-01-10\n";
const WALK = [3, 4, 6, 3, 4, 6];

async function openWithList(text, refused) {
    if (await browser.evaluate(() => document.getElementById("ClassList").hidden)) {
        await browser.click("ToolsClassList");
        await until(() => !document.getElementById("ClassList").hidden, undefined, "the Class List view");
    }
    await browser.evaluate(() => {
        const box = document.getElementById("CL-OrderBox");
        box.value = "year-first";
        box.dispatchEvent(new Event("change", { bubbles: true }));
    });
    await paste(text);
    await until((count) => document.getElementById("CL-Status").textContent.includes(`refused: ${count}`),
        refused, "the list's status");
}

async function scenarios() {
    await step("Next Refused Row by mouse goes round the three refused rows twice", async () => {
        await openWithList(THREE_REFUSED, 3);
        const walked = [];
        for (let i = 0; i < WALK.length; i += 1) {
            await browser.click("CL-NextRefusedBtn");
            walked.push(await focusedRow());
        }
        assert.deepStrictEqual(walked, WALK);
    });

    await step("Next Refused Row by keyboard goes round the three refused rows twice", async () => {
        // A list worked anew starts again from the top.
        await paste("");
        await openWithList(THREE_REFUSED, 3);
        const walked = [];
        for (let i = 0; i < WALK.length; i += 1) {
            // The button has the focus as the key goes down, not the row.
            await browser.focus("CL-NextRefusedBtn");
            assert.strictEqual(await focused(), "CL-NextRefusedBtn");
            if (ENGINE === "firefox") {
                // Headless Firefox never gives its window the focus, and
                // there a key reaches the button without pressing it: the
                // button is pressed as a key does, the focus left on it.
                await browser.evaluate(() => document.activeElement.click());
            } else {
                await browser.press(i % 2 === 0 ? "Enter" : "Space");
            }
            walked.push(await focusedRow());
        }
        assert.deepStrictEqual(walked, WALK);
    });
}

(async () => {
    browser = await startEngine(ENGINE);
    await browser.open(pathToFileURL(path.join(PAGE_DIR, "index.html")).href);
    await until(() => document.documentElement.hasAttribute("data-ready"), undefined, "the age library");
    await scenarios();
    console.log(`${ENGINE}: ${passes} passed, ${failures} failed`);
})().catch((error) => {
    failures += 1;
    console.log(`FAIL ${ENGINE}: ${error.stack || error}`);
}).finally(async () => {
    clearTimeout(watchdog);
    if (browser)
        await browser.close().catch(() => {});
    console.log(failures === 0 ? "all passed" : `${failures} failed`);
    process.exit(failures === 0 ? 0 : 1);
});
