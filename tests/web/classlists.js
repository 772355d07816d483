// The class lists worked by hand for tempello-batch (tests/data/classlist/
// cases.tsv), as the page's Class List takes them: each case's command-line
// options as the view's choices, and the output expected, byte for byte.
"use strict";

const fs = require("fs");
const path = require("path");
const { readTable } = require("./tables");

const FOLDER = path.join(__dirname, "..", "data", "classlist");

const ORDERS = { dmy: "day-month-year", mdy: "month-day-year", ymd: "year-first" };
const DELIMITERS = { tab: "\t", ",": ",", ";": ";" };

// The options of a case ("--date-order dmy --test-date 02.03.2026", or with
// "="), or null for one the view has no choice for (--help, a wrong option).
function choicesOf(options) {
    const choices = { testDate: "", order: "year-first", delimiter: "" };
    if (options === "none")
        return choices;
    const words = options.split(" ").flatMap((word) => (word.startsWith("--") ? word.split("=") : [word]));
    for (let i = 0; i < words.length; i += 2) {
        const [name, value] = [words[i], words[i + 1]];
        if (name === "--test-date")
            choices.testDate = value;
        else if (name === "--date-order" && ORDERS[value])
            choices.order = ORDERS[value];
        else if (name === "--delimiter" && DELIMITERS[value])
            choices.delimiter = DELIMITERS[value];
        else
            return null;
    }
    return choices;
}

// The cases the view can be given: a file that is there, and options that
// are the view's choices. The command line's own checks of its options (a
// test date that needs a date order) are left out. Each case: its name, the
// input's path, its choices, the status (0, 1 or 2), the expected output as
// bytes for a given current year, and for a list that cannot be read the
// problem as tempello-batch words it after the file's name.
// A list given once on standard input and once as a file is one case here.
function classListCases() {
    const seen = new Set();
    return readTable("classlist/cases").flatMap((row) => {
        const input = path.join(FOLDER, row.input);
        const choices = choicesOf(row.options);
        if (!fs.existsSync(input) || !choices || row.message.startsWith("tempello-batch: --"))
            return [];
        const key = JSON.stringify([row.input, choices]);
        if (seen.has(key))
            return [];
        seen.add(key);
        const problem = row.message.replace(/^tempello-batch: [^:]+: /, "");
        return [{
            name: row.name,
            input,
            choices,
            status: Number(row.status),
            problem: row.status === "2" ? problem : "",
            // The problem where the user is told to choose an order in the
            // page's words, given by order ("dmy", "mdy", "ymd").
            problemIn: (named) => (row.status === "2" ? problem : "")
                .replace(/--date-order (dmy|mdy|ymd)/g, (whole, order) => named[order]),
            expected: (year) => Buffer.from(fs.readFileSync(path.join(FOLDER, row.output), "latin1")
                .replace(/@YEAR@/g, String(year)), "latin1"),
        }];
    });
}

// A list's bytes as the page hands them to the library: decoded as the
// browser decodes them (UTF-16 by its byte-order mark, UTF-8, else
// Windows-1252), then as UTF-8.
function pageBytes(bytes) {
    let text;
    if ((bytes[0] === 0xff && bytes[1] === 0xfe) || (bytes[0] === 0xfe && bytes[1] === 0xff))
        text = new TextDecoder(bytes[0] === 0xff ? "utf-16le" : "utf-16be").decode(bytes);
    else
        try {
            text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
        } catch (error) {
            text = new TextDecoder("windows-1252").decode(bytes);
        }
    return Buffer.from(text, "utf8");
}

// The page's download always starts with UTF-8's byte-order mark, which
// tempello-batch writes only where its input had one.
const MARK = Buffer.from([0xef, 0xbb, 0xbf]);
const withMark = (bytes) => (bytes.subarray(0, 3).equals(MARK) ? bytes : Buffer.concat([MARK, bytes]));

module.exports = { classListCases, pageBytes, withMark, FOLDER };
