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
    void knowsEachName_data();
    void knowsEachName();
    void soundsLikeGestation_data();
    void soundsLikeGestation();
    void computesRows_data();
    void computesRows();
    void readsTheDateForAll_data();
    void readsTheDateForAll();
    void datesFitOrders_data();
    void datesFitOrders();
    void gestationalAgesAsFormsWriteThem_data();
    void gestationalAgesAsFormsWriteThem();
    void gestationalAgesNotRead_data();
    void gestationalAgesNotRead();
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
    QTest::newRow("Brazilian school list") << QStringList{"Matrícula", "Nome", "Data Nasc.", "DATA DA AVALIAÇÃO", "IG"}
                                           << false << QStringLiteral("2 3 4 -");
    QTest::newRow("Brazilian birth registry, one date for all")
        << QStringList{"NUMERODN", "DTNASC", "GESTACAO", "SEMAGESTAC"} << true << QStringLiteral("1 - 3 -");
    QTest::newRow("Brazilian prenatal record")
        << QStringList{"Nome", "Dt. Nasc.", "Data da aplicação", "DPP"} << false << QStringLiteral("1 2 - 3");
    QTest::newRow("Italian school list") << QStringList{"Cognome", "Nome", "Data di nascita", "Data somministrazione",
                                                        "EG"}
                                         << false << QStringLiteral("2 3 4 -");
    QTest::newRow("Italian, capitals with accents")
        << QStringList{"DATA_NASCITA", "DATA DEL TEST", "ETÀ GESTAZIONALE"} << false << QStringLiteral("0 1 2 -");
    QTest::newRow("Italian due date") << QStringList{"Nato/a il", "Data di somministrazione", "DPP"} << false
                                      << QStringLiteral("0 1 - 2");
    // What is not a date of birth, a date of testing or a gestational age,
    // however close: the number of the Brazilian live-birth declaration, the
    // registry's coded class of gestation, the day of delivery (the birth,
    // not the due date), a place of birth.
    QTest::newRow("Brazilian look-alikes")
        << QStringList{"DN", "Data do parto", "Gestação", "GESTACAO", "Data de nascimento", "Data do teste"} << false
        << QStringLiteral("4 5 - -");
    QTest::newRow("Italian look-alikes") << QStringList{"Nato a",         "Luogo di nascita",
                                                        "Data del parto", "Data di nascita",
                                                        "Data",           "Data test"}
                                         << false << QStringLiteral("3 5 - -");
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

void tst_ClassList::knowsEachName_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("found");

    // The header among {"Name", header, "Date of birth", "Date of testing"}:
    // a name of births takes column 1 from "Date of birth", one of tests
    // takes it from "Date of testing", and a gestational age or a due date
    // is found in it.
    const QString birth = QStringLiteral("1 3 - -");
    const QString test = QStringLiteral("2 1 - -");
    const QString gestation = QStringLiteral("2 3 1 -");
    const QString due = QStringLiteral("2 3 - 1");
    const QString none = QStringLiteral("2 3 - -");

    // Brazil.
    QTest::newRow("Data de nascimento") << "Data de nascimento" << birth;
    QTest::newRow("Data nascimento") << "Data nascimento" << birth;
    QTest::newRow("data_nascimento") << "data_nascimento" << birth;
    QTest::newRow("Nascimento") << "Nascimento" << birth;
    QTest::newRow("Data nasc.") << "Data nasc." << birth;
    QTest::newRow("Data Nasc") << "Data Nasc" << birth;
    QTest::newRow("Data de nasc.") << "Data de nasc." << birth;
    QTest::newRow("Dt. Nasc.") << "Dt. Nasc." << birth;
    QTest::newRow("Dt. Nascimento") << "Dt. Nascimento" << birth;
    QTest::newRow("Dt nasc") << "Dt nasc" << birth;
    QTest::newRow("dt_nasc") << "dt_nasc" << birth;
    QTest::newRow("Nasc.") << "Nasc." << birth;
    QTest::newRow("DTNASC") << "DTNASC" << birth;
    QTest::newRow("Data da avaliação") << "Data da avaliação" << test;
    QTest::newRow("Data da avaliacao") << "Data da avaliacao" << test;
    QTest::newRow("DATA DE AVALIAÇÃO") << "DATA DE AVALIAÇÃO" << test;
    QTest::newRow("Data de avaliacao") << "Data de avaliacao" << test;
    QTest::newRow("Data da aplicação") << "Data da aplicação" << test;
    QTest::newRow("Data da aplicacao") << "Data da aplicacao" << test;
    QTest::newRow("Data de aplicação") << "Data de aplicação" << test;
    QTest::newRow("Data de aplicacao") << "Data de aplicacao" << test;
    QTest::newRow("Data do teste") << "Data do teste" << test;
    QTest::newRow("Data do exame") << "Data do exame" << test;
    QTest::newRow("Idade gestacional") << "Idade gestacional" << gestation;
    QTest::newRow("Idade gestacional (semanas)") << "Idade gestacional (semanas)" << gestation;
    QTest::newRow("IG") << "IG" << gestation;
    QTest::newRow("Semanas de gestação") << "Semanas de gestação" << gestation;
    QTest::newRow("Semanas de gestacao") << "Semanas de gestacao" << gestation;
    QTest::newRow("Sem. gestação") << "Sem. gestação" << gestation;
    QTest::newRow("SEM. GESTAÇÃO") << "SEM. GESTAÇÃO" << gestation;
    QTest::newRow("Sem. gestacao") << "Sem. gestacao" << gestation;
    QTest::newRow("SEMAGESTAC") << "SEMAGESTAC" << gestation;
    QTest::newRow("Data provável do parto") << "Data provável do parto" << due;
    QTest::newRow("Data provavel do parto") << "Data provavel do parto" << due;
    QTest::newRow("Data provável de parto") << "Data provável de parto" << due;
    QTest::newRow("Data provavel de parto") << "Data provavel de parto" << due;
    QTest::newRow("DPP") << "DPP" << due;
    QTest::newRow("Data prevista do parto") << "Data prevista do parto" << due;
    QTest::newRow("Data prevista para o parto") << "Data prevista para o parto" << due;

    // Italy.
    QTest::newRow("Data di nascita") << "Data di nascita" << birth;
    QTest::newRow("Data nascita") << "Data nascita" << birth;
    QTest::newRow("DATA_NASCITA") << "DATA_NASCITA" << birth;
    QTest::newRow("Nascita") << "Nascita" << birth;
    QTest::newRow("Nato il") << "Nato il" << birth;
    QTest::newRow("Nata il") << "Nata il" << birth;
    QTest::newRow("Nato/a il") << "Nato/a il" << birth;
    QTest::newRow("Data di somministrazione") << "Data di somministrazione" << test;
    QTest::newRow("Data somministrazione") << "Data somministrazione" << test;
    QTest::newRow("Data del test") << "Data del test" << test;
    QTest::newRow("Data test") << "Data test" << test;
    QTest::newRow("Data della prova") << "Data della prova" << test;
    QTest::newRow("Data valutazione") << "Data valutazione" << test;
    QTest::newRow("Data di valutazione") << "Data di valutazione" << test;
    QTest::newRow("Età gestazionale") << "Età gestazionale" << gestation;
    QTest::newRow("Eta gestazionale") << "Eta gestazionale" << gestation;
    QTest::newRow("Eta' gestazionale") << "Eta' gestazionale" << gestation;
    QTest::newRow("Eta’ gestazionale, a typographic apostrophe") << "Eta’ gestazionale" << gestation;
    QTest::newRow("Età gestazionale (settimane)") << "Età gestazionale (settimane)" << gestation;
    QTest::newRow("Eta gestazionale (settimane)") << "Eta gestazionale (settimane)" << gestation;
    QTest::newRow("Eta' gestazionale (settimane)") << "Eta' gestazionale (settimane)" << gestation;
    QTest::newRow("EG") << "EG" << gestation;
    QTest::newRow("SG") << "SG" << gestation;
    QTest::newRow("Settimane di gestazione") << "Settimane di gestazione" << gestation;
    QTest::newRow("Settimane gestazionali") << "Settimane gestazionali" << gestation;
    QTest::newRow("Sett. gestazione") << "Sett. gestazione" << gestation;
    QTest::newRow("Data presunta del parto") << "Data presunta del parto" << due;
    QTest::newRow("Data presunta parto") << "Data presunta parto" << due;
    QTest::newRow("Data prevista del parto") << "Data prevista del parto" << due;
    QTest::newRow("Data prevista parto") << "Data prevista parto" << due;

    // Near misses, in neither language's tables.
    QTest::newRow("DN") << "DN" << none;
    QTest::newRow("GESTACAO") << "GESTACAO" << none;
    QTest::newRow("Data do parto") << "Data do parto" << none;
    QTest::newRow("Data del parto") << "Data del parto" << none;
    QTest::newRow("DUM") << "DUM" << none;
    QTest::newRow("Nato a") << "Nato a" << none;
    QTest::newRow("Data nasc. mãe") << "Data nasc. mãe" << none;
    QTest::newRow("Idade") << "Idade" << none;
    QTest::newRow("Età") << "Età" << none;
}

void tst_ClassList::knowsEachName()
{
    QFETCH(QString, header);
    QFETCH(QString, found);

    const std::vector<std::string> headers{"Name", header.toStdString(), "Date of birth", "Date of testing"};
    QCOMPARE(describe(age::findClassListColumns(headers, false)), found);
}

void tst_ClassList::soundsLikeGestation_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("soundsLikeOne");

    // Headers the finder does not take, which still name a gestational age or
    // a due date: left unused, the user hears of them.
    QTest::newRow("Weeks at birth") << "Weeks at birth" << true;
    QTest::newRow("Semanas ao nascer") << "Semanas ao nascer" << true;
    QTest::newRow("Settimane alla nascita") << "Settimane alla nascita" << true;
    QTest::newRow("DPP ecografica") << "DPP ecografica" << true;
    QTest::newRow("DPP (USG)") << "DPP (USG)" << true;
    QTest::newRow("Nascita") << "Nascita" << false;
    QTest::newRow("Cognome") << "Cognome" << false;
    QTest::newRow("Observações") << "Observações" << false;
}

void tst_ClassList::soundsLikeGestation()
{
    QFETCH(QString, header);
    QFETCH(bool, soundsLikeOne);

    QCOMPARE(age::soundsLikeGestation(header.toStdString()), soundsLikeOne);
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
    QTest::addColumn<QString>("corrected");

    // Born 15 January 2024, tested 10 January 2025.
    // 30+2 is 68 days early: due 2024-01-15 + 68 = 23 March 2024; from it to
    // 10 January 2025: 10 < 23 borrows (40 - 23 = 17 days, month 0), 0 < 3
    // borrows: 9 months 17 days.
    const QString weeks30days2 = QStringLiteral("0|9|17");
    // 32+3 is 53 days early: due 8 March 2024 (16 days to 31 January, 29 in
    // February); 10 - 8 = 2 days, 1 < 3 borrows: 10 months 2 days.
    const QString weeks32days3 = QStringLiteral("0|10|2");
    // 32+5 is 51 days early: due 6 March 2024; 10 months 4 days.
    const QString weeks32days5 = QStringLiteral("0|10|4");
    // 32+0 is 56 days early: due 11 March 2024; 10 < 11 borrows (40 - 11 =
    // 29 days, month 0), 0 < 3 borrows: 9 months 29 days.
    const QString weeks32 = QStringLiteral("0|9|29");

    QTest::newRow("French") << "30 SA + 2 j" << weeks30days2;
    QTest::newRow("German") << "30+2 SSW" << weeks30days2;
    QTest::newRow("plain") << "30+2" << weeks30days2;
    QTest::newRow("spaced") << " 30 + 2 " << weeks30days2;
    QTest::newRow("German days") << "30 SSW + 2 T" << weeks30days2;
    QTest::newRow("Spanish whole weeks") << "32 SG" << weeks32;

    // Brazil.
    QTest::newRow("32s3d") << "32s3d" << weeks32days3;
    QTest::newRow("32s 3d") << "32s 3d" << weeks32days3;
    QTest::newRow("32S3D") << "32S3D" << weeks32days3;
    QTest::newRow("32s5d") << "32s5d" << weeks32days5;
    QTest::newRow("32 sem 3 d") << "32 sem 3 d" << weeks32days3;
    QTest::newRow("32 sem. 3 d.") << "32 sem. 3 d." << weeks32days3;
    QTest::newRow("32 semanas e 3 dias") << "32 semanas e 3 dias" << weeks32days3;
    QTest::newRow("32 semanas 3 dias") << "32 semanas 3 dias" << weeks32days3;
    QTest::newRow("30 semanas e 2 dias") << "30 semanas e 2 dias" << weeks30days2;
    QTest::newRow("32 semanas e 5 dias") << "32 semanas e 5 dias" << weeks32days5;
    QTest::newRow("32s + 3d") << "32s + 3d" << weeks32days3;
    QTest::newRow("32 semanas") << "32 semanas" << weeks32;
    QTest::newRow("32s") << "32s" << weeks32;
    QTest::newRow("32+3, Brazil") << "32+3" << weeks32days3;

    // Italy.
    QTest::newRow("32 sett. + 3 gg") << "32 sett. + 3 gg" << weeks32days3;
    QTest::newRow("32 sett + 3 g") << "32 sett + 3 g" << weeks32days3;
    QTest::newRow("32+3 sett.") << "32+3 sett." << weeks32days3;
    QTest::newRow("32+3 settimane") << "32+3 settimane" << weeks32days3;
    QTest::newRow("32+3 SG") << "32+3 SG" << weeks32days3;
    QTest::newRow("32 settimane e 3 giorni") << "32 settimane e 3 giorni" << weeks32days3;
    QTest::newRow("32 settimane + 5 giorni") << "32 settimane + 5 giorni" << weeks32days5;
    QTest::newRow("30 sett. e 2 gg.") << "30 sett. e 2 gg." << weeks30days2;
    QTest::newRow("32 sett. 3 gg") << "32 sett. 3 gg" << weeks32days3;
    QTest::newRow("32 settimane") << "32 settimane" << weeks32;
    QTest::newRow("32 sett.") << "32 sett." << weeks32;
}

void tst_ClassList::gestationalAgesAsFormsWriteThem()
{
    QFETCH(QString, gestation);
    QFETCH(QString, corrected);

    const age::ClassListRow row{"2024-01-15", "2025-01-10", gestation.toStdString(), ""};
    QCOMPARE(describe(age::computeClassListRow({kCurrentYear, std::nullopt}, row)),
             QStringLiteral("0|11|25|11|25|361|0.99|%1| / ").arg(corrected));
    // Weeks from 20 to 44 with days or a unit: a column of them left unused
    // is worth a word to the user.
    QVERIFY(age::looksLikeGestationalAge(gestation.toStdString()));
    QVERIFY(!age::looksLikeGestationalAge("32"));
    QVERIFY(!age::looksLikeGestationalAge("12+0"));
}

void tst_ClassList::gestationalAgesNotRead_data()
{
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("refusal");

    const auto notRead = [](const char *text) {
        QTest::newRow(text)
            << QString::fromUtf8(text)
            << QStringLiteral("Gestational age \"%1\" is not weeks and days such as 34+2").arg(QString::fromUtf8(text));
    };
    // Days without their unit, or weeks without theirs, when no plus joins
    // them: "32 3d" may be 32 days and 3 of something else.
    notRead("32 3d");
    notRead("32 3 dias");
    notRead("32s3");
    notRead("32 semanas e 3");
    notRead("32 e 3 dias");
    notRead("32 sett. 3");
    notRead("32 sett. e 3");
    // Days alone, and the figures the wrong way round.
    notRead("32 dias");
    notRead("32d");
    notRead("32 gg");
    notRead("3d 32s");
    notRead("3 giorni e 32 settimane");
    // Weeks twice, or days twice.
    notRead("32s 3s");
    notRead("32 sem 3 d 2 d");
    notRead("32 semanas e e 3 dias");
    notRead("32 semanas e");
    // Fractions of a week: 32,5 weeks is not 32+5.
    notRead("32,5 semanas");
    notRead("32.5 sett.");
    notRead("32 settimane e mezzo");
    notRead("32 3/7");
    // The 32nd week is 31+0 to 31+6, not 32.
    notRead("32ª semana");
    notRead("32a settimana");
    notRead("32° settimana");
    // Units of something else.
    notRead("32 meses");
    notRead("32s 3h");
    notRead("1500 g");
    // Read, but out of range: refused by the rule's own checks.
    QTest::newRow("32s7d") << "32s7d"
                           << "Gestational age days must range from 0 to 6";
    QTest::newRow("32 semanas e 10 dias") << "32 semanas e 10 dias"
                                          << "Gestational age days must range from 0 to 6";
    QTest::newRow("19 sett. + 6 gg") << "19 sett. + 6 gg"
                                     << "Gestational age weeks must range from 20 to 44";
}

void tst_ClassList::gestationalAgesNotRead()
{
    QFETCH(QString, gestation);
    QFETCH(QString, refusal);

    const age::ClassListRow row{"2024-01-15", "2025-01-10", gestation.toStdString(), ""};
    QCOMPARE(describe(age::computeClassListRow({kCurrentYear, std::nullopt}, row)), kRefused + refusal);
}

QTEST_APPLESS_MAIN(tst_ClassList)
#include "tst_classlist.moc"
