// Reads the translation catalogs, translations/tempello_<code>.ts, for the
// tests of the page's languages: what each language should say, straight
// from the catalog the translators fill, never from the page or the core.
// A message not yet translated is said in English, as the page says it.
"use strict";

const fs = require("fs");
const path = require("path");

const TRANSLATIONS = path.join(__dirname, "..", "..", "translations");

const ENTITIES = { amp: "&", lt: "<", gt: ">", quot: "\"", apos: "'" };
function unescapeXml(text) {
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
        if (name.startsWith("#x"))
            return String.fromCodePoint(parseInt(name.slice(2), 16));
        if (name.startsWith("#"))
            return String.fromCodePoint(parseInt(name.slice(1), 10));
        return ENTITIES[name] ?? whole;
    });
}

// Which of a count's forms n takes, as the languages' grammars have it:
// French puts 0 and 1 in the singular, the others 1 alone.
const SINGULAR = { fr: (n) => n === 0 || n === 1 };
const singular = (code, n) => (SINGULAR[code] || ((m) => m === 1))(n);

// English as the sources give it: "(s)" dropped for 1.
function english(source, n) {
    if (n === undefined)
        return source;
    return source.replace(/\(s\)/g, n === 1 ? "" : "s").replace(/%n/g, String(n));
}

function readCatalog(code) {
    const xml = fs.readFileSync(path.join(TRANSLATIONS, `tempello_${code}.ts`), "utf8");
    const messages = new Map(); // "context\u0004source" -> forms, when finished
    for (const [, contextXml] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const context = unescapeXml(/<name>([\s\S]*?)<\/name>/.exec(contextXml)[1]);
        for (const [, messageXml] of contextXml.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const source = unescapeXml(/<source>([\s\S]*?)<\/source>/.exec(messageXml)[1]);
            const translation = /<translation([^>]*?)(?:\/>|>([\s\S]*?)<\/translation>)/.exec(messageXml);
            if (!translation || /type="(unfinished|vanished|obsolete)"/.test(translation[1]))
                continue;
            const body = translation[2] || "";
            const forms = body.includes("<numerusform")
                ? [...body.matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map((m) => unescapeXml(m[1]))
                : [unescapeXml(body)];
            if (forms.every((form) => form !== ""))
                messages.set(`${context}\u0004${source}`, forms);
        }
    }
    const formsOf = (context, source) => messages.get(`${context}\u0004${source}`);
    return {
        code,
        // Whether the catalog has a finished translation of the text.
        has: (context, source) => formsOf(context, source) !== undefined,
        // Every source of a context, translated or not.
        sources: (context) => [...xml.matchAll(/<context>([\s\S]*?)<\/context>/g)]
            .filter(([, c]) => unescapeXml(/<name>([\s\S]*?)<\/name>/.exec(c)[1]) === context)
            .flatMap(([, c]) => [...c.matchAll(/<source>([\s\S]*?)<\/source>/g)].map((m) => unescapeXml(m[1]))),
        // The text in this language (for a count, the form for n with %n
        // filled in), or its English while it is not translated.
        say(context, source, n) {
            const forms = formsOf(context, source);
            if (!forms)
                return english(source, n);
            if (n === undefined)
                return forms[0];
            const form = forms[singular(code, n) ? 0 : Math.min(1, forms.length - 1)];
            return form.replace(/%L?n/g, String(n));
        },
    };
}

// The codes of the catalogs present, as their names write them ("de",
// "pt_BR", "pseudo"): the page's languages besides English.
function catalogCodes() {
    return fs.readdirSync(TRANSLATIONS).map((name) => /^tempello_(.+)\.ts$/.exec(name)).filter(Boolean)
        .map((match) => match[1]).sort();
}

// A pattern's %1 to %9 replaced by the arguments.
const fill = (pattern, args) => pattern.replace(/%([1-9])/g, (whole, i) => (i - 1 < args.length ? args[i - 1] : whole));

module.exports = { readCatalog, catalogCodes, fill };
