#pragma once

// The C interface through which the web page uses the age library: plain
// strings in, one string out, so that the page's JavaScript only reads fields,
// calls these and writes what they return.
//
// An answer is a list of parts separated by the unit separator (0x1F); its
// first part says what follows:
//   "age"     years, months, days
//   "refused" the message, the name of the field to correct (as the desktop
//             program's control, e.g. "DOByFld" or "DueMFld")
//   "date"    year, month, day
//   "none"    nothing more (the text is not one whole date)
//   "language" the code of the language now spoken
//   "corrected" the gestational age's weeks and days (as typed, or as the
//             due date gives them), the due date's year, month, day (of that
//             gestational age), weeks and days early, chronological years,
//             months, days, corrected years, months, days (empty when not yet
//             due), the chronological age and the corrected age in weeks and
//             days (the latter empty when not yet due), the notes (one a
//             line), the summary for the clipboard
// The text stays valid until the next call.

#ifdef __cplusplus
extern "C" {
#endif

// The language of every text the library words from now on (refusals,
// notes, the Age Details, the summaries, ages in words, the decimal
// separator): a catalog's code ("es", "fr", "de", "pseudo"); any other code,
// "en" among them, is English. Answers "language" and the code chosen.
const char *tempello_set_language(const char *code);

// Today's date in the local calendar.
const char *tempello_today(void);

// The calculator's Calculate: the six fields' texts, in the order birth year,
// month, day, test year, month, day.
const char *tempello_calculate(const char *doby, const char *dobm, const char *dobd, const char *doty, const char *dotm,
                               const char *dotd);

// The Corrected Age window's Calculate (and Copy Results): the six date
// fields, the due date's three and the gestational age's two, the term in
// weeks (40, 39 or 38), whether the due date is the source (non-zero: it was
// typed last, and the gestational age is worked out from it) and whether the
// gestational age is rounded to whole weeks (non-zero) before correcting.
// With the due date as the source, the dates are checked first, then the due
// date; otherwise the dates, then the gestational age.
const char *tempello_correct(const char *doby, const char *dobm, const char *dobd, const char *doty, const char *dotm,
                             const char *dotd, const char *duey, const char *duem, const char *dued, const char *weeks,
                             const char *days, int term, int fromDueDate, int roundToWholeWeeks);

// The Age Details view, for the calculator's six fields as tempello_calculate
// takes them, and the rounding to a month (0 none, 1 from 15 days, 2 from 16
// days): "details", then the worked subtraction as a grid for a monospaced
// font, the borrow steps (one a line), total months, the days beyond them,
// the exact days, the decimal years, the rounding rule's name, the rounded
// age in words (empty without rounding), its note (likewise), and the report
// for the clipboard; or "refused" as from tempello_calculate.
const char *tempello_details(const char *doby, const char *dobm, const char *dobd, const char *doty, const char *dotm,
                             const char *dotd, int rounding);

// The dates the Corrected Age window takes over from the calculator when it
// opens: "date" and the test date (the calculator's when accepted, else
// today), then the birth year, month, day, all three empty when the
// calculator's date of birth is not accepted.
const char *tempello_corrected_start(const char *doby, const char *dobm, const char *dobd, const char *doty,
                                     const char *dotm, const char *dotd);

// A text pasted into one field of a date: "date" and the date when it is
// one whole date, year first or in the browser locale's order, named
// "day-month-year", "month-day-year" or "year-month-day" (any other name
// reads a year-first date alone); else "none".
const char *tempello_read_whole_date(const char *text, const char *order);

// The Class List, as the desktop window and tempello-batch work it. The list's
// bytes go first into the room tempello_class_list_input gives (as many
// bytes as asked for, good until the next call of it); then
// tempello_class_list reads them with one date of testing for every row
// (empty: each row's own), the order its dates are written in
// ("day-month-year", "month-day-year"; any other name reads year-first dates
// alone) and the separator (one character, or empty to find it from the
// header line). Answers "classlist", the status (0 every row computed, 1
// some refused, 2 the list cannot be read), the problem (empty unless 2),
// the size in bytes of the result CSV, which tempello_class_list_output
// points to (the same bytes as tempello-batch writes), the number of columns
// and where the result columns begin, then the table, header first, row by
// row, a field a part (0x1F within a field becomes a blank). A refused row is
// one whose last field, the error, is not empty.
char *tempello_class_list_input(int size);
const char *tempello_class_list(const char *testDate, const char *order, const char *delimiter);
const char *tempello_class_list_output(void);

// The library's smaller pieces, for the tests that run the desktop program's
// tables against this build: "number" and the value of a field's text, or of
// a double truncated; "number" and the days in a month; "words" and an age
// in words, then its days alone as weeks and days.
const char *tempello_read_number(const char *text);
const char *tempello_truncate(double value);
const char *tempello_month_length(double year, double month);
const char *tempello_describe(double years, double months, double days);

#ifdef __cplusplus
}
#endif
