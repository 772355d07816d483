// The Corrected Age view, in place of the desktop's second window: the
// calculator's dates, and a due date or a gestational age.
function correctedAgeView(page) {
    "use strict";
    const { $, call, texts, write, refuse, fitLongTexts, BIRTH, TEST } = page;
    const CA = (id) => "CA-" + id;
    const CA_BIRTH = BIRTH.map(CA);
    const CA_TEST = TEST.map(CA);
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

    let birthGiven = false;
    return {
        // Opened again, the view starts afresh, as a new window would.
        opening() {
            const [, ty, tm, td, by, bm, bd] = call("tempello_corrected_start", ...texts(BIRTH), ...texts(TEST));
            [...CA_BIRTH, ...CA_TEST, ...CA_DUE, ...CA_GESTATION].forEach((id) => { $(id).value = ""; });
            dueDateIsSource = false;
            rounding.checked = false;
            $("CA-TermBox").value = "40";
            clearCorrectedResults();
            write(CA_TEST, [ty, tm, td]);
            write(CA_BIRTH, [by, bm, bd]);
            birthGiven = Boolean(by);
        },
        focus: () => $(birthGiven ? "CA-GAwFld" : "CA-DOByFld"),
        submit: calculateCorrectedAge,
        // Copy Results works the figures out first, as Calculate does.
        copyText: calculateCorrectedAge,
        relanguage(shown) {
            if (shown && $("CA-AgeYFld").value !== "")
                calculateCorrectedAge();
        },
    };
}
