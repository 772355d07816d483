// The corrected age on its own: cases worked out by hand (the day counts are
// in the comments), each refusal with its message and field, the notes in
// their order, the text that Copy Results puts on the clipboard, and the
// command that the window and the web page hand the typed entries to.

#include "age/correctedage.h"
#include "age/correctioncommand.h"
#include "age/correctionreport.h"
#include "support/agetext.h"
#include "support/testtable.h"

#include <QTest>

#include <vector>

using age::Field;
using age::GestationField;
using age::Term;

Q_DECLARE_METATYPE(age::Term)
Q_DECLARE_METATYPE(age::CorrectionEntries)

namespace {

QString showFailure(const age::CorrectionOutcome &outcome)
{
    if (const auto *failure = std::get_if<age::Failure>(&outcome))
        return QStringLiteral("refused: ") + QString::fromStdString(age::word(failure->message));
    if (const auto *failure = std::get_if<age::GestationFailure>(&outcome))
        return QStringLiteral("refused: ") + QString::fromStdString(age::word(failure->message));
    return QStringLiteral("computed");
}

// The fields as the window calls them.
QString nameOf(Field field)
{
    switch (field) {
    case Field::DOBy: return QStringLiteral("DOByFld");
    case Field::DOBm: return QStringLiteral("DOBmFld");
    case Field::DOBd: return QStringLiteral("DOBdFld");
    case Field::DOTy: return QStringLiteral("DOTyFld");
    case Field::DOTm: return QStringLiteral("DOTmFld");
    case Field::DOTd: return QStringLiteral("DOTdFld");
    }
    return QString();
}

QString nameOf(age::DueDateField field)
{
    switch (field) {
    case age::DueDateField::Year: return QStringLiteral("DueYFld");
    case age::DueDateField::Month: return QStringLiteral("DueMFld");
    case age::DueDateField::Day: return QStringLiteral("DueDFld");
    }
    return QString();
}

QString nameOf(GestationField field)
{
    return field == GestationField::Weeks ? QStringLiteral("GAwFld") : QStringLiteral("GAdFld");
}

// The field a refusal names.
QString fieldName(const age::CorrectionOutcome &outcome)
{
    if (const auto *failure = std::get_if<age::Failure>(&outcome))
        return nameOf(failure->field);
    if (const auto *failure = std::get_if<age::GestationFailure>(&outcome))
        return nameOf(failure->field);
    return QString();
}

// The three texts of a date typed as "2024/05/10".
age::DateTexts dateTexts(const QString &date)
{
    const QStringList parts = date.split(QLatin1Char('/'));
    return {parts.value(0).toStdString(), parts.value(1).toStdString(), parts.value(2).toStdString()};
}

// The entries as typed; the gestational age as "weeks+days", the due date as
// a date, either maybe empty.
age::CorrectionEntries typed(const QString &birth, const QString &test, const QString &gestation, const QString &due,
                             age::GestationSource source, Term term = Term::Weeks40,
                             age::GestationRounding rounding = age::GestationRounding::Exact)
{
    age::CorrectionEntries entries;
    entries.birth = dateTexts(birth);
    entries.test = dateTexts(test);
    entries.dueDate = dateTexts(due);
    entries.weeks = gestation.section(QLatin1Char('+'), 0, 0).toStdString();
    entries.days = gestation.section(QLatin1Char('+'), 1, 1).toStdString();
    entries.source = source;
    entries.term = term;
    entries.rounding = rounding;
    return entries;
}

// A refusal of the command as "message | field".
QString showRefusal(const age::CorrectionCommandOutcome &outcome)
{
    const auto *refusal = std::get_if<age::CorrectionRefusal>(&outcome);
    if (!refusal)
        return QStringLiteral("computed");
    return QString::fromStdString(age::word(refusal->message)) + QStringLiteral(" | ")
           + std::visit([](auto field) { return nameOf(field); }, refusal->field);
}

age::CorrectionResult resultOf(const age::CorrectionCommandOutcome &outcome)
{
    if (const auto *refusal = std::get_if<age::CorrectionRefusal>(&outcome))
        qFatal("refused: %s", age::word(refusal->message).c_str());
    return std::get<age::CorrectionResult>(outcome);
}

// A note by its letter in the tables.
QString noteText(QChar letter, const QString &roundedTo, const QString &countedFrom, const QString &correctedBy)
{
    switch (letter.toLatin1()) {
    case 'T':
        return QStringLiteral("Born at or after term: no correction, the corrected age equals the chronological age.");
    case '2':
        return QStringLiteral("Chronological age of 24 months or more: most tests no longer correct at this age.");
    case 'N':
        return QStringLiteral("Not yet due: the date of testing is before the due date, so there is no corrected age.");
    case 'S':
        return QStringLiteral("Born less than 3 weeks early: some screening tools correct only for a child born 3 or "
                              "more weeks early. The corrected age is shown all the same.");
    case 'R':
        return QStringLiteral(
                   "Rounded to whole weeks: yes, gestational age taken as %1 weeks (4 days or more round up, 3 or "
                   "fewer round down); corrected for %2, counted from the due date %3.")
            .arg(roundedTo,
                 correctedBy + (correctedBy == QLatin1String("1") ? QStringLiteral(" week") : QStringLiteral(" weeks")),
                 countedFrom);
    }
    qFatal("no note %c", letter.toLatin1());
}

} // namespace

class tst_CorrectedAge : public QObject
{
    Q_OBJECT

private slots:
    void workedByHand_data();
    void workedByHand();
    void refusals_data();
    void refusals();
    void acceptedDates_data();
    void acceptedDates();
    void summary();
    void wording_data();
    void wording();
    void notesInOrder_data();
    void notesInOrder();
    void commandRefusals_data();
    void commandRefusals();
    void commandReadsOnlyTheSource_data();
    void commandReadsOnlyTheSource();
    void commandResult_data();
    void commandResult();
    void startingDates_data();
    void startingDates();
};

void tst_CorrectedAge::workedByHand_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<Term>("term");
    QTest::addColumn<QString>("due");
    QTest::addColumn<int>("daysEarly");
    QTest::addColumn<QString>("chronological");
    QTest::addColumn<QString>("corrected");         // empty: not yet due
    QTest::addColumn<QString>("chronologicalDays"); // calendar days from birth
    QTest::addColumn<QString>("correctedDays");     // and from the due date; empty: not yet due
    QTest::addColumn<QString>("notes");             // T at or after term, 2 past 24 months, N not yet due

    // The day counts of each case are worked out in the table's comments.
    for (const TestTableRow &row : readTestTable("correctedage-workedbyhand"))
        QTest::newRow(qPrintable(row.name))
            << row.text("birth") << row.text("test") << row.text("gestation") << Term(row.number("term"))
            << row.text("due") << int(row.number("daysEarly")) << row.text("chronological") << row.text("corrected")
            << row.text("chronologicalDays") << row.text("correctedDays") << row.text("notes");
}

void tst_CorrectedAge::workedByHand()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, gestation);
    QFETCH(Term, term);
    QFETCH(QString, due);
    QFETCH(int, daysEarly);
    QFETCH(QString, chronological);
    QFETCH(QString, corrected);
    QFETCH(QString, chronologicalDays);
    QFETCH(QString, correctedDays);
    QFETCH(QString, notes);

    const age::CorrectionOutcome outcome = age::computeCorrectedAge(2025, parseDate(birth), parseDate(test),
                                                                    parseGestation(gestation), term);
    QVERIFY2(std::holds_alternative<age::Correction>(outcome), qPrintable(showFailure(outcome)));
    const auto &c = std::get<age::Correction>(outcome);

    QCOMPARE(showDate(c.dueDate), due);
    QCOMPARE(c.daysEarly, qint64(daysEarly));
    QCOMPARE(show(c.chronological), chronological);
    QCOMPARE(c.corrected ? show(*c.corrected) : QString(), corrected);
    QCOMPARE(QString::number(c.chronologicalDays), chronologicalDays);
    QCOMPARE(c.correctedDays ? QString::number(*c.correctedDays) : QString(), correctedDays);
    QCOMPARE(c.bornAtOrAfterTerm(), notes.contains(QLatin1Char('T')));
    QCOMPARE(c.pastCorrectingAge(), notes.contains(QLatin1Char('2')));
    QCOMPARE(c.notYetDue(), notes.contains(QLatin1Char('N')));
    QCOMPARE(int(age::correctionNotes(c).size()), int(notes.size()));
}

void tst_CorrectedAge::refusals_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("read"); // the fields read, in order: b birth, t test, w weeks, d days

    for (const TestTableRow &row : readTestTable("correctedage-refusals"))
        QTest::newRow(qPrintable(row.name)) << row.text("birth") << row.text("test") << row.text("gestation")
                                            << row.text("message") << row.text("field") << row.text("read");
}

void tst_CorrectedAge::refusals()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, gestation);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QString, read);

    const age::DateEntry b = parseDate(birth);
    const age::DateEntry t = parseDate(test);
    const age::Gestation g = parseGestation(gestation);
    QString readOrder;
    const age::CorrectionOutcome outcome = age::computeCorrectedAge(
        2025,
        [&](Field f) -> std::int64_t {
            switch (f) {
            case Field::DOBy: readOrder += 'b'; return b.year;
            case Field::DOBm: readOrder += 'b'; return b.month;
            case Field::DOBd: readOrder += 'b'; return b.day;
            case Field::DOTy: readOrder += 't'; return t.year;
            case Field::DOTm: readOrder += 't'; return t.month;
            case Field::DOTd: readOrder += 't'; return t.day;
            }
            return 0;
        },
        [&](GestationField f) {
            readOrder += f == GestationField::Weeks ? 'w' : 'd';
            return f == GestationField::Weeks ? g.weeks : g.days;
        },
        Term::Weeks40);

    QCOMPARE(showFailure(outcome), QStringLiteral("refused: ") + message);
    QCOMPARE(fieldName(outcome), field);
    QCOMPARE(readOrder, read);
}

void tst_CorrectedAge::acceptedDates_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("asBirth");
    QTest::addColumn<bool>("asTest");

    for (const TestTableRow &row : readTestTable("correctedage-accepteddates"))
        QTest::newRow(qPrintable(row.name)) << row.text("date") << row.flag("asBirth") << row.flag("asTest");
}

void tst_CorrectedAge::acceptedDates()
{
    QFETCH(QString, date);
    QFETCH(bool, asBirth);
    QFETCH(bool, asTest);
    QCOMPARE(age::isAcceptedBirthDate(2025, parseDate(date)), asBirth);
    QCOMPARE(age::isAcceptedTestDate(parseDate(date)), asTest);
}

void tst_CorrectedAge::summary()
{
    const age::DateEntry birth{2023, 11, 15};
    const age::DateEntry test{2024, 12, 2};
    const age::Gestation gestation{30, 4};
    const auto outcome = age::computeCorrectedAge(2025, birth, test, gestation, Term::Weeks40);
    const auto &c = std::get<age::Correction>(outcome);
    QCOMPARE(QString::fromStdString(age::correctionSummary(birth, test, gestation, Term::Weeks40, c)),
             QStringLiteral("Date of birth: 2023/11/15\n"
                            "Date of testing: 2024/12/2\n"
                            "Gestational age at birth: 30 weeks, 4 days\n"
                            "Rounded to whole weeks: no\n"
                            "Term: 40 weeks\n"
                            "Due date: 2024/1/20\n"
                            "Born early by: 9 weeks, 3 days\n"
                            "Chronological age: 1 year, 0 months, 17 days\n"
                            "Chronological age in weeks: 54 weeks, 5 days\n"
                            "Corrected age: 0 years, 10 months, 12 days\n"
                            "Corrected age in weeks: 45 weeks, 2 days\n"));

    // Without a corrected age the line says why, and the note follows.
    const age::DateEntry early{2024, 3, 1};
    const auto notDue = std::get<age::Correction>(
        age::computeCorrectedAge(2025, {2024, 1, 10}, early, {28, 0}, Term::Weeks40));
    const QString text = QString::fromStdString(
        age::correctionSummary({2024, 1, 10}, early, {28, 0}, Term::Weeks40, notDue));
    QVERIFY2(text.endsWith(QStringLiteral("Corrected age: not yet due\n"
                                          "Note: Not yet due: the date of testing is before the due date, so "
                                          "there is no corrected age.\n")),
             qPrintable(text));
}

void tst_CorrectedAge::wording_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("weeks"); // the days alone, as weeks and days

    for (const TestTableRow &row : readTestTable("correctedage-wording"))
        QTest::newRow(qPrintable(row.name)) << int(row.number("years")) << int(row.number("months"))
                                            << int(row.number("days")) << row.text("age") << row.text("weeks");
}

void tst_CorrectedAge::wording()
{
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(int, days);
    QFETCH(QString, age);
    QFETCH(QString, weeks);
    QCOMPARE(QString::fromStdString(age::describeAge({years, months, days})), age);
    QCOMPARE(QString::fromStdString(age::describeWeeks(days)), weeks);
}

void tst_CorrectedAge::notesInOrder_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<Term>("term");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QStringList>("copied"); // the "Note:" lines of Copy Results

    for (const TestTableRow &row : readTestTable("correctedage-notes")) {
        QStringList notes;
        QStringList copied;
        for (const QChar letter : row.text("notes")) {
            notes << noteText(letter, row.text("roundedTo"), row.text("countedFrom"), row.text("correctedBy"));
            if (letter != QLatin1Char('R'))
                copied << QStringLiteral("Note: ") + notes.last();
        }
        QTest::newRow(qPrintable(row.name)) << row.text("birth") << row.text("test") << row.text("gestation")
                                            << Term(row.number("term")) << row.flag("rounded") << notes << copied;
    }
}

void tst_CorrectedAge::notesInOrder()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, gestation);
    QFETCH(Term, term);
    QFETCH(bool, rounded);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, copied);

    const age::CorrectionResult result = resultOf(
        age::calculateCorrection(2025,
                                 typed(birth, test, gestation, QString(), age::GestationSource::GestationalAge, term,
                                       rounded ? age::GestationRounding::ToWholeWeeks
                                               : age::GestationRounding::Exact)));
    QStringList shown;
    for (const age::Message &note : result.notes)
        shown << QString::fromStdString(age::word(note));
    QCOMPARE(shown, notes);
    QStringList lines;
    for (const QString &line : QString::fromStdString(result.summary).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Note: ")))
            lines << line;
    QCOMPARE(lines, copied);
}

void tst_CorrectedAge::commandRefusals_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("refusal");

    for (const TestTableRow &row : readTestTable("correctedage-refusals"))
        QTest::newRow(qPrintable(row.name)) << row.text("birth") << row.text("test") << row.text("gestation")
                                            << row.text("message") + QStringLiteral(" | ") + row.text("field");
}

// The refusals of the age library's own checks, from the texts as typed.
void tst_CorrectedAge::commandRefusals()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, gestation);
    QFETCH(QString, refusal);

    QCOMPARE(showRefusal(age::calculateCorrection(2025, typed(birth, test, gestation, QString(),
                                                              age::GestationSource::GestationalAge))),
             refusal);
}

void tst_CorrectedAge::commandReadsOnlyTheSource_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("due");
    QTest::addColumn<bool>("fromDueDate");
    QTest::addColumn<QString>("outcome");

    // Born 10 May 2024, seen 28 February 2025: 44+6 gives 6 April 2024, 20+0
    // gives 27 September.
    QTest::newRow("due date: its month") << "2024/5/10" << "99+9" << "2024/13/1" << true
                                         << "Due date month must range from 1 to 12 | DueMFld";
    QTest::newRow("due date: its day") << "2024/5/10" << "" << "2024/6/31" << true
                                       << "Due date day must range from 1 to 30 | DueDFld";
    QTest::newRow("due date: its range") << "2024/5/10" << "32+0" << "2024/9/28" << true
                                         << "Due date must range from 2024/4/6 to 2024/9/27 | DueYFld";
    QTest::newRow("due date: year left empty") << "2024/5/10" << "" << "/6/1" << true
                                               << "Due date must range from 2024/4/6 to 2024/9/27 | DueYFld";
    QTest::newRow("due date: the dates first") << "2024/13/10" << "" << "2024/6/31" << true
                                               << "DOB month must range from 1 to 12 | DOBmFld";
    // Whichever is not the source is not read: a gestational age out of
    // range beside a due date, and the other way round.
    QTest::newRow("due date: the gestational age unread") << "2024/5/10" << "99+9" << "2024/6/4" << true
                                                          << "computed";
    QTest::newRow("gestational age: the due date unread") << "2024/5/10" << "36+3" << "2024/13/99" << false
                                                          << "computed";
    QTest::newRow("gestational age: both empty") << "2024/5/10" << "" << "" << false
                                                 << "Gestational age weeks must range from 20 to 44 | GAwFld";
    QTest::newRow("due date: both empty") << "2024/5/10" << "" << "" << true
                                          << "Due date month must range from 1 to 12 | DueMFld";
    // clang-format on
}

void tst_CorrectedAge::commandReadsOnlyTheSource()
{
    QFETCH(QString, birth);
    QFETCH(QString, gestation);
    QFETCH(QString, due);
    QFETCH(bool, fromDueDate);
    QFETCH(QString, outcome);

    QCOMPARE(showRefusal(age::calculateCorrection(2025, typed(birth, QStringLiteral("2025/2/28"), gestation, due,
                                                              fromDueDate ? age::GestationSource::DueDate
                                                                          : age::GestationSource::GestationalAge))),
             outcome);
}

void tst_CorrectedAge::commandResult_data()
{
    // clang-format off
    QTest::addColumn<age::CorrectionEntries>("entries");
    QTest::addColumn<QString>("figures"); // gestational age; due date; early; chronological; corrected
    QTest::addColumn<QString>("summary");

    // Typed as the due date, with a leading zero: 20 January to 5 February is
    // 11 + 5 = 16 days short of term, 264 days = 37+5. From birth: 366 days
    // to 20 January 2025 (29 February between), 11 + 28 more, 405 = 57+6.
    // From the due date: 366 days to 5 February 2025, 23 more, 389 = 55+4.
    QTest::newRow("from the due date") << typed("2024/1/20", "2025/2/28", "", "2024/02/05", age::GestationSource::DueDate)
                                       << "37+5; 2024/2/5; 2/2; 1/1/8; 1/0/23"
                                       << "Date of birth: 2024/1/20\n"
                                          "Date of testing: 2025/2/28\n"
                                          "Gestational age at birth: 37 weeks, 5 days\n"
                                          "Rounded to whole weeks: no\n"
                                          "Term: 40 weeks\n"
                                          "Due date: 2024/2/5\n"
                                          "Born early by: 2 weeks, 2 days\n"
                                          "Chronological age: 1 year, 1 month, 8 days\n"
                                          "Chronological age in weeks: 57 weeks, 6 days\n"
                                          "Corrected age: 1 year, 0 months, 23 days\n"
                                          "Corrected age in weeks: 55 weeks, 4 days\n"
                                          "Note: Born less than 3 weeks early: some screening tools correct only for a "
                                          "child born 3 or more weeks early. The corrected age is shown all the same.\n";
    // Rounded, against a term of 38: 35+4 is 17 days short, due 27 May (21 +
    // 6), which the due date shows; 36+0 is 14 days short, due 24 May, which
    // the correction counts from. Seen 31 July: 21 + 30 + 31 = 82 days from
    // birth, 7 + 30 + 31 = 68 from 24 May; the rule: 31 - 10 = 21, 7 - 5 = 2,
    // and 31 - 24 = 7, 7 - 5 = 2.
    QTest::newRow("rounded, term 38") << typed("2024/5/10", "2024/7/31", "35+4", "", age::GestationSource::GestationalAge,
                                               Term::Weeks38, age::GestationRounding::ToWholeWeeks)
                                      << "35+4; 2024/5/27; 2/0; 0/2/21; 0/2/7"
                                      << "Date of birth: 2024/5/10\n"
                                         "Date of testing: 2024/7/31\n"
                                         "Gestational age at birth: 35 weeks, 4 days\n"
                                         "Rounded to whole weeks: yes, gestational age taken as 36 weeks (4 days or "
                                         "more round up, 3 or fewer round down); corrected for 2 weeks\n"
                                         "Term: 38 weeks\n"
                                         "Due date: 2024/5/27\n"
                                         "Due date counted from (rounded to whole weeks): 2024/5/24\n"
                                         "Born early by: 2 weeks, 0 days\n"
                                         "Chronological age: 0 years, 2 months, 21 days\n"
                                         "Chronological age in weeks: 11 weeks, 5 days\n"
                                         "Corrected age: 0 years, 2 months, 7 days\n"
                                         "Corrected age in weeks: 9 weeks, 5 days\n"
                                         "Note: Born less than 3 weeks early: some screening tools correct only for a "
                                         "child born 3 or more weeks early. The corrected age is shown all the same.\n";
    // Texts read as the number reader reads them: a blank, a leading zero, a
    // fraction, days left empty. 34+0 is 42 days short: due 2 March 2024
    // (11 + 29 + 2), 363 days before 28 February 2025 (365 - 2).
    QTest::newRow("texts as typed") << typed(" 2024/01/20.7", "2025/2/28", "34.9+", "", age::GestationSource::GestationalAge)
                                    << "34+0; 2024/3/2; 6/0; 1/1/8; 0/11/26"
                                    << "Date of birth: 2024/1/20\n"
                                       "Date of testing: 2025/2/28\n"
                                       "Gestational age at birth: 34 weeks, 0 days\n"
                                       "Rounded to whole weeks: no\n"
                                       "Term: 40 weeks\n"
                                       "Due date: 2024/3/2\n"
                                       "Born early by: 6 weeks, 0 days\n"
                                       "Chronological age: 1 year, 1 month, 8 days\n"
                                       "Chronological age in weeks: 57 weeks, 6 days\n"
                                       "Corrected age: 0 years, 11 months, 26 days\n"
                                       "Corrected age in weeks: 51 weeks, 6 days\n";
    // clang-format on
}

void tst_CorrectedAge::commandResult()
{
    QFETCH(age::CorrectionEntries, entries);
    QFETCH(QString, figures);
    QFETCH(QString, summary);

    const age::CorrectionResult result = resultOf(age::calculateCorrection(2025, entries));
    const age::Correction &c = result.correction;
    const QString shown = QStringLiteral("%1+%2; %3; %4/%5; %6; %7")
                              .arg(result.gestation.weeks)
                              .arg(result.gestation.days)
                              .arg(showDate(result.dueDate))
                              .arg(c.daysEarly / 7)
                              .arg(c.daysEarly % 7)
                              .arg(show(c.chronological), c.corrected ? show(*c.corrected) : QString());
    QCOMPARE(shown, figures);
    QCOMPARE(QString::fromStdString(result.summary), summary);
}

void tst_CorrectedAge::startingDates_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("birth"); // empty: none

    // The calculator holds the date as its date of birth and of testing at
    // once; today is 15 June 2025.
    for (const TestTableRow &row : readTestTable("correctedage-accepteddates"))
        QTest::newRow(qPrintable(row.name))
            << row.text("date") << (row.flag("asTest") ? row.text("date") : QStringLiteral("2025/6/15"))
            << (row.flag("asBirth") ? row.text("date") : QString());
    // As typed: a leading zero, a blank.
    QTest::newRow("typed with a zero and a blank") << " 2024/05/010"
                                                   << "2024/5/10"
                                                   << "2024/5/10";
}

void tst_CorrectedAge::startingDates()
{
    QFETCH(QString, date);
    QFETCH(QString, test);
    QFETCH(QString, birth);

    const age::StartingDates dates = age::startingDates({2025, 6, 15}, dateTexts(date), dateTexts(date));
    QCOMPARE(showDate(dates.test), test);
    QCOMPARE(dates.birth ? showDate(*dates.birth) : QString(), birth);
}

QTEST_APPLESS_MAIN(tst_CorrectedAge)
#include "tst_correctedage.moc"
