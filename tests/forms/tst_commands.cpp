// The Calculate and Clear commands on a plain form of nine fields, and the
// Corrected Age commands on a plain form of their own, with no program window:
// what a window must provide to carry them, and all they need to link.

#include "age/today.h"
#include "forms/calculatecommand.h"
#include "forms/clearcommand.h"
#include "forms/correctedagecommand.h"
#include "forms/dateform.h"
#include "support/refusals.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

// The nine fields of every date form, on a plain widget; a form with more
// fields keeps them after these.
template<typename Form, int FieldCount>
class PlainFields : public QWidget, public Form
{
public:
    // Each of the FieldCount slots gets a line edit owned by this widget, including slots past the
    // ninth, so subclass accessors for those indexes never return null.
    PlainFields()
    {
        for (QLineEdit *&field : m_fields)
            field = new QLineEdit(this);
    }

    // The accessors fix the slot layout: the test date is in slots 0–2, the birth date in 3–5 and
    // the age in 6–8. PlainCorrectedForm::results reads these indexes directly, so reordering them
    // changes what it reports.
    QLineEdit *DOTyFld() const override { return m_fields[0]; }
    QLineEdit *DOTmFld() const override { return m_fields[1]; }
    QLineEdit *DOTdFld() const override { return m_fields[2]; }
    QLineEdit *DOByFld() const override { return m_fields[3]; }
    QLineEdit *DOBmFld() const override { return m_fields[4]; }
    QLineEdit *DOBdFld() const override { return m_fields[5]; }
    QLineEdit *AgeYFld() const override { return m_fields[6]; }
    QLineEdit *AgeMfld() const override { return m_fields[7]; }
    QLineEdit *AgeDFld() const override { return m_fields[8]; }
    // The form is its own window. The refusal tests check that each recorded refusal's parent is
    // &form, and that check depends on this.
    QWidget *formWindow() override { return this; }

protected:
    QLineEdit *m_fields[FieldCount] = {};
};

class PlainForm : public PlainFields<forms::DateForm, 9>
{
public:
    // Splits each "year/month/day" string on slashes and puts the parts in the fields as written.
    // QStringList::value returns an empty string for a missing part, so a short entry leaves the
    // later fields blank.
    void enter(const QString &birth, const QString &test)
    {
        const QStringList b = birth.split(QLatin1Char('/'));
        const QStringList t = test.split(QLatin1Char('/'));
        DOByFld()->setText(b.value(0));
        DOBmFld()->setText(b.value(1));
        DOBdFld()->setText(b.value(2));
        DOTyFld()->setText(t.value(0));
        DOTmFld()->setText(t.value(1));
        DOTdFld()->setText(t.value(2));
    }

    // Joins the three age fields with slashes. On a form where nothing was written the result is
    // "//", and the refusal test relies on that to show that no age was set.
    QString results() const
    {
        return AgeYFld()->text() + QLatin1Char('/') + AgeMfld()->text() + QLatin1Char('/') + AgeDFld()->text();
    }
};

// Twenty-one slots: the nine shared date and age fields, followed by the twelve fields that only
// the corrected-age form has.
class PlainCorrectedForm : public PlainFields<forms::CorrectedAgeForm, 21>
{
public:
    PlainCorrectedForm()
        : m_notes(new QLabel(this))
    {
    }

    // The extra fields take slots 9–20. results() below reads them by these same numbers.
    QLineEdit *GAwFld() const override { return m_fields[9]; }
    QLineEdit *GAdFld() const override { return m_fields[10]; }
    QLineEdit *DueYFld() const override { return m_fields[11]; }
    QLineEdit *DueMFld() const override { return m_fields[12]; }
    QLineEdit *DueDFld() const override { return m_fields[13]; }
    QLineEdit *EarlyWFld() const override { return m_fields[14]; }
    QLineEdit *EarlyDFld() const override { return m_fields[15]; }
    QLineEdit *CorrYFld() const override { return m_fields[16]; }
    QLineEdit *CorrMFld() const override { return m_fields[17]; }
    QLineEdit *CorrDFld() const override { return m_fields[18]; }
    QLineEdit *AgeWeeksFld() const override { return m_fields[19]; }
    QLineEdit *CorrWeeksFld() const override { return m_fields[20]; }
    QLabel *Notes() const override { return m_notes; }
    // The gestation source comes from the public member, so a test can switch it between runs.
    // Term and rounding stay fixed at 40 weeks and Exact.
    forms::GestationSource gestationSource() const override { return source; }
    age::Term term() const override { return age::Term::Weeks40; }
    age::GestationRounding rounding() const override { return age::GestationRounding::Exact; }

    forms::GestationSource source = forms::GestationSource::GestationalAge;

    // Due date; weeks and days early; chronological age; corrected age.
    QString results() const
    {
        // Reads the due date (11–13), the weeks and days early (14–15), the chronological age
        // (6–8) and the corrected age (16–18). Empty fields still add an empty part, so a blank
        // corrected age ends the string with three spaces, as in "… 1 21   ".
        QStringList texts;
        for (int i : {11, 12, 13, 14, 15, 6, 7, 8, 16, 17, 18})
            texts << m_fields[i]->text();
        return texts.join(QLatin1Char(' '));
    }

private:
    QLabel *m_notes;
};

} // namespace

class tst_Commands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void calculateWritesTheAge();
    void refusalGoesToTheFormAndItsField_data();
    void refusalGoesToTheFormAndItsField();
    void clearEmptiesAndFillsToday();
    void correctedAgeFromTheCalculatorsDates();
};

// Fixes today at 2025/3/7. The refusal rows depend on it for the upper DOB year bound of 2025, and
// the clear test expects this exact date in the test fields.
void tst_Commands::initTestCase()
{
    age::setTodayForTesting([] { return age::DateEntry{2025, 3, 7}; });
}

// Expected 9/11/29: from 15 May 2010, 9 years and 11 months reach 15 April 2020, and April's 30
// days leave 29 days to 14 May.
void tst_Commands::calculateWritesTheAge()
{
    PlainForm form;
    form.enter(QStringLiteral("2010/5/15"), QStringLiteral("2020/5/14"));
    // The recorder is created before the command runs, so that the command's refusals are recorded
    // in it.
    RefusalRecorder refusals;
    forms::calculate(form);
    QVERIFY(refusals.refusals.isEmpty());
    QCOMPARE(form.results(), QStringLiteral("9/11/29"));
}

// Each row triggers a single refusal. The day limits follow the month: 2003 is not a leap year, so
// February allows 28, and June allows 30. A birth year of 2026 is past the fixed today.
void tst_Commands::refusalGoesToTheFormAndItsField_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");

    // Focus: the field's place in DOTy, DOTm, DOTd, DOBy, DOBm, DOBd.
    // clang-format off
    QTest::newRow("birth year") << "2026/1/1" << "2026/3/7" << "DOB year must range from 1900 to 2025" << 3;
    QTest::newRow("birth month") << "2000/13/1" << "2025/3/7" << "DOB month must range from 1 to 12" << 4;
    QTest::newRow("birth day") << "2003/2/29" << "2025/3/7" << "DOB day must range from 1 to 28" << 5;
    QTest::newRow("test month") << "2000/5/5" << "2020/0/5" << "Test month must range from 1 to 12" << 1;
    QTest::newRow("test day") << "2000/5/5" << "2001/6/31" << "Test day must range from 1 to 30" << 2;
    QTest::newRow("test before birth") << "2010/5/15" << "2010/5/14"
                                       << "Date of Test must be later than Date of Birth" << 0;
    // clang-format on
}

void tst_Commands::refusalGoesToTheFormAndItsField()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, message);
    QFETCH(int, focus);

    PlainForm form;
    // The form is shown and active before the command runs, so that the focus check below sees a
    // live window.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.enter(birth, test);
    const QList<QLineEdit *> entries = {form.DOTyFld(), form.DOTmFld(), form.DOTdFld(),
                                        form.DOByFld(), form.DOBmFld(), form.DOBdFld()};

    RefusalRecorder refusals;
    forms::calculate(form);
    // Exactly one refusal is expected, so the command stops at the first bad field and does not
    // report the others.
    QCOMPARE(refusals.refusals.size(), 1);
    QCOMPARE(refusals.refusals[0].text, message);
    QCOMPARE(refusals.refusals[0].parent, &form);
    QCOMPARE(form.focusWidget(), entries.at(focus));
    // After a refusal no age field has been written.
    QCOMPARE(form.results(), QStringLiteral("//"));
}

void tst_Commands::clearEmptiesAndFillsToday()
{
    PlainForm form;
    form.enter(QStringLiteral("2010/5/15"), QStringLiteral("2020/5/14"));
    // A non-empty age field makes it visible that clear empties the age fields as well as the
    // birth fields.
    form.AgeYFld()->setText(QStringLiteral("9"));
    forms::clear(form);
    QCOMPARE(form.DOTyFld()->text() + QLatin1Char('/') + form.DOTmFld()->text() + QLatin1Char('/')
                 + form.DOTdFld()->text(),
             QStringLiteral("2025/3/7"));
    for (QLineEdit *field : {form.DOByFld(), form.DOBmFld(), form.DOBdFld(), form.AgeYFld()})
        QVERIFY(field->text().isEmpty());
}

void tst_Commands::correctedAgeFromTheCalculatorsDates()
{
    // The month "01" has a leading zero, yet the check below expects "1", so the birth month
    // reaches the corrected form in a different form from how it was typed.
    PlainForm calculator;
    calculator.enter(QStringLiteral("2024/01/10"), QStringLiteral("2024/3/1"));
    PlainCorrectedForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The calculator supplies the dates, and the gestational-age weeks field is expected to
    // receive focus.
    forms::fillCorrectedAgeForm(form, &calculator);
    QCOMPARE(form.DOByFld()->text() + QLatin1Char('/') + form.DOBmFld()->text(), QStringLiteral("2024/1"));
    QCOMPARE(form.focusWidget(), form.GAwFld());

    // Not yet due: 84 days from 10 January 2024 is 3 April.
    form.GAwFld()->setText(QStringLiteral("28"));
    RefusalRecorder refusals;
    QVERIFY(forms::calculateCorrectedAge(form));
    QVERIFY(refusals.refusals.isEmpty());
    QCOMPARE(form.results(), QStringLiteral("2024 4 3 12 0 0 1 21   "));
    QVERIFY(form.Notes()->text().startsWith(QStringLiteral("Not yet due")));

    // A refused gestational age goes to the form and its field, like a date.
    form.GAdFld()->setText(QStringLiteral("7"));
    // The clipboard is seeded so that a refused copy can be shown to leave it untouched.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    forms::copyCorrectedAge(form);
    QCOMPARE(refusals.refusals.size(), 1);
    QCOMPARE(refusals.refusals[0].parent, &form);
    QCOMPARE(refusals.takeTexts(), QStringList{QStringLiteral("Gestational age days must range from 0 to 6")});
    QCOMPARE(form.focusWidget(), form.GAdFld());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    // 280 - 202 = 78 days: 31 January (21), 29 February (50), 28 March.
    form.GAdFld()->setText(QStringLiteral("6"));
    // With 28+6 (202 days) now valid, the copy succeeds and writes the due date into its text.
    forms::copyCorrectedAge(form);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\nDue date: 2024/3/28\n")));

    // With the due date as the source, its gestational age goes into the
    // form: 3 April is 84 days after 10 January, 12 weeks short of 40.
    form.source = forms::GestationSource::DueDate;
    form.DueYFld()->setText(QStringLiteral("2024"));
    form.DueMFld()->setText(QStringLiteral("4"));
    form.DueDFld()->setText(QStringLiteral("3"));
    QVERIFY(forms::calculateCorrectedAge(form));
    // The weeks and days were 28+6 before this run and read 28+0 after it, so they were recomputed
    // from the due date rather than left as they were.
    QCOMPARE(form.GAwFld()->text() + QLatin1Char('+') + form.GAdFld()->text(), QStringLiteral("28+0"));
    // The due date is the same as in the first run, so all the derived results match that run.
    QCOMPARE(form.results(), QStringLiteral("2024 4 3 12 0 0 1 21   "));
}

QTEST_MAIN(tst_Commands)
#include "tst_commands.moc"
