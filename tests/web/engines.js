// One way to drive the page in each of the three browser engines, so that the
// same scenarios run in all of them: Debian's Chromium and Firefox ESR through
// puppeteer-core (CDP and WebDriver BiDi), and WebKit's MiniBrowser through
// WebKitWebDriver and selenium-webdriver. Each browser gets a throwaway home
// folder and profile (Firefox and MiniBrowser write into the home folder even
// with a profile of their own), and is ended by its process id on close.
"use strict";

const fs = require("fs");
const net = require("net");
const os = require("os");
const path = require("path");
const { spawn } = require("child_process");

const BINARIES = {
    chromium: process.env.TEMPELLO_CHROMIUM || "/usr/bin/chromium",
    firefox: process.env.TEMPELLO_FIREFOX || "/usr/bin/firefox-esr",
    webkit: process.env.TEMPELLO_WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver",
};
const MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

function throwawayHome(engine) {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), `tempello-${engine}-`));
    fs.mkdirSync(path.join(home, "profile"));
    fs.mkdirSync(path.join(home, "runtime"), { mode: 0o700 });
    return home;
}

function browserEnvironment(home) {
    return { ...process.env, HOME: home, XDG_RUNTIME_DIR: path.join(home, "runtime"),
        XDG_CONFIG_HOME: path.join(home, ".config"), XDG_CACHE_HOME: path.join(home, ".cache"),
        XDG_DATA_HOME: path.join(home, ".local", "share"), DBUS_SESSION_BUS_ADDRESS: "unix:path=/nonexistent" };
}

function killGroup(pid) {
    if (!pid)
        return;
    for (const target of [-pid, pid]) {
        try {
            process.kill(target, "SIGKILL");
        } catch (error) {
            // Already gone.
        }
    }
}

// puppeteer's key names for the few keys the scenarios press.
const PUPPETEER_KEYS = { Enter: "Enter", Tab: "Tab", Escape: "Escape", Backspace: "Backspace", Space: " ",
    Home: "Home", End: "End", PageUp: "PageUp", PageDown: "PageDown" };

async function startPuppeteer(engine) {
    const puppeteer = require("puppeteer-core");
    const home = throwawayHome(engine);
    const options = {
        executablePath: BINARIES[engine],
        headless: true,
        userDataDir: path.join(home, "profile"),
        env: browserEnvironment(home),
        timeout: 30000,
        protocolTimeout: 20000,
        defaultViewport: { width: 800, height: 700 },
    };
    if (engine === "firefox") {
        options.browser = "firefox";
        options.extraPrefsFirefox = { "browser.shell.checkDefaultBrowser": false, "app.update.enabled": false,
            "network.captive-portal-service.enabled": false, "network.connectivity-service.enabled": false,
            "browser.safebrowsing.malware.enabled": false, "browser.safebrowsing.phishing.enabled": false,
            "extensions.update.enabled": false, "toolkit.telemetry.enabled": false };
    } else {
        options.args = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"];
    }
    const browser = await puppeteer.launch(options);
    const pid = browser.process() && browser.process().pid;
    const pages = await browser.pages();
    const page = pages[0] || await browser.newPage();
    const errors = [];
    const requests = [];
    page.on("console", (message) => {
        if (message.type() === "error")
            errors.push(message.text());
    });
    page.on("pageerror", (error) => errors.push(String(error)));
    page.on("request", (request) => requests.push(request.url()));
    let closed = false;
    return {
        engine,
        errors,
        requests: () => requests.slice(),
        async open(url) {
            await page.goto(url, { waitUntil: "load", timeout: 15000 });
        },
        async reload() {
            await page.reload({ waitUntil: "load", timeout: 15000 });
        },
        // A script run in every page opened from now on, before its own.
        async beforeEachPage(source) {
            await page.evaluateOnNewDocument(source);
        },
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        async focus(id) {
            await page.evaluate((i) => document.getElementById(i).focus(), id);
        },
        async click(id) {
            await page.click(`[id="${id}"]`);
        },
        // A click at a point of the viewport, on whatever lies there.
        async clickAt(x, y) {
            await page.mouse.click(x, y);
        },
        async type(text) {
            await page.keyboard.type(text);
        },
        async press(key) {
            await page.keyboard.press(PUPPETEER_KEYS[key] || key);
        },
        async selectAll() {
            await page.keyboard.down("Control");
            await page.keyboard.press("KeyA");
            await page.keyboard.up("Control");
        },
        async setViewport(width, height) {
            await page.setViewport({ width, height });
        },
        async close() {
            if (closed)
                return;
            closed = true;
            await Promise.race([browser.close().catch(() => {}), new Promise((r) => setTimeout(r, 5000))]);
            killGroup(pid);
            fs.rmSync(home, { recursive: true, force: true });
        },
    };
}

function freePort() {
    return new Promise((resolve, reject) => {
        const s = net.createServer();
        s.on("error", reject);
        s.listen(0, "127.0.0.1", () => {
            const { port } = s.address();
            s.close(() => resolve(port));
        });
    });
}

async function startWebKit() {
    const { Builder, Key } = require("selenium-webdriver");
    if (!process.env.DISPLAY)
        throw new Error("MiniBrowser needs an X server: run under tests/web/on_display.sh");
    const home = throwawayHome("webkit");
    const port = await freePort();
    const output = [];
    const driverProcess = spawn(BINARIES.webkit, [`--port=${port}`, "--host=127.0.0.1"], {
        env: browserEnvironment(home), detached: true, stdio: ["ignore", "pipe", "pipe"] });
    // MiniBrowser writes the page's console to its output, which the driver
    // passes on.
    const collect = (chunk) => {
        if (process.env.TEMPELLO_SHOW_OUTPUT)
            process.stdout.write(`[webkit] ${chunk}`);
        output.push(...chunk.toString().split("\n").filter((line) => line !== ""));
    };
    driverProcess.stdout.on("data", collect);
    driverProcess.stderr.on("data", collect);
    const end = Date.now() + 15000;
    for (;;) {
        const up = await new Promise((resolve) => {
            const socket = net.connect(port, "127.0.0.1", () => { socket.destroy(); resolve(true); });
            socket.on("error", () => resolve(false));
        });
        if (up)
            break;
        if (Date.now() > end) {
            killGroup(driverProcess.pid);
            throw new Error(`WebKitWebDriver did not answer: ${output.join("\n")}`);
        }
        await new Promise((r) => setTimeout(r, 100));
    }
    const capabilities = { browserName: "MiniBrowser", "webkitgtk:browserOptions": { binary: MINIBROWSER,
        args: ["--automation", "--enable-write-console-messages-to-stdout=true"] } };
    let driver;
    try {
        driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(capabilities).build();
        await driver.manage().setTimeouts({ script: 15000, pageLoad: 15000 });
        await driver.manage().window().setRect({ width: 800, height: 700 }).catch(() => {});
    } catch (error) {
        killGroup(driverProcess.pid);
        fs.rmSync(home, { recursive: true, force: true });
        throw error;
    }
    const keys = { Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE, Space: Key.SPACE,
        Home: Key.HOME, End: Key.END, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN };
    const wrap = (fn) => `return (${fn}).apply(null, arguments);`;
    let closed = false;
    const engine = {
        engine: "webkit",
        // Errors are heard through webKitConsole.
        errors: [],
        requests: () => [],
        async open(url) {
            await driver.get(url);
        },
        async reload() {
            await driver.navigate().refresh();
        },
        // WebDriver has no way to run a script before the page's own.
        beforeEachPage: null,
        evaluate: (fn, ...args) => driver.executeScript(wrap(fn), ...args),
        async focus(id) {
            await driver.executeScript("document.getElementById(arguments[0]).focus()", id);
        },
        async click(id) {
            await driver.findElement({ id }).click();
        },
        async clickAt(x, y) {
            await driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: "viewport" }).click().perform();
        },
        async type(text) {
            await driver.actions().sendKeys(text).perform();
        },
        async press(key) {
            await driver.actions().sendKeys(keys[key] || key).perform();
        },
        async selectAll() {
            await driver.actions().keyDown(Key.CONTROL).sendKeys("a").keyUp(Key.CONTROL).perform();
        },
        async setViewport(width, height) {
            await driver.manage().window().setRect({ width, height });
        },
        async close() {
            if (closed)
                return;
            closed = true;
            await Promise.race([driver.quit().catch(() => {}), new Promise((r) => setTimeout(r, 5000))]);
            killGroup(driverProcess.pid);
            fs.rmSync(home, { recursive: true, force: true });
        },
    };
    return engine;
}

// What MiniBrowser writes for the page's console when it opens `url` on its
// own, for `seconds`. Under WebKitWebDriver it writes nothing of it, so this
// is how a WebKit test hears of errors such as a policy it cannot read.
async function webKitConsole(url, seconds) {
    const home = throwawayHome("webkit-console");
    const lines = [];
    const child = spawn(MINIBROWSER, ["--enable-write-console-messages-to-stdout=true", url], {
        env: browserEnvironment(home), detached: true, stdio: ["ignore", "pipe", "pipe"] });
    // It writes them to its error output.
    const collect = (chunk) => lines.push(...chunk.toString().split("\n").filter((l) => l.trim() !== ""));
    child.stdout.on("data", collect);
    child.stderr.on("data", collect);
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    // Asked to end first, so that its web process writes out what it holds
    // before it goes too.
    const ended = new Promise((resolve) => child.stderr.on("close", resolve));
    try {
        process.kill(child.pid, "SIGTERM");
    } catch (error) {
        // Already gone.
    }
    await Promise.race([ended, new Promise((resolve) => setTimeout(resolve, 3000))]);
    killGroup(child.pid);
    fs.rmSync(home, { recursive: true, force: true });
    return lines.filter((line) => line.startsWith("CONSOLE"));
}

function startEngine(name) {
    if (name === "webkit")
        return startWebKit();
    if (name === "chromium" || name === "firefox")
        return startPuppeteer(name);
    throw new Error(`no engine ${name}: chromium, firefox or webkit`);
}

module.exports = { startEngine, webKitConsole };
