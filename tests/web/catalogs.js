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

// Which of a catalog's count forms n takes, by the plural rules of the
// language's locale (the Unicode CLDR's, from Node's Intl): its categories
// in CLDR's order ("zero", "one", "two", "few", "many", "other"), numbered,
// one form each, the last form for any past the catalog's. The hand-written
// forms of core_tables.js hold this to each language's grammar.
const CATEGORY_ORDER = ["zero", "one", "two", "few", "many", "other"];
function formIndex(code, n, formCount) {
    const rules = new Intl.PluralRules(code === "pseudo" ? "en" : code.replace(/_/g, "-"));
    const categories = [...rules.resolvedOptions().pluralCategories]
        .sort((a, b) => CATEGORY_ORDER.indexOf(a) - CATEGORY_ORDER.indexOf(b));
    return Math.min(categories.indexOf(rules.select(n)), formCount - 1);
}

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
        // Its forms as the catalog has them (one for a text without a
        // count), or undefined while it is not translated.
        forms: formsOf,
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
            return forms[formIndex(code, n, forms.length)].replace(/%L?n/g, String(n));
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
