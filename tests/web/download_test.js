// The Class List's download in Chromium and Firefox ESR: each hand-worked
// list of tempello-batch chosen with the file input and worked with its
// choices, Download CSV pressed, and the file the browser saved in its
// downloads folder compared byte for byte with the expected output (which
// the page's download gives with UTF-8's byte-order mark). The
// download is a Blob URL the page makes itself, which the page's policy must
// let through as a navigation, with no request, no policy violation and no
// console error.
//
//   node download_test.js chromium|firefox <folder of the built page>
//
// With --roundtrip, the download is instead opened again in LibreOffice Calc
// as a teacher opens a CSV (tests/batch/corpus/roundtrip.py, Calc's default
// text import in the page's locale): a German list pasted and a French file
// chosen from the spreadsheet corpus, each in the page of its language, every
// cell as the list had it and every age a number in that locale. Exit 77,
// skipped, where soffice is missing.
//
//   node download_test.js chromium <page> --roundtrip <corpus folder> <python>
"use strict";

const assert = require("assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawnSync } = require("child_process");
const { pathToFileURL } = require("url");
const puppeteer = require("puppeteer-core");
const { classListCases, withMark } = require("./classlists");

const ENGINE = process.argv[2];
const PAGE_DIR = path.resolve(process.argv[3]);
const ROUNDTRIP = process.argv[4] === "--roundtrip";
const CORPUS = ROUNDTRIP ? path.resolve(process.argv[5]) : null;
const PYTHON = ROUNDTRIP ? process.argv[6] : null;
// Without LibreOffice there is no Calc to read the download back: skipped
// before any browser starts.
if (ROUNDTRIP && !process.env.PATH.split(path.delimiter).some((dir) => dir !== ""
    && fs.existsSync(path.join(dir, "soffice")))) {
    console.log("SKIP: soffice is not on PATH");
    process.exit(77);
}
const BINARIES = {
    chromium: process.env.TEMPELLO_CHROMIUM || "/usr/bin/chromium",
    firefox: process.env.TEMPELLO_FIREFOX || "/usr/bin/firefox-esr",
};
const home = fs.mkdtempSync(path.join(os.tmpdir(), `tempello-download-${ENGINE}-`));
const downloads = path.join(home, "downloads");
let browser = null;
let pid = null;

async function stopAll() {
    if (browser)
        await Promise.race([browser.close().catch(() => {}), new Promise((r) => setTimeout(r, 5000))]);
    browser = null;
    if (pid) {
        for (const target of [-pid, pid]) {
            try {
                process.kill(target, "SIGKILL");
            } catch (error) {
                // Already gone.
            }
        }
        pid = null;
    }
    fs.rmSync(home, { recursive: true, force: true });
}

// Each round trip starts a Calc of its own, which takes a while.
const LIMIT = ROUNDTRIP ? 150 : 80;
const watchdog = setTimeout(async () => {
    console.log(`FAIL: the download test took longer than ${LIMIT} s`);
    await stopAll();
    process.exit(1);
}, LIMIT * 1000);

let failures = 0;
async function step(name, body) {
    try {
        await body();
        console.log(`PASS ${ENGINE}: ${name}`);
    } catch (error) {
        failures += 1;
        console.log(`FAIL ${ENGINE}: ${name}: ${error.stack || error}`);
    }
}

async function start() {
    fs.mkdirSync(path.join(home, "profile"), { recursive: true });
    fs.mkdirSync(downloads);
    const options = {
        executablePath: BINARIES[ENGINE],
        headless: true,
        userDataDir: path.join(home, "profile"),
        env: { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, ".config"),
            XDG_CACHE_HOME: path.join(home, ".cache"), DBUS_SESSION_BUS_ADDRESS: "unix:path=/nonexistent" },
        timeout: 30000,
        protocolTimeout: 20000,
        defaultViewport: { width: 800, height: 700 },
    };
    if (ENGINE === "firefox") {
        options.browser = "firefox";
        options.extraPrefsFirefox = { "browser.download.dir": downloads, "browser.download.folderList": 2,
            "browser.download.useDownloadDir": true, "browser.download.always_ask_before_handling_new_types": false,
            "browser.helperApps.neverAsk.saveToDisk": "text/csv", "browser.shell.checkDefaultBrowser": false,
            "app.update.enabled": false, "network.captive-portal-service.enabled": false,
            "network.connectivity-service.enabled": false, "extensions.update.enabled": false,
            "toolkit.telemetry.enabled": false };
    } else {
        options.args = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"];
    }
    browser = await puppeteer.launch(options);
    pid = browser.process() && browser.process().pid;
    const page = (await browser.pages())[0] || await browser.newPage();
    if (ENGINE === "chromium") {
        const session = await page.createCDPSession();
        await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    }
    return page;
}

// The one file the browser has finished saving, taken out of the folder:
// under its final name and at the expected size, which a half-written file
// has not reached yet. After 10 s, whatever is under that name is given for
// the comparison to show, and the folder is emptied for the next list.
// Chromium under load now and then drops a download that never starts (the
// folder stays empty); Download is then pressed once more, as a user would,
// and the file must still be the one expected.
async function savedFile(name, size, pressAgain) {
    const where = path.join(downloads, name);
    const end = Date.now() + 10000;
    let pressedAgain = !pressAgain;
    for (;;) {
        const there = fs.readdirSync(downloads);
        if (!pressedAgain && there.length === 0 && Date.now() > end - 5000) {
            pressedAgain = true;
            console.log(`(no download of "${name}" had started after 5 s: Download pressed again)`);
            await pressAgain();
        }
        const done = there.length === 1 && there[0] === name && fs.statSync(where).size === size;
        if (done || Date.now() > end) {
            const bytes = fs.existsSync(where) ? fs.readFileSync(where) : null;
            for (const file of there)
                fs.rmSync(path.join(downloads, file), { force: true });
            if (bytes === null)
                throw new Error(`no download named "${name}": ${there.join(", ")}`);
            return bytes;
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// The one download the browser has finished, whatever the language named
// it, taken out of the folder (Chromium gives a download its name once it is
// whole).
async function finishedDownload() {
    const end = Date.now() + 10000;
    for (;;) {
        const there = fs.readdirSync(downloads);
        if (there.length === 1 && !there[0].endsWith(".crdownload")) {
            const where = path.join(downloads, there[0]);
            const bytes = fs.readFileSync(where);
            fs.rmSync(where, { force: true });
            return { name: there[0], bytes };
        }
        if (Date.now() > end)
            throw new Error(`no finished download: ${there.join(", ")}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// The corpus' lists, each in the page of its language, downloaded and read
// back by roundtrip.py: the input with its own separator, the download with
// Calc's default text import. Refused: 31 February, and, with four-digit
// years, the child tested before birth (a two-digit 25 born after the
// testing is read as 1925).
const ROUNDTRIP_CASES = [
    { file: "de-de_clipboard.txt", pasted: true, language: "de", locale: "de-DE", separator: "tab", saved: ";",
        decimal: ",", refused: 1 },
    { file: "fr-fr_4digit_semicolon.csv", pasted: false, language: "fr", locale: "fr-FR", separator: ";",
        saved: ";", decimal: ",", refused: 2 },
];

async function roundTrips(page, base) {
    for (const list of ROUNDTRIP_CASES)
        await step(`${list.file} ${list.pasted ? "pasted" : "chosen"} in ?lang=${list.language}, read back by Calc `
            + `(${list.locale})`, async () => {
            await page.goto(`${base}index.html?lang=${list.language}`, { waitUntil: "load", timeout: 15000 });
            await page.waitForSelector("html[data-ready]", { timeout: 10000 });
            // Watched on each page as on the first, for the last step.
            await page.evaluate(() => {
                window.violations = [];
                document.addEventListener("securitypolicyviolation",
                    (event) => window.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
                document.getElementById("ToolsClassList").click();
            });
            // The language's own order, not chosen here.
            assert.strictEqual(await page.evaluate(() => document.getElementById("CL-OrderBox").value),
                "day-month-year");
            const input = path.join(CORPUS, list.file);
            if (list.pasted)
                await page.evaluate((text) => {
                    const paste = document.getElementById("CL-Paste");
                    paste.value = text;
                    paste.dispatchEvent(new InputEvent("input", { inputType: "insertFromPaste" }));
                }, fs.readFileSync(input, "utf8"));
            else
                await (await page.$("#CL-File")).uploadFile(input);
            const end = Date.now() + 10000;
            while (await page.evaluate(() => document.getElementById("CL-DownloadBtn").disabled)) {
                if (Date.now() > end)
                    throw new Error("the list was not worked");
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            assert.strictEqual(await page.evaluate(() => document.querySelectorAll("#CL-Table tr.refused").length),
                list.refused);
            await page.click("#CL-DownloadBtn");
            const { name, bytes } = await finishedDownload();
            const text = bytes.toString("utf8");
            assert.ok(text.startsWith("\ufeff"), `no byte-order mark: ${text.slice(0, 80)}`);
            // Zoë, born 29.02.2016 and tested 01.03.2025: 9 years, 0 months,
            // 2 days, 108 months, 3288 days, 9.00 years (the corpus' oracle),
            // in the download's separator and decimal mark.
            const ages = ["", "9", "0", "2", "108", "2", "3288", `9${list.decimal}00`, ""].join(list.saved);
            assert.ok(text.includes(ages), `no ${ages} in:\n${text}`);
            if (list.pasted && list.language === "de")
                assert.ok(text.startsWith("\ufeffName;Geburtsdatum;Testdatum;SSW;Bemerkungen;Punkte;Jahre;Monate;"),
                    text.slice(0, 120));
            const saved = path.join(home, name);
            fs.writeFileSync(saved, bytes);
            const result = spawnSync(PYTHON, [path.join(CORPUS, "roundtrip.py"), input, saved, "--charset", "utf-8",
                "--output-charset", "utf-8", "--locale", list.locale, "--separator", list.separator],
            { stdio: ["ignore", "pipe", "pipe"], encoding: "utf8", timeout: 130000, killSignal: "SIGKILL" });
            const said = `${result.stdout || ""}${result.stderr || ""}`.trim();
            console.log(said);
            assert.strictEqual(result.status, 0, `roundtrip.py: ${result.error || said}`);
        });
}

(async () => {
    const page = await start();
    const requests = [];
    const errors = [];
    const base = pathToFileURL(PAGE_DIR).href + "/";
    page.on("request", (request) => {
        if (!request.url().startsWith(base))
            requests.push(request.url());
    });
    page.on("console", (message) => {
        if (message.type() === "error")
            errors.push(message.text());
    });
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(base + "index.html", { waitUntil: "load", timeout: 15000 });
    await page.waitForSelector("html[data-ready]", { timeout: 10000 });
    await page.evaluate(() => {
        window.violations = [];
        document.addEventListener("securitypolicyviolation",
            (event) => window.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
        document.getElementById("ToolsClassList").click();
    });
    // The year the page's library takes as this one: the browser's clock.
    const year = await page.evaluate(() => new Date().getFullYear());

    if (ROUNDTRIP)
        await roundTrips(page, base);
    for (const list of ROUNDTRIP ? [] : classListCases().filter((c) => c.status !== 2 && ["", "\t"].includes(c.choices.delimiter)))
        await step(`${path.basename(list.input)} (${list.name})`, async () => {
            await page.evaluate(({ order, testDate }) => {
                const box = document.getElementById("CL-OrderBox");
                box.value = order;
                box.dispatchEvent(new Event("change"));
                const field = document.getElementById("CL-TestDateFld");
                field.value = testDate;
                field.dispatchEvent(new Event("change"));
            }, list.choices);
            const input = await page.$("#CL-File");
            await input.uploadFile(list.input);
            const expectedName = `${path.basename(list.input).replace(/\.[^.]*$/, "")} with ages.csv`;
            const end = Date.now() + 10000;
            while (await page.evaluate(() => document.getElementById("CL-DownloadBtn").disabled
                || !document.getElementById("CL-Status").textContent.includes(";"))) {
                if (Date.now() > end)
                    throw new Error("the list was not worked");
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            await page.click("#CL-DownloadBtn");
            const expected = withMark(list.expected(year));
            const bytes = await savedFile(expectedName, expected.length, () => page.click("#CL-DownloadBtn"));
            assert.ok(bytes.equals(expected),
                `the download differs:\n${bytes.toString("latin1")}\nexpected:\n${expected.toString("latin1")}`);
            // Ready for the next list.
            await page.evaluate(() => {
                const paste = document.getElementById("CL-Paste");
                paste.value = "";
                paste.dispatchEvent(new Event("input"));
            });
        });

    await step("no request, no policy violation, no console error, nothing stored", async () => {
        assert.deepStrictEqual(requests, []);
        assert.deepStrictEqual(await page.evaluate(() => window.violations), []);
        assert.deepStrictEqual(errors, []);
        assert.deepStrictEqual(await page.evaluate(() => [document.cookie, localStorage.length,
            sessionStorage.length]), ["", 0, 0]);
    });
})().catch((error) => {
    failures += 1;
    console.log(`FAIL ${ENGINE}: ${error.stack || error}`);
}).finally(async () => {
    clearTimeout(watchdog);
    await stopAll();
    console.log(failures === 0 ? "all passed" : `${failures} failed`);
    process.exit(failures === 0 ? 0 : 1);
});
