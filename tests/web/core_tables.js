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

// The Corrected Age window's Calculate with the gestational age typed, or
// with the due date typed instead; the term in weeks, rounding 1 or 0.
const correct = (birth, test, typed, term = 40, rounding = 0) =>
    call("tempello_correct", ...split(birth), ...split(test), "", "", "", ...gestation(typed), term, 0, rounding);
const correctFromDue = (birth, test, due, term = 40, rounding = 0) =>
    call("tempello_correct", ...split(birth), ...split(test), ...split(due), "", "", term, 1, rounding);
// Its answer without the weeks, the notes and the summary: the gestational
// age, due date, weeks/days early, chronological age, corrected age.
const figures = (answer) => [answer[1] + "+" + answer[2], answer.slice(3, 6).join("/"), answer.slice(6, 8).join("/"),
    answer.slice(8, 11).join("/"), answer.slice(11, 14).join("/")].join("; ");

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
};
// The note for a child born 1 to 20 days early, after the others.
const THRESHOLD = "Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks "
    + "early. The corrected age is shown all the same.";

eachRow("correctedage-workedbyhand", (row) => {
    const answer = correct(row.birth, row.test, row.gestation, Number(row.term));
    const early = Number(row.daysEarly);
    const corrected = row.corrected ? split(row.corrected) : ["", "", ""];
    const notes = [...[...row.notes].map((letter) => NOTES[letter]), ...(early >= 1 && early <= 20 ? [THRESHOLD] : [])]
        .join("\n");
    assert.deepStrictEqual(answer.slice(0, 14), ["corrected", ...gestation(row.gestation), ...split(row.due),
        String(Math.floor(early / 7)), String(early % 7), ...split(row.chronological), ...corrected]);
    assert.strictEqual(answer[15] === "", !row.corrected, "the corrected age in weeks");
    assert.strictEqual(answer[16], notes);
    assert.match(answer[17], new RegExp(`^Date of birth: ${row.birth}\n`));
    // Typed as the due date instead, the same date gives the same figures.
    if (row.term === "40" && Number(row.gestation.split("+")[0]) >= 20)
        assert.deepStrictEqual(correctFromDue(row.birth, row.test, row.due), answer);
});

eachRow("correctedage-refusals", (row) => {
    assert.deepStrictEqual(correct(row.birth, row.test, row.gestation), ["refused", row.message, row.field]);
});

// The due date typed instead of the gestational age, as the desktop window's
// tests have it: the gestational age it gives, the figures, both ages in
// weeks.
for (const [name, birth, test, due, expected, chronologicalWeeks, correctedWeeks] of [
    ["across a month end", "2024/1/20", "2025/2/28", "2024/2/5", "37+5; 2024/2/5; 2/2; 1/1/8; 1/0/23",
        "57 weeks, 6 days", "55 weeks, 4 days"],
    ["across a year end", "2023/11/15", "2024/12/2", "2024/1/20", "30+4; 2024/1/20; 9/3; 1/0/17; 0/10/12",
        "54 weeks, 5 days", "45 weeks, 2 days"],
    ["growth-chart example", "2001/3/19", "2001/6/11", "2001/5/28", "30+0; 2001/5/28; 10/0; 0/2/22; 0/0/13",
        "12 weeks, 0 days", "2 weeks, 0 days"],
    ["earliest due date", "2024/5/10", "2024/8/1", "2024/4/6", "44+6; 2024/4/6; 0/0; 0/2/21; 0/2/21",
        "11 weeks, 6 days", "11 weeks, 6 days"],
    ["latest due date", "2024/5/10", "2024/10/1", "2024/9/27", "20+0; 2024/9/27; 20/0; 0/4/21; 0/0/4",
        "20 weeks, 4 days", "0 weeks, 4 days"],
]) {
    check("due date", { name }, () => {
        const answer = correctFromDue(birth, test, due);
        assert.strictEqual(answer[0], "corrected", answer.join(" | "));
        assert.strictEqual(figures(answer), expected);
        assert.deepStrictEqual(answer.slice(14, 16), [chronologicalWeeks, correctedWeeks]);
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

// Rounding to whole weeks: the due date shown stays that of the gestational
// age as typed; the correction counts from the rounded one, which the note
// gives. Born 10 May 2024, seen 31 July 2024.
const rounded = (weeks, due) => `Rounded to whole weeks: yes, corrected for ${weeks} weeks (4 days or more round up, `
    + `3 or fewer round down), counted from the due date ${due}.`;
for (const [name, typed, rounding, expected, notes, copied] of [
    ["3 days, exact", "36+3", 0, "36+3; 2024/6/4; 3/4; 0/2/21; 0/1/27", "", "no"],
    ["3 days, rounded", "36+3", 1, "36+3; 2024/6/4; 4/0; 0/2/21; 0/1/24", rounded(36, "2024/6/7"),
        "yes, corrected for 36 weeks (4 days or more round up, 3 or fewer round down)"],
    ["4 days, exact", "36+4", 0, "36+4; 2024/6/3; 3/3; 0/2/21; 0/1/28", "", "no"],
    ["4 days, rounded", "36+4", 1, "36+4; 2024/6/3; 3/0; 0/2/21; 0/2/0", rounded(37, "2024/5/31"),
        "yes, corrected for 37 weeks (4 days or more round up, 3 or fewer round down)"],
]) {
    check("rounding", { name }, () => {
        const answer = correct("2024/5/10", "2024/7/31", typed, 40, rounding);
        assert.strictEqual(figures(answer), expected);
        assert.strictEqual(answer[16], notes);
        assert.ok(answer[17].includes(`\nGestational age at birth: 36 weeks, ${typed.slice(3)} days\n`
            + `Rounded to whole weeks: ${copied}\n`), answer[17]);
    });
}

// Born 1 to 20 days early: the screening threshold's note, after the others.
for (const [typed, notes] of [["39+6", THRESHOLD], ["37+1", THRESHOLD], ["37+0", ""], ["40+0", NOTES.T]]) {
    check("screening threshold", { name: typed }, () => {
        assert.strictEqual(correct("2024/5/10", "2024/8/1", typed)[16], notes);
    });
}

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
    const answer = correct("2023/11/15", "2024/12/2", "30+4");
    assert.strictEqual(answer[17], "Date of birth: 2023/11/15\n"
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
