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
"use strict";

const assert = require("assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const puppeteer = require("puppeteer-core");
const { classListCases, withMark } = require("./classlists");

const ENGINE = process.argv[2];
const PAGE_DIR = path.resolve(process.argv[3]);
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

const watchdog = setTimeout(async () => {
    console.log("FAIL: the download test took longer than 80 s");
    await stopAll();
    process.exit(1);
}, 80000);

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
async function savedFile(name, size) {
    const where = path.join(downloads, name);
    const end = Date.now() + 10000;
    for (;;) {
        const there = fs.readdirSync(downloads);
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

    for (const list of classListCases().filter((c) => c.status !== 2 && ["", "\t"].includes(c.choices.delimiter)))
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
            const bytes = await savedFile(expectedName, expected.length);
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
