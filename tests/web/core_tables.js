// The WebAssembly build of the age library under Node, through the page's C
// interface, against the hand-worked tables of the native tests. The tables'
// current year is 2025: the library's clock is set to 15 June 2025.
//
//   node core_tables.js <tempello-core.js>
"use strict";

const assert = require("assert");
const path = require("path");
const { readTable, numberText } = require("./tables");

const TODAY = new Date(2025, 5, 15, 12, 0, 0);
Date.now = () => TODAY.getTime();

const TempelloCore = require(path.resolve(process.argv[2]));
const core = TempelloCore();

function call(name, ...args) {
    const types = args.map((arg) => (typeof arg === "number" ? "number" : "string"));
    return core.ccall(name, "string", types, args).split("\x1f");
}

const split = (date) => date.split("/");
const gestation = (text) => text.split("+");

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

const NOTES = {
    T: "Born at or after term: no correction, the corrected age equals the chronological age.",
    2: "Chronological age of 24 months or more: most tests no longer correct at this age.",
    N: "Not yet due: the date of testing is before the due date, so there is no corrected age.",
};

eachRow("correctedage-workedbyhand", (row) => {
    const answer = call("tempello_correct", ...split(row.birth), ...split(row.test), ...gestation(row.gestation),
        Number(row.term));
    const early = Number(row.daysEarly);
    const corrected = row.corrected ? split(row.corrected) : ["", "", ""];
    const notes = [...row.notes].map((letter) => NOTES[letter]).join("\n");
    assert.deepStrictEqual(answer.slice(0, 13), ["corrected", ...split(row.due), String(Math.floor(early / 7)),
        String(early % 7), ...split(row.chronological), ...corrected, notes]);
    assert.match(answer[13], new RegExp(`^Date of birth: ${row.birth}\n`));
});

eachRow("correctedage-refusals", (row) => {
    const answer = call("tempello_correct", ...split(row.birth), ...split(row.test), ...gestation(row.gestation), 40);
    assert.deepStrictEqual(answer, ["refused", row.message, row.field]);
});

eachRow("correctedage-accepteddates", (row) => {
    // The date as the calculator's date of birth and of testing at once.
    const date = split(row.date);
    const answer = call("tempello_corrected_start", ...date, ...date);
    assert.deepStrictEqual(answer.slice(1, 4), row.asTest === "true" ? date : ["2025", "6", "15"]);
    assert.deepStrictEqual(answer.slice(4, 7), row.asBirth === "true" ? date : ["", "", ""]);
});

eachRow("correctedage-wording", (row) => {
    assert.deepStrictEqual(call("tempello_describe", Number(row.years), Number(row.months), Number(row.days)),
        ["words", row.age, row.weeks]);
});

// The summary that Copy Results puts on the clipboard, as the native test
// has it.
check("summary", { name: "born 30+4 weeks" }, () => {
    const answer = call("tempello_correct", "2023", "11", "15", "2024", "12", "2", "30", "4", 40);
    assert.strictEqual(answer[13], "Date of birth: 2023/11/15\n"
        + "Date of testing: 2024/12/2\n"
        + "Gestational age at birth: 30 weeks, 4 days\n"
        + "Rounded to whole weeks: no\n"
        + "Term: 40 weeks\n"
        + "Due date: 2024/1/20\n"
        + "Born early by: 9 weeks, 3 days\n"
        + "Chronological age: 1 year, 0 months, 17 days\n"
        + "Chronological age in weeks: 54 weeks, 5 days\n"
        + "Corrected age: 0 years, 10 months, 12 days\n"
        + "Corrected age in weeks: 45 weeks, 2 days\n");
});

check("today", { name: "the library's clock" }, () => {
    assert.deepStrictEqual(call("tempello_today"), ["date", "2025", "6", "15"]);
});

console.log(`${checked - failures} of ${checked} rows passed`);
process.exit(failures === 0 ? 0 : 1);
