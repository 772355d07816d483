// A class list row by row: the columns found by their headers, and each row's
// figures or refusal, every value worked by hand.

#include "age/classlist.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<age::DateOrder>)

namespace {

constexpr std::int64_t kCurrentYear = 2026;

// The result columns but the refusal joined by "|", then " / " and the
// refusal.
QString describe(const age::ClassListResult &result)
{
    QStringList columns;
    for (std::size_t column = 0; column + 1 < age::kResultColumns.size(); ++column)
        columns << QString::fromStdString(age::resultText(result, column));
    return columns.join(QLatin1Char('|')) + QStringLiteral(" / ") + QString::fromStdString(result.error);
}

// A date read, or the refusal.
QString describe(const std::variant<age::DateEntry, std::string> &read)
{
    if (const auto *message = std::get_if<std::string>(&read))
        return QString::fromStdString(*message);
    const auto &date = std::get<age::DateEntry>(read);
    return QStringLiteral("%1-%2-%3").arg(date.year).arg(date.month).arg(date.day);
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
    void datesFitOrders_data();
    void datesFitOrders();
    void gestationalAgesAsFormsWriteThem_data();
    void gestationalAgesAsFormsWriteThem();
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
    QTest::newRow("German due date, short")
        << QStringList{"Geburtsdatum", "Testdatum", "Geburtstermin"} << false << QStringLiteral("0 1 - 2");
    QTest::newRow("German record forms") << QStringList{"Name", "Geb.-Datum", "Testdatum", "SSW", "ET"} << false
                                         << QStringLiteral("1 2 3 4");
    QTest::newRow("German, other words") << QStringList{"Geburtstag", "Untersuchungsdatum", "errechneter Termin"}
                                         << false << QStringLiteral("0 1 - 2");
    QTest::newRow("German Entbindungstermin")
        << QStringList{"Geburtsdatum", "Testdatum", "Entbindungstermin"} << false << QStringLiteral("0 1 - 2");
    QTest::newRow("French record forms") << QStringList{"Nom", "Né(e) le", "Date du bilan", "SA", "DPA"} << false
                                         << QStringLiteral("1 2 3 4");
    QTest::newRow("French AG and terme") << QStringList{"Date de naissance", "Date de passation", "AG"} << false
                                         << QStringLiteral("0 1 2 -");
    QTest::newRow("French terme") << QStringList{"Date de naissance", "Date de passation", "Terme"} << false
                                  << QStringLiteral("0 1 2 -");
    QTest::newRow("Spanish record forms")
        << QStringList{"Fecha de nacimiento", "Fecha de aplicación", "SG", "FPP"} << false << QStringLiteral("0 1 2 3");
    QTest::newRow("Spanish EG") << QStringList{"Fecha de nacimiento", "Fecha de aplicacion", "EG"} << false
                                << QStringLiteral("0 1 2 -");
    QTest::newRow("Spanish semanas de gestación")
        << QStringList{"Fecha de nacimiento", "Fecha de evaluación", "Semanas de gestación"} << false
        << QStringLiteral("0 1 2 -");
    QTest::newRow("English abbreviations")
        << QStringList{"D.O.B.", "Test date", "GA", "EDD"} << false << QStringLiteral("0 1 2 3");
    QTest::newRow("English Born and Birthdate")
        << QStringList{"Born", "Birthdate", "Date of testing"} << false << QStringLiteral("0 2 - -");
    QTest::newRow("Spanish without accents")
        << QStringList{"fecha_de_nacimiento", "fecha de evaluacion"} << false << QStringLiteral("0 1 - -");
    QTest::newRow("a test column unused with one date for all")
        << QStringList{"DOB", "Test date"} << true << QStringLiteral("0 - - -");
    QTest::newRow("no test column")
        << QStringList{"Name", "DOB"} << false
        << QStringLiteral("No column of dates of testing: name one \"date of testing\" or \"test date\", say which "
                          "column it is, or give one date of testing for the whole list");
    QTest::newRow("no birth column")
        << QStringList{"Name", "Born on", "Test date"} << false
        << QStringLiteral("No column of dates of birth: name one \"date of birth\", \"birth\" or \"DOB\", or say "
                          "which column it is");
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
    QTest::newRow("empty date of birth") << ""
                                         << "2026-01-10"
                                         << ""
                                         << "" << none << kRefused + "Date of birth is empty";
    QTest::newRow("empty date of testing") << "2016-01-10"
                                           << " "
                                           << ""
                                           << "" << none << kRefused + "Date of testing is empty";
    // A two-digit year: 2016 and 2026, as in the first row.
    QTest::newRow("two-digit years")
        << "29.02.16"
        << "13.12.26"
        << ""
        << "" << dmy << "10|9|14|129|14|3940|10.79||||Birth year 16 read as 2016. Test year 26 read as 2026. / ";
    // 30 would be 2030, after the date of testing: 1930. 10 >= 5: 5 days;
    // 1 < 6 borrows 12 months: 7 months, 95 years; 34918 days, 95.600 years.
    QTest::newRow("two-digit birth year of the last century")
        << "6/5/30"
        << "2026-01-10"
        << ""
        << "" << mdy << "95|7|5|1147|5|34918|95.60||||Birth year 30 read as 1930. / ";
    QTest::newRow("a date that fits one order, none chosen") << "29.02.2016"
                                                             << "2026-12-13"
                                                             << ""
                                                             << "" << none << "10|9|14|129|14|3940|10.79|||| / ";
    QTest::newRow("month first, none chosen") << "2/29/2016"
                                              << "12/13/2026"
                                              << ""
                                              << "" << none << "10|9|14|129|14|3940|10.79|||| / ";
    QTest::newRow("a date that fits the other order only")
        << "29.02.2016"
        << "2026-12-13"
        << ""
        << "" << mdy << kRefused + "Date of birth \"29.02.2016\" reads only as day-month-year, not in the order chosen";
    QTest::newRow("an impossible day in its only order") << "31.02.2016"
                                                         << "2026-12-13"
                                                         << ""
                                                         << "" << none << kRefused + "DOB day must range from 1 to 29";
    QTest::newRow("not a date, with an example in the order chosen")
        << "2016/13/40"
        << "2026-12-13"
        << ""
        << "" << dmy << kRefused + "DOB month must range from 1 to 12";
    QTest::newRow("month 13 in no order")
        << "13/13/2016"
        << "2026-12-13"
        << ""
        << "" << dmy << kRefused + "Date of birth \"13/13/2016\" is not a date such as 29.02.2016";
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
        << "thirty-two"
        << "" << none << kRefused + "Gestational age \"thirty-two\" is not weeks and days such as 34+2";
    // 38+0 is 14 days early: due 24 May; tested 5 days after birth.
    QTest::newRow("two notes, one space between")
        << "2024-05-10"
        << "2024-05-15"
        << "38+0"
        << "" << none
        << "0|0|5|0|5|5|0.01||||Not yet due: the date of testing is before the due date, so there is no corrected "
           "age. Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks "
           "early. The corrected age is shown all the same. / ";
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
    QCOMPARE(describe(age::computeClassListRow({kCurrentYear, order}, row)), result);
}

void tst_ClassList::readsTheDateForAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<age::DateOrder>>("order");
    QTest::addColumn<QString>("read");

    const std::optional<age::DateOrder> none;
    const auto dmy = std::optional(age::DateOrder::DayMonthYear);
    QTest::newRow("year first") << "2026-03-02" << none << "2026-3-2";
    QTest::newRow("day first with its order") << "02.03.2026" << dmy << "2026-3-2";
    QTest::newRow("two-digit year") << "2.3.26" << dmy << "2026-3-2";
    QTest::newRow("either order without one")
        << "02.03.2026" << none
        << "Date of testing \"02.03.2026\" could be day-month-year or month-day-year: choose the date order";
    QTest::newRow("a day that does not exist") << "31.02.2026" << dmy << "Test day must range from 1 to 28";
    QTest::newRow("a month that does not exist") << "2026-13-01" << none << "Test month must range from 1 to 12";
    QTest::newRow("empty") << " " << none << "Date of testing is empty";
    QTest::newRow("letters") << "today" << none << "Date of testing \"today\" is not a date such as 2016-02-29";
}

void tst_ClassList::readsTheDateForAll()
{
    QFETCH(QString, text);
    QFETCH(std::optional<age::DateOrder>, order);
    QFETCH(QString, read);

    QCOMPARE(describe(age::readClassListTestDate(text.toStdString(), {kCurrentYear, order})), read);
}

void tst_ClassList::datesFitOrders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("fits");

    QTest::newRow("year first") << "2016-02-29" << unsigned(age::kFitsYearFirst);
    QTest::newRow("year first with dots") << "2016.2.29" << unsigned(age::kFitsYearFirst);
    QTest::newRow("day first alone") << "29.02.2016" << unsigned(age::kFitsDayFirst);
    QTest::newRow("month first alone") << "02/29/16" << unsigned(age::kFitsMonthFirst);
    QTest::newRow("either") << "03/04/2016" << unsigned(age::kFitsDayFirst | age::kFitsMonthFirst);
    QTest::newRow("an impossible day still fits its shape") << "31.02.2016" << unsigned(age::kFitsDayFirst);
    QTest::newRow("three-digit year") << "03/04/201" << 0u;
    QTest::newRow("words") << "soon" << 0u;
}

void tst_ClassList::datesFitOrders()
{
    QFETCH(QString, text);
    QFETCH(unsigned, fits);

    QCOMPARE(age::classListDateFits(text.toStdString()), fits);
}

void tst_ClassList::gestationalAgesAsFormsWriteThem_data()
{
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<bool>("looksLikeOne");

    // 30+2 is 68 days early: due 2024-01-15 + 68 = 23 March 2024; from it to
    // 10 January 2025: 10 < 23 borrows (40 - 23 = 17 days, month 0), 0 < 3
    // borrows: 9 months 17 days.
    QTest::newRow("French") << "30 SA + 2 j" << true;
    QTest::newRow("German") << "30+2 SSW" << true;
    QTest::newRow("plain") << "30+2" << true;
    QTest::newRow("spaced") << " 30 + 2 " << true;
    QTest::newRow("German days") << "30 SSW + 2 T" << true;
}

void tst_ClassList::gestationalAgesAsFormsWriteThem()
{
    QFETCH(QString, gestation);
    QFETCH(bool, looksLikeOne);

    const age::ClassListRow row{"2024-01-15", "2025-01-10", gestation.toStdString(), ""};
    QCOMPARE(describe(age::computeClassListRow({kCurrentYear, std::nullopt}, row)),
             QStringLiteral("0|11|25|11|25|361|0.99|0|9|17| / "));
    QCOMPARE(age::looksLikeGestationalAge(gestation.toStdString()), looksLikeOne);
    // Whole weeks with a unit: 32 SG as 32+0.
    const age::ClassListRow weeks{"2024-01-15", "2025-01-10", "32 SG", ""};
    QCOMPARE(describe(age::computeClassListRow({kCurrentYear, std::nullopt}, weeks)),
             QStringLiteral("0|11|25|11|25|361|0.99|0|9|29| / "));
    QVERIFY(!age::looksLikeGestationalAge("32"));
    QVERIFY(!age::looksLikeGestationalAge("12+0"));
}

QTEST_APPLESS_MAIN(tst_ClassList)
#include "tst_classlist.moc"
