// Puts the page's stylesheet and its one script (the age library with its
// WebAssembly, then the page's part) inside index.html, in place of their
// marks, and names each by its SHA-256 in the page's Content-Security-Policy,
// which allows nothing else inline. One file then carries everything the
// calculator needs: the browser runs the script as it reaches it, with no
// second file to read first.
//
//   node inline_page.js <index.html with marks> <output> <style.css> <script>...
"use strict";

const crypto = require("crypto");
const fs = require("fs");

const [template, output, style, ...scripts] = process.argv.slice(2);

function fail(message) {
    console.error(`inline_page.js: ${message}`);
    process.exit(1);
}

const read = (file) => fs.readFileSync(file, "utf8");
const sha256 = (text) => "sha256-" + crypto.createHash("sha256").update(text, "utf8").digest("base64");

// Inside <style> or <script>, these would end the element early or change how
// the HTML parser reads the rest of it.
function checkRawText(name, text, element) {
    for (const bad of [`</${element}`, "<!--"])
        if (text.toLowerCase().includes(bad))
            fail(`${name} contains "${bad}", which cannot stand inside a <${element}> element`);
}

const sheet = read(style);
checkRawText(style, sheet, "style");
const script = scripts.map(read).join("\n");
checkRawText(scripts.join(" + "), script, "script");

const marks = {
    "@TEMPELLO_STYLE@": sheet,
    "@TEMPELLO_STYLE_HASH@": sha256(sheet),
    "@TEMPELLO_SCRIPT@": script,
    "@TEMPELLO_SCRIPT_HASH@": sha256(script),
};
let html = read(template);
for (const [mark, text] of Object.entries(marks)) {
    const parts = html.split(mark);
    if (parts.length !== 2)
        fail(`${template}: expected the mark ${mark} once, found it ${parts.length - 1} times`);
    html = parts.join(text);
}
fs.writeFileSync(output, html);
