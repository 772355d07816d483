// The page's part: it reads the fields, hands their text to the age library
// (TempelloCore, the desktop program's C++ compiled to WebAssembly, which
// comes just before this in the page's one script) and writes back what the
// library answers. Every figure and every message comes from the library.
(function () {
    "use strict";
    const $ = (id) => document.getElementById(id);
    const SEPARATOR = "\x1f";
    let core = null;

    // The page's languages: English, its own, and one for each translation
    // catalog, by the code in the catalog's name ("de", "pt_BR"): the codes
    // come from the catalogs present at build time (TEMPELLO_LANGUAGES, with
    // their texts in TEMPELLO_TEXTS, just before this script). "pseudo" is
    // the made-up language of the tests, every text marked: asked for by
    // ?lang=pseudo alone, never offered nor taken from the browser.
    const PSEUDO = "pseudo";
    const CATALOGS = typeof TEMPELLO_LANGUAGES === "object" ? TEMPELLO_LANGUAGES : [];
    const LANGUAGES = ["en", ...CATALOGS.filter((code) => code !== PSEUDO)];
    // A language's locale as the browser names it: pt_BR is "pt-BR". The
    // pseudo-language's texts are English, and so are its ways.
    const localeOf = (code) => (code === PSEUDO ? "en" : code.replace(/_/g, "-"));
    // The language a code asks for, "pt-BR", "pt_br" or "PT-BR" all pt_BR;
    // null for none.
    function languageFor(asked) {
        const wanted = String(asked).replace(/-/g, "_").toLowerCase();
        return ["en", ...CATALOGS].find((code) => code.toLowerCase() === wanted) || null;
    }

    // The reader's language: the one ?lang= names in the address, else the
    // first of the browser's languages that the page speaks, else English,
    // as the desktop program chooses: the catalog of that language and
    // country ("pt-BR"), else of that language ("fr-CA" is French), else the
    // language's one catalog for a country ("pt" and "pt-PT" read pt_BR).
    function chooseLanguage() {
        const asked = languageFor(new URLSearchParams(location.search).get("lang") || "");
        if (asked)
            return asked;
        for (const tag of navigator.languages || [navigator.language || ""]) {
            const exact = languageFor(tag);
            if (exact && exact !== PSEUDO)
                return exact;
            const primary = String(tag).toLowerCase().split(/[-_]/)[0];
            if (primary === PSEUDO)
                continue;
            const found = languageFor(primary)
                || LANGUAGES.find((code) => code.toLowerCase().startsWith(`${primary}_`));
            if (found)
                return found;
        }
        return "en";
    }
    let language = chooseLanguage();
    // The language's texts; what is missing is English.
    const textsOf = (code) => (typeof TEMPELLO_TEXTS === "object" && TEMPELLO_TEXTS[code]) || {};
    let catalog = textsOf(language);
    function qsTranslate(context, source) {
        const texts = catalog[context];
        return texts && Object.prototype.hasOwnProperty.call(texts, source) ? texts[source] : source;
    }
    // A text with %1 in place of what it says.
    const fillIn = (pattern, value) => pattern.replace("%1", () => value);

    // The page's own texts (PAGE_TEXTS, from texts.js), as index.html has
    // them in English, each where it stands: text, names for a screen reader,
    // the description; and the rounding option's caption, which is the age
    // library's. Kept from the start, so that the page can say them again in
    // any language.
    const pageTexts = [];
    const pageAttributes = [];
    {
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const [, before, text, after] = /^(\s*)([\s\S]*?)(\s*)$/.exec(node.nodeValue);
            if (PAGE_TEXTS.has(text))
                pageTexts.push({ node, before, text, after });
        }
        for (const name of ["aria-label", "placeholder", "title"])
            document.querySelectorAll(`[${name}]`).forEach((element) => {
                if (PAGE_TEXTS.has(element.getAttribute(name)))
                    pageAttributes.push({ element, name, text: element.getAttribute(name) });
            });
        const description = document.querySelector("meta[name='description']");
        pageAttributes.push({ element: description, name: "content", text: description.content });
    }
    const roundingCaption = $("CA-RoundBox").getAttribute("aria-label");

    // The page's own texts in the reader's language, in place.
    function translatePage() {
        document.documentElement.lang = language === PSEUDO ? "en-XA" : localeOf(language);
        for (const { node, before, text, after } of pageTexts)
            node.nodeValue = before + qsTranslate("Page", text) + after;
        for (const { element, name, text } of pageAttributes)
            element.setAttribute(name, qsTranslate("Page", text));
        // The rounding option: what it does, and its rule in brackets on a
        // line of its own.
        const caption = qsTranslate("Caption", roundingCaption);
        $("CA-RoundBox").setAttribute("aria-label", caption);
        const parts = /^(.+) (\(.+\))$/.exec(caption);
        const shown = $("CA-RoundText");
        shown.textContent = parts ? parts[1] : caption;
        if (parts)
            shown.append(document.createElement("br"), parts[2]);
    }
    if (language !== "en")
        translatePage();

    // Where a language's words are longer than their room: the worked
    // subtraction, too wide for its view, is set smaller, a pixel at a time
    // down to 8 (below which it scrolls), and an age in words too long for
    // its field takes a row of its own under its caption. Measured in the
    // view on show, as only a shown view has a width.
    function fitLongTexts() {
        // A caption's box grows to its longest word, past its column: it is
        // set smaller, and if that is not enough, hyphenated.
        document.querySelectorAll(".cap").forEach((caption) => {
            caption.classList.remove("narrow", "hyphenated");
            const column = parseFloat(getComputedStyle(caption.parentElement).gridTemplateColumns);
            const tooWide = () => caption.offsetWidth > column + 0.5 || caption.scrollWidth > caption.clientWidth;
            if (tooWide())
                caption.classList.add("narrow");
            if (tooWide())
                caption.classList.add("hyphenated");
        });
        const grid = $("AD-Grid");
        grid.style.fontSize = "";
        let size = parseFloat(getComputedStyle(grid).fontSize);
        while (grid.scrollWidth > grid.clientWidth && size > 8) {
            size -= 1;
            grid.style.fontSize = `${size}px`;
        }
        document.querySelectorAll("input.weeks").forEach((field) => {
            field.classList.remove("long");
            if (field.scrollWidth > field.clientWidth)
                field.classList.add("long");
        });
        // A choice as wide as its longest option, where the column allows.
        document.querySelectorAll("select.wide").forEach((box) => {
            box.classList.remove("long");
            const room = box.offsetWidth;
            box.style.maxWidth = "none";
            const needed = box.offsetWidth;
            box.style.maxWidth = "";
            if (needed > room)
                box.classList.add("long");
        });
    }
    window.addEventListener("resize", fitLongTexts);
    fitLongTexts();

    // The language choice offers each language by its own name, as the
    // browser's Intl names it ("Deutsch", "Português (Brasil)"), with a
    // capital as a menu item has it. Choosing one says the whole page again
    // in it, in place: the dates typed stay, and the results shown are
    // worked again in the new language (languageChosen, below); the address
    // takes the language (?lang=), where a bookmark keeps it. Nothing is
    // stored.
    function ownName(code) {
        const locale = localeOf(code);
        try {
            const name = new Intl.DisplayNames([locale], { type: "language" }).of(locale);
            return name.charAt(0).toLocaleUpperCase(locale) + name.slice(1);
        } catch (error) {
            return code;
        }
    }
    const languageChoice = $("Language");
    languageChoice.replaceChildren(...LANGUAGES.map((code) => {
        const option = new Option(ownName(code), code);
        option.lang = localeOf(code);
        return option;
    }));
    languageChoice.value = LANGUAGES.includes(language) ? language : "en";
    // Shown once it has its languages: without scripts it would be empty.
    languageChoice.parentElement.hidden = false;

    // The library answers with parts separated by 0x1F; see
    // web/core/tempello_core.h.
    function call(name, ...args) {
        const types = args.map((arg) => (typeof arg === "number" ? "number" : "string"));
        return core.ccall(name, "string", types, args).split(SEPARATOR);
    }

    const texts = (ids) => ids.map((id) => $(id).value);
    const write = (ids, values) => ids.forEach((id, i) => { $(id).value = values[i]; });

    // Entry fields take digits only, up to their length, as on the desktop.
    function keepToDigits(field) {
        field.addEventListener("beforeinput", (event) => {
            if (event.data === null || !event.inputType.startsWith("insert"))
                return;
            const { value, selectionStart: start, selectionEnd: end } = field;
            const next = value.slice(0, start) + event.data + value.slice(end);
            if (!/^[0-9]*$/.test(next) || next.length > field.maxLength)
                event.preventDefault();
        });
        // Whatever slipped past (a drop, an input method) is cut back.
        field.addEventListener("input", () => {
            const digits = field.value.replace(/[^0-9]/g, "").slice(0, field.maxLength);
            if (digits !== field.value)
                field.value = digits;
        });
    }

    // The order of day, month and year in the short dates of the page's
    // language, as the browser's Intl writes them for its locale, named as
    // the library names it ("day-month-year" in Spanish or German); in
    // English, the order of the browser's own locale (en-GB: day first).
    function localeDateOrder() {
        const locale = language === "en" || language === PSEUDO ? undefined : localeOf(language);
        return new Intl.DateTimeFormat(locale, { year: "numeric", month: "numeric", day: "numeric" })
            .formatToParts(new Date(2016, 1, 29))
            .filter((part) => part.type !== "literal")
            .map((part) => part.type)
            .join("-");
    }

    // A date's three fields, as on the desktop: a whole date pasted or
    // dropped into any of them fills all three, a text that fits the field
    // as digits goes into it, and anything else is refused (keepToDigits).
    // One undo right after a date paste puts the row back.
    function joinDateRow(ids) {
        let pasted = null; // the row before the last date paste, and after it
        function pasteDate(text) {
            const answer = core ? call("tempello_read_whole_date", text, localeDateOrder()) : ["none"];
            if (answer[0] !== "date")
                return false;
            pasted = { before: texts(ids), after: answer.slice(1) };
            write(ids, pasted.after);
            return true;
        }
        function undoDatePaste() {
            const last = pasted;
            pasted = null;
            if (!last || texts(ids).join("/") !== last.after.join("/"))
                return false;
            write(ids, last.before);
            return true;
        }
        ids.map($).forEach((field) => {
            field.addEventListener("paste", (event) => {
                const raw = event.clipboardData.getData("text/plain");
                // Copied from a table, a number often comes with a line break.
                const text = raw.trim();
                const { value, selectionStart: start, selectionEnd: end } = field;
                const next = value.slice(0, start) + text + value.slice(end);
                if (text !== "" && /^[0-9]*$/.test(next) && next.length <= field.maxLength) {
                    if (text !== raw) {
                        event.preventDefault();
                        // Typed in, so that the field's own undo takes it back.
                        document.execCommand("insertText", false, text);
                    }
                } else if (pasteDate(text)) {
                    event.preventDefault();
                }
            });
            field.addEventListener("drop", (event) => {
                const text = event.dataTransfer.getData("text/plain").trim();
                if (!/^[0-9]*$/.test(text) && pasteDate(text))
                    event.preventDefault();
            });
            field.addEventListener("keydown", (event) => {
                if ((event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey
                    && event.key.toLowerCase() === "z" && undoDatePaste())
                    event.preventDefault();
            });
            // Undo from the field's own menu.
            field.addEventListener("beforeinput", (event) => {
                if (event.inputType === "historyUndo" && undoDatePaste())
                    event.preventDefault();
            });
        });
    }

    // The refusal: the library's message in a modal dialog, then the focus on
    // the field to correct, its text selected.
    const message = $("Message");
    let fieldToCorrect = null;
    function refuse(text, field) {
        fieldToCorrect = field;
        $("MessageText").textContent = text;
        message.showModal();
        $("MessageOk").focus();
    }
    // Enter closes it wherever the focus is inside, without waiting for the
    // button's own keypress, which Firefox may not act on.
    message.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && !event.repeat) {
            event.preventDefault();
            message.close();
        }
    });
    message.addEventListener("close", () => {
        const field = fieldToCorrect;
        fieldToCorrect = null;
        if (field) {
            field.focus();
            field.select();
        }
    });

    // The calculator.
    const BIRTH = ["DOByFld", "DOBmFld", "DOBdFld"];
    const TEST = ["DOTyFld", "DOTmFld", "DOTdFld"];
    const AGE = ["AgeYFld", "AgeMfld", "AgeDFld"];
    const purpose = $("Purpose");
    const help = $("HelpBtn");

    function showHelp(shown) {
        purpose.hidden = !shown;
        help.setAttribute("aria-expanded", String(shown));
    }

    function fillDateOfTesting(ids) {
        const [, year, month, day] = call("tempello_today");
        write(ids, [year, month, day]);
    }

    // An age stays beside the dates it was worked out from only: a change
    // of date or a refusal takes it away.
    const said = $("AgeSaid");
    function clearAge() {
        write(AGE, ["", "", ""]);
        said.textContent = "";
    }

    function calculate() {
        const answer = call("tempello_calculate", ...texts(BIRTH), ...texts(TEST));
        if (answer[0] === "refused") {
            clearAge();
            refuse(answer[1], $(answer[2]));
        } else {
            write(AGE, answer.slice(1));
            // Said to a screen reader too, whose user hears nothing else.
            said.textContent = fillIn(qsTranslate("Page", "Age: %1"),
                call("tempello_describe", ...answer.slice(1).map(Number))[1]);
        }
    }
    [...BIRTH, ...TEST].forEach((id) => $(id).addEventListener("input", clearAge));

    function clear() {
        clearAge();
        [...BIRTH, ...TEST].forEach((id) => { $(id).value = ""; });
        showHelp(false);
        fillDateOfTesting(TEST);
        $("DOTyFld").focus();
    }

    $("Calculator").addEventListener("submit", (event) => {
        event.preventDefault();
        calculate();
    });
    $("ClearBtn").addEventListener("click", clear);
    help.addEventListener("click", () => showHelp(purpose.hidden));
    // As on the desktop, typing or clicking elsewhere puts the help text
    // away; moving the focus does not.
    $("Calculator").addEventListener("keydown", (event) => {
        if (event.target !== help && !["Tab", "Shift", "Control", "Alt", "Meta"].includes(event.key))
            showHelp(false);
    });
    document.addEventListener("mousedown", (event) => {
        if (event.target !== help)
            showHelp(false);
    });

    // The Corrected Age view, in place of the desktop's second window.
    const CA = (id) => "CA-" + id;
    const CA_BIRTH = BIRTH.map(CA);
    const CA_TEST = TEST.map(CA);
    const calculator = $("Calculator");
    const corrected = $("CorrectedAge");
    const opener = $("ToolsCorrectedAge");

    const CA_DUE = ["DueYFld", "DueMFld", "DueDFld"].map(CA);
    const CA_GESTATION = ["GAwFld", "GAdFld"].map(CA);
    const rounding = $("CA-RoundBox");

    // Whichever of the due date and the gestational age was typed last is
    // what Calculate takes; typing in one empties the other, which would no
    // longer agree, and Calculate fills it in again.
    let dueDateIsSource = false;
    CA_DUE.forEach((id) => $(id).addEventListener("input", () => {
        dueDateIsSource = true;
        write(CA_GESTATION, ["", ""]);
    }));
    CA_GESTATION.forEach((id) => $(id).addEventListener("input", () => {
        dueDateIsSource = false;
        write(CA_DUE, ["", "", ""]);
    }));

    // Opened again, the view starts afresh, as a new window would.
    function openCorrectedAge() {
        if (!corrected.hidden)
            return;
        const [, ty, tm, td, by, bm, bd] = call("tempello_corrected_start", ...texts(BIRTH), ...texts(TEST));
        [...CA_BIRTH, ...CA_TEST, ...CA_DUE, ...CA_GESTATION].forEach((id) => { $(id).value = ""; });
        dueDateIsSource = false;
        rounding.checked = false;
        $("CA-TermBox").value = "40";
        clearCorrectedResults();
        write(CA_TEST, [ty, tm, td]);
        write(CA_BIRTH, [by, bm, bd]);
        if (!details.hidden)
            closeDetails();
        if (!classList.hidden)
            closeClassList();
        calculator.hidden = true;
        corrected.hidden = false;
        fitLongTexts();
        opener.setAttribute("aria-expanded", "true");
        $(by ? "CA-GAwFld" : "CA-DOByFld").focus();
    }

    function closeCorrectedAge() {
        corrected.hidden = true;
        calculator.hidden = false;
        opener.setAttribute("aria-expanded", "false");
        opener.focus();
    }

    const RESULTS = ["EarlyWFld", "EarlyDFld", "AgeYFld", "AgeMfld", "AgeDFld", "CorrYFld", "CorrMFld", "CorrDFld",
        "AgeWeeksFld", "CorrWeeksFld"].map(CA);

    function clearCorrectedResults() {
        RESULTS.forEach((id) => { $(id).value = ""; });
        $("CA-Notes").textContent = "";
        $("CA-CopyStatus").textContent = "";
    }
    // As in the calculator, figures go when what they came from changes.
    [...CA_BIRTH, ...CA_TEST, ...CA_DUE, ...CA_GESTATION].forEach((id) =>
        $(id).addEventListener("input", clearCorrectedResults));
    [$("CA-TermBox"), rounding].forEach((control) => control.addEventListener("change", clearCorrectedResults));

    // Computes and shows the results; gives the summary for the clipboard,
    // or null after a refusal.
    function calculateCorrectedAge() {
        const answer = call("tempello_correct", ...texts(CA_BIRTH), ...texts(CA_TEST), ...texts(CA_DUE),
            ...texts(CA_GESTATION), Number($("CA-TermBox").value), dueDateIsSource ? 1 : 0, rounding.checked ? 1 : 0);
        if (answer[0] === "refused") {
            clearCorrectedResults();
            refuse(answer[1], $(CA(answer[2])));
            return null;
        }
        if (dueDateIsSource)
            write(CA_GESTATION, answer.slice(1, 3));
        write(CA_DUE, answer.slice(3, 6));
        write(RESULTS, answer.slice(6, 16));
        $("CA-Notes").textContent = answer[16];
        fitLongTexts();
        return answer[17];
    }

    corrected.addEventListener("submit", (event) => {
        event.preventDefault();
        calculateCorrectedAge();
    });
    // Copy Results says what it did. The clipboard API needs HTTPS or this
    // computer; elsewhere the browser's older copy command may still work.
    function copyResults(summary, status, button) {
        const done = () => { status.textContent = qsTranslate("Page", "Results copied to the clipboard."); };
        const failed = () => {
            if (copyWithCommand(summary, button))
                done();
            else
                status.textContent = qsTranslate("Page", "Could not copy: this browser allows copying only on an HTTPS page or one opened from this computer. Select the results and copy them by hand.");
        };
        status.textContent = "";
        if (navigator.clipboard && navigator.clipboard.writeText)
            navigator.clipboard.writeText(summary).then(done, failed);
        else
            failed();
    }
    function copyWithCommand(text, button) {
        const area = document.createElement("textarea");
        area.value = text;
        area.className = "spoken";
        area.setAttribute("aria-hidden", "true");
        document.body.append(area);
        area.select();
        let copied = false;
        try {
            copied = document.execCommand("copy");
        } catch (error) {
            copied = false;
        }
        area.remove();
        button.focus();
        return copied;
    }
    $("CA-CopyBtn").addEventListener("click", () => {
        const summary = calculateCorrectedAge();
        if (summary !== null)
            copyResults(summary, $("CA-CopyStatus"), $("CA-CopyBtn"));
    });
    $("CA-CloseBtn").addEventListener("click", closeCorrectedAge);
    corrected.addEventListener("keydown", (event) => {
        if (event.key === "Escape" && !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
            event.preventDefault();
            closeCorrectedAge();
        }
    });
    // Enter in the term box or on the rounding option computes, as in the
    // fields.
    [$("CA-TermBox"), rounding].forEach((control) => control.addEventListener("keydown", (event) => {
        if (event.key === "Enter") {
            event.preventDefault();
            // A click on Calculate, not requestSubmit, which Safari has only
            // from version 16.
            $("CA-CalcBtn").click();
        }
    }));
    opener.addEventListener("click", () => (corrected.hidden ? openCorrectedAge() : closeCorrectedAge()));

    // The Age Details view: the calculator's dates worked out in every form
    // the desktop's window gives, from the same library.
    const details = $("AgeDetails");
    const detailsOpener = $("ToolsAgeDetails");
    const monthRounding = $("AD-RoundingBox");
    const DETAILS = ["AD-TotalMFld", "AD-TotalDFld", "AD-ExactDFld", "AD-DecimalYFld"];
    let detailsReport = null;

    // The rounded age is a row of its own, there only while a rule is
    // chosen: it never stands in for the exact age.
    function showRounded(text) {
        const field = $("AD-RoundedFld");
        field.value = text;
        field.hidden = text === "";
        document.querySelector("label[for='AD-RoundedFld']").hidden = text === "";
    }

    function showDetails() {
        const answer = call("tempello_details", ...texts(BIRTH), ...texts(TEST), Number(monthRounding.value));
        $("AD-CopyStatus").textContent = "";
        if (answer[0] === "refused") {
            detailsReport = null;
            $("AD-Grid").textContent = "";
            $("AD-Steps").textContent = "";
            write(DETAILS, ["", "", "", ""]);
            showRounded("");
            $("AD-Note").textContent = qsTranslate("Page",
                "Nothing to show yet: enter the dates in the calculator and press Calculate.");
            return;
        }
        $("AD-Grid").textContent = answer[1];
        $("AD-Steps").textContent = answer[2];
        write(DETAILS, answer.slice(3, 7));
        showRounded(answer[8]);
        $("AD-Note").textContent = answer[9];
        detailsReport = answer[10];
        fitLongTexts();
    }

    function openDetails() {
        if (!corrected.hidden)
            closeCorrectedAge();
        if (!classList.hidden)
            closeClassList();
        showDetails();
        calculator.hidden = true;
        details.hidden = false;
        fitLongTexts();
        detailsOpener.setAttribute("aria-expanded", "true");
        monthRounding.focus();
    }

    function closeDetails() {
        details.hidden = true;
        calculator.hidden = false;
        detailsOpener.setAttribute("aria-expanded", "false");
        detailsOpener.focus();
    }

    detailsOpener.addEventListener("click", () => (details.hidden ? openDetails() : closeDetails()));
    detailsOpener.setAttribute("aria-expanded", "false");
    monthRounding.addEventListener("change", showDetails);
    $("AD-CloseBtn").addEventListener("click", closeDetails);
    $("AD-CopyBtn").addEventListener("click", () => {
        if (detailsReport !== null)
            copyResults(detailsReport, $("AD-CopyStatus"), $("AD-CopyBtn"));
    });
    details.addEventListener("submit", (event) => event.preventDefault());
    details.addEventListener("keydown", (event) => {
        if (event.key === "Escape" && !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
            event.preventDefault();
            closeDetails();
        }
    });
    opener.setAttribute("aria-expanded", "false");

    // The Class List view: many children at once, from a CSV file or a list
    // pasted from a spreadsheet, worked by the library as the desktop's
    // window and tempello-batch work it, shown as a table and given back as
    // CSV with the ages. The list is read here, in the page, and goes
    // nowhere: the download is made in the page too.
    const classList = $("ClassList");
    const classListOpener = $("ToolsClassList");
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
        const pattern = new Intl.PluralRules(localeOf(language)).select(rows) === "one"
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
    listCopy.addEventListener("click", () => {
        if (listShown !== null)
            copyResults(listText(), $("CL-CopyStatus"), listCopy);
    });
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
        if (!core)
            return;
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
        const answer = workList(listInput);
        fillColumnChoices(answer.columns);
        const notice = listInput.encoding === "utf-8" ? "" : call("tempello_encoding_notice", listInput.encoding)[1];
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

    function openClassList() {
        if (!corrected.hidden)
            closeCorrectedAge();
        if (!details.hidden)
            closeDetails();
        calculator.hidden = true;
        classList.hidden = false;
        classListOpener.setAttribute("aria-expanded", "true");
        computeList();
        listFile.focus();
    }

    function closeClassList() {
        classList.hidden = true;
        calculator.hidden = false;
        classListOpener.setAttribute("aria-expanded", "false");
        classListOpener.focus();
    }

    classListOpener.addEventListener("click", () => (classList.hidden ? openClassList() : closeClassList()));
    classListOpener.setAttribute("aria-expanded", "false");
    $("CL-CloseBtn").addEventListener("click", closeClassList);
    classList.addEventListener("submit", (event) => event.preventDefault());
    classList.addEventListener("keydown", (event) => {
        if (event.key === "Escape" && !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
            event.preventDefault();
            closeClassList();
        }
    });

    document.querySelectorAll("input.entry").forEach(keepToDigits);
    [BIRTH, TEST].forEach(joinDateRow);

    // Another language chosen: every text of the page in it, the dates as
    // they were typed, and what the library had worked out shown again in
    // it: the age said to a screen reader, the Corrected Age view's results
    // and notes, the Age Details, the Class List's table, status and
    // download. A word that something was copied goes: the clipboard holds
    // the other language's text.
    function languageChosen(code) {
        language = code;
        catalog = textsOf(code);
        translatePage();
        startingOrder();
        try {
            const address = new URL(location.href);
            address.searchParams.set("lang", localeOf(code));
            history.replaceState(history.state, "", address.href);
        } catch (error) {
            // A browser that keeps a file's address as it is: the language
            // changes all the same.
        }
        $("CA-CopyStatus").textContent = "";
        $("AD-CopyStatus").textContent = "";
        if (core) {
            call("tempello_set_language", language);
            if ($("AgeYFld").value !== "")
                said.textContent = fillIn(qsTranslate("Page", "Age: %1"),
                    call("tempello_describe", ...texts(AGE).map(Number))[1]);
            if (!corrected.hidden && $("CA-AgeYFld").value !== "")
                calculateCorrectedAge();
            if (!details.hidden)
                showDetails();
            if (listWorked)
                computeList();
        }
        fitLongTexts();
    }
    languageChoice.addEventListener("change", () => languageChosen(languageChoice.value));

    // The library compiles in a moment (at once, from the copy inside its
    // script); until then Calculate waits. The birth year has the focus by
    // its autofocus, which the browser gives it with the first frame, unless
    // the user has put the focus elsewhere by then.
    // Where the WebAssembly cannot start (no WebAssembly at all, or a Safari
    // before 16, whose policy check refuses to compile it), the page says so
    // instead of leaving Calculate dead.
    const unsupported = () => { $("Unsupported").hidden = false; };
    try {
        if (typeof WebAssembly !== "object")
            throw new Error("no WebAssembly");
        TempelloCore().ready.then((module) => {
            core = module;
            call("tempello_set_language", language);
            fillDateOfTesting(TEST);
            ["CalcBtn", "CA-CalcBtn", "CA-CopyBtn"].forEach((id) => { $(id).disabled = false; });
            // The moment a calculation is possible, for bench/web in any browser.
            performance.mark("tempello-ready");
            document.documentElement.dataset.ready = "";
        }, unsupported);
    } catch (error) {
        unsupported();
    }

    // Plain HTTP to another computer is no secure context: no service worker
    // and no clipboard API. The page says so rather than failing later.
    if (location.protocol === "http:" && !window.isSecureContext)
        $("PlainHttp").hidden = false;

    // Installs as an app for offline use where browsers allow it: over
    // HTTP(S). From a file, browsers neither read a manifest nor run a
    // service worker, and the page works as it is.
    if (location.protocol === "https:" || location.protocol === "http:") {
        const manifest = document.createElement("link");
        manifest.rel = "manifest";
        manifest.href = "manifest.webmanifest";
        document.head.append(manifest);
        if ("serviceWorker" in navigator)
            navigator.serviceWorker.register("sw.js").catch(() => {});
    }
})();
