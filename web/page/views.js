// The page's views, one row each: its name in the address (?view=), its
// form and the heading that names it, the menu button that opens it (none
// for the calculator, which is always there beneath the others), its Close
// and Copy Results buttons and the live region that says what Copy did, and
// its module (view_*.js). The menu, the keys, the address and the tests all
// go by this table: a new view is its module, its form in index.html and a
// row here.
const TEMPELLO_VIEWS = [
    { name: "calculator", form: "Calculator", heading: "Title", opener: null, close: null, copy: null,
        copyStatus: null, make: calculatorView },
    { name: "corrected-age", form: "CorrectedAge", heading: "CorrectedTitle", opener: "ToolsCorrectedAge",
        close: "CA-CloseBtn", copy: "CA-CopyBtn", copyStatus: "CA-CopyStatus", make: correctedAgeView },
    { name: "age-details", form: "AgeDetails", heading: "DetailsTitle", opener: "ToolsAgeDetails",
        close: "AD-CloseBtn", copy: "AD-CopyBtn", copyStatus: "AD-CopyStatus", make: ageDetailsView },
    { name: "class-list", form: "ClassList", heading: "ClassListTitle", opener: "ToolsClassList",
        close: "CL-CloseBtn", copy: "CL-CopyBtn", copyStatus: "CL-CopyStatus", make: classListView },
];
