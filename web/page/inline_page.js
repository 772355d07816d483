// Puts the page's stylesheet and its one script (the age library with its
// WebAssembly, then the page's part) inside index.html, in place of their
// marks, and names each by its SHA-256 in the page's Content-Security-Policy,
// which allows nothing else inline. One file then carries everything the
// calculator needs: the browser runs the script as it reaches it, with no
// second file to read first.
//
// It also writes the word for a browser without JavaScript (the page's
// <noscript>) in every language of the catalogs (catalogs.js, as
// web/catalogs.py makes it), after the English, each paragraph with its lang:
// without scripts nothing can choose the reader's language, and the reader
// finds theirs among them.
//
//   node inline_page.js <index.html with marks> <output> <style.css> <catalogs.js> <script>...
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const vm = require("vm");

const [template, output, style, catalogScript, ...scripts] = process.argv.slice(2);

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

// The <noscript> paragraph in English, then in each language whose catalog
// has it translated; the pseudo-language, made for the tests, is no reader's.
const escapeHtml = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
const noscript = /(<noscript>)(<p class="noscript" lang="en">)([^<]*)(<\/p>)(<\/noscript>)/.exec(html);
if (!noscript || html.split("<noscript>").length !== 2)
    fail(`${template}: expected one <noscript><p class="noscript" lang="en">...</p></noscript>`);
const { languages, texts } = vm.runInNewContext(`${read(catalogScript)}
    ({ languages: TEMPELLO_LANGUAGES, texts: TEMPELLO_TEXTS });`);
const [, open, paragraph, english, end, close] = noscript;
const paragraphs = [paragraph + english + end];
for (const code of languages) {
    const translated = code === "pseudo" ? undefined : ((texts[code] || {}).Page || {})[english];
    if (translated)
        paragraphs.push(`<p class="noscript" lang="${code.replace(/_/g, "-")}">${escapeHtml(translated)}${end}`);
}
html = html.replace(noscript[0], () => open + paragraphs.join("\n") + close);

for (const [mark, text] of Object.entries(marks)) {
    const parts = html.split(mark);
    if (parts.length !== 2)
        fail(`${template}: expected the mark ${mark} once, found it ${parts.length - 1} times`);
    html = parts.join(text);
}
fs.writeFileSync(output, html);
