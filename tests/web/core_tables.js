// The WebAssembly build of the age library under Node, through the page's C
// interface, against the hand-worked tables of the native tests. The tables'
// current year is 2025: the library's clock is set to 15 June 2025.
//
//   node core_tables.js <tempello-core.js>
"use strict";

const assert = require("assert");
const fs = require("fs");
const path = require("path");
const { readTable, numberText } = require("./tables");
const { readCatalog, catalogCodes, fill } = require("./catalogs");
const { classListCases, pageBytes, withMark } = require("./classlists");

const TODAY = new Date(2025, 5, 15, 12, 0, 0);
Date.now = () => TODAY.getTime();

const TempelloCore = require(path.resolve(process.argv[2]));
const core = TempelloCore();
// The Class List's calls, in the module of their own that the page loads
// when that view opens, here as the page has it over HTTP(S): the script,
// handed its WebAssembly from the file beside it (compiled at once, so that
// the module is ready as the tables start). The language is chosen in both,
// as the page does.
// Its factory answers with a promise, but fills in the object it is given,
// which is the module, and is ready at once when compiled at once.
const TempelloClassList = require(path.resolve(process.argv[3]));
const listCore = {
    instantiateWasm(imports, receive) {
        const instance = new WebAssembly.Instance(new WebAssembly.Module(fs.readFileSync(process.argv[4])), imports);
        receive(instance);
        return instance.exports;
    },
};
TempelloClassList(listCore);
assert.strictEqual(typeof listCore.ccall, "function", "the Class List's module is not ready at once");
const CLASS_LIST_CALLS = ["tempello_class_list_input", "tempello_class_list", "tempello_class_list_output",
    "tempello_encoding_notice"];

function call(name, ...args) {
    const types = args.map((arg) => (typeof arg === "number" ? "number" : "string"));
    if (name === "tempello_set_language")
        listCore.ccall(name, "string", types, args);
    return (CLASS_LIST_CALLS.includes(name) ? listCore : core).ccall(name, "string", types, args).split("\x1f");
}

const split = (date) => date.split("/");
const gestation = (text) => text.split("+");

// The Corrected Age window's Calculate with the gestational age typed, or
// with the due date typed instead; the term in weeks, rounding 1 or 0.
const correct = (birth, test, typed, term = 40, rounding = 0) =>
    call("tempello_correct", ...split(birth), ...split(test), "", "", "", ...gestation(typed), term, 0, rounding);
const correctFromDue = (birth, test, due, term = 40, rounding = 0) =>
    call("tempello_correct", ...split(birth), ...split(test), ...split(due), "", "", term, 1, rounding);

let failures = 0;
let checked = 0;
function check(table, row, test) {
    checked += 1;
    try {
        test(row);
    } catch (error) {
        failures += 1;
        console.log(`FAIL ${table} "${row.name}": ${error.message}`);
    }
}
function eachRow(table, test) {
    for (const row of readTable(table))
        check(table, row, test);
}

eachRow("agerule-borrowing", (row) => {
    const answer = call("tempello_calculate", ...split(row.birth), ...split(row.test));
    assert.deepStrictEqual(answer, ["age", ...split(row.age)]);
});

// The order in which the fields are read is the native tests' to check; here
// the message and the field.
eachRow("agerule-refusals", (row) => {
    const answer = call("tempello_calculate", ...split(row.birth), ...split(row.test));
    assert.deepStrictEqual(answer, ["refused", row.message, row.field]);
});

eachRow("agerule-monthlength", (row) => {
    assert.deepStrictEqual(call("tempello_month_length", Number(row.year), Number(row.month)),
        ["number", row.days]);
});

eachRow("numberreader-reads", (row) => {
    assert.deepStrictEqual(call("tempello_read_number", row.text), ["number", numberText(row.value)]);
});

eachRow("numberreader-truncates", (row) => {
    const value = row.value === "nan" ? NaN : Number(row.value);
    assert.deepStrictEqual(call("tempello_truncate", value), ["number", numberText(row.result)]);
});

eachRow("datetext-wholedates", (row) => {
    const answer = call("tempello_read_whole_date", row.text, row.order);
    assert.deepStrictEqual(answer, row.date === "none" ? ["none"] : ["date", ...split(row.date)]);
});

const NOTES = {
    T: "Born at or after term: no correction, the corrected age equals the chronological age.",
    2: "Chronological age of 24 months or more: most tests no longer correct at this age.",
    N: "Not yet due: the date of testing is before the due date, so there is no corrected age.",
    // The note for a child born 1 to 20 days early, after the others.
    S: "Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. "
        + "The corrected age is shown all the same.",
};
const ROUNDING_RULE = "(4 days or more round up, 3 or fewer round down)";
// The rounding named in words: the gestational age taken, in weeks, and the
// weeks corrected for.
const roundingWords = (weeks, by) => `yes, gestational age taken as ${weeks} weeks ${ROUNDING_RULE}; `
    + `corrected for ${count(by, "week", "weeks")}`;
const roundedNote = (weeks, by, due) => `Rounded to whole weeks: ${roundingWords(weeks, by)}, `
    + `counted from the due date ${due}.`;

// Ages and day counts in words, as Copy Results writes them.
const count = (n, one, many) => `${n} ${Number(n) === 1 ? one : many}`;
const ageWords = (age) => {
    const [years, months, days] = split(age);
    return `${count(years, "year", "years")}, ${count(months, "month", "months")}, ${count(days, "day", "days")}`;
};
const weekWords = (days) => `${count(Math.floor(days / 7), "week", "weeks")}, ${count(days % 7, "day", "days")}`;

// The whole answer of tempello_correct for hand-worked figures: the dates as
// the tables write them, gestation as weeks+days, early and the day counts as
// numbers of days (correctedDays null when not yet due), roundedTo and
// countedFrom the weeks and the due date of a rounded correction (whose
// whole weeks early are the weeks corrected for), notes the letters of NOTES
// in order.
function corrected({ birth, test, gestation: typed, term = 40, due, roundedTo = null, countedFrom = null, early,
    chronological, corrected: correctedAge = null, chronologicalDays, correctedDays = null, notes = "" }) {
    const [weeks, days] = gestation(typed);
    const shown = [...notes].map((letter) => NOTES[letter]);
    if (roundedTo !== null)
        shown.push(roundedNote(roundedTo, early / 7, countedFrom));
    const lines = [
        ["Date of birth", birth],
        ["Date of testing", test],
        ["Gestational age at birth", weekWords(Number(weeks) * 7 + Number(days))],
        ["Rounded to whole weeks", roundedTo === null ? "no" : roundingWords(roundedTo, early / 7)],
        ["Term", `${term} weeks`],
        ["Due date", due],
        ...(countedFrom !== null && countedFrom !== due
            ? [["Due date counted from (rounded to whole weeks)", countedFrom]] : []),
        ["Born early by", weekWords(early)],
        ["Chronological age", ageWords(chronological)],
        ["Chronological age in weeks", weekWords(chronologicalDays)],
        ["Corrected age", correctedAge === null ? "not yet due" : ageWords(correctedAge)],
        ...(correctedDays === null ? [] : [["Corrected age in weeks", weekWords(correctedDays)]]),
        ...[...notes].map((letter) => ["Note", NOTES[letter]]),
    ];
    return ["corrected", weeks, days, ...split(due), String(Math.floor(early / 7)), String(early % 7),
        ...split(chronological), ...(correctedAge === null ? ["", "", ""] : split(correctedAge)),
        weekWords(chronologicalDays), correctedDays === null ? "" : weekWords(correctedDays), shown.join("\n"),
        lines.map(([caption, value]) => `${caption}: ${value}\n`).join("")];
}

eachRow("correctedage-workedbyhand", (row) => {
    const answer = correct(row.birth, row.test, row.gestation, Number(row.term));
    const early = Number(row.daysEarly);
    assert.deepStrictEqual(answer, corrected({ ...row, term: Number(row.term), early,
        corrected: row.corrected || null, chronologicalDays: Number(row.chronologicalDays),
        correctedDays: row.correctedDays === "" ? null : Number(row.correctedDays),
        notes: row.notes + (early >= 1 && early <= 20 ? "S" : "") }));
    // Typed as the due date instead, the same date gives the same answer.
    if (row.term === "40" && Number(row.gestation.split("+")[0]) >= 20)
        assert.deepStrictEqual(correctFromDue(row.birth, row.test, row.due), answer);
});

eachRow("correctedage-refusals", (row) => {
    assert.deepStrictEqual(correct(row.birth, row.test, row.gestation), ["refused", row.message, row.field]);
});

// The notes in the order they are shown, and those that Copy Results gives.
eachRow("correctedage-notes", (row) => {
    const answer = correct(row.birth, row.test, row.gestation, Number(row.term), row.rounded === "true" ? 1 : 0);
    const letters = [...row.notes];
    assert.strictEqual(answer[16], letters.map((letter) => (letter === "R" ? roundedNote(row.roundedTo,
        row.correctedBy, row.countedFrom) : NOTES[letter])).join("\n"));
    assert.deepStrictEqual(answer[17].split("\n").filter((line) => line.startsWith("Note: ")),
        letters.filter((letter) => letter !== "R").map((letter) => `Note: ${NOTES[letter]}`));
});

// The due date typed instead of the gestational age, as the desktop window's
// tests have it: the gestational age it gives and everything else. Day
// counts: 20 January 2024 to 28 February 2025 is 366 + 39 = 405, from
// 5 February 366 + 23 = 389; 15 November 2023 to 2 December 2024 is 366 +
// 17 = 383, from 20 January 317; 19 March 2001 to 11 June 84, from 28 May 14;
// 10 May 2024 to 1 August 83, to 1 October 144, 27 September to 1 October 4.
for (const [name, birth, test, due, typed, early, chronological, correctedAge, chronologicalDays, correctedDays,
    notes] of [
    ["across a month end", "2024/1/20", "2025/2/28", "2024/2/5", "37+5", 16, "1/1/8", "1/0/23", 405, 389, "S"],
    ["across a year end", "2023/11/15", "2024/12/2", "2024/1/20", "30+4", 66, "1/0/17", "0/10/12", 383, 317, ""],
    ["growth-chart example", "2001/3/19", "2001/6/11", "2001/5/28", "30+0", 70, "0/2/22", "0/0/13", 84, 14, ""],
    ["earliest due date", "2024/5/10", "2024/8/1", "2024/4/6", "44+6", 0, "0/2/21", "0/2/21", 83, 83, "T"],
    ["latest due date", "2024/5/10", "2024/10/1", "2024/9/27", "20+0", 140, "0/4/21", "0/0/4", 144, 4, ""],
]) {
    check("due date", { name }, () => {
        assert.deepStrictEqual(correctFromDue(birth, test, due), corrected({ birth, test, gestation: typed, due,
            early, chronological, corrected: correctedAge, chronologicalDays, correctedDays, notes }));
    });
}

// A refused due date: the dates come first, then its month, its day, then
// its range (born 10 May 2024: 44+6 gives 6 April, 20+0 gives 27 September).
const RANGE = "Due date must range from 2024/4/6 to 2024/9/27";
for (const [name, birth, due, message, field] of [
    ["45+0", "2024/5/10", "2024/4/5", RANGE, "DueYFld"],
    ["19+6", "2024/5/10", "2024/9/28", RANGE, "DueYFld"],
    ["a year late", "2024/5/10", "2025/6/1", RANGE, "DueYFld"],
    ["year left empty", "2024/5/10", "/6/1", RANGE, "DueYFld"],
    ["month 13", "2024/5/10", "2024/13/1", "Due date month must range from 1 to 12", "DueMFld"],
    ["31 June", "2024/5/10", "2024/6/31", "Due date day must range from 1 to 30", "DueDFld"],
    ["birth month 13", "2024/13/10", "2024/6/31", "DOB month must range from 1 to 12", "DOBmFld"],
]) {
    check("due date refused", { name }, () => {
        assert.deepStrictEqual(correctFromDue(birth, "2025/2/28", due), ["refused", message, field]);
    });
}

// Rounding to whole weeks: the due date shown, and copied, stays that of the
// gestational age as typed; the correction counts from the rounded one, which
// the note and a line of the copy give. Born 10 May 2024, seen 31 July 2024:
// 82 days. 36+3 is due 4 June (57 days before), rounded 7 June (54); 36+4 is
// due 3 June (58), rounded 31 May (61).
for (const [name, typed, roundedTo, due, countedFrom, early, correctedAge, correctedDays] of [
    ["3 days, exact", "36+3", null, "2024/6/4", null, 25, "0/1/27", 57],
    ["3 days, rounded", "36+3", 36, "2024/6/4", "2024/6/7", 28, "0/1/24", 54],
    ["4 days, exact", "36+4", null, "2024/6/3", null, 24, "0/1/28", 58],
    ["4 days, rounded", "36+4", 37, "2024/6/3", "2024/5/31", 21, "0/2/0", 61],
]) {
    check("rounding", { name }, () => {
        const answer = correct("2024/5/10", "2024/7/31", typed, 40, roundedTo === null ? 0 : 1);
        assert.deepStrictEqual(answer, corrected({ birth: "2024/5/10", test: "2024/7/31", gestation: typed, due,
            roundedTo, countedFrom, early, chronological: "0/2/21", corrected: correctedAge, chronologicalDays: 82,
            correctedDays }));
    });
}

// Born 1 to 20 days early: the screening threshold's note, after the others.
// Born 10 May 2024, seen 1 August 2024: 83 days.
for (const [typed, due, early, correctedAge, correctedDays, notes] of [
    ["39+6", "2024/5/11", 1, "0/2/20", 82, "S"],
    ["37+1", "2024/5/30", 20, "0/2/1", 63, "S"],
    ["37+0", "2024/5/31", 21, "0/2/0", 62, ""],
    ["40+0", "2024/5/10", 0, "0/2/21", 83, "T"],
]) {
    check("screening threshold", { name: typed }, () => {
        assert.deepStrictEqual(correct("2024/5/10", "2024/8/1", typed), corrected({ birth: "2024/5/10",
            test: "2024/8/1", gestation: typed, due, early, chronological: "0/2/21", corrected: correctedAge,
            chronologicalDays: 83, correctedDays, notes }));
    });
}

eachRow("correctedage-accepteddates", (row) => {
    // The date as the calculator's date of birth and of testing at once.
    const date = split(row.date);
    assert.deepStrictEqual(call("tempello_corrected_start", ...date, ...date), ["date",
        ...(row.asTest === "true" ? date : ["2025", "6", "15"]), ...(row.asBirth === "true" ? date : ["", "", ""])]);
});

eachRow("correctedage-wording", (row) => {
    assert.deepStrictEqual(call("tempello_describe", Number(row.years), Number(row.months), Number(row.days)),
        ["words", row.age, row.weeks]);
});

// The summary that Copy Results puts on the clipboard, as the native test
// has it, in the whole answer.
check("summary", { name: "born 30+4 weeks" }, () => {
    const answer = correct("2023/11/15", "2024/12/2", "30+4");
    assert.deepStrictEqual(answer, ["corrected", "30", "4", "2024", "1", "20", "9", "3", "1", "0", "17", "0", "10", "12",
        "54 weeks, 5 days", "45 weeks, 2 days", "", "Date of birth: 2023/11/15\n"
        + "Date of testing: 2024/12/2\n"
        + "Gestational age at birth: 30 weeks, 4 days\n"
        + "Rounded to whole weeks: no\n"
        + "Term: 40 weeks\n"
        + "Due date: 2024/1/20\n"
        + "Born early by: 9 weeks, 3 days\n"
        + "Chronological age: 1 year, 0 months, 17 days\n"
        + "Chronological age in weeks: 54 weeks, 5 days\n"
        + "Corrected age: 0 years, 10 months, 12 days\n"
        + "Corrected age in weeks: 45 weeks, 2 days\n"]);
});

// Rounded, with a due date the rounding moves, written out in full: 35+4
// against 38 weeks is due 27 May 2024, rounded to 36+0 due 24 May.
check("summary", { name: "rounded, term 38" }, () => {
    assert.strictEqual(correct("2024/5/10", "2024/7/31", "35+4", 38, 1)[17], "Date of birth: 2024/5/10\n"
        + "Date of testing: 2024/7/31\n"
        + "Gestational age at birth: 35 weeks, 4 days\n"
        + "Rounded to whole weeks: yes, gestational age taken as 36 weeks (4 days or more round up, 3 or fewer "
        + "round down); corrected for 2 weeks\n"
        + "Term: 38 weeks\n"
        + "Due date: 2024/5/27\n"
        + "Due date counted from (rounded to whole weeks): 2024/5/24\n"
        + "Born early by: 2 weeks, 0 days\n"
        + "Chronological age: 0 years, 2 months, 21 days\n"
        + "Chronological age in weeks: 11 weeks, 5 days\n"
        + "Corrected age: 0 years, 2 months, 7 days\n"
        + "Corrected age in weeks: 9 weeks, 5 days\n"
        + `Note: ${NOTES.S}\n`);
});

check("today", { name: "the library's clock" }, () => {
    assert.deepStrictEqual(call("tempello_today"), ["date", "2025", "6", "15"]);
});

// The languages of the page: told one, the library words what it says from
// that language's catalog (in English where a text is not translated yet).
// The refusals of the English table, each matched to its source text to
// find what it says in another language with the same numbers.
function sourceOf(catalog, context, text) {
    for (const source of catalog.sources(context)) {
        const pattern = new RegExp("^" + source.replace(/[.*+?^${}()|[\]\\]/g, "\\$&").replace(/%[1-9]/g, "(-?[0-9]+)") + "$");
        const numbers = pattern.exec(text);
        if (numbers)
            return { source, numbers: numbers.slice(1) };
    }
    return null;
}
const AGES_IN_WORDS = [[0, 1, 2], [1, 0, 1], [2, 11, 30], [10, 9, 14]];
for (const code of catalogCodes()) {
    const catalog = readCatalog(code);
    check("languages", { name: `${code}: the library speaks it` }, () => {
        assert.deepStrictEqual(call("tempello_set_language", code), ["language", code]);
    });
    eachRow("agerule-refusals", (row) => {
        const found = sourceOf(catalog, "Refusal", row.message);
        assert.ok(found, `no source in the catalog reads "${row.message}"`);
        const answer = call("tempello_calculate", ...split(row.birth), ...split(row.test));
        assert.deepStrictEqual(answer, ["refused", fill(catalog.say("Refusal", found.source), found.numbers), row.field]);
    });
    for (const [years, months, days] of AGES_IN_WORDS)
        check("languages", { name: `${code}: ${years}/${months}/${days} in words` }, () => {
            const age = (n, source) => catalog.say("Age", source, n);
            assert.deepStrictEqual(call("tempello_describe", years, months, days), ["words",
                fill(catalog.say("Age", "%1, %2, %3"),
                    [age(years, "%n year(s)"), age(months, "%n month(s)"), age(days, "%n day(s)")]),
                fill(catalog.say("Age", "%1, %2"), [age(Math.floor(days / 7), "%n week(s)"), age(days % 7, "%n day(s)")])]);
        });
    // The decimal years with the language's separator: the same figures as
    // in English, the separator the catalog's (a single character; "." else).
    check("languages", { name: `${code}: decimal years` }, () => {
        const separator = catalog.say("Number", ".");
        const decimal = (language) => {
            call("tempello_set_language", language);
            return call("tempello_details", "2016", "2", "29", "2026", "12", "13", 0)[6];
        };
        const inEnglish = decimal("en");
        assert.match(inEnglish, /^[0-9]+\.[0-9]+$/);
        assert.strictEqual(decimal(code), inEnglish.replace(".", [...separator].length === 1 ? separator : "."));
    });
}
// Which of its forms a count takes in each language, by hand from its
// grammar: the form's place among the catalog's forms for 0, 1, 2, 21 and a
// million ("0 an", "1 an", "2 ans" in French; "0 años", "1 año" in Spanish;
// a million is plural everywhere). An age of n years, n months, n days.
const COUNTS = [0, 1, 2, 21, 1000000];
const COUNT_FORMS = {
    de: [1, 0, 1, 1, 1],
    es: [1, 0, 1, 1, 1],
    fr: [0, 0, 1, 1, 1],
    it: [1, 0, 1, 1, 1],
    pt_BR: [0, 0, 1, 1, 1],
    pseudo: [1, 0, 1, 1, 1],
};
for (const code of catalogCodes()) {
    const catalog = readCatalog(code);
    COUNTS.forEach((n, i) => check("count forms", { name: `${code}: ${n}` }, () => {
        if (!COUNT_FORMS[code]) {
            console.log(`NOTE: no hand-written count forms for ${code} in core_tables.js`);
            return;
        }
        const form = (source) => {
            const forms = catalog.forms("Age", source);
            return forms ? forms[COUNT_FORMS[code][i]].replace(/%L?n/g, String(n))
                : source.replace("(s)", n === 1 ? "" : "s").replace("%n", String(n));
        };
        call("tempello_set_language", code);
        try {
            assert.strictEqual(call("tempello_describe", n, n, n)[1], fill(catalog.say("Age", "%1, %2, %3"),
                [form("%n year(s)"), form("%n month(s)"), form("%n day(s)")]));
        } finally {
            call("tempello_set_language", "en");
        }
    }));
}

// Dates in texts as each language's locale writes its short dates, the year
// whole, written out here by hand: born 10 May 2024, seen 31 July 2024, born
// 35+4 against a term of 38 weeks, due 27 May, rounded to 36+0, due 24 May;
// a due date of 45+0 or 19+6 is refused, the range 6 April to 27 September.
// English and the pseudo-language keep the record form.
const WRITTEN_DATES = {
    // birth, test, due, counted from, earliest due date, latest due date
    en: ["2024/5/10", "2024/7/31", "2024/5/27", "2024/5/24", "2024/4/6", "2024/9/27"],
    pseudo: ["2024/5/10", "2024/7/31", "2024/5/27", "2024/5/24", "2024/4/6", "2024/9/27"],
    es: ["10/5/2024", "31/7/2024", "27/5/2024", "24/5/2024", "6/4/2024", "27/9/2024"],
    fr: ["10/05/2024", "31/07/2024", "27/05/2024", "24/05/2024", "06/04/2024", "27/09/2024"],
    de: ["10.05.2024", "31.07.2024", "27.05.2024", "24.05.2024", "06.04.2024", "27.09.2024"],
    it: ["10/05/2024", "31/07/2024", "27/05/2024", "24/05/2024", "06/04/2024", "27/09/2024"],
    pt_BR: ["10/05/2024", "31/07/2024", "27/05/2024", "24/05/2024", "06/04/2024", "27/09/2024"],
};
const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
for (const code of ["en", ...catalogCodes()]) {
    const catalog = code === "en" ? null : readCatalog(code);
    const say = (context, source) => (catalog ? catalog.say(context, source) : source);
    check("dates in texts", { name: code }, () => {
        call("tempello_set_language", code);
        try {
            const refusal = correctFromDue("2024/5/10", "2025/2/28", "2024/4/5");
            const summary = correct("2024/5/10", "2024/7/31", "35+4", 38, 1);
            // The figures and the due date's fields are the same in every
            // language.
            assert.deepStrictEqual(summary.slice(0, 14), ["corrected", "35", "4", "2024", "5", "27", "2", "0", "0",
                "2", "21", "0", "2", "7"]);
            const written = WRITTEN_DATES[code];
            if (!written) {
                // A catalog added since this table was written: the whole
                // year, and the record form nowhere, until its dates are
                // written out here.
                const texts = [refusal[1], summary[16], summary[17]].join("\n");
                assert.ok(texts.includes("2024") && !/2024\/[0-9]+\/[0-9]+/.test(texts), texts);
                console.log(`NOTE: no hand-written dates for ${code} in core_tables.js`);
                return;
            }
            const [birth, test, due, countedFrom, earliest, latest] = written;
            assert.deepStrictEqual(refusal, ["refused",
                fill(say("Refusal", "Due date must range from %1 to %2"), [earliest, latest]), "DueYFld"]);
            const lines = summary[17].split("\n");
            for (const [caption, date] of [["Date of birth: %1", birth], ["Date of testing: %1", test],
                ["Due date: %1", due], ["Due date counted from (rounded to whole weeks): %1", countedFrom]]) {
                const line = fill(say("Report", caption), [date]);
                assert.ok(lines.includes(line), `no line "${line}" in:\n${summary[17]}`);
            }
            const note = say("Note", "Rounded to whole weeks: %1, counted from the due date %2.");
            const notePattern = escaped(note).replace("%1", ".+").replace("%2", escaped(countedFrom));
            assert.match(summary[16], new RegExp(`^${notePattern}$`, "m"));
        } finally {
            call("tempello_set_language", "en");
        }
    });
}

// Any other code is English.
check("languages", { name: "an unknown language is English" }, () => {
    assert.deepStrictEqual(call("tempello_set_language", "xx"), ["language", "en"]);
    assert.deepStrictEqual(call("tempello_calculate", "2016", "13", "1", "2020", "1", "1"),
        ["refused", readTable("agerule-refusals").find((row) => row.birth.split("/")[1] === "13").message, "DOBmFld"]);
});
call("tempello_set_language", "en");

// The Class List: the bytes of each hand-worked list in, as the page hands
// them on (decoded, then UTF-8), tempello-batch's expected output out, byte
// for byte but for the byte-order mark the download always has (the
// library's current year is 2025), and the table the page shows.
const ORDER_CHOICES = ["\"Day, month, year\" under Dates", "\"Month, day, year\" under Dates",
    "\"Year first\" under Dates"];
function classList(bytes, { testDate = "", order = "year-first", delimiter = "", paste = false,
    columns = [-1, -1, -1, -1] } = {}) {
    const at = listCore.ccall("tempello_class_list_input", "number", ["number"], [bytes.length]);
    listCore.HEAPU8.set(bytes, at);
    const args = [testDate, order, delimiter, paste ? 1 : 0, ...columns, ...ORDER_CHOICES];
    const types = args.map((arg) => (typeof arg === "number" ? "number" : "string"));
    const answer = JSON.parse(listCore.ccall("tempello_class_list", "string", types, args));
    const output = listCore.ccall("tempello_class_list_output", "number", [], []);
    return { answer, output: Buffer.from(listCore.HEAPU8.slice(output, output + answer.downloadSize)) };
}
const pasted = (text, choices) => classList(Buffer.from(text, "utf8"), { paste: true, ...choices });
const MARK = "\ufeff";
const RESULT_HEADERS = "Years,Months,Days,Total months,Remaining days,Exact days,Decimal years,Corrected years,"
    + "Corrected months,Corrected days,Notes,Error";

for (const list of classListCases())
    check("classlist/cases", list, () => {
        const { answer, output } = classList(pageBytes(fs.readFileSync(list.input)), list.choices);
        assert.deepStrictEqual([answer.status, answer.problem],
            [list.status, list.problemIn({ dmy: ORDER_CHOICES[0], mdy: ORDER_CHOICES[1], ymd: ORDER_CHOICES[2] })]);
        if (list.status === 2) {
            assert.deepStrictEqual([answer.rows, answer.downloadSize], [[], 0]);
            return;
        }
        const expected = withMark(list.expected(2025));
        assert.ok(output.equals(expected),
            `the download differs:\n${output.toString("latin1")}\nexpected:\n${expected.toString("latin1")}`);
        // Rows as wide as the header, the results in the columns' order,
        // numbered as a spreadsheet numbers them below its header.
        assert.strictEqual(answer.resultHeaders.length, RESULT_HEADERS.split(",").length);
        assert.strictEqual(answer.resultHeaders[answer.errorColumn], "Error");
        for (const row of answer.rows) {
            assert.strictEqual(row.cells.length, answer.columns.length);
            assert.strictEqual(row.results.length, answer.resultHeaders.length);
            assert.ok(row.row >= 2);
            assert.strictEqual(row.outcome === "refused", row.results[answer.errorColumn] !== "");
        }
        const refused = answer.rows.filter((row) => row.outcome === "refused").length;
        assert.strictEqual(answer.refusedCount, refused);
        assert.strictEqual(answer.rowCount, answer.rows.filter((row) => row.outcome !== "blank").length);
        assert.strictEqual(refused > 0, list.status === 1);
    });

// Ann's age as basic.out works it out: 2016-02-29 to 2026-12-13.
const ANN = "Ann,2016-02-29,2026-12-13";
const ANN_AGE = ["10", "9", "14", "129", "14", "3940", "10.79", "", "", "", "", ""];

check("classlist", { name: "rows numbered from the header as row 1; blank rows neither counted nor refused" }, () => {
    const { answer } = classList(Buffer.from(`Name,DOB,Test date\n\n${ANN}\n,,\nBen,2015-02-29,2026-01-10\n`));
    assert.deepStrictEqual(answer.rows.map((row) => [row.row, row.outcome]),
        [[2, "blank"], [3, "computed"], [4, "blank"], [5, "refused"]]);
    assert.deepStrictEqual([answer.status, answer.rowCount, answer.refusedCount], [1, 2, 1]);
    assert.deepStrictEqual(answer.rows[1].results, ANN_AGE);
    assert.deepStrictEqual(answer.resultKinds, ["whole", "whole", "whole", "whole", "whole", "whole", "decimal",
        "whole", "whole", "whole", "text", "text"]);
    assert.deepStrictEqual(answer.unused, ["Name"]);
});

check("classlist", { name: "a row wider than the header keeps its extra cells after the results" }, () => {
    const { answer, output } = classList(Buffer.from(`Name,DOB,Test date\n${ANN},3a,Room 2\n`));
    assert.deepStrictEqual(answer.rows[0].cells, ["Ann", "2016-02-29", "2026-12-13"]);
    assert.deepStrictEqual(answer.rows[0].extra, ["3a", "Room 2"]);
    assert.deepStrictEqual(answer.rows[0].results.slice(0, 7), ANN_AGE.slice(0, 7));
    // Its note says so, in the Notes column, before the Error column.
    assert.notStrictEqual(answer.rows[0].results[10], "");
    const line = output.toString("utf8").split("\n")[1];
    assert.ok(line.startsWith(`${ANN},10,9,14,129,14,3940,10.79,,,,`) && line.endsWith(",,3a,Room 2"), line);
});

check("classlist", { name: "a paste is read with loose quotes: Liam \"Bud\" O'Brien" }, () => {
    const text = "Name\tDOB\tTest date\nLiam \"Bud\" O'Brien\t2016-02-29\t2026-12-13\n";
    const { answer, output } = pasted(text);
    assert.strictEqual(answer.status, 0, answer.problem);
    assert.deepStrictEqual(answer.rows[0].cells, ["Liam \"Bud\" O'Brien", "2016-02-29", "2026-12-13"]);
    assert.deepStrictEqual(answer.rows[0].results, ANN_AGE);
    // In English the download is separated by commas, the name quoted.
    assert.strictEqual(output.toString("utf8"), `${MARK}Name,DOB,Test date,${RESULT_HEADERS}\n`
        + "\"Liam \"\"Bud\"\" O'Brien\",2016-02-29,2026-12-13,10,9,14,129,14,3940,10.79,,,,,\n");
    // The same list as a comma file is strict CSV, and its quote is out of
    // place there.
    assert.strictEqual(classList(Buffer.from(text.replaceAll("\t", ","))).answer.status, 2);
});

check("classlist", { name: "a German list pasted while month-day-year is chosen works out no age" }, () => {
    const { answer, output } = pasted("Name\tGeburtsdatum\tTestdatum\nAnn\t29.02.2016\t13.12.2026\n",
        { order: "month-day-year" });
    assert.deepStrictEqual([answer.status, answer.rows, answer.downloadSize, output.length], [2, [], 0, 0]);
    assert.ok(answer.problem.includes(ORDER_CHOICES[0]), answer.problem);
    assert.ok(answer.problem.includes("No age was worked out."), answer.problem);
    // Read day first, it is Ann's age.
    assert.deepStrictEqual(pasted("Name\tGeburtsdatum\tTestdatum\nAnn\t29.02.2016\t13.12.2026\n",
        { order: "day-month-year" }).answer.rows[0].results, ANN_AGE);
});

check("classlist", { name: "the user's columns: by index, and none" }, () => {
    const unnamed = Buffer.from("Child,A,B\nAnn,2016-02-29,2026-12-13\n");
    const missing = classList(unnamed);
    assert.deepStrictEqual([missing.answer.status, missing.answer.columns], [2, ["Child", "A", "B"]]);
    assert.match(missing.answer.problem, /^No column of dates of birth/);
    const chosen = classList(unnamed, { columns: [1, 2, -1, -1] }).answer;
    assert.deepStrictEqual([chosen.status, chosen.rows[0].results], [0, ANN_AGE]);
    assert.deepStrictEqual(chosen.unused, ["Child"]);
    // Eve's ages as basic.out works them out, corrected by her gestational
    // age, and not once the column is said to be none.
    const eve = Buffer.from("DOB,Test date,Gestational age\n2024-01-15,2025-01-10,32+0\n");
    assert.deepStrictEqual(classList(eve).answer.rows[0].results.slice(0, 10),
        ["0", "11", "25", "11", "25", "361", "0.99", "0", "9", "29"]);
    assert.deepStrictEqual(classList(eve, { columns: [-1, -1, -2, -1] }).answer.rows[0].results.slice(0, 10),
        ["0", "11", "25", "11", "25", "361", "0.99", "", "", ""]);
});

// In Spanish: the result columns' names are the catalog's, and a comma
// list's decimal years "10,79" are quoted; a paste is given semicolons.
check("classlist", { name: "es: the result columns' names, decimal commas in the download" }, () => {
    const es = readCatalog("es");
    call("tempello_set_language", "es");
    try {
        const headers = RESULT_HEADERS.split(",").map((name) => es.say("ClassList", name));
        const file = classList(Buffer.from(`Name,DOB,Test date\n${ANN}\n`));
        assert.deepStrictEqual(file.answer.resultHeaders, headers);
        assert.strictEqual(file.answer.rows[0].results[6], "10,79");
        const csv = (separator, decimal) => `${MARK}${["Name", "DOB", "Test date", ...headers]
            .map((cell) => (cell.includes(separator) ? `"${cell}"` : cell)).join(separator)}\n`
            + `${ANN.replaceAll(",", separator)}${separator}${["10", "9", "14", "129", "14", "3940", decimal, "", "",
                "", "", ""].join(separator)}\n`;
        assert.strictEqual(file.output.toString("utf8"), csv(",", "\"10,79\""));
        const paste = pasted(`Name\tDOB\tTest date\n${ANN.replaceAll(",", "\t")}\n`);
        assert.strictEqual(paste.output.toString("utf8"), csv(";", "10,79"));
    } finally {
        call("tempello_set_language", "en");
    }
});

// The encodings' notices are the catalogs' own.
for (const code of ["en", "de"])
    check("classlist", { name: `${code}: the encoding notices` }, () => {
        const catalog = code === "en" ? null : readCatalog(code);
        const say = (source) => (catalog ? catalog.say("ClassList", source) : source);
        call("tempello_set_language", code);
        try {
            assert.deepStrictEqual(call("tempello_encoding_notice", "utf-16"),
                ["notice", say("The list is UTF-16 text (\"Unicode text\"); it is read as such.")]);
            assert.deepStrictEqual(call("tempello_encoding_notice", "windows-1252"), ["notice",
                say("The list is not UTF-8 text; it is read as Windows-1252, as Excel's \"CSV\" writes it.")]);
            assert.deepStrictEqual(call("tempello_encoding_notice", "utf-8"), ["notice", ""]);
        } finally {
            call("tempello_set_language", "en");
        }
    });

// The calculator's module carries none of the Class List's code.
check("modules", { name: "the first view's module has no class list calls" }, () => {
    for (const name of CLASS_LIST_CALLS) {
        assert.strictEqual(core[`_${name}`], undefined, name);
        assert.strictEqual(typeof listCore[`_${name}`], "function", name);
    }
});

console.log(`${checked - failures} of ${checked} rows passed`);
process.exit(failures === 0 ? 0 : 1);
