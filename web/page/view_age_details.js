// The Age Details view: the calculator's dates worked out in every form the
// desktop's window gives, from the same library.
function ageDetailsView(page) {
    "use strict";
    const { $, call, texts, write, qsTranslate, fitLongTexts, BIRTH, TEST } = page;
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
    monthRounding.addEventListener("change", showDetails);

    return {
        opening: showDetails,
        focus: () => monthRounding,
        copyText: () => detailsReport,
        relanguage(shown) {
            if (shown)
                showDetails();
        },
    };
}
