// The corrected age on its own: cases worked out by hand (the day counts are
// in the comments), each refusal with its message and field, and the text
// that Copy Results puts on the clipboard.

#include "age/correctedage.h"
#include "age/correctionreport.h"
#include "support/agetext.h"
#include "support/testtable.h"

#include <QTest>

#include <vector>

using age::Field;
using age::GestationField;
using age::Term;

// Registers age::Term with Qt's meta-type system so that it can serve as a QTest data column and
// be read back with QFETCH in workedByHand.
Q_DECLARE_METATYPE(age::Term)

namespace {

// Turns an outcome into one line for failure messages. Either kind of refusal gives "refused: "
// followed by its message, and a Correction gives "computed". refusals compares this whole line,
// so the prefix must stay the same as the one it builds there.
QString showFailure(const age::CorrectionOutcome &outcome)
{
    if (const auto *failure = std::get_if<age::Failure>(&outcome))
        return QStringLiteral("refused: ") + QString::fromStdString(failure->message);
    if (const auto *failure = std::get_if<age::GestationFailure>(&outcome))
        return QStringLiteral("refused: ") + QString::fromStdString(failure->message);
    return QStringLiteral("computed");
}

// The field a refusal names, as the window calls it.
QString fieldName(const age::CorrectionOutcome &outcome)
{
    // Maps a date refusal's field to the window's object name for it. These are the same names
    // refusalMovesTheFocus expects to hold the focus after a refusal.
    if (const auto *failure = std::get_if<age::Failure>(&outcome)) {
        switch (failure->field) {
        case Field::DOBy: return QStringLiteral("DOByFld");
        case Field::DOBm: return QStringLiteral("DOBmFld");
        case Field::DOBd: return QStringLiteral("DOBdFld");
        case Field::DOTy: return QStringLiteral("DOTyFld");
        case Field::DOTm: return QStringLiteral("DOTmFld");
        case Field::DOTd: return QStringLiteral("DOTdFld");
        }
    }
    // Any gestation field other than Weeks is reported as the days field.
    if (const auto *failure = std::get_if<age::GestationFailure>(&outcome))
        return failure->field == GestationField::Weeks ? QStringLiteral("GAwFld") : QStringLiteral("GAdFld");
    // A computed Correction names no field, so its name is empty.
    return QString();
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
};

// Each row read from the table feeds one call of computeCorrectedAge, with the current year fixed
// at 2025.
void tst_CorrectedAge::workedByHand_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<Term>("term");
    QTest::addColumn<QString>("due");
    QTest::addColumn<int>("daysEarly");
    QTest::addColumn<QString>("chronological");
    QTest::addColumn<QString>("corrected"); // empty: not yet due
    QTest::addColumn<QString>("notes");     // T at or after term, 2 past 24 months, N not yet due

    // The day counts of each case are worked out in the table's comments.
    for (const TestTableRow &row : readTestTable("correctedage-workedbyhand"))
        QTest::newRow(qPrintable(row.name))
            << row.text("birth") << row.text("test") << row.text("gestation") << Term(row.number("term"))
            << row.text("due") << int(row.number("daysEarly")) << row.text("chronological") << row.text("corrected")
            << row.text("notes");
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
    QFETCH(QString, notes);

    // The year 2025 passed first is the current year that birth dates are judged against. A
    // refusal fails the row and prints its message through showFailure.
    const age::CorrectionOutcome outcome = age::computeCorrectedAge(2025, parseDate(birth), parseDate(test),
                                                                    parseGestation(gestation), term);
    QVERIFY2(std::holds_alternative<age::Correction>(outcome), qPrintable(showFailure(outcome)));
    const auto &c = std::get<age::Correction>(outcome);

    QCOMPARE(showDate(c.dueDate), due);
    QCOMPARE(c.daysEarly, qint64(daysEarly));
    QCOMPARE(show(c.chronological), chronological);
    // A missing corrected age compares as an empty string, which is what the empty column of a
    // not-yet-due row expects.
    QCOMPARE(c.corrected ? show(*c.corrected) : QString(), corrected);
    QCOMPARE(c.bornAtOrAfterTerm(), notes.contains(QLatin1Char('T')));
    QCOMPARE(c.pastCorrectingAge(), notes.contains(QLatin1Char('2')));
    QCOMPARE(c.notYetDue(), notes.contains(QLatin1Char('N')));
    // The number of notes must equal the length of the notes column. So that column holds exactly
    // one letter per note and nothing else: "T2" expects two notes, and "" expects none.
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

    // The entries are parsed up front. The two lambdas below then hand them to computeCorrectedAge
    // one field at a time, as the window's fields would.
    const age::DateEntry b = parseDate(birth);
    const age::DateEntry t = parseDate(test);
    const age::Gestation g = parseGestation(gestation);
    // Each field read appends one letter. readOrder therefore shows which fields the computation
    // read before refusing, and in what order.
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
            // Reached only for a value outside the listed Field cases; it reads as zero and
            // records no letter.
            return 0;
        },
        [&](GestationField f) {
            readOrder += f == GestationField::Weeks ? 'w' : 'd';
            return f == GestationField::Weeks ? g.weeks : g.days;
        },
        Term::Weeks40);

    // The whole line is compared, so an outcome that was computed fails here as "computed" instead
    // of a refusal.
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

// Birth dates are judged against the year 2025, while test dates are given no year. One date can
// therefore be accepted in one role and refused in the other.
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
    // Worked numbers: 30 weeks 4 days is 214 days and the 40-week term is 280, so the baby is 66
    // days early, or 9 weeks 3 days. 66 days after 2023/11/15 is 2024/1/20. From birth to test is
    // 366 + 17 = 383 days, which is 54 weeks 5 days, and 383 - 66 = 317 days, which is 45 weeks 2
    // days.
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
    // 28 weeks is 196 days, 84 short of term, which puts the due date at 2024/4/3; the 2024/3/1
    // test falls before it. std::get throws if the outcome is a refusal.
    const auto notDue = std::get<age::Correction>(
        age::computeCorrectedAge(2025, {2024, 1, 10}, early, {28, 0}, Term::Weeks40));
    const QString text = QString::fromStdString(
        age::correctionSummary({2024, 1, 10}, early, {28, 0}, Term::Weeks40, notDue));
    // Only the end of the text is checked, so the lines above it may change without failing this
    // case.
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
    // describeAge gets all three parts, but describeWeeks gets only the days column. The weeks
    // column therefore depends on the days alone.
    QCOMPARE(QString::fromStdString(age::describeAge({years, months, days})), age);
    QCOMPARE(QString::fromStdString(age::describeWeeks(days)), weeks);
}

QTEST_APPLESS_MAIN(tst_CorrectedAge)
#include "tst_correctedage.moc"
