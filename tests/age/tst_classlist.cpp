// A class list row by row: the columns found by their headers, and each row's
// figures or refusal, every value worked by hand.

#include "age/classlist.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<age::DateOrder>)

namespace {

constexpr std::int64_t kCurrentYear = 2026;

// The result columns joined by "|", then " / " and the refusal.
QString describe(const age::ClassListResult &result)
{
    QStringList columns;
    for (const std::string &column : result.columns)
        columns << QString::fromStdString(column);
    return columns.join(QLatin1Char('|')) + QStringLiteral(" / ") + QString::fromStdString(result.error);
}

// "-" for a column not found.
QString describe(const std::optional<std::size_t> &column)
{
    return column ? QString::number(*column) : QStringLiteral("-");
}

QString describe(const std::variant<age::ClassListColumns, std::string> &found)
{
    if (const auto *message = std::get_if<std::string>(&found))
        return QString::fromStdString(*message);
    const auto &columns = std::get<age::ClassListColumns>(found);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(columns.birth)
        .arg(describe(columns.test), describe(columns.gestationalAge), describe(columns.dueDate));
}

const QString kRefused = QStringLiteral("|||||||||| / ");

} // namespace

class tst_ClassList : public QObject
{
    Q_OBJECT

private slots:
    void findsColumns_data();
    void findsColumns();
    void computesRows_data();
    void computesRows();
    void readsTheDateForAll_data();
    void readsTheDateForAll();
};

void tst_ClassList::findsColumns_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<bool>("testDateForAll");
    QTest::addColumn<QString>("found");

    QTest::newRow("case, blanks and underscores")
        << QStringList{"Name", " Date of Birth ", "TEST_DATE"} << false << QStringLiteral("1 2 - -");
    QTest::newRow("every column") << QStringList{"dob", "Gestational age", "Due date", "date of testing"} << false
                                  << QStringLiteral("0 3 1 2");
    QTest::newRow("the first match counts")
        << QStringList{"Birth", "DOB", "Test date", "Date of test"} << false << QStringLiteral("0 2 - -");
    QTest::newRow("one date for all") << QStringList{"Name", "DOB"} << true << QStringLiteral("1 - - -");
    QTest::newRow("Spanish") << QStringList{"Nombre", "Fecha de nacimiento", "Fecha de evaluación", "Edad gestacional"}
                             << false << QStringLiteral("1 2 3 -");
    QTest::newRow("French, capitals with accents")
        << QStringList{"ÉLÈVE", "DATE DE NAISSANCE", "Date de passation", "ÂGE GESTATIONNEL"} << false
        << QStringLiteral("1 2 3 -");
    QTest::newRow("German") << QStringList{"Testdatum", "Geburtsdatum", "Errechneter Geburtstermin"} << false
                            << QStringLiteral("1 0 - 2");
    QTest::newRow("Spanish without accents")
        << QStringList{"fecha_de_nacimiento", "fecha de evaluacion"} << false << QStringLiteral("0 1 - -");
    QTest::newRow("a test column unused with one date for all")
        << QStringList{"DOB", "Test date"} << true << QStringLiteral("0 - - -");
    QTest::newRow("no test column")
        << QStringList{"Name", "DOB"} << false
        << QStringLiteral("No column of dates of testing: name one \"date of testing\" or \"test date\", or give one "
                          "date of testing for the whole list");
    QTest::newRow("no birth column")
        << QStringList{"Name", "Born on", "Test date"} << false
        << QStringLiteral("No column of dates of birth: name one \"date of birth\", \"birth\" or \"DOB\"");
}

void tst_ClassList::findsColumns()
{
    QFETCH(QStringList, headers);
    QFETCH(bool, testDateForAll);
    QFETCH(QString, found);

    std::vector<std::string> texts;
    for (const QString &header : headers)
        texts.push_back(header.toStdString());
    QCOMPARE(describe(age::findClassListColumns(texts, testDateForAll)), found);
}

void tst_ClassList::computesRows_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("dueDate");
    QTest::addColumn<std::optional<age::DateOrder>>("order");
    QTest::addColumn<QString>("result");

    const std::optional<age::DateOrder> none;
    const auto dmy = std::optional(age::DateOrder::DayMonthYear);
    const auto mdy = std::optional(age::DateOrder::MonthDayYear);

    // 13 < 29: borrow 30 days (43) from the month (11): 10 years 9 months 14
    // days. 2016/2/29 to 2026/3/1 is 3653 days, then 275 + 12 more: 3940 days,
    // 3940 / 365.25 = 10.787.
    QTest::newRow("29 February, year first") << "2016-02-29"
                                             << "2026/12/13"
                                             << ""
                                             << "" << none << "10|9|14|129|14|3940|10.79|||| / ";
    QTest::newRow("day first with its order") << "29.02.2016"
                                              << "13.12.2026"
                                              << ""
                                              << "" << dmy << "10|9|14|129|14|3940|10.79|||| / ";
    // 3 April 2016 to 3 April 2026: 3650 days and the leap days of 2020 and
    // 2024; 3652 / 365.25 = 9.9986.
    QTest::newRow("03/04/2016 day first") << "03/04/2016"
                                          << "2026-04-03"
                                          << ""
                                          << "" << dmy << "10|0|0|120|0|3652|10.00|||| / ";
    // 4 March 2016: 3 < 4 borrows 30 days (33) from April (3): 10 years 0
    // months 29 days; 3652 + 30 = 3682 days, 10.081 years.
    QTest::newRow("03/04/2016 month first") << "03/04/2016"
                                            << "2026-04-03"
                                            << ""
                                            << "" << mdy << "10|0|29|120|29|3682|10.08|||| / ";
    QTest::newRow("03/04/2016 without an order")
        << "03/04/2016"
        << "2026-04-03"
        << ""
        << "" << none
        << kRefused + "Date of birth \"03/04/2016\" could be day-month-year or month-day-year: choose the date order";
    QTest::newRow("ambiguous date of testing")
        << "2016-04-03"
        << "03/04/2026"
        << ""
        << "" << none
        << kRefused + "Date of testing \"03/04/2026\" could be day-month-year or month-day-year: choose the date order";
    QTest::newRow("29 February in a non-leap year") << "2015-02-29"
                                                    << "2026-01-10"
                                                    << ""
                                                    << "" << none << kRefused + "DOB day must range from 1 to 28";
    QTest::newRow("test on 29 February of 2023") << "2015-02-28"
                                                 << "2023-02-29"
                                                 << ""
                                                 << "" << none << kRefused + "Test day must range from 1 to 28";
    QTest::newRow("letters") << "abc"
                             << "2026-01-10"
                             << ""
                             << "" << none << kRefused + "Date of birth \"abc\" is not a date such as 2016-02-29";
    QTest::newRow("empty date of birth as empty fields")
        << ""
        << "2026-01-10"
        << ""
        << "" << none << kRefused + "DOB year must range from 1900 to 2026";
    QTest::newRow("birth year checked before an unreadable test date")
        << "1899-05-05"
        << "soon"
        << ""
        << "" << none << kRefused + "DOB year must range from 1900 to 2026";
    QTest::newRow("unreadable test date")
        << "2016-05-05"
        << "soon"
        << ""
        << "" << none << kRefused + "Date of testing \"soon\" is not a date such as 2016-02-29";
    QTest::newRow("test before birth") << "2020-05-10"
                                       << "2019-01-01"
                                       << ""
                                       << "" << none << kRefused + "Date of Test must be later than Date of Birth";

    // 32+0 is 56 days early: due 15 January + 56 = 11 March 2024. 10 < 15
    // borrows: 0 years 11 months 25 days, 361 days (0.988 years); from the
    // due date 10 < 11 borrows (40, month 0), then 0 < 3 borrows 12 months:
    // 0 years 9 months 29 days.
    QTest::newRow("corrected by the gestational age") << "2024-01-15"
                                                      << "2025-01-10"
                                                      << "32+0"
                                                      << "" << none << "0|11|25|11|25|361|0.99|0|9|29| / ";
    QTest::newRow("corrected by the due date") << "2024-01-15"
                                               << "2025-01-10"
                                               << ""
                                               << "2024-03-11" << none << "0|11|25|11|25|361|0.99|0|9|29| / ";
    QTest::newRow("whole weeks") << "2024-01-15"
                                 << "2025-01-10"
                                 << " 32 "
                                 << "" << none << "0|11|25|11|25|361|0.99|0|9|29| / ";
    // 10 May to 1 August 2024: 1 < 10 borrows, 0 years 2 months 21 days;
    // 21 + 30 + 31 + 1 = 83 days, 0.227 years.
    QTest::newRow("born at term")
        << "2024-05-10"
        << "2024-08-01"
        << "40+0"
        << "" << none
        << "0|2|21|2|21|83|0.23|0|2|21|Born at or after term: no correction, the corrected age equals the "
           "chronological age. / ";
    // 30+0 is 70 days early: due 12 March 2025; 19 days old, 0.052 years.
    QTest::newRow("not yet due") << "2025-01-01"
                                 << "2025-01-20"
                                 << "30+0"
                                 << "" << none
                                 << "0|0|19|0|19|19|0.05||||Not yet due: the date of testing is before the due date, "
                                    "so there is no corrected age. / ";
    QTest::newRow("gestation out of range")
        << "2024-01-15"
        << "2025-01-10"
        << "19+6"
        << "" << none << kRefused + "Gestational age weeks must range from 20 to 44";
    QTest::newRow("gestation days out of range")
        << "2024-01-15"
        << "2025-01-10"
        << "32+7"
        << "" << none << kRefused + "Gestational age days must range from 0 to 6";
    QTest::newRow("gestation in letters")
        << "2024-01-15"
        << "2025-01-10"
        << "32 weeks"
        << "" << none << kRefused + "Gestational age \"32 weeks\" is not weeks and days such as 34+2";
    QTest::newRow("both gestation and due date")
        << "2024-01-15"
        << "2025-01-10"
        << "32+0"
        << "2024-03-11" << none << kRefused + "Give the gestational age or the due date, not both";
    QTest::newRow("dates refused before the gestation") << "2015-02-29"
                                                        << "2025-01-10"
                                                        << "abc"
                                                        << "" << none << kRefused + "DOB day must range from 1 to 28";
}

void tst_ClassList::computesRows()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, gestation);
    QFETCH(QString, dueDate);
    QFETCH(std::optional<age::DateOrder>, order);
    QFETCH(QString, result);

    const age::ClassListRow row{birth.toStdString(), test.toStdString(), gestation.toStdString(),
                                dueDate.toStdString()};
    QCOMPARE(describe(age::computeClassListRow(kCurrentYear, row, order)), result);
}

void tst_ClassList::readsTheDateForAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<age::DateOrder>>("order");
    QTest::addColumn<bool>("reads");

    QTest::newRow("year first") << "2026-03-02" << std::optional<age::DateOrder>() << true;
    QTest::newRow("day first with its order") << "02.03.2026" << std::optional(age::DateOrder::DayMonthYear) << true;
    QTest::newRow("day first without an order") << "02.03.2026" << std::optional<age::DateOrder>() << false;
    QTest::newRow("empty") << " " << std::optional<age::DateOrder>() << false;
    QTest::newRow("letters") << "today" << std::optional<age::DateOrder>() << false;
}

void tst_ClassList::readsTheDateForAll()
{
    QFETCH(QString, text);
    QFETCH(std::optional<age::DateOrder>, order);
    QFETCH(bool, reads);

    QCOMPARE(age::readsAsClassListDate(text.toStdString(), order), reads);
}

QTEST_APPLESS_MAIN(tst_ClassList)
#include "tst_classlist.moc"
