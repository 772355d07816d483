// The Class List view: many children at once, from a CSV file or a list
// pasted from a spreadsheet, worked by the library as the desktop's window
// and tempello-batch work it, shown as a table and given back as CSV with the
// ages. The list is read here, in the page, and goes nowhere: the download is
// made in the page too.
function classListView(page) {
    "use strict";
    const { $, call, qsTranslate, fillIn, localeOf, localeDateOrder } = page;
    const classList = $("ClassList");
    const listFile = $("CL-File");
    const listPaste = $("CL-Paste");
    const listOrder = $("CL-OrderBox");
    const listTestDate = $("CL-TestDateFld");
    const listStatus = $("CL-Status");
    const listColumns = $("CL-Columns");
    const tableBox = $("CL-TableBox");
    const nextRefused = $("CL-NextRefusedBtn");
    const listCopy = $("CL-CopyBtn");
    const table = $("CL-Table");
    // The list the table shows (see showTable), the rows of it drawn, and
    // the height of one row, once measured.
    const EXTRA_ROWS = 20;
    let listShown = null;
    let drawn = { from: 0, to: 0 };
    let rowHeight = 0;
    // Select All in the table: the whole list chosen, drawn or not.
    let wholeListChosen = false;
    const download = $("CL-DownloadBtn");
    // The user's say over which column is which, in the order the library
    // takes them.
    const COLUMN_BOXES = ["CL-BirthColumn", "CL-TestColumn", "CL-GestationColumn", "CL-DueDateColumn"].map($);
    // What the list came from: its text as UTF-8, the file's name (null for
    // a paste) and the encoding the file was read in; and the download.
    let listInput = null;
    let listResult = null;
    // Which of the refused rows Next Refused Row showed last (-1: none yet).
    let refusedShown = -1;
    // The list's header cells the column choices were made among.
    let choiceHeaders = [];

    // The dates start in the order the reader's locale writes them, and
    // follow the language until the user chooses an order; a year-first
    // locale reads year-first dates, which every order reads.
    let orderChosen = false;
    function startingOrder() {
        if (orderChosen)
            return;
        listOrder.value = localeDateOrder();
        if (listOrder.selectedIndex < 0)
            listOrder.value = "year-first";
    }
    startingOrder();
    listOrder.addEventListener("change", () => { orderChosen = true; });

    // "1 row", "3 rows": the form the language gives the count.
    function rowCount(rows, refused) {
        const pattern = new Intl.PluralRules(localeOf(page.language())).select(rows) === "one"
            ? qsTranslate("Page", "%1 row; refused: %2") : qsTranslate("Page", "%1 rows; refused: %2");
        return pattern.replace("%1", () => String(rows)).replace("%2", () => String(refused));
    }

    // The status: one line each for what was read, the encoding, each
    // warning, and the columns nothing was worked from.
    function say(lines, problem) {
        listStatus.textContent = lines.filter((line) => line !== "").join("\n");
        listStatus.classList.toggle("problem", problem);
    }

    function clearTable() {
        table.tHead.replaceChildren();
        table.tBodies[0].replaceChildren();
        table.removeAttribute("aria-rowcount");
        tableBox.hidden = true;
        listShown = null;
        drawn = { from: 0, to: 0 };
        wholeListChosen = false;
        listResult = null;
        refusedShown = -1;
        nextRefused.disabled = true;
        download.disabled = true;
        listCopy.disabled = true;
        $("CL-CopyStatus").textContent = "";
    }

    // A list's bytes as text: UTF-16 by its byte-order mark, else UTF-8,
    // else Windows-1252, as Excel's plain "CSV" writes it. A spreadsheet's
    // own file (a zip) is no text at all.
    function decodeList(bytes) {
        if (bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 0x03 && bytes[3] === 0x04)
            return null;
        if ((bytes[0] === 0xff && bytes[1] === 0xfe) || (bytes[0] === 0xfe && bytes[1] === 0xff))
            return { text: new TextDecoder(bytes[0] === 0xff ? "utf-16le" : "utf-16be").decode(bytes),
                encoding: "utf-16" };
        try {
            return { text: new TextDecoder("utf-8", { fatal: true }).decode(bytes), encoding: "utf-8" };
        } catch (error) {
            return { text: new TextDecoder("windows-1252").decode(bytes), encoding: "windows-1252" };
        }
    }

    // The choices of a column: found by its name, none, or one of the
    // list's columns by its header.
    function fillColumnChoices(headers) {
        const same = (index) => index < headers.length && headers[index] === choiceHeaders[index];
        COLUMN_BOXES.forEach((box) => {
            const kept = /^[0-9]+$/.test(box.value) && !same(Number(box.value)) ? "name" : box.value || "name";
            const options = [new Option(qsTranslate("Page", "Found by its name"), "name"),
                new Option(qsTranslate("Page", "No such column"), "none")];
            headers.forEach((header, index) => {
                options.push(new Option(header.trim() === ""
                    ? fillIn(qsTranslate("Page", "Column %1"), String(index + 1)) : header, String(index)));
            });
            box.replaceChildren(...options);
            box.value = kept;
        });
        choiceHeaders = headers;
        listColumns.hidden = headers.length === 0;
    }
    const columnChoice = (box) => (box.value === "none" ? -2 : /^[0-9]+$/.test(box.value) ? Number(box.value) : -1);

    // How the view names each order, for the message that stops a list read
    // in the wrong one: the choice's words under its caption.
    function orderChoiceNames() {
        const caption = document.querySelector("label[for='CL-OrderBox']").textContent.trim();
        return ["day-month-year", "month-day-year", "year-first"].map((order) =>
            qsTranslate("Page", "\"%1\" under %2").replace("%1", () =>
                listOrder.querySelector(`option[value='${order}']`).textContent.trim()).replace("%2", () => caption));
    }

    // The list worked by the library; its answer is JSON (see
    // web/core/tempello_core.h), with the download left in its memory.
    function workList(input) {
        const core = page.classList(null);
        const at = core.ccall("tempello_class_list_input", "number", ["number"], [input.bytes.length]);
        core.HEAPU8.set(input.bytes, at);
        const args = [listTestDate.value.trim(), listOrder.value, "", input.name === null ? 1 : 0,
            ...COLUMN_BOXES.map(columnChoice), ...orderChoiceNames()];
        const types = args.map((arg) => (typeof arg === "number" ? "number" : "string"));
        const answer = JSON.parse(core.ccall("tempello_class_list", "string", types, args));
        const output = core.ccall("tempello_class_list_output", "number", [], []);
        answer.download = answer.downloadSize > 0 ? core.HEAPU8.slice(output, output + answer.downloadSize) : null;
        return answer;
    }

    // A cell of the table.
    function cell(tag, text, className, scope) {
        const element = document.createElement(tag);
        element.textContent = text;
        if (className)
            element.className = className;
        if (scope)
            element.scope = scope;
        return element;
    }

    // The table: each row's number as a spreadsheet counts it, its own
    // cells, the results (numbers aligned right), then any cells past the
    // header's width. Blank rows are left out; their numbers say where.
    //
    // Only the rows in view are drawn (and a few either side), so that a
    // list of thousands shows in a moment and scrolls without drawing the
    // rest: the rows above and below are the heights of empty rows of their
    // own. A screen reader
    // hears the whole list's size and each drawn row's place in it
    // (aria-rowcount, aria-rowindex; the header is row 1). Next Refused Row,
    // the keys that scroll the table and Copy Results go over the whole list.
    function showTable(answer) {
        const kinds = answer.resultKinds.map((kind, column) =>
            (column === answer.errorColumn ? "error" : kind === "text" ? "text" : "number"));
        const rows = answer.rows.filter((found) => found.outcome !== "blank");
        const wider = rows.reduce((most, found) => Math.max(most, found.extra.length), 0);
        const head = document.createElement("tr");
        head.setAttribute("aria-rowindex", "1");
        head.append(cell("th", qsTranslate("Page", "Row"), "", "col"));
        answer.columns.forEach((text) => head.append(cell("th", text, "", "col")));
        answer.resultHeaders.forEach((text, column) => head.append(cell("th", text, `result ${kinds[column]}`, "col")));
        for (let i = 0; i < wider; i += 1)
            head.append(cell("th", "", "", "col"));
        table.tHead.replaceChildren(head);
        table.setAttribute("aria-rowcount", String(rows.length + 1));
        const refused = [];
        rows.forEach((found, at) => {
            if (found.outcome === "refused")
                refused.push(at);
        });
        listShown = { answer, kinds, rows, wider, refused, columns: head.cells.length };
        tableBox.hidden = false;
        tableBox.scrollTop = 0;
        rowHeight = 0;
        drawRows(true);
        // The rows' height measured once drawn, and the room above and below
        // made to it.
        // (A view that is not shown has no heights: it is drawn anew when it
        // opens.)
        const body = [...table.tBodies[0].rows].filter((row) => !row.classList.contains("room"));
        if (body.length > 0) {
            const height = (body[body.length - 1].getBoundingClientRect().bottom
                - body[0].getBoundingClientRect().top) / body.length;
            if (height > 0) {
                rowHeight = height;
                drawRows(true);
            }
        }
    }

    function drawRow(at) {
        const { kinds, rows, wider } = listShown;
        const found = rows[at];
        const row = document.createElement("tr");
        row.setAttribute("aria-rowindex", String(at + 2));
        row.append(cell("th", String(found.row), "", "row"));
        found.cells.forEach((text) => row.append(cell("td", text)));
        found.results.forEach((text, column) => row.append(cell("td", text, `result ${kinds[column]}`)));
        for (let i = 0; i < wider; i += 1)
            row.append(cell("td", i < found.extra.length ? found.extra[i] : ""));
        if (found.outcome === "refused") {
            row.className = "refused";
            row.tabIndex = -1;
        }
        return row;
    }

    // Room for rows not drawn, hidden from screen readers.
    function room(count) {
        const row = document.createElement("tr");
        row.className = "room";
        row.setAttribute("aria-hidden", "true");
        const filler = document.createElement("td");
        filler.colSpan = listShown.columns;
        filler.style.height = `${count * rowHeight}px`;
        row.append(filler);
        return row;
    }

    // The rows in view, and those either side, drawn; nothing done when they
    // are drawn already. A row with the focus that scrolls out of the drawn
    // rows hands the focus to the table's box.
    function drawRows(anew) {
        if (listShown === null)
            return;
        const count = listShown.rows.length;
        const height = rowHeight || 20;
        const top = Math.floor(tableBox.scrollTop / height);
        const shown = Math.ceil((tableBox.clientHeight || 360) / height);
        const from = Math.max(0, top - EXTRA_ROWS);
        const to = Math.min(count, top + shown + EXTRA_ROWS);
        if (!anew && from === drawn.from && to === drawn.to)
            return;
        const focusedRow = document.activeElement && document.activeElement.parentElement === table.tBodies[0]
            ? Number(document.activeElement.getAttribute("aria-rowindex")) - 2 : -1;
        const body = document.createDocumentFragment();
        if (from > 0 && rowHeight > 0)
            body.append(room(from));
        let refocus = null;
        for (let at = from; at < to; at += 1) {
            const row = drawRow(at);
            if (at === focusedRow)
                refocus = row;
            body.append(row);
        }
        if (to < count && rowHeight > 0)
            body.append(room(count - to));
        table.tBodies[0].replaceChildren(body);
        drawn = { from, to };
        if (refocus)
            refocus.focus({ preventScroll: true });
        else if (focusedRow >= 0)
            tableBox.focus({ preventScroll: true });
    }

    let drawing = 0;
    tableBox.addEventListener("scroll", () => {
        if (!drawing)
            drawing = requestAnimationFrame(() => {
                drawing = 0;
                drawRows(false);
            });
    });

    // Row `at` of the list scrolled into the middle of the box, drawn, and
    // its element.
    function scrollToRow(at) {
        const height = rowHeight || 20;
        const headHeight = table.tHead.getBoundingClientRect().height;
        const rowTop = at * height;
        const room = tableBox.clientHeight - headHeight;
        if (rowTop < tableBox.scrollTop || rowTop + height > tableBox.scrollTop + room)
            tableBox.scrollTop = Math.max(0, rowTop - (room - height) / 2);
        drawRows(false);
        return table.tBodies[0].querySelector(`tr[aria-rowindex="${at + 2}"]`);
    }

    // The keys that scroll the box go by whole rows, over the whole list:
    // Home and End to the first and the last row, Page Up and Page Down by
    // what the box shows.
    tableBox.addEventListener("keydown", (event) => {
        if (listShown === null || event.altKey || event.metaKey || event.shiftKey)
            return;
        const height = rowHeight || 20;
        const page = Math.max(height, tableBox.clientHeight - table.tHead.getBoundingClientRect().height - height);
        const to = { Home: 0, End: tableBox.scrollHeight, PageUp: tableBox.scrollTop - page,
            PageDown: tableBox.scrollTop + page }[event.key];
        if (to === undefined)
            return;
        event.preventDefault();
        tableBox.scrollTop = Math.max(0, to);
        drawRows(false);
    });

    // The whole list as tab-separated text, header first, for a spreadsheet
    // to paste: as on the desktop, tabs and line breaks inside a cell become
    // spaces (every row one line), and a cell that starts with a quote is
    // quoted, so that it comes back with its quotes.
    function listText() {
        const { answer, rows, wider } = listShown;
        const tabCell = (text) => {
            const flat = text.replace(/\r\n|[\t\r\n]/g, " ");
            return flat.startsWith("\"") ? `"${flat.replace(/"/g, "\"\"")}"` : flat;
        };
        const line = (cells) => cells.map(tabCell).join("\t");
        const lines = [line([...answer.columns, ...answer.resultHeaders, ...Array(wider).fill("")])];
        for (const found of rows)
            lines.push(line([...found.cells, ...found.results, ...found.extra,
                ...Array(wider - found.extra.length).fill("")]));
        return lines.join("\n") + "\n";
    }
    // Select All in the table chooses the whole list, and Copy copies it,
    // drawn or not.
    tableBox.addEventListener("keydown", (event) => {
        if (listShown !== null && (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey
            && event.key.toLowerCase() === "a") {
            event.preventDefault();
            window.getSelection().selectAllChildren(table);
            wholeListChosen = true;
        }
    });
    tableBox.addEventListener("mousedown", () => { wholeListChosen = false; });
    document.addEventListener("copy", (event) => {
        if (!wholeListChosen || listShown === null || !event.clipboardData
            || !tableBox.contains(window.getSelection().anchorNode))
            return;
        event.preventDefault();
        event.clipboardData.setData("text/plain", listText());
    });

    // Works the list with the view's choices, as often as they change.
    let listWorked = false;
    function computeList() {
        clearTable();
        if (!page.core())
            return;
        // The Class List's module loads as the view first opens; a list
        // waits for it, and is worked once it is there.
        const moduleReady = page.classList(computeList) !== null;
        listWorked = true;
        if (listInput === null) {
            fillColumnChoices([]);
            say([qsTranslate("Page", "No list yet.")], false);
            return;
        }
        if (listInput.bytes === null) {
            fillColumnChoices([]);
            say([qsTranslate("Page", "This is a spreadsheet's own file, not CSV: save it from the spreadsheet as \"CSV UTF-8\", or copy its rows and paste them here.")], true);
            return;
        }
        if (!moduleReady)
            return;
        const answer = workList(listInput);
        fillColumnChoices(answer.columns);
        const notice = listInput.encoding === "utf-8" ? ""
            : page.classListCall("tempello_encoding_notice", listInput.encoding)[1];
        const read = answer.rows.length > 0;
        const unused = answer.unused.length > 0 && read
            ? fillIn(qsTranslate("Page", "Columns not used: %1"), answer.unused.join(", ")) : "";
        say([answer.status === 2 ? fillIn(qsTranslate("Page", "This list cannot be read: %1"), answer.problem) : "",
            read ? rowCount(answer.rowCount, answer.refusedCount) : "", notice, ...answer.warnings, unused],
        answer.status === 2 || answer.refusedCount > 0);
        if (!read)
            return;
        showTable(answer);
        listResult = answer.download;
        nextRefused.disabled = answer.refusedCount === 0;
        download.disabled = listResult === null;
        listCopy.disabled = false;
    }

    function readListFile(file) {
        clearTimeout(typing);
        listPaste.value = "";
        file.arrayBuffer().then((buffer) => {
            const decoded = decodeList(new Uint8Array(buffer));
            listInput = decoded === null ? { bytes: null, name: file.name, encoding: "" }
                : { bytes: new TextEncoder().encode(decoded.text), name: file.name, encoding: decoded.encoding };
            computeList();
        }, () => {
            listInput = null;
            clearTable();
            say([fillIn(qsTranslate("Page", "This list cannot be read: %1"), file.name)], true);
        });
    }

    listFile.addEventListener("change", () => {
        if (listFile.files.length > 0)
            readListFile(listFile.files[0]);
    });
    function takePaste() {
        listFile.value = "";
        // An empty paste is no list yet; an empty file is a list without rows.
        listInput = listPaste.value.trim() === "" ? null
            : { bytes: new TextEncoder().encode(listPaste.value), name: null, encoding: "utf-8" };
        computeList();
    }
    // A paste or a drop is worked at once; typing, once it pauses, so that
    // a long list is not worked again at every key.
    let typing = 0;
    listPaste.addEventListener("input", (event) => {
        clearTimeout(typing);
        if (event.inputType && !event.inputType.startsWith("insertFrom"))
            typing = setTimeout(takePaste, 300);
        else
            takePaste();
    });
    [listOrder, listTestDate, ...COLUMN_BOXES].forEach((control) => control.addEventListener("change", computeList));
    listTestDate.addEventListener("keydown", (event) => {
        if (event.key === "Enter") {
            event.preventDefault();
            computeList();
        }
    });
    // A file dropped anywhere on the view; the browser would open it instead.
    classList.addEventListener("dragover", (event) => {
        if (event.dataTransfer && [...event.dataTransfer.types].includes("Files"))
            event.preventDefault();
    });
    classList.addEventListener("drop", (event) => {
        const files = event.dataTransfer ? event.dataTransfer.files : [];
        if (files.length === 0)
            return;
        event.preventDefault();
        listFile.value = "";
        readListFile(files[0]);
    });

    // The next refused row after the last one this button showed, from the
    // top again after the last; the row takes the focus, and is scrolled to.
    // Not the row with the focus: clicking the button takes the focus.
    nextRefused.addEventListener("click", () => {
        if (listShown === null || listShown.refused.length === 0)
            return;
        refusedShown = (refusedShown + 1) % listShown.refused.length;
        const row = scrollToRow(listShown.refused[refusedShown]);
        if (!row)
            return;
        // Its refusal scrolled into view as well.
        row.focus({ preventScroll: true });
        row.querySelector("td.error").scrollIntoView({ block: "nearest", inline: "nearest" });
    });

    // The result CSV, as its bytes, under the list's own name "with ages";
    // made here as a Blob and handed to the browser's downloads.
    function downloadName() {
        if (!listInput || listInput.name === null)
            return qsTranslate("Page", "class list with ages.csv");
        return fillIn(qsTranslate("Page", "%1 with ages.csv"), listInput.name.replace(/\.[^.]*$/, ""));
    }
    download.addEventListener("click", () => {
        if (listResult === null)
            return;
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([listResult], { type: "text/csv" }));
        link.download = downloadName();
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    });

    return {
        opened: computeList,
        focus: () => listFile,
        copyText: () => (listShown === null ? null : listText()),
        relanguage() {
            startingOrder();
            if (listWorked && page.core())
                computeList();
        },
    };
}
