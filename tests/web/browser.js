// Starts Debian's Chromium headless for the page's tests and benchmark, with
// a fresh profile of its own that is removed again on close, and nothing in
// the background that would talk to the network.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { chromium } = require("playwright-core");

const CHROMIUM = process.env.TEMPELLO_CHROMIUM || "/usr/bin/chromium";

async function startBrowser(options = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tempello-chromium-"));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: CHROMIUM,
        headless: true,
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            ...(options.args || [])],
        viewport: options.viewport || { width: 800, height: 700 },
        deviceScaleFactor: options.deviceScaleFactor || 1,
        timeout: 30000,
        ...options.launch,
    });
    let closed = false;
    return {
        context,
        async close() {
            if (closed)
                return;
            closed = true;
            try {
                await context.close();
            } finally {
                fs.rmSync(profile, { recursive: true, force: true });
            }
        },
    };
}

module.exports = { startBrowser };
