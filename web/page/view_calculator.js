// The calculator: the page's first view, always there beneath the others.
// A view module (see views.js): given the page's shared parts, it wires its
// own controls and gives the base its hooks.
function calculatorView(page) {
    "use strict";
    const { $, call, texts, write, refuse, qsTranslate, fillIn, BIRTH, TEST, AGE } = page;
    const purpose = $("Purpose");
    const help = $("HelpBtn");

    function showHelp(shown) {
        purpose.hidden = !shown;
        help.setAttribute("aria-expanded", String(shown));
    }

    function fillDateOfTesting() {
        const [, year, month, day] = call("tempello_today");
        write(TEST, [year, month, day]);
    }

    // An age stays beside the dates it was worked out from only: a change
    // of date or a refusal takes it away.
    const said = $("AgeSaid");
    function clearAge() {
        write(AGE, ["", "", ""]);
        said.textContent = "";
    }

    // The age said to a screen reader too, whose user hears nothing else.
    function sayAge() {
        said.textContent = fillIn(qsTranslate("Page", "Age: %1"),
            call("tempello_describe", ...texts(AGE).map(Number))[1]);
    }

    function calculate() {
        const answer = call("tempello_calculate", ...texts(BIRTH), ...texts(TEST));
        if (answer[0] === "refused") {
            clearAge();
            refuse(answer[1], $(answer[2]));
        } else {
            write(AGE, answer.slice(1));
            sayAge();
        }
    }
    [...BIRTH, ...TEST].forEach((id) => $(id).addEventListener("input", clearAge));

    function clear() {
        clearAge();
        [...BIRTH, ...TEST].forEach((id) => { $(id).value = ""; });
        showHelp(false);
        fillDateOfTesting();
        $("DOTyFld").focus();
    }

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

    return {
        submit: calculate,
        ready: fillDateOfTesting,
        relanguage() {
            if ($("AgeYFld").value !== "")
                sayAge();
        },
    };
}
