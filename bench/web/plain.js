"use strict";
// The baseline's whole logic: today's date in, borrowing arithmetic out.
(function () {
    const $ = (id) => document.getElementById(id);
    const n = (id) => Number($(id).value) || 0;
    const today = new Date();
    $("DOTyFld").value = today.getFullYear();
    $("DOTmFld").value = today.getMonth() + 1;
    $("DOTdFld").value = today.getDate();
    $("Calculator").addEventListener("submit", (event) => {
        event.preventDefault();
        let [y, m, d] = [n("DOTyFld"), n("DOTmFld"), n("DOTdFld")];
        if (d < n("DOBdFld")) { d += 30; m -= 1; }
        if (m < n("DOBmFld")) { m += 12; y -= 1; }
        $("AgeYFld").value = y - n("DOByFld");
        $("AgeMfld").value = m - n("DOBmFld");
        $("AgeDFld").value = d - n("DOBdFld");
    });
    performance.mark("tempello-ready");
    document.documentElement.dataset.ready = "";
})();
