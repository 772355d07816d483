// The Class List view in Chromium, Firefox or WebKit, from file://: Next
// Refused Row walked round its refused rows by mouse and by keyboard; a list
// of 10,000 rows, of which the table draws only those in view, reached by
// keyboard to its last row, its refused rows found, and copied whole.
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

// A long list: child i (from 0) born on a day of its own, tested in March
// 2026; one row in fifty, from row 9, born on 29 February 2015, which is
// refused. The spreadsheet's row of child i is i + 2.
const LONG = 10000;
function longList() {
    const lines = ["Name\tDate of birth\tDate of testing"];
    for (let i = 0; i < LONG; i += 1) {
        const born = i % 50 === 7 ? "2015-02-29" : `${2012 + (i % 6)}-${1 + (i % 12)}-${1 + (i % 28)}`;
        lines.push(`Child ${i + 1}\t${born}\t2026-03-${1 + (i % 28)}`);
    }
    return lines.join("\n") + "\n";
}
// Worked by hand: child 9999 (i = 9998) born 2014-3-3, tested 2026-03-3,
// 12 years 0 months 0 days, 144 months; child 10000 (i = 9999) born
// 2015-4-4, tested 2026-03-4, 10 years 11 months 0 days, 131 months; child 8
// (i = 7), row 9, refused.
const LAST_TWO = ["Child 9999\t2014-3-3\t2026-03-3\t12\t0\t0\t144", "Child 10000\t2015-4-4\t2026-03-4\t10\t11\t0\t131"];

// The rows drawn, each as its place for a screen reader, its number in the
// spreadsheet and its name, and whether it lies within the box's view.
const drawnRows = () => browser.evaluate(() => {
    const box = document.getElementById("CL-TableBox").getBoundingClientRect();
    const head = document.getElementById("CL-Table").tHead.getBoundingClientRect();
    return [...document.getElementById("CL-Table").tBodies[0].rows].filter((r) => !r.classList.contains("room"))
        .map((r) => {
            const at = r.getBoundingClientRect();
            return { index: r.getAttribute("aria-rowindex"), row: r.cells[0].textContent, name: r.cells[1].textContent,
                seen: at.top >= head.bottom - 1 && at.bottom <= box.bottom + 1 };
        });
});

async function longListScenarios() {
    await step(`a list of ${LONG} rows shows its status and draws only the rows in view`, async () => {
        await paste("");
        await openWithList(longList(), 200);
        assert.strictEqual((await browser.evaluate(() => document.getElementById("CL-Status").textContent))
            .split("\n")[0], `${LONG} rows; refused: 200`);
        assert.strictEqual(await browser.evaluate(() =>
            document.getElementById("CL-Table").getAttribute("aria-rowcount")), String(LONG + 1));
        const rows = await drawnRows();
        assert.ok(rows.length > 10 && rows.length < 200, `${rows.length} rows drawn`);
        // Each row's place for a screen reader is its row in the spreadsheet
        // (the header is row 1), from the first on.
        assert.deepStrictEqual(rows.slice(0, 3).map((r) => [r.index, r.row, r.name]),
            [["2", "2", "Child 1"], ["3", "3", "Child 2"], ["4", "4", "Child 3"]]);
        for (const r of rows)
            assert.strictEqual(r.index, r.row, "a row's place is not its row");
        assert.ok(rows[0].seen, "the first row is not in view");
    });

    await step("End, Page Up and Home in the table reach the last row and the first", async () => {
        await browser.focus("CL-TableBox");
        await browser.press("End");
        await until((n) => [...document.getElementById("CL-Table").tBodies[0].rows]
            .some((r) => r.getAttribute("aria-rowindex") === String(n + 1)), LONG, "the last row drawn", 5000);
        let rows = await drawnRows();
        const last = rows.find((r) => r.name === "Child 10000");
        assert.deepStrictEqual(last, { index: String(LONG + 1), row: String(LONG + 1), name: "Child 10000", seen: true });
        for (const r of rows)
            assert.strictEqual(r.index, r.row, "a row's place is not its row");
        await browser.press("PageUp");
        await until((n) => ![...document.getElementById("CL-Table").tBodies[0].rows]
            .some((r) => r.getAttribute("aria-rowindex") === String(n + 1) && r.getBoundingClientRect().bottom
                <= document.getElementById("CL-TableBox").getBoundingClientRect().bottom + 1), LONG,
        "the last row scrolled away", 5000);
        rows = await drawnRows();
        const seen = rows.filter((r) => r.seen).map((r) => Number(r.row));
        assert.ok(seen.length > 3 && Math.max(...seen) < LONG + 1 && Math.max(...seen) > LONG - 40, seen.join());
        await browser.press("Home");
        await until(() => [...document.getElementById("CL-Table").tBodies[0].rows]
            .some((r) => r.getAttribute("aria-rowindex") === "2"), undefined, "the first row drawn", 5000);
        rows = await drawnRows();
        assert.deepStrictEqual(rows[0], { index: "2", row: "2", name: "Child 1", seen: true });
    });

    await step("Next Refused Row reaches refused rows the table has not drawn, from the one it showed", async () => {
        const walked = [];
        for (let i = 0; i < 4; i += 1) {
            await browser.click("CL-NextRefusedBtn");
            const row = await focusedRow();
            const seen = (await drawnRows()).find((r) => Number(r.row) === row);
            walked.push([row, seen ? seen.seen : "not drawn"]);
        }
        assert.deepStrictEqual(walked, [[9, true], [59, true], [109, true], [159, true]]);
        // Scrolled away by keyboard, and on from the last one shown.
        await browser.focus("CL-TableBox");
        await browser.press("End");
        await browser.click("CL-NextRefusedBtn");
        assert.strictEqual(await focusedRow(), 209);
    });

    await step("Copy Results copies the whole list, every row, drawn or not", async () => {
        await browser.evaluate(() => {
            window.__copied = null;
            const writeText = (text) => {
                window.__copied = text;
                return Promise.resolve();
            };
            Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText } });
        });
        await browser.click("CL-CopyBtn");
        await until(() => window.__copied !== null, undefined, "the copy", 5000);
        const lines = (await browser.evaluate(() => window.__copied)).split("\n");
        assert.strictEqual(lines.length, LONG + 2);
        assert.strictEqual(lines[LONG + 1], "");
        assert.match(lines[0], /^Name\tDate of birth\tDate of testing\tYears\tMonths\tDays\tTotal months\t/);
        assert.deepStrictEqual(lines.slice(LONG - 1, LONG + 1).map((l) => l.split("\t").slice(0, 7).join("\t")),
            LAST_TWO);
        assert.match(lines[8], /^Child 8\t2015-02-29\t2026-03-8\t\t/);
        assert.strictEqual(await browser.evaluate(() => document.getElementById("CL-CopyStatus").textContent),
            "Results copied to the clipboard.");
    });

    await step("Select All in the table chooses the whole list, and Copy takes it", async () => {
        await browser.focus("CL-TableBox");
        await browser.selectAll();
        const copied = await browser.evaluate(() => {
            // Firefox gives the event a copy of the data it was made with.
            const copy = new ClipboardEvent("copy", { bubbles: true, cancelable: true,
                clipboardData: new DataTransfer() });
            document.getElementById("CL-TableBox").dispatchEvent(copy);
            return copy.clipboardData.getData("text/plain");
        });
        const lines = copied.split("\n");
        assert.strictEqual(lines.length, LONG + 2);
        assert.deepStrictEqual(lines.slice(LONG - 1, LONG + 1).map((l) => l.split("\t").slice(0, 7).join("\t")),
            LAST_TWO);
    });
}

(async () => {
    browser = await startEngine(ENGINE);
    await browser.open(pathToFileURL(path.join(PAGE_DIR, "index.html")).href);
    await until(() => document.documentElement.hasAttribute("data-ready"), undefined, "the age library");
    await scenarios();
    await longListScenarios();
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
