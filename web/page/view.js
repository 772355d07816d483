// The base of every view of the page, as ToolWnd is of the desktop's tool
// windows: given a row of the table of views (views.js) and what the view's
// module gives back, it wires what every view does alike. A view beside the
// calculator opens from its button in the menu (which says whether it is
// open) and closes with its Close button or Escape, the focus then going
// back to the button; opening it closes any other. Its form's heading names
// it; Enter in it is its module's submit; Copy Results copies what its
// module gives, and says so in its live region (role="status").
//
// The module's hooks, all optional: opening() before the view shows,
// opened() once it shows, focus() the control that then takes the focus,
// submit(), copyText() (null: nothing to copy), ready() once the library
// has started, relanguage(shown) once the page speaks another language.
function makeView(page, row) {
    "use strict";
    const { $ } = page;
    const form = $(row.form);
    const parts = row.make(page);
    const view = { row, parts, shown: () => !form.hidden };
    form.setAttribute("aria-labelledby", row.heading);
    form.addEventListener("submit", (event) => {
        event.preventDefault();
        if (parts.submit)
            parts.submit();
    });
    const copyStatus = row.copyStatus ? $(row.copyStatus) : null;
    if (row.copy) {
        const button = $(row.copy);
        button.addEventListener("click", () => {
            const text = parts.copyText();
            if (text !== null)
                page.copyResults(text, copyStatus, button);
        });
    }
    view.ready = () => {
        if (parts.ready)
            parts.ready();
    };
    view.relanguage = () => {
        // The clipboard holds the other language's words.
        if (copyStatus)
            copyStatus.textContent = "";
        if (parts.relanguage)
            parts.relanguage(view.shown());
    };
    if (!row.opener)
        return view;

    const opener = $(row.opener);
    const calculator = $("Calculator");
    view.open = () => {
        if (view.shown())
            return;
        for (const other of page.views)
            if (other !== view && other.close && other.shown())
                other.close(false);
        if (parts.opening)
            parts.opening();
        calculator.hidden = true;
        form.hidden = false;
        opener.setAttribute("aria-expanded", "true");
        if (parts.opened)
            parts.opened();
        page.fitLongTexts();
        if (parts.focus)
            parts.focus().focus();
    };
    // Back to the calculator, the focus on the view's button unless another
    // view is opening in its place.
    view.close = (refocus = true) => {
        form.hidden = true;
        calculator.hidden = false;
        opener.setAttribute("aria-expanded", "false");
        if (refocus)
            opener.focus();
    };
    opener.setAttribute("aria-expanded", "false");
    opener.addEventListener("click", () => (view.shown() ? view.close() : view.open()));
    $(row.close).addEventListener("click", () => view.close());
    form.addEventListener("keydown", (event) => {
        if (event.key === "Escape" && !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
            event.preventDefault();
            view.close();
        }
    });
    return view;
}
