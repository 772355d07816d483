// Reads the hand-worked tables in tests/data/, the same files that the native
// tests read (see tests/support/testtable.h for the format).
"use strict";

const fs = require("fs");
const path = require("path");

const DATA = path.join(__dirname, "..", "data");

function unescapeCell(cell) {
    return cell.replace(/\\([0\\])/g, (_, c) => (c === "0" ? "\0" : "\\"));
}

function readTable(name) {
    const file = path.join(DATA, name + ".tsv");
    let columns = null;
    const rows = [];
    for (let line of fs.readFileSync(file, "utf8").split("\n")) {
        line = line.replace(/\r$/, "");
        if (line === "" || line.startsWith("#"))
            continue;
        const cells = line.split("\t");
        if (!columns) {
            columns = cells;
            continue;
        }
        if (cells.length !== columns.length)
            throw new Error(`${file}: row "${cells[0]}" has ${cells.length} cells, not ${columns.length}`);
        const row = { name: cells[0] };
        columns.slice(1).forEach((column, i) => { row[column] = unescapeCell(cells[i + 1]); });
        rows.push(row);
    }
    if (rows.length === 0)
        throw new Error(`${file} holds no rows`);
    return rows;
}

// A table's whole number as a decimal string; kMax and kMin are the ends of
// the signed 64-bit range.
function numberText(cell) {
    if (cell === "kMax")
        return "9223372036854775807";
    if (cell === "kMin")
        return "-9223372036854775808";
    return String(BigInt(cell));
}

module.exports = { readTable, numberText };
