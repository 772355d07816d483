// Tempello's web page in real headless Chromium: typing and pasting with real
// keys, the tab order, Enter, every refusal with its message and the focus it leaves,
// Clear, help, the Corrected Age view (the due date or the gestational age,
// whichever was typed last, rounding to whole weeks, the ages in weeks, the
// notes) and Copy Results, names in the accessibility tree, the width of a
// phone and 200 % zoom; no request beyond
// the page's own files and no console error. First from file://, then from a
// server on 127.0.0.1 that is then stopped, the page reloading offline
// through its service worker.
//
//   node page_test.js <folder of the built page>
"use strict";

const assert = require("assert");
const fs = require("fs");
const http = require("http");
const path = require("path");
const { pathToFileURL } = require("url");
const { startBrowser } = require("./browser");
const { readCatalog, catalogCodes, fill } = require("./catalogs");
const { classListCases, withMark, FOLDER: CLASS_LISTS } = require("./classlists");

const PAGE_DIR = path.resolve(process.argv[2]);
let browser = null;
let server = null;

// Anything that runs away is a failure, with the browser and the server
// stopped, well inside the bound that the test command runs under.
const watchdog = setTimeout(async () => {
    console.log("FAIL: the page test took longer than 150 s");
    await stopAll();
    process.exit(1);
}, 150000);

async function stopAll() {
    if (server) {
        server.closeAllConnections();
        server.close();
        server = null;
    }
    if (browser)
        await browser.close().catch(() => {});
}

let failures = 0;
async function step(name, body) {
    try {
        await body();
        console.log(`PASS ${name}`);
    } catch (error) {
        failures += 1;
        console.log(`FAIL ${name}: ${error.stack || error}`);
    }
}

// Everything the page asks for, and everything it complains about.
function watch(context, base) {
    const seen = { foreign: [], errors: [] };
    context.on("request", (request) => {
        if (!request.url().startsWith(base))
            seen.foreign.push(request.url());
    });
    context.on("console", (message) => {
        if (message.type() === "error")
            seen.errors.push(message.text());
    });
    context.on("weberror", (error) => seen.errors.push(String(error.error())));
    return seen;
}

// Waits for a condition in the page. (Playwright's waitForFunction compiles
// its predicate inside the page, which the page's policy rightly refuses.)
async function until(page, condition, argument, timeout = 10000) {
    const end = Date.now() + timeout;
    while (!(await page.evaluate(condition, argument))) {
        if (Date.now() > end)
            throw new Error(`timed out waiting for ${condition}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

const value = (page, id) => page.inputValue(`[id="${id}"]`);
const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
const values = (page, ids) => Promise.all(ids.map((id) => value(page, id)));

async function setFields(page, entries) {
    for (const [id, text] of Object.entries(entries))
        await page.fill(`[id="${id}"]`, text);
}

async function browserToday(page) {
    return page.evaluate(() => {
        const d = new Date();
        return [String(d.getFullYear()), String(d.getMonth() + 1), String(d.getDate())];
    });
}

// Presses the key that ends a refusal and checks the message, the field that
// has the focus and that its text is selected for retyping.
async function expectRefusal(page, text, field, key = "Enter") {
    const dialog = page.locator("#Message");
    await dialog.waitFor({ state: "visible", timeout: 5000 });
    assert.strictEqual(await page.textContent("#MessageText"), text);
    assert.strictEqual(await focused(page), "MessageOk");
    await page.keyboard.press(key);
    await dialog.waitFor({ state: "hidden", timeout: 5000 });
    // The dialog's close event, which moves the focus, comes a moment later.
    await until(page, (id) => {
        const f = document.activeElement;
        return f && f.id === id && f.selectionStart === 0 && f.selectionEnd === f.value.length;
    }, field, 5000).catch(() => {});
    assert.strictEqual(await focused(page), field);
    const selection = await page.evaluate(() => {
        const f = document.activeElement;
        return [f.selectionStart, f.selectionEnd, f.value.length];
    });
    assert.deepStrictEqual(selection, [0, selection[2], selection[2]], "the field's text is not selected");
}

// The Corrected Age view, opened afresh with the calculator's dates.
async function openCorrectedAge(page, birth, test) {
    // A refusal that an earlier failure left open would hold every click.
    if (await page.isVisible("#Message"))
        await page.keyboard.press("Escape");
    if (await page.isVisible("#CorrectedAge"))
        await page.click("#CA-CloseBtn");
    const [by, bm, bd] = birth.split("/");
    const [ty, tm, td] = test.split("/");
    await setFields(page, { DOByFld: by, DOBmFld: bm, DOBdFld: bd, DOTyFld: ty, DOTmFld: tm, DOTdFld: td });
    await page.click("#ToolsCorrectedAge");
}

// Types a date into a row with real keys, from its year field on, over what
// the fields held (Tab selects the next field's text).
async function typeDate(page, yearId, date) {
    const [first, ...rest] = date.split("/");
    await page.focus(`[id="${yearId}"]`);
    await page.keyboard.press("Control+A");
    await page.keyboard.type(first);
    for (const part of rest) {
        await page.keyboard.press("Tab");
        await page.keyboard.type(part);
    }
}

const typeGestation = (page, gestation) => typeDate(page, "CA-GAwFld", gestation.replace("+", "/"));

// What the Corrected Age view shows: due date; weeks/days early;
// chronological age; corrected age. Its two ages in weeks. The gestational
// age as weeks+days.
async function caFigures(page) {
    const v = await values(page, ["CA-DueYFld", "CA-DueMFld", "CA-DueDFld", "CA-EarlyWFld", "CA-EarlyDFld",
        "CA-AgeYFld", "CA-AgeMfld", "CA-AgeDFld", "CA-CorrYFld", "CA-CorrMFld", "CA-CorrDFld"]);
    return `${v.slice(0, 3).join("/")}; ${v[3]}/${v[4]}; ${v.slice(5, 8).join("/")}; ${v.slice(8).join("/")}`;
}
const caWeeks = async (page) => (await values(page, ["CA-AgeWeeksFld", "CA-CorrWeeksFld"])).join("; ");
const caGestation = async (page) => (await values(page, ["CA-GAwFld", "CA-GAdFld"])).join("+");
const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

// The credit and copyright lines (src/version/versioninfo.h), and the word
// for a browser without JavaScript.
const CREDIT = "Written by the Tempello developers, www.tempello.org";
const COPYRIGHT = "Copyright (c) 2026 The Tempello developers";
const NOSCRIPT = "Tempello needs JavaScript to compute ages. It sends nothing anywhere.";

const THRESHOLD_NOTE = "Born less than 3 weeks early: some screening tools correct only for a child born 3 or more "
    + "weeks early. The corrected age is shown all the same.";
const ROUNDING_CAPTION = "Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)";

async function noSidewaysScroll(page) {
    const [scroll, client] = await page.evaluate(() =>
        [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    assert.ok(scroll <= client, `the page is ${scroll} px wide in a ${client} px window`);
}

// Every control of both views has a name in the accessibility tree, and the
// pictures carry their meaning.
async function checkAccessibilityTree(page) {
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send("Accessibility.getFullAXTree");
    await session.detach();
    const named = (role) => nodes.filter((n) => !n.ignored && n.role && n.role.value === role)
        .map((n) => (n.name ? n.name.value : ""));
    const controls = [...named("textbox"), ...named("button"), ...named("combobox"), ...named("spinbutton"),
        ...named("checkbox")];
    const expectedCount = await page.evaluate(() =>
        [...document.querySelectorAll("input, button, select, textarea")].filter((e) => e.offsetParent !== null).length);
    assert.strictEqual(controls.length, expectedCount, `controls in the tree: ${controls}`);
    assert.ok(controls.every((name) => name.trim() !== ""), `a control without a name: ${controls}`);
    return { controls, images: named("image") };
}

async function fileTests() {
    const page = browser.context.pages()[0] || await browser.context.newPage();
    const base = pathToFileURL(PAGE_DIR).href + "/";
    const seen = watch(browser.context, base);
    await browser.context.grantPermissions(["clipboard-read", "clipboard-write"]).catch(() => {});
    await page.goto(base + "index.html");
    await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
    const today = await browserToday(page);
    const year = today[0];

    await step("file: opens with today's date filled in and the birth year focused", async () => {
        assert.deepStrictEqual(await values(page, ["DOTyFld", "DOTmFld", "DOTdFld"]), today);
        // The browser gives the autofocus with the first frame after parsing.
        await until(page, () => document.activeElement && document.activeElement.id === "DOByFld", undefined, 5000)
            .catch(() => {});
        assert.strictEqual(await focused(page), "DOByFld");
        assert.strictEqual(await page.title(), "Tempello");
    });

    await step("file: digits only, up to each field's length", async () => {
        await page.focus("#DOByFld");
        await page.keyboard.type("20x1-6.7");
        assert.strictEqual(await value(page, "DOByFld"), "2016");
        await page.focus("#DOBmFld");
        await page.keyboard.type("123");
        assert.strictEqual(await value(page, "DOBmFld"), "12");
        await page.focus("#DOBdFld");
        await page.keyboard.type(" 2a");
        assert.strictEqual(await value(page, "DOBdFld"), "2");
    });

    await step("file: a whole date pasted into any field of a row fills the row, one undo puts it back", async () => {
        // The browser's locale gives the order of a date that is not year
        // first; the override lasts while its session is open.
        const session = await page.context().newCDPSession(page);
        const paste = async (id, text) => {
            await page.evaluate((t) => navigator.clipboard.writeText(t), text);
            await page.focus(`[id="${id}"]`);
            await page.keyboard.press("Control+V");
        };
        const rows = async () => [(await values(page, ["DOByFld", "DOBmFld", "DOBdFld"])).join("/"),
            (await values(page, ["DOTyFld", "DOTmFld", "DOTdFld"])).join("/"),
            (await values(page, ["AgeYFld", "AgeMfld", "AgeDFld"])).join("/")];
        try {
            await session.send("Emulation.setLocaleOverride", { locale: "en-US" });
            await setFields(page, { DOByFld: "2001", DOBmFld: "5", DOBdFld: "6", DOTyFld: "2025", DOTmFld: "3",
                DOTdFld: "7" });
            await paste("DOBmFld", "2016-02-29");
            assert.deepStrictEqual(await rows(), ["2016/2/29", "2025/3/7", "//"]);
            // Undone from another field of the row.
            await page.focus("#DOBdFld");
            await page.keyboard.press("Control+Z");
            assert.deepStrictEqual(await rows(), ["2001/5/6", "2025/3/7", "//"]);
            // The locale's order, with blanks around; another locale's order
            // is refused, as are a two-digit year and a day that does not
            // exist.
            await paste("DOTdFld", " 2/29/2016\n");
            await paste("DOTyFld", "29.02.2016");
            await paste("DOTmFld", "2/29/16");
            await paste("DOTmFld", "2015/2/29");
            assert.deepStrictEqual(await rows(), ["2001/5/6", "2016/2/29", "//"]);
            await session.send("Emulation.setLocaleOverride", { locale: "de-DE" });
            await paste("DOByFld", "29.02.2016");
            await paste("DOTmFld", "2/29/2016");
            assert.deepStrictEqual(await rows(), ["2016/2/29", "2016/2/29", "//"]);
            // Digits that fit go into the one field, a line break left off;
            // other text is refused.
            await setFields(page, { DOBdFld: "" });
            await paste("DOBdFld", "7\n");
            await paste("DOBmFld", "19a7");
            assert.deepStrictEqual(await rows(), ["2016/2/7", "2016/2/29", "//"]);
            // A date dropped in from elsewhere fills the row too.
            await page.evaluate(() => {
                const data = new DataTransfer();
                data.setData("text/plain", "2024-12-25");
                document.getElementById("DOBmFld").dispatchEvent(new DragEvent("drop", { dataTransfer: data,
                    bubbles: true, cancelable: true }));
            });
            assert.deepStrictEqual(await rows(), ["2024/12/25", "2016/2/29", "//"]);
        } finally {
            await session.detach();
        }
    });

    await step("file: Enter calculates 2016/2/29 to 2026/12/13 as 10/9/14", async () => {
        await setFields(page, { DOTyFld: "", DOTmFld: "", DOTdFld: "", DOByFld: "", DOBmFld: "", DOBdFld: "" });
        await page.focus("#DOTyFld");
        await page.keyboard.type("2026");
        await page.keyboard.press("Tab");
        await page.keyboard.type("12");
        await page.keyboard.press("Tab");
        await page.keyboard.type("13");
        await page.keyboard.press("Tab");
        await page.keyboard.type("2016");
        await page.keyboard.press("Tab");
        await page.keyboard.type("2");
        await page.keyboard.press("Tab");
        await page.keyboard.type("29");
        await page.keyboard.press("Enter");
        assert.deepStrictEqual(await values(page, ["AgeYFld", "AgeMfld", "AgeDFld"]), ["10", "9", "14"]);
        assert.strictEqual(await focused(page), "DOBdFld");
    });

    await step("file: tab order runs through the rows, the results, then the buttons", async () => {
        await page.focus("#ToolsClassList");
        const order = [];
        for (let i = 0; i < 12; i += 1) {
            await page.keyboard.press("Tab");
            order.push(await focused(page));
        }
        assert.deepStrictEqual(order, ["DOTyFld", "DOTmFld", "DOTdFld", "DOByFld", "DOBmFld", "DOBdFld", "AgeYFld",
            "AgeMfld", "AgeDFld", "CalcBtn", "HelpBtn", "ClearBtn"]);
    });

    const refusals = [
        ["birth year 1899", { DOByFld: "1899" }, `DOB year must range from 1900 to ${year}`, "DOByFld"],
        ["birth year next year", { DOByFld: String(Number(year) + 1) }, `DOB year must range from 1900 to ${year}`,
            "DOByFld"],
        ["empty birth year", { DOByFld: "" }, `DOB year must range from 1900 to ${year}`, "DOByFld"],
        ["birth month 13", { DOBmFld: "13" }, "DOB month must range from 1 to 12", "DOBmFld"],
        ["31 April", { DOBmFld: "4", DOBdFld: "31" }, "DOB day must range from 1 to 30", "DOBdFld"],
        ["29 February 2015", { DOByFld: "2015", DOBmFld: "2", DOBdFld: "29" }, "DOB day must range from 1 to 28",
            "DOBdFld"],
        ["test month 0", { DOTmFld: "0" }, "Test month must range from 1 to 12", "DOTmFld"],
        ["30 February 2024", { DOTyFld: "2024", DOTmFld: "2", DOTdFld: "30" }, "Test day must range from 1 to 29",
            "DOTdFld"],
        ["test before birth", { DOTyFld: "2016", DOTmFld: "2", DOTdFld: "28" },
            "Date of Test must be later than Date of Birth", "DOTyFld"],
    ];
    for (const [name, entries, text, field] of refusals) {
        await step(`file: refuses ${name}, then focuses ${field}`, async () => {
            await setFields(page, { DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "2016", DOBmFld: "2",
                DOBdFld: "29", ...entries });
            await page.focus("#DOBdFld");
            await page.keyboard.press("Enter");
            await expectRefusal(page, text, field);
        });
    }

    await step("file: Escape closes a refusal too, and Calculate by click", async () => {
        await setFields(page, { DOBmFld: "0" });
        await page.click("#CalcBtn");
        await expectRefusal(page, "DOB month must range from 1 to 12", "DOBmFld", "Escape");
        assert.strictEqual(await page.getAttribute("#Message", "role"), "alertdialog");
    });

    await step("file: Clear empties the fields, fills in today and focuses the test year", async () => {
        await setFields(page, { DOByFld: "2016", DOBmFld: "2", DOBdFld: "29", DOTyFld: "2026", DOTmFld: "12",
            DOTdFld: "13" });
        await page.click("#CalcBtn");
        await page.focus("#ClearBtn");
        await page.keyboard.press("Enter");
        assert.deepStrictEqual(await values(page, ["DOByFld", "DOBmFld", "DOBdFld", "AgeYFld", "AgeMfld", "AgeDFld"]),
            ["", "", "", "", "", ""]);
        assert.deepStrictEqual(await values(page, ["DOTyFld", "DOTmFld", "DOTdFld"]), today);
        assert.strictEqual(await focused(page), "DOTyFld");
    });

    await step("file: ? shows the help text, typing puts it away", async () => {
        assert.ok(await page.isHidden("#Purpose"));
        await page.focus("#HelpBtn");
        await page.keyboard.press("Space");
        assert.ok(await page.isVisible("#Purpose"));
        assert.match(await page.textContent("#Purpose"), /^Following the rules of many standardized tests.*Copyright/);
        assert.strictEqual(await page.getAttribute("#HelpBtn", "aria-expanded"), "true");
        await page.focus("#DOByFld");
        await page.keyboard.type("2");
        assert.ok(await page.isHidden("#Purpose"));
        assert.strictEqual(await value(page, "DOByFld"), "2");
    });

    let tree = null;
    await step("file: every control of the calculator is named; its captions are text", async () => {
        tree = await checkAccessibilityTree(page);
        assert.ok(tree.images.includes("Tempello"), `no title picture: ${tree.images}`);
        assert.deepStrictEqual(await page.evaluate(() => [...document.querySelectorAll("#Calculator .dates :is(label, .head)")]
            .map((e) => e.textContent)), ["Year", "Month", "Day", "Date of Testing", "Date of Birth", "Age"]);
        for (const name of ["Date of testing, year", "Date of birth, day", "Age in months", "Calculate", "Help",
            "Clear", "Corrected Age"])
            assert.ok(tree.controls.includes(name), `no control named ${name}`);
    });

    await step("file: Corrected Age takes the calculator's dates; Enter computes", async () => {
        await setFields(page, { DOByFld: "2024", DOBmFld: "1", DOBdFld: "20", DOTyFld: "2025", DOTmFld: "2",
            DOTdFld: "28" });
        await page.click("#ToolsCorrectedAge");
        assert.ok(await page.isHidden("#Calculator"));
        assert.deepStrictEqual(await values(page, ["CA-DOTyFld", "CA-DOTmFld", "CA-DOTdFld", "CA-DOByFld",
            "CA-DOBmFld", "CA-DOBdFld"]), ["2025", "2", "28", "2024", "1", "20"]);
        assert.strictEqual(await focused(page), "CA-GAwFld");
        await page.keyboard.type("34");
        await page.keyboard.press("Tab");
        await page.keyboard.type("2");
        await page.keyboard.press("Enter");
        assert.deepStrictEqual(await values(page, ["CA-DueYFld", "CA-DueMFld", "CA-DueDFld", "CA-EarlyWFld",
            "CA-EarlyDFld", "CA-AgeYFld", "CA-AgeMfld", "CA-AgeDFld", "CA-CorrYFld", "CA-CorrMFld", "CA-CorrDFld"]),
        ["2024", "2", "29", "5", "5", "1", "1", "8", "0", "11", "29"]);
        assert.strictEqual(await page.textContent("#CA-Notes"), "");
    });

    await step("file: Copy Results puts the summary on the clipboard", async () => {
        await page.selectOption("#CA-TermBox", "40");
        await page.click("#CA-CopyBtn");
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.strictEqual(copied, "Date of birth: 2024/1/20\n"
            + "Date of testing: 2025/2/28\n"
            + "Gestational age at birth: 34 weeks, 2 days\n"
            + "Rounded to whole weeks: no\n"
            + "Term: 40 weeks\n"
            + "Due date: 2024/2/29\n"
            + "Born early by: 5 weeks, 5 days\n"
            + "Chronological age: 1 year, 1 month, 8 days\n"
            + "Chronological age in weeks: 57 weeks, 6 days\n"
            + "Corrected age: 0 years, 11 months, 29 days\n"
            + "Corrected age in weeks: 52 weeks, 1 day\n");
        assert.strictEqual(await page.textContent("#CA-CopyStatus"), "Results copied to the clipboard.");
        assert.strictEqual(await page.getAttribute("#CA-CopyStatus", "role"), "status");
    });

    await step("file: Copy Results without a clipboard API copies all the same, or says why it could not", async () => {
        // As on a plain-HTTP page, where browsers give no clipboard API.
        await page.evaluate(() => Object.defineProperty(navigator, "clipboard", { value: undefined,
            configurable: true }));
        try {
            await page.evaluate(() => { document.execCommand = () => false; });
            await page.click("#CA-CopyBtn");
            assert.match(await page.textContent("#CA-CopyStatus"), /^Could not copy: .*HTTPS/);
            assert.strictEqual(await focused(page), "CA-CopyBtn");
            await page.evaluate(() => { delete document.execCommand; });
            await page.click("#CA-CopyBtn");
            assert.strictEqual(await page.textContent("#CA-CopyStatus"), "Results copied to the clipboard.");
        } finally {
            await page.evaluate(() => { delete navigator.clipboard; delete document.execCommand; });
        }
        assert.match(await clipboard(page), /^Date of birth: 2024\/1\/20\n/);
        // A change takes the word away with the figures.
        await page.focus("#CA-GAdFld");
        await page.keyboard.press("Control+A");
        await page.keyboard.type("3");
        assert.strictEqual(await page.textContent("#CA-CopyStatus"), "");
        assert.strictEqual(await value(page, "CA-CorrYFld"), "");
    });

    await step("file: the Corrected Age view refuses with the field to correct, notes and the term", async () => {
        await setFields(page, { "CA-GAwFld": "45" });
        await page.click("#CA-CopyBtn");
        await expectRefusal(page, "Gestational age weeks must range from 20 to 44", "CA-GAwFld");
        await setFields(page, { "CA-GAwFld": "32", "CA-GAdFld": "7" });
        await page.keyboard.press("Enter");
        await expectRefusal(page, "Gestational age days must range from 0 to 6", "CA-GAdFld");
        await setFields(page, { "CA-DOBmFld": "13" });
        await page.keyboard.press("Enter");
        await expectRefusal(page, "DOB month must range from 1 to 12", "CA-DOBmFld");
        // Born at 41 weeks against a term of 38: no correction, and a note.
        await setFields(page, { "CA-DOBmFld": "1", "CA-GAwFld": "41", "CA-GAdFld": "0" });
        await page.focus("#CA-TermBox");
        await page.selectOption("#CA-TermBox", "38");
        await page.keyboard.press("Enter");
        assert.deepStrictEqual(await values(page, ["CA-CorrYFld", "CA-CorrMFld", "CA-CorrDFld"]), ["1", "1", "8"]);
        assert.strictEqual(await page.textContent("#CA-Notes"),
            "Born at or after term: no correction, the corrected age equals the chronological age.");
        const view = await checkAccessibilityTree(page);
        for (const name of ["Gestational age, weeks", "Term that the correction counts to", "Copy Results",
            "Corrected age, days", "Close"])
            assert.ok(view.controls.includes(name), `no control named ${name}: ${view.controls}`);
    });

    await step("file: a typed due date fills in the gestational age and both ages in weeks", async () => {
        await openCorrectedAge(page, "2023/11/15", "2024/12/2");
        await typeDate(page, "CA-DueYFld", "2024/1/20");
        await page.keyboard.press("Enter");
        // 15 + 31 + 20 = 66 days short of 280: 214 days, 30+4. From birth
        // 383 days, from the due date 317.
        assert.strictEqual(await caGestation(page), "30+4");
        assert.strictEqual(await caFigures(page), "2024/1/20; 9/3; 1/0/17; 0/10/12");
        assert.strictEqual(await caWeeks(page), "54 weeks, 5 days; 45 weeks, 2 days");
        assert.strictEqual(await page.textContent("#CA-Notes"), "");
        assert.strictEqual(await focused(page), "CA-DueDFld");
    });

    await step("file: Copy Results copies the due date's figures with both ages in weeks", async () => {
        // Due 5 February: 11 + 5 = 16 days early, 37+5, with the screening
        // threshold's note.
        await openCorrectedAge(page, "2024/1/20", "2025/2/28");
        await typeDate(page, "CA-DueYFld", "2024/2/5");
        await page.focus("#CA-CopyBtn");
        await page.keyboard.press("Enter");
        assert.strictEqual(await clipboard(page), "Date of birth: 2024/1/20\n"
            + "Date of testing: 2025/2/28\n"
            + "Gestational age at birth: 37 weeks, 5 days\n"
            + "Rounded to whole weeks: no\n"
            + "Term: 40 weeks\n"
            + "Due date: 2024/2/5\n"
            + "Born early by: 2 weeks, 2 days\n"
            + "Chronological age: 1 year, 1 month, 8 days\n"
            + "Chronological age in weeks: 57 weeks, 6 days\n"
            + "Corrected age: 1 year, 0 months, 23 days\n"
            + "Corrected age in weeks: 55 weeks, 4 days\n"
            + `Note: ${THRESHOLD_NOTE}\n`);
        assert.strictEqual(await caGestation(page), "37+5");
        // Not yet due: no corrected age, and no line for it in weeks. Born
        // 10 January 2024, due 3 April, seen 1 March: 21 + 29 + 1 = 51 days.
        await openCorrectedAge(page, "2024/1/10", "2024/3/1");
        await typeDate(page, "CA-DueYFld", "2024/4/3");
        await page.click("#CA-CopyBtn");
        assert.strictEqual(await caGestation(page), "28+0");
        assert.strictEqual(await caWeeks(page), "7 weeks, 2 days; ");
        const copied = await clipboard(page);
        assert.ok(copied.includes("\nChronological age in weeks: 7 weeks, 2 days\nCorrected age: not yet due\nNote: "),
            copied);
        assert.ok(!copied.includes("Corrected age in weeks"), copied);
    });

    await step("file: whichever of due date and gestational age was typed last is the source", async () => {
        await openCorrectedAge(page, "2024/1/20", "2025/2/28");
        await typeGestation(page, "34+2");
        await page.keyboard.press("Enter");
        assert.strictEqual(await caFigures(page), "2024/2/29; 5/5; 1/1/8; 0/11/29");
        // Typing in the due date empties the gestational age...
        await page.focus("#CA-DueDFld");
        await page.keyboard.press("Control+A");
        await page.keyboard.type("5");
        assert.strictEqual(await caGestation(page), "+");
        // ...which Calculate fills in from it: 11 + 5 = 16 days short of term.
        await page.keyboard.press("Enter");
        assert.strictEqual(await caGestation(page), "37+5");
        assert.strictEqual(await caWeeks(page), "57 weeks, 6 days; 55 weeks, 4 days");
        // The due date stays the source through a change of term: 16 days
        // short of 38 weeks is 35+5.
        await page.focus("#CA-TermBox");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("ArrowDown");
        assert.strictEqual(await page.inputValue("#CA-TermBox"), "38");
        await page.keyboard.press("Enter");
        assert.strictEqual(await caGestation(page), "35+5");
        assert.deepStrictEqual(await values(page, ["CA-DueYFld", "CA-DueMFld", "CA-DueDFld"]), ["2024", "2", "5"]);
        // And back: typing in the gestational age empties the due date, and
        // Calculate fills it in again: 266 - 257 = 9 days, 29 January.
        await page.focus("#CA-GAwFld");
        await page.keyboard.press("Control+A");
        await page.keyboard.type("36");
        assert.deepStrictEqual(await values(page, ["CA-DueYFld", "CA-DueMFld", "CA-DueDFld"]), ["", "", ""]);
        assert.strictEqual(await caGestation(page), "36+5");
        await page.keyboard.press("Enter");
        assert.deepStrictEqual(await values(page, ["CA-DueYFld", "CA-DueMFld", "CA-DueDFld"]), ["2024", "1", "29"]);
        // A key that the field refuses is no typing: the other entry stays.
        await page.focus("#CA-DueMFld");
        await page.keyboard.press("End");
        await page.keyboard.type("x");
        assert.strictEqual(await caGestation(page), "36+5");
    });

    await step("file: opened again, the Corrected Age view takes the gestational age as the source", async () => {
        await openCorrectedAge(page, "2024/5/10", "2025/2/28");
        await typeDate(page, "CA-DueYFld", "2024/6/4");
        await page.keyboard.press("Enter");
        assert.strictEqual(await caGestation(page), "36+3");
        // Closed and opened again, both entries are empty and the
        // gestational age is what Calculate asks for first.
        await page.keyboard.press("Escape");
        await page.click("#ToolsCorrectedAge");
        assert.strictEqual(await caGestation(page), "+");
        assert.deepStrictEqual(await values(page, ["CA-DueYFld", "CA-DueMFld", "CA-DueDFld"]), ["", "", ""]);
        assert.strictEqual(await focused(page), "CA-GAwFld");
        await page.keyboard.press("Enter");
        await expectRefusal(page, "Gestational age weeks must range from 20 to 44", "CA-GAwFld");
    });

    // Born 10 May 2024: 44+6 gives 6 April, 20+0 gives 27 September.
    const dueRefusals = [
        ["due month 13", "2024/13/1", "Due date month must range from 1 to 12", "CA-DueMFld"],
        ["31 June as the due date", "2024/6/31", "Due date day must range from 1 to 30", "CA-DueDFld"],
        ["a due date before 44+6", "2024/4/5", "Due date must range from 2024/4/6 to 2024/9/27", "CA-DueYFld"],
        ["a due date after 20+0", "2024/9/28", "Due date must range from 2024/4/6 to 2024/9/27", "CA-DueYFld"],
    ];
    for (const [name, due, text, field] of dueRefusals) {
        await step(`file: refuses ${name}, then focuses ${field}; nothing is shown or copied`, async () => {
            await openCorrectedAge(page, "2024/5/10", "2025/2/28");
            await typeGestation(page, "32+0");
            await page.keyboard.press("Enter");
            const before = await caFigures(page);
            assert.strictEqual(before, "2024/7/5; 8/0; 0/9/18; 0/7/23");
            await page.evaluate(() => navigator.clipboard.writeText("before"));
            await typeDate(page, "CA-DueYFld", due);
            await page.click("#CA-CopyBtn");
            await expectRefusal(page, text, field);
            assert.strictEqual(await caGestation(page), "+");
            // The old figures went with the change of due date.
            assert.strictEqual(await caFigures(page), `${due}; /; //; //`);
            assert.strictEqual(await clipboard(page), "before");
        });
    }

    // Born 10 May 2024, seen 31 July 2024. The due date entry keeps the due
    // date of the gestational age as typed; the correction counts from the
    // rounded one, which the note gives.
    const roundings = [
        ["3 days, exact", "36+3", false, "2024/6/4; 3/4; 0/2/21; 0/1/27", "", "no"],
        ["3 days, rounded down", "36+3", true, "2024/6/4; 4/0; 0/2/21; 0/1/24",
            "Rounded to whole weeks: yes, gestational age taken as 36 weeks (4 days or more round up, 3 or fewer "
            + "round down); corrected for 4 weeks, counted from the due date 2024/6/7.",
        "yes, gestational age taken as 36 weeks (4 days or more round up, 3 or fewer round down); corrected for 4 "
            + "weeks"],
        ["4 days, exact", "36+4", false, "2024/6/3; 3/3; 0/2/21; 0/1/28", "", "no"],
        ["4 days, rounded up", "36+4", true, "2024/6/3; 3/0; 0/2/21; 0/2/0",
            "Rounded to whole weeks: yes, gestational age taken as 37 weeks (4 days or more round up, 3 or fewer "
            + "round down); corrected for 3 weeks, counted from the due date 2024/5/31.",
        "yes, gestational age taken as 37 weeks (4 days or more round up, 3 or fewer round down); corrected for 3 "
            + "weeks"],
    ];
    for (const [name, gestation, rounded, expected, notes, copied] of roundings) {
        await step(`file: rounding to whole weeks, ${name}`, async () => {
            await openCorrectedAge(page, "2024/5/10", "2024/7/31");
            assert.strictEqual(await page.isChecked("#CA-RoundBox"), false);
            await typeGestation(page, gestation);
            if (rounded) {
                await page.focus("#CA-RoundBox");
                await page.keyboard.press("Space");
                assert.strictEqual(await page.isChecked("#CA-RoundBox"), true);
            }
            await page.keyboard.press("Enter");
            assert.strictEqual(await caFigures(page), expected);
            assert.strictEqual(await page.textContent("#CA-Notes"), notes);
            assert.strictEqual(await caGestation(page), gestation);
            await page.click("#CA-CopyBtn");
            const text = await clipboard(page);
            const [weeks, days] = gestation.split("+");
            assert.ok(text.includes(`\nGestational age at birth: ${weeks} weeks, ${days} days\n`
                + `Rounded to whole weeks: ${copied}\n`), text);
        });
    }

    // Born 10 May 2024, seen 1 August 2024: 1 to 20 days early gets the
    // screening threshold's note; the corrected age is shown all the same.
    const thresholds = [["1 day early", "39+6", "0/2/20", THRESHOLD_NOTE], ["20 days early", "37+1", "0/2/1",
        THRESHOLD_NOTE], ["21 days early", "37+0", "0/2/0", ""]];
    for (const [name, gestation, correctedAge, notes] of thresholds) {
        await step(`file: the screening threshold's note, ${name}`, async () => {
            await openCorrectedAge(page, "2024/5/10", "2024/8/1");
            await typeGestation(page, gestation);
            await page.keyboard.press("Enter");
            assert.deepStrictEqual((await values(page, ["CA-CorrYFld", "CA-CorrMFld", "CA-CorrDFld"])).join("/"),
                correctedAge);
            assert.strictEqual(await page.textContent("#CA-Notes"), notes);
            await page.click("#CA-CopyBtn");
            assert.strictEqual((await clipboard(page)).includes(`\nNote: ${THRESHOLD_NOTE}\n`), notes !== "");
        });
    }

    await step("file: the due date, the rounding and the ages in weeks are named for a screen reader", async () => {
        const view = await checkAccessibilityTree(page);
        for (const name of ["Due date, year", "Due date, month", "Due date, day", ROUNDING_CAPTION,
            "Chronological age in weeks and days", "Corrected age in weeks and days"])
            assert.ok(view.controls.includes(name), `no control named ${name}: ${view.controls}`);
        const captions = await page.evaluate(() => [...document.querySelectorAll("#CorrectedAge label")]
            .map((label) => label.innerText.replace(/\s+/g, " ").trim()));
        for (const caption of ["Due Date", "Weeks from Birth", "Weeks from Due Date", ROUNDING_CAPTION])
            assert.ok(captions.includes(caption), `no caption ${caption}: ${captions}`);
    });

    await step("file: Escape closes the Corrected Age view and returns to the calculator", async () => {
        await page.focus("#CA-GAwFld");
        await page.keyboard.press("Escape");
        assert.ok(await page.isVisible("#Calculator"));
        assert.ok(await page.isHidden("#CorrectedAge"));
        assert.strictEqual(await focused(page), "ToolsCorrectedAge");
    });

    // Every caption and heading of both views, with its size, its colour
    // and the window's, and whether its text stays whole in its box.
    const captions = () => page.evaluate(() => [...document.querySelectorAll(".window :is(.cap, .head)")]
        .filter((e) => e.getClientRects().length > 0)
        .map((e) => {
            const style = getComputedStyle(e);
            const box = e.getBoundingClientRect();
            const window = e.closest(".window").getBoundingClientRect();
            return { text: e.textContent, size: parseFloat(style.fontSize), color: style.color,
                background: getComputedStyle(e.closest(".window")).backgroundColor,
                whole: e.scrollWidth <= e.clientWidth + 1 && box.left >= window.left && box.right <= window.right };
        }));
    // WCAG's contrast of two computed rgb() colours.
    const contrast = (a, b) => {
        const luminance = (color) => {
            const [r, g, bl] = color.match(/[\d.]+/g).slice(0, 3).map((c) => {
                const v = Number(c) / 255;
                return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
            });
            return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
        };
        const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
        return (l1 + 0.05) / (l2 + 0.05);
    };

    await step("file: in a dark high-contrast theme the captions follow it and stay readable", async () => {
        await page.emulateMedia({ forcedColors: "active", colorScheme: "dark" });
        try {
            for (const view of ["calculator", "corrected age"]) {
                if (view === "corrected age")
                    await page.click("#ToolsCorrectedAge");
                const shown = await captions(page);
                assert.ok(shown.length >= 6, `captions of the ${view}: ${JSON.stringify(shown)}`);
                for (const c of shown)
                    assert.ok(contrast(c.color, c.background) >= 4.5,
                        `${c.text}: ${c.color} on ${c.background} in the ${view}`);
            }
            await page.click("#CA-CloseBtn");
        } finally {
            await page.emulateMedia({ forcedColors: "none", colorScheme: "light" });
        }
    });

    await step("file: at phone width no caption is smaller than 12 px, and each stays whole", async () => {
        for (const width of [320, 360]) {
            await page.setViewportSize({ width, height: 640 });
            for (const view of ["calculator", "corrected age"]) {
                if (view === "corrected age")
                    await page.click("#ToolsCorrectedAge");
                const shown = await captions(page);
                assert.ok(shown.length >= 6, `captions of the ${view}`);
                if (view === "calculator") {
                    const credit = await page.evaluate(() => parseFloat(getComputedStyle(
                        document.getElementById("Label1")).fontSize));
                    assert.ok(credit >= 12, `the credit line at ${credit} px at ${width} px`);
                }
                for (const c of shown) {
                    assert.ok(c.size >= 12, `${c.text} at ${c.size} px in the ${view} at ${width} px`);
                    assert.ok(c.whole, `${c.text} does not fit in the ${view} at ${width} px`);
                }
            }
            await page.click("#CA-CloseBtn");
        }
        await page.setViewportSize({ width: 800, height: 700 });
    });

    await step("file: no sideways scrolling at phone width and at 200 % zoom", async () => {
        for (const size of [{ width: 320, height: 640 }, { width: 360, height: 740 }, { width: 640, height: 400 }]) {
            await page.setViewportSize(size);
            await noSidewaysScroll(page);
            await page.click("#ToolsCorrectedAge");
            await noSidewaysScroll(page);
            await page.click("#CA-CloseBtn");
        }
        await page.setViewportSize({ width: 800, height: 700 });
    });

    await step("file: the Corrected Age view's rows fit at phone width and at 200 % zoom", async () => {
        for (const size of [{ width: 320, height: 640 }, { width: 360, height: 740 }, { width: 640, height: 400 }]) {
            await page.setViewportSize(size);
            // The longest figures and three notes: past 24 months, 10 days
            // early (38+4, counted as 39+0, 7 days early), rounded.
            await openCorrectedAge(page, "2022/6/15", "2024/6/15");
            await typeDate(page, "CA-DueYFld", "2022/6/25");
            await page.focus("#CA-RoundBox");
            await page.keyboard.press("Space");
            await page.keyboard.press("Enter");
            assert.strictEqual(await caWeeks(page), "104 weeks, 3 days; 103 weeks, 3 days");
            assert.strictEqual((await page.textContent("#CA-Notes")).split("\n").length, 3);
            await noSidewaysScroll(page);
            // Every caption, field and the notes inside the view, each text
            // whole in its box.
            const outside = await page.evaluate(() => {
                const view = document.getElementById("CorrectedAge").getBoundingClientRect();
                return [...document.querySelectorAll("#CorrectedAge :is(label, input, select, button, .notes)")]
                    .filter((e) => {
                        const box = e.getBoundingClientRect();
                        return box.left < view.left || box.right > view.right || e.scrollWidth > e.clientWidth;
                    })
                    .map((e) => e.id || e.textContent);
            });
            assert.deepStrictEqual(outside, [], `at ${size.width} px`);
        }
        await page.setViewportSize({ width: 800, height: 700 });
        await page.click("#CA-CloseBtn");
    });

    await step("file: no request beyond the page's own files, no console error", async () => {
        assert.deepStrictEqual(seen.foreign, []);
        assert.deepStrictEqual(seen.errors, []);
        assert.deepStrictEqual(await page.evaluate(() => [document.cookie, localStorage.length,
            sessionStorage.length]), ["", 0, 0]);
    });
    await page.close();
}

// Browsers that lack what the page needs: each in a page of its own, with the
// feature taken away before the page's script runs.
// Age Details: Copy Results gives the desktop's report, and the view has its
// names for a screen reader.
async function ageDetailsTests() {
    const page = await browser.context.newPage();
    await page.goto(pathToFileURL(PAGE_DIR).href + "/index.html");
    await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
    await step("file: Age Details copies its report, rounding included", async () => {
        await setFields(page, { DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "2016", DOBmFld: "2",
            DOBdFld: "29" });
        await page.click("#ToolsAgeDetails");
        await page.selectOption("#AD-RoundingBox", "1");
        await page.click("#AD-CopyBtn");
        await until(page, () => document.getElementById("AD-CopyStatus").textContent !== "");
        assert.strictEqual(await page.textContent("#AD-CopyStatus"), "Results copied to the clipboard.");
        assert.strictEqual(await clipboard(page), "                  Year  Month    Day\n"
            + "Date of testing   2026     12     13\n"
            + "After borrowing   2026     11     43\n"
            + "Date of birth     2016      2     29\n"
            + "Age                 10      9     14\n"
            + "\n"
            + "Day column: 13 + 30 = 43, borrowed from month 12 of the date of testing, which becomes 11.\n"
            + "Month column: no borrow.\n"
            + "\n"
            + "Age: 10 years, 9 months, 14 days\n"
            + "Total months and days: 129 months, 14 days\n"
            + "Exact days: 3940 days\n"
            + "Decimal years: 10.79\n"
            + "Rounded age (to the nearest month: 15 days or more round up): 10 years, 9 months\n"
            + "Note: Publishers round differently: use the rule in the manual of the test being scored.\n");
        const view = await checkAccessibilityTree(page);
        for (const name of ["Total months and days, months", "Exact days", "Decimal years, exact days divided by 365.25",
            "Rounding to a month", "Rounded age", "Copy Results", "Close"])
            assert.ok(view.controls.includes(name), `no control named ${name}: ${view.controls}`);
        await noSidewaysScroll(page);
        await page.setViewportSize({ width: 320, height: 640 });
        await noSidewaysScroll(page);
        await page.setViewportSize({ width: 800, height: 700 });
    });
    await page.close();
}

// The Class List view: each hand-worked list of tempello-batch chosen with
// the file input, downloaded, and the download read back from the browser's
// downloads, byte for byte against the expected output; a list pasted from
// a spreadsheet, its refused row marked and reached by keyboard; lists in
// other encodings, orders and layouts; a file that cannot be read. Nothing
// requested, nothing stored.
const PASTED_LIST = "Name\tDate of birth\tDate of testing\n"
    + "Ann\t2016-02-29\t2026-12-13\n"
    + "Ben\t2015-02-29\t2026-01-10\n"
    + "Gus\t2016/2/29\t2026/2/28\n";
// Worked by hand, as in basic.out: Ben was born on a day February 2015 did
// not have.
const PASTED_RESULT = "Name\tDate of birth\tDate of testing\tYears\tMonths\tDays\tTotal months\tRemaining days\t"
    + "Exact days\tDecimal years\tCorrected years\tCorrected months\tCorrected days\tNotes\tError\n"
    + "Ann\t2016-02-29\t2026-12-13\t10\t9\t14\t129\t14\t3940\t10.79\t\t\t\t\t\n"
    + "Ben\t2015-02-29\t2026-01-10\t\t\t\t\t\t\t\t\t\t\t\tDOB day must range from 1 to 28\n"
    + "Gus\t2016/2/29\t2026/2/28\t9\t11\t29\t119\t29\t3652\t10.00\t\t\t\t\t\n";
// The same as the download gives it in English: comma-separated, UTF-8 with
// a byte-order mark.
const PASTED_DOWNLOAD = "\ufeff" + PASTED_RESULT.replace(/\t/g, ",");

async function openClassList(page) {
    if (await page.isHidden("#ClassList"))
        await page.click("#ToolsClassList");
}

// Empties the view, so that the status waited for next is the next list's.
async function emptyList(page) {
    await page.fill("#CL-Paste", "");
    await page.dispatchEvent("#CL-Paste", "input");
    assert.strictEqual(await page.textContent("#CL-Status"), "No list yet.");
}

// Presses Download CSV and reads what the browser saved.
async function downloaded(page) {
    const [file] = await Promise.all([page.waitForEvent("download", { timeout: 10000 }),
        page.click("#CL-DownloadBtn")]);
    const where = await file.path();
    return { name: file.suggestedFilename(), bytes: fs.readFileSync(where) };
}

// The table as it reads: each row's cells, tab-separated, the row numbers
// apart.
const tableText = (page) => page.evaluate(() => {
    const t = document.getElementById("CL-Table");
    return [t.tHead.rows[0], ...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent).join("\t"));
});

async function classListTests() {
    const page = await browser.context.newPage();
    const base = pathToFileURL(PAGE_DIR).href + "/";
    const seen = watch(browser.context, base);
    await browser.context.grantPermissions(["clipboard-read", "clipboard-write"]).catch(() => {});
    await page.goto(base + "index.html");
    await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
    // The year the page's library takes as this year: the browser's clock.
    const [year] = await browserToday(page);

    await step("class list: the tools open it and Escape closes it again", async () => {
        await page.click("#ToolsClassList");
        assert.ok(await page.isVisible("#ClassList"));
        assert.ok(await page.isHidden("#Calculator"));
        assert.strictEqual(await page.getAttribute("#ToolsClassList", "aria-expanded"), "true");
        assert.strictEqual(await focused(page), "CL-File");
        assert.strictEqual(await page.textContent("#CL-Status"), "No list yet.");
        assert.ok(await page.isDisabled("#CL-DownloadBtn"));
        assert.ok(await page.isHidden("#CL-Columns"));
        // This browser's locale is American English: month, day, year.
        assert.strictEqual(await page.inputValue("#CL-OrderBox"), "month-day-year");
        await page.keyboard.press("Escape");
        assert.ok(await page.isHidden("#ClassList"));
        assert.ok(await page.isVisible("#Calculator"));
        assert.strictEqual(await focused(page), "ToolsClassList");
    });

    // A separator other than the one the header line shows is the command
    // line's to choose; the view finds it from the header line.
    for (const list of classListCases().filter((c) => ["", "\t"].includes(c.choices.delimiter)))
        await step(`class list: ${path.basename(list.input)} (${list.name})`, async () => {
            await openClassList(page);
            await page.selectOption("#CL-OrderBox", list.choices.order);
            await page.fill("#CL-TestDateFld", list.choices.testDate);
            await emptyList(page);
            await page.setInputFiles("#CL-File", list.input);
            await until(page, () => document.getElementById("CL-Status").textContent !== "No list yet.");
            const status = (await page.textContent("#CL-Status")).split("\n");
            if (list.status === 2) {
                const named = await page.evaluate(() => Object.fromEntries(
                    [["dmy", "day-month-year"], ["mdy", "month-day-year"], ["ymd", "year-first"]].map(([name, value]) =>
                        [name, `"${document.querySelector(`#CL-OrderBox option[value='${value}']`).textContent}" `
                            + "under Dates"])));
                assert.strictEqual(status[0], `This list cannot be read: ${list.problemIn(named)}`);
                assert.ok(await page.isHidden("#CL-TableBox"));
                assert.ok(await page.isDisabled("#CL-DownloadBtn"));
                assert.strictEqual(await page.locator("#CL-Table tbody tr").count(), 0);
                return;
            }
            const { name, bytes } = await downloaded(page);
            assert.strictEqual(name, `${path.basename(list.input).replace(/\.[^.]*$/, "")} with ages.csv`);
            const expected = withMark(list.expected(year));
            assert.ok(bytes.equals(expected),
                `the download differs:\n${bytes.toString("latin1")}\nexpected:\n${expected.toString("latin1")}`);
            const refused = await page.locator("#CL-Table tbody tr.refused").count();
            const rows = await page.locator("#CL-Table tbody tr").count();
            assert.strictEqual(status[0], `${rows} ${rows === 1 ? "row" : "rows"}; refused: ${refused}`);
            assert.strictEqual(refused > 0, list.status === 1);
            assert.strictEqual(await page.isDisabled("#CL-NextRefusedBtn"), refused === 0);
        });

    await step("class list: a pasted list shows its table, its refused row marked and reached by keyboard",
        async () => {
            await openClassList(page);
            await page.selectOption("#CL-OrderBox", "year-first");
            await page.fill("#CL-TestDateFld", "");
            await pasteInto(page, "CL-Paste", PASTED_LIST);
            await until(page, () => document.querySelectorAll("#CL-Table tbody tr").length === 3);
            assert.strictEqual(await page.textContent("#CL-Status"), "3 rows; refused: 1\nColumns not used: Name");
            assert.strictEqual(await page.getAttribute("#CL-Status", "role"), "status");
            // The table as a screen reader reads it: column headers, then
            // each row named by its number in the spreadsheet.
            const table = await page.evaluate(() => {
                const t = document.getElementById("CL-Table");
                return {
                    headers: [...t.tHead.rows[0].cells].map((c) => `${c.tagName}/${c.scope}`),
                    rowHeaders: [...t.tBodies[0].rows].map((r) => `${r.cells[0].tagName}/${r.cells[0].scope}/`
                        + r.cells[0].textContent),
                    refused: [...t.tBodies[0].rows].map((r) => r.classList.contains("refused")),
                    // Numbers to the right, words to the left.
                    aligned: [...t.tBodies[0].rows[0].cells].slice(4, 11)
                        .map((c) => getComputedStyle(c).textAlign),
                };
            });
            assert.strictEqual((await tableText(page)).map((line) => line.replace(/^[^\t]*\t/, "")).join("\n")
                + "\n", PASTED_RESULT);
            assert.ok(table.headers.every((h) => h === "TH/col"), table.headers.join());
            assert.deepStrictEqual(table.rowHeaders, ["TH/row/2", "TH/row/3", "TH/row/4"]);
            assert.deepStrictEqual(table.refused, [false, true, false]);
            assert.deepStrictEqual(table.aligned, Array(7).fill("right"));
            // Marked by more than its tint: its refusal, in bold.
            assert.strictEqual(await page.evaluate(() =>
                getComputedStyle(document.querySelector("tr.refused td.error")).fontWeight), "700");
            // Next Refused Row by keyboard: the row takes the focus, and
            // again from the top after the last.
            for (let round = 0; round < 2; round += 1) {
                await page.focus("#CL-NextRefusedBtn");
                await page.keyboard.press("Enter");
                assert.deepStrictEqual(await page.evaluate(() => {
                    const f = document.activeElement;
                    return [f.tagName, f.cells[0].textContent, f.cells[1].textContent];
                }), ["TR", "3", "Ben"]);
            }
            const { name, bytes } = await downloaded(page);
            assert.strictEqual(name, "class list with ages.csv");
            assert.strictEqual(bytes.toString("utf8"), PASTED_DOWNLOAD);
        });

    await step("class list: a paste's quotes are read loosely: Liam \"Bud\" O'Brien", async () => {
        await openClassList(page);
        await emptyList(page);
        await pasteInto(page, "CL-Paste", "Name\tDOB\tTest date\nLiam \"Bud\" O'Brien\t2016-02-29\t2026-12-13\n");
        await until(page, () => document.querySelectorAll("#CL-Table tbody tr").length === 1);
        // Ann's age in basic.out.
        assert.deepStrictEqual((await tableText(page))[1].split("\t").slice(0, 8),
            ["2", "Liam \"Bud\" O'Brien", "2016-02-29", "2026-12-13", "10", "9", "14", "129"]);
    });

    await step("class list: a German list pasted while month-day-year is chosen works out no age", async () => {
        await openClassList(page);
        await emptyList(page);
        await page.selectOption("#CL-OrderBox", "month-day-year");
        await pasteInto(page, "CL-Paste", "Name\tGeburtsdatum\tTestdatum\nAnn\t29.02.2016\t13.12.2026\n");
        await until(page, () => document.getElementById("CL-Status").textContent !== "No list yet.");
        const status = await page.textContent("#CL-Status");
        assert.match(status, /^This list cannot be read: The dates of this list read as day-month-year .*choose "Day, month, year \(29\.02\.2016\)" under Dates\. No age was worked out\.$/);
        assert.ok(await page.isHidden("#CL-TableBox"));
        assert.ok(await page.isDisabled("#CL-DownloadBtn"));
        // Chosen by keyboard, the day first: Ann's age as in basic.out.
        await page.focus("#CL-OrderBox");
        await page.selectOption("#CL-OrderBox", "day-month-year");
        await until(page, () => document.querySelectorAll("#CL-Table tbody tr").length === 1);
        assert.deepStrictEqual((await tableText(page))[1].split("\t").slice(4, 11),
            ["10", "9", "14", "129", "14", "3940", "10.79"]);
        await page.selectOption("#CL-OrderBox", "year-first");
    });

    await step("class list: a row wider than the header keeps its extra cells after the results", async () => {
        await openClassList(page);
        await emptyList(page);
        await pasteInto(page, "CL-Paste", "Name\tDOB\tTest date\nAnn\t2016-02-29\t2026-12-13\t3a\tRoom 2\n");
        await until(page, () => document.querySelectorAll("#CL-Table tbody tr").length === 1);
        const [head, row] = (await tableText(page)).map((line) => line.split("\t"));
        assert.deepStrictEqual(head.slice(-3), ["Error", "", ""]);
        assert.deepStrictEqual(row.slice(-3), ["", "3a", "Room 2"]);
        // Its note says so.
        assert.notStrictEqual(row[head.indexOf("Notes")], "");
    });

    await step("class list: the columns chosen by keyboard, found by name or none, work the list again", async () => {
        await openClassList(page);
        await emptyList(page);
        await pasteInto(page, "CL-Paste", "Child\tA\tB\nAnn\t2016-02-29\t2026-12-13\n");
        await until(page, () => document.getElementById("CL-Status").textContent !== "No list yet.");
        assert.match(await page.textContent("#CL-Status"), /^This list cannot be read: No column of dates of birth/);
        assert.ok(await page.isVisible("#CL-Columns"));
        const boxes = ["CL-BirthColumn", "CL-TestColumn", "CL-GestationColumn", "CL-DueDateColumn"];
        assert.deepStrictEqual(await page.evaluate((ids) => ids.map((id) => {
            const box = document.getElementById(id);
            return [box.labels[0].textContent, [...box.options].map((o) => o.textContent).join("|"), box.value];
        }), boxes), [["Date of Birth", "Found by its name|No such column|Child|A|B", "name"],
            ["Date of Testing", "Found by its name|No such column|Child|A|B", "name"],
            ["Gestational Age", "Found by its name|No such column|Child|A|B", "name"],
            ["Due Date", "Found by its name|No such column|Child|A|B", "name"]]);
        // Reached with Tab from the date of testing, each in turn.
        await page.focus("#CL-TestDateFld");
        for (const id of boxes) {
            await page.keyboard.press("Tab");
            assert.strictEqual(await focused(page), id);
        }
        await page.focus("#CL-BirthColumn");
        await page.selectOption("#CL-BirthColumn", "1");
        assert.match(await page.textContent("#CL-Status"), /^This list cannot be read: No column of dates of testing/);
        await page.focus("#CL-TestColumn");
        await page.selectOption("#CL-TestColumn", "2");
        assert.strictEqual(await page.textContent("#CL-Status"), "1 row; refused: 0\nColumns not used: Child");
        assert.deepStrictEqual((await tableText(page))[1].split("\t").slice(4, 7), ["10", "9", "14"]);
        // A gestational age said to be none corrects nothing: Eve in basic.out.
        await emptyList(page);
        await pasteInto(page, "CL-Paste", "DOB\tTest date\tGestational age\n2024-01-15\t2025-01-10\t32+0\n");
        await until(page, () => document.querySelectorAll("#CL-Table tbody tr").length === 1);
        assert.deepStrictEqual((await tableText(page))[1].split("\t").slice(4, 14),
            ["0", "11", "25", "11", "25", "361", "0.99", "0", "9", "29"]);
        await page.selectOption("#CL-GestationColumn", "none");
        assert.deepStrictEqual((await tableText(page))[1].split("\t").slice(4, 14),
            ["0", "11", "25", "11", "25", "361", "0.99", "", "", ""]);
        await page.selectOption("#CL-GestationColumn", "name");
    });

    await step("class list: a Windows-1252 file is read as such, said once, its accents right", async () => {
        await openClassList(page);
        await emptyList(page);
        await page.setInputFiles("#CL-File", path.join(CLASS_LISTS, "latin1.csv"));
        await until(page, () => document.getElementById("CL-Status").textContent !== "No list yet.");
        const status = (await page.textContent("#CL-Status")).split("\n");
        assert.deepStrictEqual(status, ["1 row; refused: 0",
            "The list is not UTF-8 text; it is read as Windows-1252, as Excel's \"CSV\" writes it.", "Columns not used: Name"]);
        // The file's bytes are "L\xe9a".
        assert.strictEqual(await page.textContent("#CL-Table tbody tr td:nth-of-type(1)"), "Léa");
        assert.ok(!(await page.isVisible("#Message")));
    });

    await step("class list: a UTF-16 file is read as such, and said once", async () => {
        await openClassList(page);
        await emptyList(page);
        const text = "Name\tDOB\tTest date\r\nZoë\t2016-02-29\t2026-12-13\r\n";
        await page.setInputFiles("#CL-File", { name: "unicode.txt", mimeType: "text/plain",
            buffer: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text, "utf16le")]) });
        await until(page, () => document.getElementById("CL-Status").textContent !== "No list yet.");
        assert.deepStrictEqual((await page.textContent("#CL-Status")).split("\n"), ["1 row; refused: 0",
            "The list is UTF-16 text (\"Unicode text\"); it is read as such.", "Columns not used: Name"]);
        assert.deepStrictEqual((await tableText(page))[1].split("\t").slice(0, 5),
            ["2", "Zoë", "2016-02-29", "2026-12-13", "10"]);
    });

    await step("class list: a spreadsheet's own file says how to give the list instead", async () => {
        await openClassList(page);
        await emptyList(page);
        await page.setInputFiles("#CL-File", { name: "class.xlsx", mimeType: "application/octet-stream",
            buffer: Buffer.from("PK\x03\x04\x14\x00\x06\x00", "latin1") });
        await until(page, () => document.getElementById("CL-Status").textContent !== "No list yet.");
        assert.strictEqual(await page.textContent("#CL-Status"), "This is a spreadsheet's own file, not CSV: save it "
            + "from the spreadsheet as \"CSV UTF-8\", or copy its rows and paste them here.");
        assert.ok(await page.isHidden("#CL-TableBox"));
        assert.ok(await page.isDisabled("#CL-DownloadBtn"));
    });

    await step("class list: a file dropped on the view is read as a chosen one is", async () => {
        const list = classListCases().find((c) => path.basename(c.input) === "rule.csv");
        await openClassList(page);
        await emptyList(page);
        await page.evaluate((content) => {
            const transfer = new DataTransfer();
            transfer.items.add(new File([content], "rule.csv", { type: "text/csv" }));
            const view = document.getElementById("ClassList");
            const over = new DragEvent("dragover", { dataTransfer: transfer, bubbles: true, cancelable: true });
            view.dispatchEvent(over);
            if (!over.defaultPrevented)
                throw new Error("the view does not take a dropped file");
            view.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
        }, fs.readFileSync(list.input, "utf8"));
        await until(page, () => document.getElementById("CL-Status").textContent.includes(";"));
        const { name, bytes } = await downloaded(page);
        assert.strictEqual(name, "rule with ages.csv");
        assert.ok(bytes.equals(withMark(list.expected(year))), bytes.toString("latin1"));
    });

    await step("class list: a list typed in is worked once the typing pauses", async () => {
        await openClassList(page);
        await emptyList(page);
        await page.focus("#CL-Paste");
        await page.keyboard.type("DOB,Test date\n2016-02-29,2026-12-13");
        await until(page, () => document.getElementById("CL-Status").textContent === "1 row; refused: 0");
        assert.strictEqual(await page.textContent("#CL-Table tbody tr td:nth-of-type(3)"), "10");
    });

    await step("class list: changing the date of testing works the list again", async () => {
        await openClassList(page);
        await page.selectOption("#CL-OrderBox", "day-month-year");
        await page.fill("#CL-Paste", "DOB;Name\n29.02.2016;Ann\n");
        await page.dispatchEvent("#CL-Paste", "input");
        assert.match(await page.textContent("#CL-Status"), /^This list cannot be read: No column of dates of testing/);
        await page.fill("#CL-TestDateFld", "02.03.2026");
        await page.press("#CL-TestDateFld", "Enter");
        assert.strictEqual(await page.textContent("#CL-Status"), "1 row; refused: 0\nColumns not used: Name");
        // As dayfirst.out has it.
        assert.strictEqual(await page.textContent("#CL-Table tbody tr td:nth-of-type(3)"), "10");
        await page.fill("#CL-TestDateFld", "");
        await page.selectOption("#CL-OrderBox", "year-first");
    });

    await step("class list: at 800 and 360 px the view fits, the status wraps and the table scrolls in its own box",
        async () => {
            await openClassList(page);
            await page.setInputFiles("#CL-File", path.join(CLASS_LISTS, "basic.csv"));
            await until(page, () => document.querySelectorAll("#CL-Table tbody tr").length > 0);
            for (const width of [800, 360]) {
                await page.setViewportSize({ width, height: 700 });
                await noSidewaysScroll(page);
                const [box, table, status] = await page.evaluate(() => [
                    document.getElementById("CL-TableBox").clientWidth,
                    document.getElementById("CL-Table").scrollWidth,
                    document.getElementById("CL-Status").scrollWidth <= document.getElementById("CL-Status").clientWidth]);
                assert.ok(table > box, `the table (${table} px) is not wider than its box (${box} px) at ${width} px`);
                assert.ok(status, `the status is cut at ${width} px`);
                const view = await page.evaluate(() =>
                    document.getElementById("ClassList").getBoundingClientRect().right);
                assert.ok(view <= width, `the view reaches ${view} px at ${width} px`);
            }
            await page.setViewportSize({ width: 800, height: 700 });
            await checkAccessibilityTree(page);
        });

    await step("class list: no request beyond the page's own files, nothing stored, no console error", async () => {
        assert.deepStrictEqual(seen.foreign, []);
        assert.deepStrictEqual(seen.errors, []);
        assert.deepStrictEqual(await page.evaluate(() => [document.cookie, localStorage.length,
            sessionStorage.length]), ["", 0, 0]);
    });
    await page.close();

    // In a British English browser, the dates start day first.
    await step("class list: the dates start in the order of the browser's locale (en-GB: day first)", async () => {
        const british = await startBrowser({ launch: { locale: "en-GB" } });
        try {
            const other = await british.context.newPage();
            await other.goto(base + "index.html");
            await other.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
            await other.click("#ToolsClassList");
            assert.strictEqual(await other.inputValue("#CL-OrderBox"), "day-month-year");
            assert.deepStrictEqual(await other.evaluate(() => [...document.getElementById("CL-OrderBox").options]
                .map((o) => o.value)), ["year-first", "day-month-year", "month-day-year"]);
        } finally {
            await british.close();
        }
    });
}

// 10,000 children, one row each, as a spreadsheet pastes them.
const LONG_LIST = ["Name\tDate of birth\tDate of testing",
    ...Array.from({ length: 10000 }, (_, i) => `Child ${i + 1}\t2016-${1 + (i % 12)}-${1 + (i % 28)}\t2026-03-02`)]
    .join("\n") + "\n";

// axe-core's checks in every view and state of the page, at a desktop width
// and at a phone's. (Forced colours are left to the contrast step above: axe
// reads the authored colours there.)
async function axeTests() {
    const page = await browser.context.newPage();
    await page.goto(pathToFileURL(PAGE_DIR).href + "/index.html");
    await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
    // Given to the page from the test's side, past its policy.
    await page.evaluate(fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8"));
    const violations = () => page.evaluate(() => axe.run(document, { resultTypes: ["violations"] })
        .then((result) => result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`)));
    await step("file: axe-core finds nothing in any view, at 800 and 320 px", async () => {
        for (const width of [800, 320]) {
            await page.setViewportSize({ width, height: 700 });
            await setFields(page, { DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "2016", DOBmFld: "2",
                DOBdFld: "29" });
            await page.click("#CalcBtn");
            const found = {};
            found.calculator = await violations();
            await page.click("#HelpBtn");
            found.help = await violations();
            await page.click("#ToolsCorrectedAge");
            await setFields(page, { "CA-GAwFld": "34", "CA-GAdFld": "2" });
            await page.click("#CA-CalcBtn");
            found.correctedAge = await violations();
            await page.click("#ToolsAgeDetails");
            found.ageDetails = await violations();
            await page.click("#ToolsClassList");
            await page.fill("#CL-Paste", PASTED_LIST);
            await page.dispatchEvent("#CL-Paste", "input");
            await page.click("#CL-NextRefusedBtn");
            found.classList = await violations();
            // A long list, of which only the rows in view are drawn, the
            // rest being room above and below them: scrolled into its middle.
            await page.evaluate((text) => {
                const box = document.getElementById("CL-Paste");
                box.value = text;
                box.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste" }));
            }, LONG_LIST);
            await until(page, () => document.getElementById("CL-Status").textContent.startsWith("10000 rows"));
            await page.evaluate(() => {
                const box = document.getElementById("CL-TableBox");
                box.scrollTop = box.scrollHeight / 2;
            });
            await until(page, () => document.querySelectorAll("#CL-Table tr.room").length === 2);
            found.longList = await violations();
            await page.click("#CL-CloseBtn");
            await setFields(page, { DOBmFld: "13" });
            await page.click("#CalcBtn");
            await page.locator("#Message").waitFor({ state: "visible", timeout: 5000 });
            found.refusal = await violations();
            await page.keyboard.press("Escape");
            for (const [view, list] of Object.entries(found))
                assert.deepStrictEqual(list, [], `${view} at ${width} px`);
        }
    });
    await page.close();
}

async function olderBrowserTests() {
    const base = pathToFileURL(PAGE_DIR).href + "/index.html";
    const without = async (takeAway) => {
        const page = await browser.context.newPage();
        await page.addInitScript(takeAway);
        await page.goto(base);
        return page;
    };

    await step("file: without WebAssembly the page says which browsers can compute", async () => {
        const page = await without(() => { delete window.WebAssembly; });
        await page.waitForSelector("#Unsupported", { state: "visible", timeout: 5000 });
        assert.match(await page.textContent("#Unsupported"), /^This browser cannot compute ages here: .*Safari 16/);
        assert.strictEqual(await page.getAttribute("#Unsupported", "role"), "alert");
        assert.ok(await page.isDisabled("#CalcBtn"));
        await page.close();
    });

    await step("file: where the library refuses to compile, as under an older Safari's policy, the page says so",
        async () => {
            const page = await without(() => {
                const refuse = () => { throw new WebAssembly.CompileError("refused by the policy"); };
                WebAssembly.Module = function Module() { refuse(); };
                WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError("refused"));
                WebAssembly.compile = WebAssembly.instantiate;
            });
            await page.waitForSelector("#Unsupported", { state: "visible", timeout: 5000 });
            assert.ok(await page.isDisabled("#CalcBtn"));
            await page.close();
        });

    await step("file: without requestSubmit, Enter in the term box computes", async () => {
        const page = await without(() => { delete HTMLFormElement.prototype.requestSubmit; });
        await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
        await setFields(page, { DOByFld: "2024", DOBmFld: "1", DOBdFld: "20", DOTyFld: "2025", DOTmFld: "2",
            DOTdFld: "28" });
        await page.click("#ToolsCorrectedAge");
        await setFields(page, { "CA-GAwFld": "34", "CA-GAdFld": "2" });
        await page.focus("#CA-TermBox");
        await page.keyboard.press("Enter");
        assert.strictEqual(await page.inputValue("#CA-CorrMFld"), "11");
        assert.ok(!(await page.isVisible("#Message")));
        assert.ok(!(await page.isVisible("#Unsupported")));
        await page.close();
    });

    await step("file: no rule shares :focus-visible with other selectors, which older Safari would drop", async () => {
        const page = await without(() => {});
        const mixed = await page.evaluate(() => [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
            .map((rule) => rule.selectorText || "")
            .filter((selector) => selector.includes(":focus-visible") && selector.includes(",")));
        assert.deepStrictEqual(mixed, []);
        // The fields still get their ring from a rule of their own.
        await page.focus("#DOByFld");
        assert.strictEqual(await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle),
            "solid");
        await page.close();
    });
}

// A plain static server for the page's folder, on a free port of 127.0.0.1.
function startServer() {
    const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".png": "image/png",
        ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json", ".wasm": "application/wasm" };
    return new Promise((resolve) => {
        const s = http.createServer((request, response) => {
            const url = new URL(request.url, "http://127.0.0.1");
            const name = url.pathname === "/" ? "/index.html" : decodeURIComponent(url.pathname);
            const file = path.join(PAGE_DIR, path.normalize(name));
            if (!file.startsWith(PAGE_DIR + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
                response.writeHead(404);
                response.end();
                return;
            }
            response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
            fs.createReadStream(file).pipe(response);
        });
        s.listen(0, "127.0.0.1", () => resolve(s));
    });
}

async function httpTests() {
    server = await startServer();
    const base = `http://127.0.0.1:${server.address().port}/`;
    const context = browser.context;
    const page = await context.newPage();
    const seen = watch(context, base);

    await step("http: installs a service worker and its manifest", async () => {
        await page.goto(base);
        await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
        await page.evaluate(() => navigator.serviceWorker.ready);
        await until(page, () => navigator.serviceWorker.controller !== null);
        assert.strictEqual(await page.getAttribute('link[rel="manifest"]', "href"), "manifest.webmanifest");
        // The browser reads it under the page's policy.
        const session = await context.newCDPSession(page);
        const read = await session.send("Page.getAppManifest");
        await session.detach();
        assert.deepStrictEqual(read.errors, []);
        assert.ok(read.data && JSON.parse(read.data).name === "Tempello", `the browser read no manifest: ${read.data}`);
        // Read from the test's side: the page itself may fetch nothing.
        const manifest = await (await context.request.get(base + "manifest.webmanifest")).json();
        assert.strictEqual(manifest.name, "Tempello");
        assert.strictEqual(manifest.display, "standalone");
    });

    await step("http: with the server stopped the page reloads and calculates offline", async () => {
        server.closeAllConnections();
        await new Promise((resolve) => server.close(resolve));
        server = null;
        await page.reload();
        await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
        assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
        await setFields(page, { DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "2016", DOBmFld: "2",
            DOBdFld: "29" });
        await page.focus("#DOBdFld");
        await page.keyboard.press("Enter");
        assert.deepStrictEqual(await values(page, ["AgeYFld", "AgeMfld", "AgeDFld"]), ["10", "9", "14"]);
        const pictures = await page.evaluate(() => [...document.images].every((i) => i.complete && i.naturalWidth > 0));
        assert.ok(pictures, "a picture did not load offline");
    });

    await step("http: offline, the Class List's module comes from the service worker and works a list", async () => {
        // Not fetched before the view opens: the calculator does without it.
        assert.strictEqual(await page.evaluate(() => typeof TempelloClassList), "undefined");
        await page.click("#ToolsClassList");
        await pasteInto(page, "CL-Paste", PASTED_LIST);
        await until(page, () => document.querySelectorAll("#CL-Table tbody tr").length === 3);
        assert.strictEqual(await page.textContent("#CL-Status"), "3 rows; refused: 1\nColumns not used: Name");
        await page.keyboard.press("Escape");
    });

    await step("http: no request beyond the page's own files, no console error", async () => {
        assert.deepStrictEqual(seen.foreign, []);
        assert.deepStrictEqual(seen.errors, []);
    });

    await step("http: served from this computer, the page has no word about plain HTTP", async () => {
        assert.ok(await page.isHidden("#PlainHttp"));
    });

    await step("http: the page's policy lets nothing else in", async () => {
        const outcome = await page.evaluate(() => fetch("http://127.0.0.1:9/").then(() => "fetched", (e) => "refused"));
        assert.strictEqual(outcome, "refused");
        const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', "content");
        for (const directive of ["default-src 'self'", "connect-src 'self'", "object-src 'none'", "frame-src 'none'"])
            assert.ok(policy.split("; ").includes(directive), `no ${directive} in ${policy}`);
        // A directive that WebKit does not know, which it logs as an error.
        assert.ok(!policy.includes("manifest-src"), policy);
    });
    await page.close();
}

// The page in the reader's language, each text from that language's
// catalog as the translators wrote it (read here from the .ts file, never
// from the page), in English where one is not translated yet.
const openIn = async (page, query) => {
    await page.goto(pathToFileURL(PAGE_DIR).href + "/index.html" + query);
    await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
};
const pasteInto = async (page, id, text) => {
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await page.focus(`[id="${id}"]`);
    await page.keyboard.press("Control+V");
};
// Days from one date to another, and those days as decimal years to the
// hundredth (days / 365.25, rounded), worked out here from the calendar.
const daysBetween = (from, to) => (Date.UTC(...to.split("/").map((n, i) => Number(n) - (i === 1 ? 1 : 0)))
    - Date.UTC(...from.split("/").map((n, i) => Number(n) - (i === 1 ? 1 : 0)))) / 86400000;
function decimalYears(days, separator) {
    const hundredths = Math.round((days * 100) / 365.25);
    return `${Math.floor(hundredths / 100)}${separator}${String(hundredths % 100).padStart(2, "0")}`;
}

// The elements of a view whose text does not fit: wider than their box (a
// choice, wider than its longest option needs), or outside the view.
function cutTexts(page, view, width) {
    return page.evaluate(([id, width]) => {
        const frame = document.getElementById(id).getBoundingClientRect();
        const tooNarrow = (e) => {
            if (e.tagName !== "SELECT")
                return e.scrollWidth > e.clientWidth + 1;
            const shown = e.offsetWidth;
            e.style.maxWidth = "none";
            const needed = e.offsetWidth;
            e.style.maxWidth = "";
            return needed > shown + 1;
        };
        return [...document.querySelectorAll(`#${id} :is(label, .head, input, select, button, pre, .notes, h1)`)]
            .filter((e) => e.getClientRects().length > 0)
            .filter((e) => {
                const box = e.getBoundingClientRect();
                return box.left < frame.left - 0.5 || box.right > frame.right + 0.5 || tooNarrow(e);
            })
            .map((e) => `${id} at ${width} px: ${e.id || e.textContent.trim()}`);
    }, [view, width]);
}

// The words of a view's texts broken across two lines other than at a
// hyphen they have: each word's characters, as a Range, lie on one line, or
// the break stays once the element may no longer break a word that does not
// fit (overflow-wrap: normal), which only hyphenation then does.
function splitWords(page, view, width) {
    return page.evaluate(([id, width]) => {
        const brokenWords = (element) => {
            const found = [];
            const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                // A word is what lies between spaces (no-break ones too),
                // hyphens and soft hyphens.
                for (const word of node.nodeValue.matchAll(/[^\s\u00ad\u2010-]+/g)) {
                    const range = document.createRange();
                    range.setStart(node, word.index);
                    range.setEnd(node, word.index + word[0].length);
                    const rects = [...range.getClientRects()].filter((r) => r.width > 0);
                    const tops = rects.map((r) => r.top);
                    if (rects.length > 1 && Math.max(...tops) - Math.min(...tops) > rects[0].height / 2)
                        found.push(word[0]);
                }
            }
            return found;
        };
        const texts = document.getElementById(id).querySelectorAll(
            "label, .head, h1, legend, button, .notes, .hint, .status, .steps, p, #CL-Table td");
        const split = [];
        for (const element of texts) {
            if (element.getClientRects().length === 0)
                continue;
            const broken = brokenWords(element);
            if (broken.length === 0)
                continue;
            const { overflowWrap, wordBreak } = element.style;
            element.style.overflowWrap = "normal";
            element.style.wordBreak = "normal";
            const hyphenated = brokenWords(element);
            element.style.overflowWrap = overflowWrap;
            element.style.wordBreak = wordBreak;
            for (const word of broken.filter((w) => !hyphenated.includes(w)))
                split.push(`${id} at ${width} px: "${word}" split in ${element.id || element.textContent.trim()}`);
        }
        return split;
    }, [view, width]);
}

async function languageTests() {
    const page = await browser.context.newPage();
    const base = pathToFileURL(PAGE_DIR).href + "/";
    const seen = watch(browser.context, base);
    const catalogs = catalogCodes();
    const LANGUAGE_TABLE = [
        // the address's query, the browser's languages, the language the page
        // speaks (as its catalog's name writes it) and so the page's lang
        ["", ["fr-CA", "en"], "fr", "fr"],
        ["", ["ja", "de-AT", "es"], "de", "de"],
        ["", ["ja", "zh"], "en", "en"],
        ["?lang=es", ["fr-CA"], "es", "es"],
        ["?lang=pseudo", ["de"], "pseudo", "en-XA"],
        ["?lang=xx", ["de"], "de", "de"],
        ["?lang=en", ["de"], "en", "en"],
        ["?lang=pt-BR", ["de"], "pt_BR", "pt-BR"],
        ["?lang=pt_BR", ["de"], "pt_BR", "pt-BR"],
        ["?lang=PT-br", ["de"], "pt_BR", "pt-BR"],
        ["", ["pt-BR", "en"], "pt_BR", "pt-BR"],
        ["", ["pt", "en"], "pt_BR", "pt-BR"],
        ["", ["pt-PT", "es"], "pt_BR", "pt-BR"],
        ["?lang=it", ["de"], "it", "it"],
        ["", ["it-CH", "de"], "it", "it"],
        ["", ["pseudo", "es"], "es", "es"],
    ];
    for (const [query, languages, expected, lang] of LANGUAGE_TABLE) {
        // A row for a language whose catalog is not in the tree is no test.
        if (expected !== "en" && !catalogs.includes(expected))
            continue;
        await step(`languages: "${query}" with the browser in ${languages.join(", ")} speaks ${expected}`, async () => {
            const session = await page.context().newCDPSession(page);
            try {
                await session.send("Network.setUserAgentOverride", {
                    userAgent: await page.evaluate(() => navigator.userAgent), acceptLanguage: languages.join(","),
                });
                await openIn(page, query);
                assert.deepStrictEqual(await page.evaluate(() => navigator.languages), languages);
            } finally {
                await session.detach();
            }
            const catalog = expected === "en" ? null : readCatalog(expected);
            const say = (source) => (catalog ? catalog.say("Page", source) : source);
            assert.strictEqual(await page.getAttribute("html", "lang"), lang);
            assert.strictEqual(await page.textContent("#Label1"), say(CREDIT));
            assert.ok((await page.textContent("#Purpose")).endsWith(` ${say(COPYRIGHT)}`));
            assert.strictEqual(await page.textContent("label[for='DOTyFld']"), say("Date of Testing"));
            assert.strictEqual(await page.getAttribute("#DOByFld", "aria-label"), say("Date of birth, year"));
            assert.strictEqual(await page.inputValue("#Language"), expected === "pseudo" ? "en" : expected);
        });
    }

    // The choice offers English and the language of each catalog, the
    // pseudo-language aside, each named in its own words (written out here by
    // hand; a catalog added since, by some name other than its code).
    const OWN_NAMES = { en: "English", de: "Deutsch", es: "Español", fr: "Français", it: "Italiano",
        pt_BR: "Português (Brasil)" };
    await step("languages: the choice offers each catalog's language by its own name", async () => {
        await openIn(page, "?lang=de");
        const options = await page.evaluate(() => [...document.querySelectorAll("#Language option")]
            .map((option) => [option.value, option.textContent, option.lang]));
        const offered = ["en", ...catalogs.filter((code) => code !== "pseudo")];
        assert.deepStrictEqual(options.map(([code]) => code), offered);
        for (const [code, name, lang] of options) {
            assert.strictEqual(lang, code.replace("_", "-"));
            if (OWN_NAMES[code])
                assert.strictEqual(name, OWN_NAMES[code]);
            else
                assert.ok(name !== "" && name !== code, `${code} is named "${name}"`);
        }
    });

    // The Class List's dates start in the order the language's locale
    // writes them, whatever the browser's (here en-US, month first); the
    // pseudo-language, English, takes the browser's.
    const DATE_ORDERS = { de: "day-month-year", es: "day-month-year", fr: "day-month-year", it: "day-month-year",
        pt_BR: "day-month-year", pseudo: "month-day-year" };
    await step("languages: the Class List's dates start in the order of the language", async () => {
        const found = {};
        for (const code of catalogs.filter((c) => DATE_ORDERS[c])) {
            await openIn(page, `?lang=${code}`);
            await page.click("#ToolsClassList");
            found[code] = await page.inputValue("#CL-OrderBox");
        }
        assert.deepStrictEqual(found, Object.fromEntries(catalogs.filter((c) => DATE_ORDERS[c])
            .map((c) => [c, DATE_ORDERS[c]])));
    });

    const es = readCatalog("es");
    await step("languages: ?lang=es computes an age and refuses a bad date in Spanish", async () => {
        await openIn(page, "?lang=es");
        await setFields(page, { DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "2016", DOBmFld: "2",
            DOBdFld: "29" });
        await page.click("#CalcBtn");
        assert.deepStrictEqual(await values(page, ["AgeYFld", "AgeMfld", "AgeDFld"]), ["10", "9", "14"]);
        assert.strictEqual(await page.textContent("#AgeSaid"), fill(es.say("Page", "Age: %1"),
            [fill(es.say("Age", "%1, %2, %3"), [es.say("Age", "%n year(s)", 10), es.say("Age", "%n month(s)", 9),
                es.say("Age", "%n day(s)", 14)])]));
        await setFields(page, { DOBmFld: "13" });
        await page.click("#CalcBtn");
        await expectRefusal(page, es.say("Refusal", "DOB month must range from 1 to 12"), "DOBmFld");
        await setFields(page, { DOBmFld: "2", DOBdFld: "30" });
        await page.click("#CalcBtn");
        await expectRefusal(page, fill(es.say("Refusal", "DOB day must range from 1 to %1"), ["29"]), "DOBdFld");
        assert.strictEqual(await page.textContent("#CalcBtn"), es.say("Page", "Calculate"));
    });

    const fr = readCatalog("fr");
    await step("languages: ?lang=fr writes decimal years with its separator and reads 29/02/2016 day first",
        async () => {
            await openIn(page, "?lang=fr");
            // The browser's locale writes month first; the language decides.
            const session = await page.context().newCDPSession(page);
            try {
                await session.send("Emulation.setLocaleOverride", { locale: "en-US" });
                await setFields(page, { DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "", DOBmFld: "",
                    DOBdFld: "" });
                await pasteInto(page, "DOBmFld", "29/02/2016");
                assert.deepStrictEqual(await values(page, ["DOByFld", "DOBmFld", "DOBdFld"]), ["2016", "2", "29"]);
                await pasteInto(page, "DOTdFld", "02/29/2016");
                assert.deepStrictEqual(await values(page, ["DOTyFld", "DOTmFld", "DOTdFld"]), ["2026", "12", "13"]);
            } finally {
                await session.detach();
            }
            await page.click("#ToolsAgeDetails");
            const separator = fr.say("Number", ".");
            assert.strictEqual(await page.inputValue("#AD-DecimalYFld"),
                decimalYears(daysBetween("2016/2/29", "2026/12/13"), separator));
            assert.strictEqual(await page.inputValue("#AD-ExactDFld"), String(daysBetween("2016/2/29", "2026/12/13")));
            await page.click("#AD-CloseBtn");
        });

    // Every text on the page in the pseudo-language, which marks each one
    // "[!! ... ··]": what is left once the marked parts are taken out has no
    // letter. Numbers and dates, the product name, the credit and the
    // copyright, and the languages' own names in the choice stay as they are.
    await step("languages: ?lang=pseudo leaves no English on the page, in any view or message", async () => {
        await openIn(page, "?lang=pseudo");
        await setFields(page, { DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "2016", DOBmFld: "13",
            DOBdFld: "29" });
        await page.click("#CalcBtn");
        await page.locator("#Message").waitFor({ state: "visible", timeout: 5000 });
        const refusal = await page.textContent("#MessageText");
        await page.keyboard.press("Enter");
        await setFields(page, { DOBmFld: "2" });
        await page.click("#CalcBtn");
        await page.click("#ToolsAgeDetails");
        await page.selectOption("#AD-RoundingBox", "1");
        await page.click("#AD-CopyBtn");
        await until(page, () => document.getElementById("AD-CopyStatus").textContent !== "");
        await page.click("#ToolsCorrectedAge");
        await setFields(page, { "CA-DueYFld": "2016", "CA-DueMFld": "3", "CA-DueDFld": "10" });
        await page.click("#CA-RoundBox");
        await page.click("#CA-CopyBtn");
        await until(page, () => document.getElementById("CA-CopyStatus").textContent !== "");
        // A class list with a refused row: its own columns are the reader's
        // (names, dates), the result columns and the refusal the page's.
        await page.click("#ToolsClassList");
        await pasteInto(page, "CL-Paste", PASTED_LIST);
        await until(page, () => document.querySelectorAll("#CL-Table tr.refused").length === 1);
        // The credit and the copyright until the catalogs carry them.
        const pseudo = readCatalog("pseudo");
        const untranslated = [CREDIT, COPYRIGHT].filter((text) => !pseudo.has("Page", text));
        const texts = await page.evaluate((untranslatedYet) => {
            const kept = ["MessageTitle", "Language"];
            const found = [];
            const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                const parent = node.parentElement;
                if (parent.closest("script, style, noscript") || kept.some((id) => parent.closest(`#${id}`)))
                    continue;
                if (untranslatedYet.includes(node.nodeValue.trim()))
                    continue;
                // The list's own headers, as the column choices offer them.
                if (parent.matches("#CL-Columns option") && /^[0-9]+$/.test(parent.value))
                    continue;
                const cell = parent.closest("#CL-Table td, #CL-Table thead th");
                if (cell && !cell.matches(".result, .error") && cell.cellIndex > 0)
                    continue;
                // The status names the list's unused column by its own header.
                found.push(parent.id === "CL-Status" ? node.nodeValue.replace(/\bName\b/g, "") : node.nodeValue);
            }
            for (const name of ["aria-label", "placeholder", "title"])
                document.querySelectorAll(`[${name}]`).forEach((e) => found.push(e.getAttribute(name)));
            document.querySelectorAll("input:not([type=checkbox])").forEach((e) => found.push(e.value));
            found.push(document.querySelector("meta[name='description']").content);
            return found;
        }, untranslated);
        const unmarked = (text) => {
            let rest = text;
            for (let before = null; before !== rest;) {
                before = rest;
                rest = rest.replace(/\[!![^[\]]*\]/g, "");
            }
            return /\p{L}/u.test(rest) ? rest.trim() : null;
        };
        const english = texts.map(unmarked).filter((rest) => rest !== null);
        assert.deepStrictEqual(english, []);
        // What was checked includes the library's words and the page's own.
        assert.ok(refusal.startsWith("[!!"), refusal);
        for (const id of ["AD-Grid", "AD-Steps", "AD-Note", "AD-CopyStatus", "CA-Notes", "CA-CopyStatus", "AgeSaid"])
            assert.match(await page.textContent(`#${id}`), /\[!!/, id);
        for (const id of ["AD-RoundedFld", "CA-AgeWeeksFld", "CA-CorrWeeksFld"])
            assert.match(await page.inputValue(`#${id}`), /\[!!/, id);
        for (const selector of ["#CL-Status", "#CL-Table thead th.result", "#CL-Table thead th.error",
            "#CL-Table tr.refused td.error", "#CL-Table thead th:first-child"])
            assert.match(await page.textContent(selector), /\[!!/, selector);
        assert.match(await page.textContent("#CA-RoundText"), /\[!!/);
    });

    // Longer words than English's, in every view, on a desktop and on a
    // phone: each caption, field, choice and button holds its text whole
    // inside its view.
    for (const code of catalogs)
        await step(`languages: ${code} fits every view at 800 and 360 px, no word split but at a hyphen`, async () => {
            const cut = [];
            for (const width of [800, 360]) {
                await page.setViewportSize({ width, height: 740 });
                await openIn(page, `?lang=${code}`);
                await setFields(page, { DOTyFld: "2024", DOTmFld: "6", DOTdFld: "15", DOByFld: "2022", DOBmFld: "6",
                    DOBdFld: "15" });
                await page.click("#CalcBtn");
                const check = async (view) => cut.push(...await cutTexts(page, view, width),
                    ...await splitWords(page, view, width));
                await check("Calculator");
                await page.click("#HelpBtn");
                await check("Calculator");
                await page.click("#ToolsAgeDetails");
                await page.selectOption("#AD-RoundingBox", "2");
                await check("AgeDetails");
                await page.click("#ToolsCorrectedAge");
                await setFields(page, { "CA-DueYFld": "2022", "CA-DueMFld": "6", "CA-DueDFld": "25" });
                await page.click("#CA-RoundBox");
                await page.click("#CA-CalcBtn");
                await check("CorrectedAge");
                await page.click("#ToolsClassList");
                await page.fill("#CL-Paste", PASTED_LIST);
                await page.dispatchEvent("#CL-Paste", "input");
                await check("ClassList");
            }
            await page.setViewportSize({ width: 800, height: 700 });
            assert.deepStrictEqual(cut, []);
        });

    // Choosing a language says the page again in it, in place, without
    // loading it anew: every text as a page opened in that language says it,
    // and the address takes the language for a bookmark.
    const pageTexts = () => page.evaluate(() => {
        const found = [document.documentElement.lang, document.querySelector("meta[name='description']").content];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            if (!node.parentElement.closest("script, noscript"))
                found.push(node.nodeValue);
        }
        for (const name of ["aria-label", "placeholder", "title"])
            document.querySelectorAll(`[${name}]`).forEach((e) => found.push(`${name}: ${e.getAttribute(name)}`));
        return found;
    });
    for (const code of catalogs.filter((c) => c !== "pseudo"))
        await step(`languages: ${code} chosen in place says every text as the page opened in ${code} does`, async () => {
            await openIn(page, "?lang=en");
            const english = await pageTexts();
            await page.evaluate(() => { window.notLoadedAnew = true; });
            await page.selectOption("#Language", code);
            const switched = await pageTexts();
            assert.ok(await page.evaluate(() => window.notLoadedAnew === true), "the page was loaded anew");
            assert.strictEqual(new URL(page.url()).searchParams.get("lang"), code.replace("_", "-"));
            await openIn(page, `?lang=${code}`);
            assert.deepStrictEqual(switched, await pageTexts());
            assert.notDeepStrictEqual(switched, english);
            // And back: English as the page always was.
            await page.selectOption("#Language", "en");
            assert.deepStrictEqual(await pageTexts(), english);
            assert.strictEqual(new URL(page.url()).searchParams.get("lang"), "en");
        });

    // What the user typed and what the library worked out, in each view:
    // after the choice of German, the dates typed are still there and every
    // result is said again in German, as a page opened in German says it for
    // the same dates.
    // What the user typed or chose, and what the page shows.
    const pageState = () => page.evaluate(() => {
        const typed = {};
        const shown = { lang: document.documentElement.lang };
        document.querySelectorAll("input:not([type=file]), select, textarea").forEach((e) => {
            const entered = e.matches("input.entry, textarea, #CL-TestDateFld, #CA-TermBox, #AD-RoundingBox");
            (entered ? typed : shown)[e.id] = e.type === "checkbox" ? e.checked : e.value;
        });
        for (const id of ["AgeSaid", "CA-Notes", "AD-Grid", "AD-Steps", "AD-Note", "CL-Status", "CL-Table"])
            shown[id] = document.getElementById(id).textContent;
        shown.views = [...document.querySelectorAll("main > form")].filter((e) => !e.hidden).map((e) => e.id);
        return { typed, shown };
    });
    const typeCalculatorDates = async (birth, test) => {
        await typeDate(page, "DOTyFld", test);
        await typeDate(page, "DOByFld", birth);
        await page.keyboard.press("Enter");
    };
    const de = readCatalog("de");
    const SWITCHED = [
        // the view, what is done in it, what the switch must have changed
        ["Corrected Age", async () => {
            // Born 10 May 2024 at 35+4 against 38 weeks, rounded: counted
            // from 24 May.
            await typeCalculatorDates("2024/5/10", "2024/7/31");
            await page.click("#ToolsCorrectedAge");
            await typeGestation(page, "35+4");
            await page.selectOption("#CA-TermBox", "38");
            await page.check("#CA-RoundBox");
            await page.click("#CA-CalcBtn");
        }, ["AgeSaid", "CA-Notes", "CA-AgeWeeksFld", "CA-CorrWeeksFld"]],
        ["Age Details", async () => {
            await typeCalculatorDates("2016/2/29", "2026/12/13");
            await page.click("#ToolsAgeDetails");
            await page.selectOption("#AD-RoundingBox", "1");
        }, ["AgeSaid", "AD-Steps", "AD-Note", "AD-RoundedFld"]],
        ["Class List", async () => {
            await page.click("#ToolsClassList");
            await page.fill("#CL-Paste", PASTED_LIST);
            await page.dispatchEvent("#CL-Paste", "input");
        }, ["CL-Status", "CL-Table", "CL-OrderBox"]],
    ];
    for (const [view, work, changed] of SWITCHED)
        await step(`languages: German chosen in the ${view} view keeps what was typed and says the results in German`,
            async () => {
                await openIn(page, "?lang=en");
                await work();
                const english = await pageState();
                await page.evaluate(() => { window.notLoadedAnew = true; });
                await page.selectOption("#Language", "de");
                const switched = await pageState();
                assert.ok(await page.evaluate(() => window.notLoadedAnew === true), "the page was loaded anew");
                assert.strictEqual(new URL(page.url()).searchParams.get("lang"), "de");
                assert.deepStrictEqual(switched.typed, english.typed);
                assert.deepStrictEqual(switched.shown.views, english.shown.views);
                for (const id of changed)
                    assert.notStrictEqual(switched.shown[id], english.shown[id], `${id} is still "${english.shown[id]}"`);
                await openIn(page, "?lang=de");
                await work();
                assert.deepStrictEqual(switched, await pageState());
            });

    await step("languages: the dates in German results are German's, and the age said is German", async () => {
        // The Corrected Age view as the last step left it: its note names
        // the due date counted from, 24 May 2024, as German writes it.
        await openIn(page, "?lang=en");
        await SWITCHED[0][1]();
        await page.selectOption("#Language", "de");
        assert.match(await page.textContent("#CA-Notes"), /24\.05\.2024/);
        await page.click("#CA-CloseBtn");
        assert.deepStrictEqual(await values(page, ["DOByFld", "DOBmFld", "DOBdFld", "DOTyFld", "DOTmFld", "DOTdFld"]),
            ["2024", "5", "10", "2024", "7", "31"]);
        assert.strictEqual(await page.textContent("#AgeSaid"), fill(de.say("Page", "Age: %1"),
            [fill(de.say("Age", "%1, %2, %3"), [de.say("Age", "%n year(s)", 0), de.say("Age", "%n month(s)", 2),
                de.say("Age", "%n day(s)", 21)])]));
        assert.strictEqual(await page.textContent("label[for='DOByFld']"), de.say("Page", "Date of Birth"));
    });

    await step("languages: a Class List order the user chose stays when the language changes", async () => {
        await openIn(page, "?lang=en");
        await page.click("#ToolsClassList");
        await page.selectOption("#CL-OrderBox", "year-first");
        await page.selectOption("#Language", "de");
        assert.strictEqual(await page.inputValue("#CL-OrderBox"), "year-first");
    });

    // Without JavaScript nothing can choose: the page says why it cannot
    // compute in English and in every language whose catalog has the words,
    // each paragraph marked with its language.
    await step("languages: without JavaScript the page says so in every catalog's language", async () => {
        const noScripts = await startBrowser({ launch: { javaScriptEnabled: false } });
        try {
            const other = await noScripts.context.newPage();
            await other.goto(pathToFileURL(PAGE_DIR).href + "/index.html");
            const shown = await other.evaluate(() => [...document.querySelectorAll("p.noscript")]
                .filter((p) => p.getClientRects().length > 0).map((p) => [p.lang, p.textContent]));
            assert.deepStrictEqual(shown, [["en", NOSCRIPT], ...catalogs.filter((code) => code !== "pseudo")
                .map(readCatalog).filter((catalog) => catalog.has("Page", NOSCRIPT))
                .map((catalog) => [catalog.code.replace("_", "-"), catalog.say("Page", NOSCRIPT)])]);
            // Nor is there a language to choose, which only the script offers.
            assert.ok(!(await other.isVisible("#Language")), "an empty language choice without scripts");
        } finally {
            await noScripts.close();
        }
    });

    await step("languages: nothing requested beyond the page, nothing stored, no console error", async () => {
        assert.deepStrictEqual(seen.foreign, []);
        assert.deepStrictEqual(seen.errors, []);
        assert.deepStrictEqual(await page.evaluate(() => [document.cookie, localStorage.length,
            sessionStorage.length]), ["", 0, 0]);
    });
    await page.close();
}

// A school server over plain HTTP (here a name that Chromium maps to
// 127.0.0.1): no secure context, no service worker, no clipboard API; the page
// says so, and Copy Results still copies.
async function plainHttpTests() {
    server = await startServer();
    const page = await browser.context.newPage();
    await step("plain http: the page says it cannot work offline or copy directly, and still computes", async () => {
        await page.goto(`http://school.test:${server.address().port}/`);
        await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
        assert.deepStrictEqual(await page.evaluate(() => [window.isSecureContext, "serviceWorker" in navigator,
            navigator.clipboard === undefined]), [false, false, true]);
        assert.ok(await page.isVisible("#PlainHttp"));
        assert.match(await page.textContent("#PlainHttp"), /plain HTTP.*offline.*clipboard.*HTTPS/);
        await setFields(page, { DOByFld: "2016", DOBmFld: "2", DOBdFld: "29", DOTyFld: "2026", DOTmFld: "12",
            DOTdFld: "13" });
        await page.click("#ToolsCorrectedAge");
        await setFields(page, { "CA-GAwFld": "39", "CA-GAdFld": "0" });
        await page.click("#CA-CopyBtn");
        assert.strictEqual(await page.textContent("#CA-CopyStatus"), "Results copied to the clipboard.");
    });
    await page.close();
    server.closeAllConnections();
    server.close();
    server = null;
}

// Every view of the page's table of views (views.js), as the page itself
// reads it: its menu button opens it alone, named by its level-one heading,
// the focus inside it; Escape closes it, back to the calculator and the focus
// on its button; Close does the same; and the address opens it (?view=).
async function viewTableTests() {
    const page = await browser.context.newPage();
    const base = pathToFileURL(PAGE_DIR).href + "/index.html";
    await page.goto(base);
    await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
    const table = await page.evaluate(() => TEMPELLO_VIEWS.map(({ name, form, heading, opener, close, copy,
        copyStatus }) => ({ name, form, heading, opener, close, copy, copyStatus })));
    assert.deepStrictEqual(table.map((row) => row.name), ["calculator", "corrected-age", "age-details", "class-list"]);
    const state = (row) => page.evaluate(({ form, heading, opener, copyStatus }) => {
        const view = document.getElementById(form);
        const named = document.getElementById(view.getAttribute("aria-labelledby"));
        return {
            shown: [...document.querySelectorAll("main > form")].filter((f) => !f.hidden).map((f) => f.id),
            heading: named && heading === named.id ? named.closest("h1") !== null : false,
            expanded: opener ? document.getElementById(opener).getAttribute("aria-expanded") : null,
            focusInside: view.contains(document.activeElement),
            focus: document.activeElement && document.activeElement.id,
            live: copyStatus ? document.getElementById(copyStatus).getAttribute("role") : null,
        };
    }, row);
    for (const row of table.filter((r) => r.opener)) {
        await step(`file: the ${row.name} view opens from the menu, closes with Escape and with Close`, async () => {
            await page.click(`#${row.opener}`);
            const { focus, ...opened } = await state(row);
            assert.deepStrictEqual(opened, { shown: [row.form], heading: true, expanded: "true", focusInside: true,
                live: "status" }, `opened, the focus on ${focus}`);
            await page.keyboard.press("Escape");
            assert.deepStrictEqual(await state(row), { shown: ["Calculator"], heading: true, expanded: "false",
                focusInside: false, focus: row.opener, live: "status" });
            await page.click(`#${row.opener}`);
            await page.click(`#${row.close}`);
            assert.deepStrictEqual((await state(row)).shown, ["Calculator"]);
            assert.strictEqual((await state(row)).focus, row.opener);
        });
    }
    await step("file: each view opens alone from another, and from the address (?view=)", async () => {
        const others = table.filter((r) => r.opener);
        for (const [i, row] of others.entries()) {
            await page.click(`#${row.opener}`);
            const next = others[(i + 1) % others.length];
            await page.click(`#${next.opener}`);
            assert.deepStrictEqual((await state(next)).shown, [next.form]);
            assert.strictEqual((await state(row)).expanded, "false");
            await page.keyboard.press("Escape");
        }
        for (const row of others) {
            await page.goto(`${base}?view=${row.name}`);
            await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
            await until(page, (form) => !document.getElementById(form).hidden, row.form);
            assert.deepStrictEqual((await state(row)).shown, [row.form]);
            assert.ok((await state(row)).focusInside, `the focus is not in ${row.form}`);
        }
    });
    await page.close();
}

(async () => {
    browser = await startBrowser({ args: ["--host-resolver-rules=MAP school.test 127.0.0.1", "--lang=en-US"] });
    await viewTableTests();
    await fileTests();
    await ageDetailsTests();
    await classListTests();
    await axeTests();
    await olderBrowserTests();
    await languageTests();
    await httpTests();
    await plainHttpTests();
})().catch((error) => {
    failures += 1;
    console.log(`FAIL: ${error.stack || error}`);
}).finally(async () => {
    clearTimeout(watchdog);
    await stopAll();
    console.log(failures === 0 ? "all passed" : `${failures} failed`);
    process.exit(failures === 0 ? 0 : 1);
});
