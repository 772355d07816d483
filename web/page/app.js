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


    const BIRTH = ["DOByFld", "DOBmFld", "DOBdFld"];
    const TEST = ["DOTyFld", "DOTmFld", "DOTdFld"];
    const AGE = ["AgeYFld", "AgeMfld", "AgeDFld"];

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

    // The Class List's part of the library (its reading and writing, and
    // libcsv) is a module of its own, which the page loads the first time
    // that view asks for it, so that the first view needs no more than the
    // calculator. Over HTTP(S) its WebAssembly is fetched beside its script
    // (kept offline by the service worker) and compiled as it arrives, off
    // the main thread; from a file, where the page may fetch nothing, its
    // script carries it inside. classList(then) gives the module, or null
    // while it loads, and calls then() once it is ready.
    let classListCore = null;
    let classListLoading = false;
    let classListThen = null;
    function loadClassList() {
        const served = location.protocol === "https:" || location.protocol === "http:";
        const script = document.createElement("script");
        script.src = served ? "tempello-classlist.js" : "tempello-classlist-embedded.js";
        script.addEventListener("load", () => {
            const options = {};
            if (served) {
                options.instantiateWasm = (imports, receive) => {
                    const fetched = () => fetch("tempello-classlist.wasm");
                    // A host that sends the file as other than application/wasm
                    // refuses the streaming compilation: then from its bytes.
                    WebAssembly.instantiateStreaming(fetched(), imports)
                        .catch(() => fetched().then((response) => response.arrayBuffer())
                            .then((bytes) => WebAssembly.instantiate(bytes, imports)))
                        .then((result) => receive(result.instance, result.module));
                    return {};
                };
            }
            TempelloClassList(options).then((module) => {
                classListCore = module;
                classListCall("tempello_set_language", language);
                if (classListThen)
                    classListThen();
            });
        });
        document.head.append(script);
    }
    function classList(then) {
        if (classListCore === null) {
            classListThen = then;
            if (!classListLoading) {
                classListLoading = true;
                loadClassList();
            }
        }
        return classListCore;
    }
    function classListCall(name, ...args) {
        const types = args.map((arg) => (typeof arg === "number" ? "number" : "string"));
        return classListCore.ccall(name, "string", types, args).split(SEPARATOR);
    }

    // The views, each from its row of the table (views.js) and its module,
    // on the base every view shares (view.js).
    const page = { $, call, texts, write, refuse, qsTranslate, fillIn, localeOf, localeDateOrder, copyResults,
        fitLongTexts, BIRTH, TEST, AGE, language: () => language, core: () => core, classList, classListCall,
        views: [] };
    const views = page.views;
    TEMPELLO_VIEWS.forEach((row) => views.push(makeView(page, row)));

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
        try {
            const address = new URL(location.href);
            address.searchParams.set("lang", localeOf(code));
            history.replaceState(history.state, "", address.href);
        } catch (error) {
            // A browser that keeps a file's address as it is: the language
            // changes all the same.
        }
        if (core)
            call("tempello_set_language", language);
        if (classListCore)
            classListCall("tempello_set_language", language);
        views.forEach((view) => view.relanguage());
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
            views.forEach((view) => view.ready());
            ["CalcBtn", "CA-CalcBtn", "CA-CopyBtn"].forEach((id) => { $(id).disabled = false; });
            // A view the address names (?view=class-list) opens at once.
            const asked = views.find((view) => view.open && view.row.name === new URLSearchParams(location.search)
                .get("view"));
            if (asked)
                asked.open();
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
