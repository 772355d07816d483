// Takes the README's pictures of the web page in headless Chromium: the
// calculator at 100 % after a calculation, the Corrected Age, Age Details and
// Class List views, the first two and the last at the width of a phone (360
// CSS pixels at 2x), and the calculator in a dark forced-colours
// (high-contrast) theme. Not a test.
//
// With a language ("de", "pseudo"), the same pictures of the page in that
// language, named web-<language>-*.png.
//
//   node screenshots.js <folder of the built page> <output folder> [language]
"use strict";

const path = require("path");
const { pathToFileURL } = require("url");
const { startBrowser } = require("./browser");

async function fillAndCalculate(page) {
    for (const [id, text] of Object.entries({ DOTyFld: "2026", DOTmFld: "12", DOTdFld: "13", DOByFld: "2016",
        DOBmFld: "2", DOBdFld: "29" }))
        await page.fill(`#${id}`, text);
    await page.click("#CalcBtn");
}

// The due date typed, which fills in the gestational age.
async function correctedAge(page) {
    for (const [id, text] of Object.entries({ DOTyFld: "2024", DOTmFld: "12", DOTdFld: "2", DOByFld: "2023",
        DOBmFld: "11", DOBdFld: "15" }))
        await page.fill(`#${id}`, text);
    await page.click("#ToolsCorrectedAge");
    for (const [id, text] of Object.entries({ "CA-DueYFld": "2024", "CA-DueMFld": "1", "CA-DueDFld": "20" }))
        await page.fill(`#${id}`, text);
    await page.click("#CA-CalcBtn");
}

// The calculation worked out as on a record form.
async function ageDetails(page) {
    await fillAndCalculate(page);
    await page.click("#ToolsAgeDetails");
}

// A class list pasted from a spreadsheet, one row refused (a day that
// February 2015 did not have), the focus on that row and its refusal.
async function classList(page) {
    await page.click("#ToolsClassList");
    await page.fill("#CL-Paste", "Name\tDate of birth\tDate of testing\tGestational age\n"
        + "Ann Smith\t2016-02-29\t2026-12-13\t\n"
        + "Ben Jones\t2015-02-29\t2026-01-10\t\n"
        + "Eve Brown\t2024-01-15\t2025-01-10\t32+0\n"
        + "Gus Lee\t2016/2/29\t2026/2/28\t\n");
    await page.dispatchEvent("#CL-Paste", "input");
    await page.evaluate(() => { document.getElementById("CL-Paste").scrollTop = 0; });
    await page.click("#CL-NextRefusedBtn");
}

(async () => {
    const language = process.argv[4];
    const url = pathToFileURL(path.join(path.resolve(process.argv[2]), "index.html")).href
        + (language ? `?lang=${language}` : "");
    const out = path.resolve(process.argv[3]);
    const named = (name) => (language ? name.replace(/^web-/, `web-${language}-`) : name);
    const shots = [
        ["web-1x.png", { width: 560, height: 540 }, 1, fillAndCalculate],
        ["web-corrected-age-1x.png", { width: 560, height: 720 }, 1, correctedAge],
        ["web-age-details-1x.png", { width: 560, height: 720 }, 1, ageDetails],
        ["web-phone.png", { width: 360, height: 620 }, 2, fillAndCalculate],
        ["web-phone-corrected-age.png", { width: 360, height: 620 }, 2, correctedAge],
        ["web-class-list.png", { width: 800, height: 540 }, 1, classList, false, true],
        ["web-phone-class-list.png", { width: 360, height: 720 }, 2, classList, false, true],
        ["web-high-contrast.png", { width: 560, height: 540 }, 1, fillAndCalculate, true],
    ];
    for (const [name, viewport, scale, prepare, highContrast, keepFocus] of shots) {
        const browser = await startBrowser({ viewport, deviceScaleFactor: scale });
        try {
            const page = await browser.context.newPage();
            if (highContrast)
                await page.emulateMedia({ forcedColors: "active", colorScheme: "dark" });
            await page.goto(url);
            await page.waitForSelector("html[data-ready]", { state: "attached", timeout: 10000 });
            await prepare(page);
            if (!keepFocus)
                await page.evaluate(() => document.activeElement.blur());
            await page.evaluate(() => window.scrollTo(0, 0));
            await page.screenshot({ path: path.join(out, named(name)) });
        } finally {
            await browser.close();
        }
    }
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
