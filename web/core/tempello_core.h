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
// separator): a catalog's code, as its name writes it ("de", "pt_BR"); any
// other code, "en" among them, is English. Answers "language" and the code
// chosen.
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
// bytes, as UTF-8, go first into the room tempello_class_list_input gives (as
// many bytes as asked for, good until the next call of it); then
// tempello_class_list reads them with:
//   testDate   one date of testing for every row (empty: each row's own);
//   order      the order its dates are written in ("day-month-year",
//              "month-day-year"; any other name reads each date in the one
//              order it fits, and refuses one that fits two);
//   delimiter  the separator (one character, or empty to find it from the
//              header line);
//   paste      non-zero for a list pasted from a spreadsheet: its quotes are
//              read loosely, and its download is separated by ';' where the
//              language writes decimals with a comma, ',' otherwise (a file's
//              download keeps the file's separator);
//   birthColumn, testColumn, gestationColumn, dueDateColumn  the user's say
//              over which column is which: a column's index (from 0), -1 to
//              find it by its name, -2 for none;
//   dayFirstChoice, monthFirstChoice, yearFirstChoice  how the user chooses
//              each order, for the message that stops a list read in the
//              wrong one ("choose %3").
// The answer is JSON, an object with:
//   status        0 every row computed, 1 some refused, 2 the list cannot be
//                 read (or could not be read to its end);
//   problem       why, in the page's language (empty unless 2);
//   columns       the list's own header cells, read even when the list
//                 cannot be worked (for choosing the columns);
//   resultHeaders the result columns' headers, in the page's language;
//   resultKinds   each result column's kind: "whole", "decimal" or "text";
//   errorColumn   which result column holds a row's refusal;
//   rows          each row worked, in order, as {row, outcome, cells,
//                 results, extra}: its spreadsheet row number (the header is
//                 row 1), "computed", "refused" or "blank", its own cells (as
//                 wide as the header), the result cells as texts in the
//                 page's language (numbers with its decimal separator), and
//                 the cells past the header's width;
//   rowCount      the rows worked, blank ones aside; refusedCount, those
//                 refused;
//   unused        the headers of the list's columns no result comes from;
//   warnings      sentences about unused columns that look as if they
//                 should have been used, in the page's language;
//   downloadSize  the size in bytes of the download, which
//                 tempello_class_list_output points to (0 with no rows): the
//                 list with its result columns as CSV, UTF-8 with a
//                 byte-order mark, decimal years in the language's mark.
char *tempello_class_list_input(int size);
const char *tempello_class_list(const char *testDate, const char *order, const char *delimiter, int paste,
                                int birthColumn, int testColumn, int gestationColumn, int dueDateColumn,
                                const char *dayFirstChoice, const char *monthFirstChoice, const char *yearFirstChoice);
const char *tempello_class_list_output(void);

// What the Class List's status says once about a list that was not UTF-8,
// named "utf-16" or "windows-1252", in the page's language: "notice" and the
// sentence (empty for any other name).
const char *tempello_encoding_notice(const char *encoding);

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
