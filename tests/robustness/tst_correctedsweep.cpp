// The corrected age over a spread of dates of birth (every day of three recent
// years, leap year and year ends included, and every 61st day back to 1900),
// each with every gestational age from 20 weeks to 44 weeks 6 days, the three
// terms in turn, and test dates around the due date and the second birthday.
// The expected figures are counted another way: QDate's own day arithmetic
// for the due date, and whole months elapsed plus the days since the last
// "month day" for each age.

#include "age/correctedage.h"

#include <QDate>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr qint64 kCurrentYear = 2025;

age::DateEntry entry(QDate date)
{
    return {date.year(), date.month(), date.day()};
}

QDate toQDate(const age::DateEntry &date)
{
    return QDate(int(date.year), int(date.month), int(date.day));
}

// The age by the borrowing rule, as whole months elapsed (one fewer while the
// day of the month has not come round, which is when 30 days are borrowed)
// and the days left over.
age::Age expectedAge(QDate from, QDate to)
{
    const bool borrow = to.day() < from.day();
    const qint64 months = (qint64(to.year()) * 12 + to.month()) - (qint64(from.year()) * 12 + from.month())
                          - (borrow ? 1 : 0);
    return age::Age{months / 12, months % 12, to.day() - from.day() + (borrow ? 30 : 0)};
}

QString show(const age::Age &a)
{
    return QStringLiteral("%1y %2m %3d").arg(a.years).arg(a.months).arg(a.days);
}

QString show(const std::optional<age::Age> &a)
{
    return a ? show(*a) : QStringLiteral("not yet due");
}

std::vector<QDate> birthDates()
{
    std::vector<QDate> dates;
    for (QDate d(1900, 1, 1); d < QDate(2023, 1, 1); d = d.addDays(61))
        dates.push_back(d);
    for (QDate d(2023, 1, 1); d <= QDate(2025, 12, 31); d = d.addDays(1))
        dates.push_back(d);
    return dates;
}

} // namespace

class tst_CorrectedSweep : public QObject
{
    Q_OBJECT

private slots:
    void againstDayCount();
};

void tst_CorrectedSweep::againstDayCount()
{
    const age::Term terms[] = {age::Term::Weeks40, age::Term::Weeks39, age::Term::Weeks38};
    qint64 checked = 0;
    qint64 notYetDue = 0;
    qint64 atOrAfterTerm = 0;
    int termIndex = 0;

    for (const QDate birth : birthDates()) {
        for (qint64 gestationDays = 20 * 7; gestationDays <= 44 * 7 + 6; ++gestationDays) {
            const age::Term term = terms[termIndex++ % 3];
            const qint64 termDays = qint64(term) * 7;
            const QDate due = birth.addDays(termDays - gestationDays);
            const qint64 early = std::max<qint64>(termDays - gestationDays, 0);

            const QDate tests[] = {birth,
                                   due.addDays(-1),
                                   due,
                                   due.addDays(1),
                                   due.addDays(30),
                                   due.addDays(31),
                                   birth.addYears(2).addDays(-1),
                                   birth.addYears(2)};
            for (const QDate test : tests) {
                const age::Gestation gestation{gestationDays / 7, gestationDays % 7};
                const age::CorrectionOutcome outcome = age::computeCorrectedAge(kCurrentYear, entry(birth), entry(test),
                                                                                gestation, term);
                const auto where = [&] {
                    return QStringLiteral("birth %1, test %2, gestation %3+%4, term %5")
                        .arg(birth.toString(Qt::ISODate), test.toString(Qt::ISODate))
                        .arg(gestation.weeks)
                        .arg(gestation.days)
                        .arg(int(term));
                };

                if (test < birth) {
                    const auto *failure = std::get_if<age::Failure>(&outcome);
                    if (!failure || failure->field != age::Field::DOTy)
                        QFAIL(qPrintable(where()));
                    continue;
                }
                const auto *c = std::get_if<age::Correction>(&outcome);
                if (!c)
                    QFAIL(qPrintable(where()));

                const std::optional<age::Age> corrected = early == 0   ? expectedAge(birth, test)
                                                          : test < due ? std::optional<age::Age>()
                                                                       : expectedAge(due, test);
                if (toQDate(c->dueDate) != due || c->daysEarly != early || c->chronological != expectedAge(birth, test)
                    || c->corrected != corrected) {
                    QFAIL(qPrintable(
                        QStringLiteral("%1: due %2 (expected %3), early %4 (%5), chronological %6 "
                                       "(%7), corrected %8 (%9)")
                            .arg(where(), toQDate(c->dueDate).toString(Qt::ISODate), due.toString(Qt::ISODate))
                            .arg(c->daysEarly)
                            .arg(early)
                            .arg(show(c->chronological), show(expectedAge(birth, test)), show(c->corrected),
                                 show(corrected))));
                }
                ++checked;
                notYetDue += c->notYetDue();
                atOrAfterTerm += c->bornAtOrAfterTerm();
            }
        }
    }
    // The spread reached every kind of result.
    QVERIFY(checked > 1000000);
    QVERIFY(notYetDue > 0);
    QVERIFY(atOrAfterTerm > 0);
}

QTEST_APPLESS_MAIN(tst_CorrectedSweep)
#include "tst_correctedsweep.moc"
