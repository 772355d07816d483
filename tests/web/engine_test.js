// The page's scenarios that every engine must pass, in Chromium, Firefox or
// WebKit: typing with real keys, Enter, refusals with the focus they leave,
// the Corrected Age view; from file:// and from a server on 127.0.0.1, where
// the page installs its service worker, reloads offline once the server has
// stopped, and takes a new version whole even when the old files were served
// as fresh for days. No request beyond the page's own files, no console error.
//
//   node engine_test.js chromium|firefox|webkit <folder of the built page>
"use strict";

const assert = require("assert");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const { startEngine, webKitConsole } = require("./engines");
const { readCatalog, fill } = require("./catalogs");

const ENGINE = process.argv[2];
const PAGE_DIR = path.resolve(process.argv[3]);
const LIMIT = 100;
let browser = null;
const servers = [];
const scratch = [];

async function stopAll() {
    for (const server of servers.splice(0)) {
        server.closeAllConnections();
        server.close();
    }
    if (browser)
        await browser.close().catch(() => {});
    for (const dir of scratch.splice(0))
        fs.rmSync(dir, { recursive: true, force: true });
}

// Anything that runs away is a failure, with the browser and the servers
// stopped, well inside the bound that the test command runs under.
const watchdog = setTimeout(async () => {
    console.log(`FAIL: the ${ENGINE} test took longer than ${LIMIT} s`);
    await stopAll();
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

const values = (ids) => browser.evaluate((list) => list.map((id) => document.getElementById(id).value), ids);
const focused = () => browser.evaluate(() => document.activeElement && document.activeElement.id);
const visible = (id) => browser.evaluate((i) => {
    const e = document.getElementById(i);
    return !!e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
}, id);
const setFields = (entries) => browser.evaluate((e) => {
    for (const [id, text] of Object.entries(e))
        document.getElementById(id).value = text;
}, entries);

// Types into a field with real keys over what it held: select all, delete,
// then the text, as three steps (WebKit's driver drops keys sent together).
async function retype(id, text) {
    await browser.focus(id);
    await browser.selectAll();
    await browser.press("Backspace");
    if (text !== "")
        await browser.type(text);
}

// Types into the field that Tab moves to, which must be `id`. (Headless
// Firefox never gives its window the focus, so Tab there does not select the
// next field's text as it does for a user.)
async function tabAndType(id, text) {
    await browser.press("Tab");
    await until((i) => document.activeElement && document.activeElement.id === i, id, `the focus on ${id}`, 2000)
        .catch(() => {});
    assert.strictEqual(await focused(), id);
    await browser.selectAll();
    await browser.press("Backspace");
    await browser.type(text);
}

async function waitReady() {
    await until(() => document.documentElement.hasAttribute("data-ready"), undefined, "the age library");
}

// The message, the focus on OK, the key that closes it, then the field to
// correct with its text selected.
async function expectRefusal(text, field, key = "Enter") {
    await until(() => document.getElementById("Message").open, undefined, "the refusal", 5000);
    assert.strictEqual(await browser.evaluate(() => document.getElementById("MessageText").textContent), text);
    assert.strictEqual(await focused(), "MessageOk");
    await browser.press(key);
    await until((id) => {
        const f = document.activeElement;
        return !document.getElementById("Message").open && f && f.id === id && f.selectionStart === 0
            && f.selectionEnd === f.value.length;
    }, field, `the focus on ${field} with its text selected`, 5000).catch(() => {});
    assert.strictEqual(await focused(), field);
    const selection = await browser.evaluate(() => {
        const f = document.activeElement;
        return [f.selectionStart, f.selectionEnd, f.value.length];
    });
    assert.deepStrictEqual(selection, [0, selection[2], selection[2]], "the field's text is not selected");
}

const AGE = ["AgeYFld", "AgeMfld", "AgeDFld"];

async function pageScenarios(scheme) {
    await step(`${scheme}: opens with today's date filled in and the birth year focused`, async () => {
        // The browser gives the autofocus with a frame after the page has
        // loaded, WebKit sometimes long after: typing before would go astray.
        await until(() => document.activeElement && document.activeElement.id === "DOByFld", undefined,
            "the autofocus", 5000).catch(() => {});
        assert.strictEqual(await focused(), "DOByFld");
        const [shown, today] = await browser.evaluate(() => {
            const d = new Date();
            return [["DOTyFld", "DOTmFld", "DOTdFld"].map((id) => document.getElementById(id).value),
                [String(d.getFullYear()), String(d.getMonth() + 1), String(d.getDate())]];
        });
        assert.deepStrictEqual(shown, today);
        assert.strictEqual(await browser.evaluate(() => document.title), "Tempello");
    });

    await step(`${scheme}: digits only, up to each field's length`, async () => {
        await retype("DOByFld", "20x1-6.7");
        await retype("DOBmFld", "123");
        assert.deepStrictEqual(await values(["DOByFld", "DOBmFld"]), ["2016", "12"]);
    });

    await step(`${scheme}: typed dates and Enter give 2016/2/29 to 2026/12/13 as 10/9/14`, async () => {
        await retype("DOTyFld", "2026");
        await tabAndType("DOTmFld", "12");
        await tabAndType("DOTdFld", "13");
        await tabAndType("DOByFld", "2016");
        await tabAndType("DOBmFld", "2");
        await tabAndType("DOBdFld", "29");
        await browser.press("Enter");
        await until((ids) => ids.every((id) => document.getElementById(id).value !== ""), AGE, "the age");
        assert.deepStrictEqual(await values(AGE), ["10", "9", "14"]);
        assert.strictEqual(await focused(), "DOBdFld");
    });

    await step(`${scheme}: the age is said to a screen reader, and goes when a date changes`, async () => {
        const said = () => browser.evaluate(() => {
            const region = document.getElementById("AgeSaid");
            return [region.getAttribute("role"), region.textContent];
        });
        assert.deepStrictEqual(await said(), ["status", "Age: 10 years, 9 months, 14 days"]);
        await retype("DOTdFld", "12");
        assert.deepStrictEqual(await values(AGE), ["", "", ""]);
        assert.deepStrictEqual(await said(), ["status", ""]);
        await browser.press("Enter");
        assert.deepStrictEqual(await values(AGE), ["10", "9", "13"]);
        assert.deepStrictEqual(await said(), ["status", "Age: 10 years, 9 months, 13 days"]);
    });

    await step(`${scheme}: a refusal takes the old age away`, async () => {
        await setFields({ DOTmFld: "13" });
        await browser.focus("DOTdFld");
        await browser.press("Enter");
        await expectRefusal("Test month must range from 1 to 12", "DOTmFld");
        assert.deepStrictEqual(await values(AGE), ["", "", ""]);
        assert.strictEqual(await browser.evaluate(() => document.getElementById("AgeSaid").textContent), "");
    });

    await step(`${scheme}: the help lies over the room above the dates and moves nothing`, async () => {
        for (const [width, height] of [[800, 700], [320, 640]]) {
            await browser.setViewport(width, height);
            const place = () => browser.evaluate(() => ["DOTyFld", "DOBdFld", "CalcBtn"].map((id) => {
                const box = document.getElementById(id).getBoundingClientRect();
                return [Math.round(box.left), Math.round(box.top)];
            }));
            const before = await place();
            await browser.click("HelpBtn");
            assert.ok(await visible("Purpose"), "the help did not open");
            assert.deepStrictEqual(await place(), before, `at ${width} px`);
            await browser.click("HelpBtn");
            assert.ok(!(await visible("Purpose")));
        }
        await browser.setViewport(800, 700);
    });

    await step(`${scheme}: on a phone a tap on a Date of Testing field the help covers reaches the field at once`,
        async () => {
            await browser.setViewport(320, 640);
            await browser.focus("DOByFld");
            await browser.click("HelpBtn");
            assert.ok(await visible("Purpose"), "the help did not open");
            // The middle of the part of the test's day field that the help
            // lies over at this width (WebKit's window keeps wider than a
            // phone, where the help covers less of it), the help drawn
            // above it.
            const spot = await browser.evaluate(() => {
                const box = document.getElementById("DOTdFld").getBoundingClientRect();
                const help = document.getElementById("Purpose").getBoundingClientRect();
                const [left, right] = [Math.max(box.left, help.left), Math.min(box.right, help.right)];
                const [top, bottom] = [Math.max(box.top, help.top), Math.min(box.bottom, help.bottom)];
                const x = (left + right) / 2;
                const y = (top + bottom) / 2;
                return { x, y, covered: right - left >= 2 && bottom - top >= 2 };
            });
            assert.ok(spot.covered, "the help does not cover the field at this width: the step tries nothing");
            await browser.clickAt(spot.x, spot.y);
            await until(() => document.activeElement && document.activeElement.id === "DOTdFld", undefined,
                "the focus on the day field", 2000).catch(() => {});
            assert.strictEqual(await focused(), "DOTdFld");
            assert.ok(!(await visible("Purpose")), "the help stayed open");
            await browser.setViewport(800, 700);
        });

    await step(`${scheme}: Age Details works the calculator's dates out in every form`, async () => {
        // 2016/2/29 to 2026/12/14: 14 + 30 = 44 days less 29 is 15, month 11
        // less 2 is 9; 126 + 3 months; 3941 calendar days, / 365.25 = 10.7899.
        await setFields({ DOTyFld: "2026", DOTmFld: "12", DOTdFld: "14", DOByFld: "2016", DOBmFld: "2",
            DOBdFld: "29" });
        await browser.click("ToolsAgeDetails");
        await until(() => !document.getElementById("AgeDetails").hidden, undefined, "the Age Details view");
        assert.ok(!(await visible("Calculator")));
        assert.strictEqual(await focused(), "AD-RoundingBox");
        const shown = () => browser.evaluate(() => [document.getElementById("AD-Grid").textContent,
            document.getElementById("AD-Steps").textContent,
            ...["AD-TotalMFld", "AD-TotalDFld", "AD-ExactDFld", "AD-DecimalYFld", "AD-RoundedFld"]
                .map((id) => document.getElementById(id).value),
            document.getElementById("AD-Note").textContent]);
        assert.deepStrictEqual(await shown(), [
            "                  Year  Month    Day\n"
            + "Date of testing   2026     12     14\n"
            + "After borrowing   2026     11     44\n"
            + "Date of birth     2016      2     29\n"
            + "Age                 10      9     15\n",
            "Day column: 14 + 30 = 44, borrowed from month 12 of the date of testing, which becomes 11.\n"
            + "Month column: no borrow.",
            "129", "15", "3941", "10.79", "", ""]);
        // No rule, no rounded age: the row is not there to be read.
        assert.ok(!(await visible("AD-RoundedFld")), "a rounded age shown without a rule");
        // 15 days round up under the first rule, not under the second.
        const rounded = [];
        for (const rule of ["1", "2"]) {
            await browser.evaluate((value) => {
                const box = document.getElementById("AD-RoundingBox");
                box.value = value;
                box.dispatchEvent(new Event("change", { bubbles: true }));
            }, rule);
            const figures = await shown();
            assert.ok(await visible("AD-RoundedFld"), "no rounded age under a rule");
            rounded.push([figures[6], figures[7]]);
        }
        const note = "Publishers round differently: use the rule in the manual of the test being scored.";
        assert.deepStrictEqual(rounded, [["10 years, 10 months", note], ["10 years, 9 months", note]]);
        await browser.focus("AD-RoundingBox");
        await browser.press("Escape");
        await until(() => !document.getElementById("Calculator").hidden, undefined, "the calculator");
        assert.strictEqual(await focused(), "ToolsAgeDetails");
    });

    await step(`${scheme}: Age Details for refused dates says there is nothing to show yet`, async () => {
        await setFields({ DOBmFld: "13" });
        await browser.click("ToolsAgeDetails");
        assert.strictEqual(await browser.evaluate(() => document.getElementById("AD-Note").textContent),
            "Nothing to show yet: enter the dates in the calculator and press Calculate.");
        assert.deepStrictEqual(await values(["AD-TotalMFld", "AD-ExactDFld"]), ["", ""]);
        await browser.click("AD-CloseBtn");
        assert.ok(await visible("Calculator"));
        await setFields({ DOBmFld: "2" });
    });

    const refusals = [
        ["birth month 13", { DOBmFld: "13" }, "DOB month must range from 1 to 12", "DOBmFld"],
        ["29 February 2015", { DOByFld: "2015", DOBmFld: "2", DOBdFld: "29" }, "DOB day must range from 1 to 28",
            "DOBdFld"],
        ["test before birth", { DOTyFld: "2016", DOTmFld: "2", DOTdFld: "28" },
            "Date of Test must be later than Date of Birth", "DOTyFld"],
    ];
    for (const [name, entries, text, field] of refusals) {
        await step(`${scheme}: refuses ${name}, then focuses ${field} with its text selected`, async () => {
            await setFields({ DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "2016", DOBmFld: "2",
                DOBdFld: "29", ...entries });
            await browser.focus("DOBdFld");
            await browser.press("Enter");
            await expectRefusal(text, field);
        });
    }

    await step(`${scheme}: Escape closes a refusal too`, async () => {
        await setFields({ DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "2016", DOBmFld: "0",
            DOBdFld: "29" });
        await browser.focus("DOByFld");
        await browser.press("Enter");
        await expectRefusal("DOB month must range from 1 to 12", "DOBmFld", "Escape");
    });

    await step(`${scheme}: Corrected Age takes the calculator's dates; typed gestation and Enter compute`,
        async () => {
            await setFields({ DOByFld: "2024", DOBmFld: "1", DOBdFld: "20", DOTyFld: "2025", DOTmFld: "2",
                DOTdFld: "28" });
            await browser.click("ToolsCorrectedAge");
            assert.ok(!(await visible("Calculator")));
            assert.deepStrictEqual(await values(["CA-DOTyFld", "CA-DOTmFld", "CA-DOTdFld", "CA-DOByFld",
                "CA-DOBmFld", "CA-DOBdFld"]), ["2025", "2", "28", "2024", "1", "20"]);
            await until(() => document.activeElement.id === "CA-GAwFld", undefined, "the focus on the weeks");
            await browser.type("34");
            await tabAndType("CA-GAdFld", "2");
            await browser.press("Enter");
            assert.deepStrictEqual(await values(["CA-DueYFld", "CA-DueMFld", "CA-DueDFld", "CA-EarlyWFld",
                "CA-EarlyDFld", "CA-AgeYFld", "CA-AgeMfld", "CA-AgeDFld", "CA-CorrYFld", "CA-CorrMFld",
                "CA-CorrDFld"]), ["2024", "2", "29", "5", "5", "1", "1", "8", "0", "11", "29"]);
        });

    await step(`${scheme}: the Corrected Age view has a level-one heading of its own`, async () => {
        const headings = await browser.evaluate(() => [...document.querySelectorAll("h1")]
            .filter((h) => h.getClientRects().length > 0).map((h) => h.textContent));
        assert.deepStrictEqual(headings, ["Corrected Age"]);
    });

    await step(`${scheme}: the Corrected Age view refuses gestational weeks 45, Escape then closes it`,
        async () => {
            await retype("CA-GAwFld", "45");
            await browser.press("Enter");
            await expectRefusal("Gestational age weeks must range from 20 to 44", "CA-GAwFld");
            await browser.press("Escape");
            await until(() => !document.getElementById("Calculator").hidden, undefined, "the calculator");
            assert.strictEqual(await focused(), "ToolsCorrectedAge");
            // The calculator's one heading, the name in its picture.
            assert.deepStrictEqual(await browser.evaluate(() => [...document.querySelectorAll("h1")]
                .filter((h) => h.getClientRects().length > 0).map((h) => h.textContent.trim() || h.querySelector("img").alt)),
            ["Tempello"]);
        });
}

// The page in French, each text as the French catalog has it (English where
// it is not translated yet): its captions, a refusal, the age in words, the
// decimal years of the Age Details scenario (3941 days, 10.79) with French's
// separator, and a date pasted day first.
async function languageScenario(base) {
    const fr = readCatalog("fr");
    await step("file: ?lang=fr speaks French: captions, a refusal, the age in words, decimal years", async () => {
        await browser.open(base + "index.html?lang=fr");
        await waitReady();
        assert.deepStrictEqual(await browser.evaluate(() => [document.documentElement.lang,
            document.querySelector("label[for='DOTyFld']").textContent,
            document.getElementById("DOByFld").getAttribute("aria-label")]),
        ["fr", fr.say("Page", "Date of Testing"), fr.say("Page", "Date of birth, year")]);
        await setFields({ DOTyFld: "2026", DOTmFld: "12", DOTdFld: "14", DOByFld: "2016", DOBmFld: "13",
            DOBdFld: "29" });
        await browser.focus("DOBdFld");
        await browser.press("Enter");
        await expectRefusal(fr.say("Refusal", "DOB month must range from 1 to 12"), "DOBmFld");
        await setFields({ DOBmFld: "2" });
        await browser.focus("DOBdFld");
        await browser.press("Enter");
        await until(() => document.getElementById("AgeSaid").textContent !== "", undefined, "the age in words");
        assert.strictEqual(await browser.evaluate(() => document.getElementById("AgeSaid").textContent),
            fill(fr.say("Page", "Age: %1"), [fill(fr.say("Age", "%1, %2, %3"), [fr.say("Age", "%n year(s)", 10),
                fr.say("Age", "%n month(s)", 9), fr.say("Age", "%n day(s)", 15)])]));
        await browser.click("ToolsAgeDetails");
        await until(() => !document.getElementById("AgeDetails").hidden, undefined, "the Age Details view");
        assert.deepStrictEqual(await values(["AD-ExactDFld", "AD-DecimalYFld"]),
            ["3941", "10.79".replace(".", fr.say("Number", "."))]);
        await browser.click("AD-CloseBtn");
    });

    // The engine's own Intl writes the dates: born 10 May 2024, a due date
    // must lie from 6 April (44+6) to 27 September (20+0), as French writes
    // them, day first with the whole year.
    await step("file: ?lang=fr writes the dates of a refusal as French does", async () => {
        await setFields({ DOByFld: "2024", DOBmFld: "5", DOBdFld: "10", DOTyFld: "2025", DOTmFld: "2",
            DOTdFld: "28" });
        await browser.click("ToolsCorrectedAge");
        await until(() => !document.getElementById("CorrectedAge").hidden, undefined, "the Corrected Age view");
        await retype("CA-DueYFld", "2024");
        await retype("CA-DueMFld", "4");
        await retype("CA-DueDFld", "5");
        await browser.press("Enter");
        await expectRefusal(fill(fr.say("Refusal", "Due date must range from %1 to %2"), ["06/04/2024", "27/09/2024"]),
            "CA-DueYFld");
        await browser.click("CA-CloseBtn");
    });

    // Another language chosen says the page again in it, in place: the dates
    // typed stay, the age said is said again, the address takes ?lang=.
    const de = readCatalog("de");
    await step("file: German chosen from French says the page in German in place, the dates kept", async () => {
        await browser.focus("DOBdFld");
        await browser.press("Enter");
        await until(() => document.getElementById("AgeSaid").textContent !== "", undefined, "the age in words");
        const [years, months, days] = (await values(AGE)).map(Number);
        await browser.evaluate(() => {
            window.notLoadedAnew = true;
            const choice = document.getElementById("Language");
            choice.value = "de";
            choice.dispatchEvent(new Event("change", { bubbles: true }));
        });
        assert.deepStrictEqual(await browser.evaluate(() => [window.notLoadedAnew, location.search,
            document.documentElement.lang, document.querySelector("label[for='DOByFld']").textContent,
            document.getElementById("AgeSaid").textContent]),
        [true, "?lang=de", "de", de.say("Page", "Date of Birth"), fill(de.say("Page", "Age: %1"),
            [fill(de.say("Age", "%1, %2, %3"), [de.say("Age", "%n year(s)", years),
                de.say("Age", "%n month(s)", months), de.say("Age", "%n day(s)", days)])])]);
        assert.deepStrictEqual(await values(["DOByFld", "DOBmFld", "DOBdFld", "DOTyFld", "DOTmFld", "DOTdFld"]),
            ["2024", "5", "10", "2025", "2", "28"]);
    });
}

async function checkQuiet(scheme, base) {
    if (ENGINE === "webkit") {
        await step(`${scheme}: WebKit logs nothing on opening the page`, async () => {
            assert.deepStrictEqual(await webKitConsole(base + "index.html", 3), []);
        });
    }
    await step(`${scheme}: no request beyond the page's own files, no console error`, async () => {
        const foreign = browser.requests().filter((url) => !url.startsWith(base) && !url.startsWith("file:"));
        const resources = await browser.evaluate(() => performance.getEntriesByType("resource").map((e) => e.name));
        assert.deepStrictEqual(foreign.concat(resources.filter((url) => !url.startsWith(base))), []);
        assert.deepStrictEqual(browser.errors, []);
        assert.deepStrictEqual(await browser.evaluate(() => [document.cookie, localStorage.length,
            sessionStorage.length]), ["", 0, 0]);
    });
}

// A static server for a folder on a free port of 127.0.0.1. Served with
// `stale`, every file says it is two days old and good for a day, as many
// hosts send them: the browser's own cache may then answer in its place.
function startServer(folder, { stale = false } = {}) {
    const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".png": "image/png",
        ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json", ".wasm": "application/wasm" };
    const state = { folder, stale, log: [] };
    return new Promise((resolve) => {
        const s = http.createServer((request, response) => {
            const url = new URL(request.url, "http://127.0.0.1");
            state.log.push(url.pathname);
            const name = url.pathname === "/" ? "/index.html" : decodeURIComponent(url.pathname);
            const file = path.join(state.folder, path.normalize(name));
            if (!file.startsWith(state.folder + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
                response.writeHead(404);
                response.end();
                return;
            }
            const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream" };
            if (state.stale) {
                headers["Last-Modified"] = new Date(Date.now() - 2 * 86400000).toUTCString();
                headers["Cache-Control"] = "max-age=86400";
            } else {
                headers["Cache-Control"] = "no-cache";
            }
            response.writeHead(200, headers);
            fs.createReadStream(file).pipe(response);
        });
        servers.push(s);
        s.listen(0, "127.0.0.1", () => resolve({ server: s, state, base: `http://127.0.0.1:${s.address().port}/` }));
    });
}

function stopServer(server) {
    servers.splice(servers.indexOf(server), 1);
    server.closeAllConnections();
    return new Promise((resolve) => server.close(resolve));
}

// A copy of the page as another version: a mark in index.html (outside the
// script and the stylesheet, whose hashes the policy names) and the service
// worker's cache named for that version.
function pageVersion(mark) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tempello-version-"));
    scratch.push(dir);
    fs.cpSync(PAGE_DIR, dir, { recursive: true });
    const index = path.join(dir, "index.html");
    fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace("<head>", `<head>\n<!-- ${mark} -->`));
    const sw = path.join(dir, "sw.js");
    fs.writeFileSync(sw, fs.readFileSync(sw, "utf8").replace(/const CACHE = "([^"]+)"/, `const CACHE = "$1-${mark}"`));
    return dir;
}

const workerActive = () => browser.evaluate(() => navigator.serviceWorker.getRegistration()
    .then((r) => !!(r && r.active && r.active.state === "activated" && navigator.serviceWorker.controller)));

async function httpScenarios() {
    const { server, base } = await startServer(PAGE_DIR);
    await step("http: installs its service worker", async () => {
        await browser.open(base);
        await waitReady();
        // "activated", not ready: WebKit's ready may come before the worker
        // controls the page.
        await until(() => navigator.serviceWorker.getRegistration()
            .then((r) => !!(r && r.active && r.active.state === "activated")), undefined, "the service worker");
        await until(() => navigator.serviceWorker.controller !== null, undefined, "the worker's control");
    });
    await pageScenarios("http");
    await checkQuiet("http", base);

    await step("http: with the server stopped the page reloads and calculates offline", async () => {
        await stopServer(server);
        await browser.reload();
        await waitReady();
        assert.ok(await workerActive(), "no service worker controls the page offline");
        await setFields({ DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "2016", DOBmFld: "2",
            DOBdFld: "29" });
        await browser.focus("DOBdFld");
        await browser.press("Enter");
        assert.deepStrictEqual(await values(AGE), ["10", "9", "14"]);
        const pictures = await browser.evaluate(() => [...document.images].every((i) => i.complete
            && i.naturalWidth > 0));
        assert.ok(pictures, "a picture did not load offline");
    });
}

// A new version reaches the user even when the host serves the old files as
// fresh for a day: the new worker must keep the new files, not the browser's
// cached old ones.
async function updateScenario() {
    const oldVersion = pageVersion("version-old");
    const newVersion = pageVersion("version-new");
    const { state, base } = await startServer(oldVersion, { stale: true });
    await step("http: an update brings the new page even when the old files were served as fresh", async () => {
        await browser.open(base + "index.html");
        await waitReady();
        await until(() => navigator.serviceWorker.getRegistration()
            .then((r) => !!(r && r.active && r.active.state === "activated")), undefined, "the old worker");
        state.folder = newVersion;
        await browser.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
        await until(() => caches.keys().then((names) => names.some((n) => n.endsWith("-version-new"))),
            undefined, "the new version's cache");
        await until(() => navigator.serviceWorker.getRegistration()
            .then((r) => !!(r && r.active && r.active.scriptURL && !r.installing && !r.waiting
                && r.active.state === "activated")), undefined, "the new worker");
        const kept = await browser.evaluate(() => caches.keys().then((names) => Promise.all(names.map((name) =>
            caches.open(name).then((cache) => cache.match("./index.html"))
                .then((r) => (r ? r.text() : "none")).then((text) => [name, text.includes("version-new")])))));
        assert.ok(kept.length > 0, "no cache");
        for (const [name, isNew] of kept)
            assert.ok(isNew, `the cache ${name} keeps the old index.html`);
    });
}

(async () => {
    const started = Date.now();
    browser = await startEngine(ENGINE);
    console.log(`${ENGINE}: started in ${Date.now() - started} ms`);
    const base = pathToFileURL(PAGE_DIR).href + "/";
    await browser.open(base + "index.html");
    await waitReady();
    await pageScenarios("file");
    await checkQuiet("file", base);
    await languageScenario(base);
    await httpScenarios();
    await updateScenario();
    console.log(`${ENGINE}: ${passes} passed, ${failures} failed, ${Date.now() - started} ms in all`);
})().catch((error) => {
    failures += 1;
    console.log(`FAIL ${ENGINE}: ${error.stack || error}`);
}).finally(async () => {
    clearTimeout(watchdog);
    await stopAll();
    console.log(failures === 0 ? "all passed" : `${failures} failed`);
    process.exit(failures === 0 ? 0 : 1);
});
