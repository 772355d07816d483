// The Corrected Age window's look: the calculator's white page, fonts and
// colours, with the fields in the calculator's year, month and day columns.
// Entries are brown, results black, captions and headings maroon. The ages in
// weeks and days span the three columns, as text. Every size comes from the
// fonts in use (see FormGrid).

#include "windows/correctedage/correctedagewnd.h"

#include "age/correctionreport.h"
#include "forms/words.h"
#include "windows/formgrid.h"
#include "windows/look.h"
#include "windows/named.h"
#include "windows/textbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace gui {

using namespace look;

namespace {

// The gap between a heading and the row under it, and above a heading.
constexpr int kUnderHeading = 4;
constexpr int kAboveHeading = 8;

} // namespace

void CorrectedAgeWnd::createControls()
{
    FormGrid form(pageGrid());
    using Col = FormGrid::Column;

    form.newRow(0);
    form.heading(Col::Years, "YearHead", tr("Year"));
    form.heading(Col::Months, "MonthHead", tr("Month"));
    form.heading(Col::Days, "DayHead", tr("Day"));

    // A date's row: its caption, then its year, month and day, each named
    // for a screen reader after the date ("Date of birth, month").
    struct DateRowNames
    {
        const char *caption, *year, *month, *day;
    };
    struct DateRowTexts
    {
        QString caption, year, month, day;
    };
    const auto dateRow = [&form](int gapAbove, const DateRowNames &names, const DateRowTexts &texts) {
        form.newRow(gapAbove);
        form.caption(names.caption, texts.caption);
        form.entry(Col::Years, names.year, 4, texts.year);
        form.entry(Col::Months, names.month, 2, texts.month);
        form.entry(Col::Days, names.day, 2, texts.day);
    };
    dateRow(kUnderHeading, {"DOTCaption", "DOTyFld", "DOTmFld", "DOTdFld"},
            {tr("Date of Testing"), tr("Date of testing, year"), tr("Date of testing, month"),
             tr("Date of testing, day")});
    dateRow(FormGrid::kRowGap, {"DOBCaption", "DOByFld", "DOBmFld", "DOBdFld"},
            {tr("Date of Birth"), tr("Date of birth, year"), tr("Date of birth, month"), tr("Date of birth, day")});
    dateRow(FormGrid::kRowGap, {"DueCaption", "DueYFld", "DueMFld", "DueDFld"},
            {tr("Due Date"), tr("Due date, year"), tr("Due date, month"), tr("Due date, day")});
    for (QLineEdit *field : {DueYFld(), DueMFld(), DueDFld()})
        connect(field, &QLineEdit::textEdited, this, &CorrectedAgeWnd::dueDateEdited);

    form.newRow(kAboveHeading);
    form.heading(Col::Years, "WeeksHead", tr("Weeks"));
    form.heading(Col::Months, "GADaysHead", tr("Days"));

    form.newRow(kUnderHeading);
    form.caption("GACaption", tr("Gestational Age"));
    form.entry(Col::Years, "GAwFld", 2, tr("Gestational age, weeks"));
    form.entry(Col::Months, "GAdFld", 1, tr("Gestational age, days"));
    for (QLineEdit *field : {GAwFld(), GAdFld()})
        connect(field, &QLineEdit::textEdited, this, &CorrectedAgeWnd::gestationEdited);

    form.newRow();
    form.caption("EarlyCaption", tr("Born Early"));
    form.result(Col::Years, "EarlyWFld", QStringLiteral("00"), tr("Born early, weeks"));
    form.result(Col::Months, "EarlyDFld", QStringLiteral("0"), tr("Born early, days"));

    form.newRow();
    auto *termBox = addNamed(new QComboBox(page()), "TermBox", {});
    termBox->setFont(toolFont(12));
    termBox->setMinimumWidth(toolLength(132));
    for (const age::Term term : {age::Term::Weeks41, age::Term::Weeks40, age::Term::Weeks39, age::Term::Weeks38})
        termBox->addItem(tr("%n weeks", nullptr, int(term)), int(term));
    termBox->setCurrentIndex(termBox->findData(int(age::Term::Weeks40)));
    // The caption labels the box for a screen reader: on Linux a combo box
    // is named by the item it shows and labelled by its buddy; elsewhere it
    // takes this name.
    termBox->setAccessibleName(tr("Term"));
    termBox->setAccessibleDescription(tr("The term that the correction counts to"));
    termBox->setFocusPolicy(Qt::StrongFocus);
    form.caption("TermCaption", tr("Term"))->setBuddy(termBox);
    form.place(termBox, Col::Years);

    // The option's caption on two lines, the rule under what it does; a
    // screen reader reads it as one.
    form.newRow(8);
    const QString roundCaption = QString::fromStdString(forms::words().text("Caption", age::kGestationRoundingCaption));
    auto *roundBox = addNamed(new QCheckBox(QString(roundCaption).replace(QStringLiteral(" ("), QStringLiteral("\n(")),
                                            page()),
                              "RoundBox", {});
    roundBox->setAccessibleName(roundCaption);
    roundBox->setFont(toolFont(12));
    roundBox->setFocusPolicy(Qt::StrongFocus);
    roundBox->setContentsMargins(toolLength(25), 0, 0, 0);
    form.placeAcross(roundBox);

    form.newRow(kAboveHeading + 6);
    form.heading(Col::Years, "YearsHead", tr("Years"));
    form.heading(Col::Months, "MonthsHead", tr("Months"));
    form.heading(Col::Days, "DaysHead", tr("Days"));

    form.newRow(kUnderHeading);
    form.caption("AgeCaption", tr("Chronological Age"));
    form.result(Col::Years, "AgeYFld", QStringLiteral("0000"), tr("Chronological age, years"));
    form.result(Col::Months, "AgeMfld", QStringLiteral("00"), tr("Chronological age, months"));
    form.result(Col::Days, "AgeDFld", QStringLiteral("00"), tr("Chronological age, days"));

    form.newRow();
    form.caption("CorrCaption", tr("Corrected Age"));
    form.result(Col::Years, "CorrYFld", QStringLiteral("0000"), tr("Corrected age, years"));
    form.result(Col::Months, "CorrMFld", QStringLiteral("00"), tr("Corrected age, months"));
    form.result(Col::Days, "CorrDFld", QStringLiteral("00"), tr("Corrected age, days"));

    // The widest count of weeks that the date fields allow.
    const QString widestWeeks = QString::fromStdString(age::describeWeeks(7 * 999999 + 6, forms::words()));
    form.newRow(16);
    form.caption("AgeWeeksCaption", tr("Weeks from Birth"));
    form.result(Col::Years, "AgeWeeksFld", widestWeeks, tr("Chronological age in weeks and days"), 3);
    form.newRow();
    form.caption("CorrWeeksCaption", tr("Weeks from Due Date"));
    form.result(Col::Years, "CorrWeeksFld", widestWeeks, tr("Corrected age in weeks and days"), 3);

    // A screen reader reads the notes by the label's name, which is the
    // notes' own text (see forms::showNotes). Room for five lines keeps the
    // window still as notes come and go.
    form.newRow(16);
    auto *notes = addNamed(new WrappedLabel(page()), "Notes", {});
    notes->setTextFormat(Qt::PlainText);
    notes->setFont(toolFont(12));
    setColourInAllStates(notes, QPalette::WindowText, kCaptionColour);
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes->setContentsMargins(toolLength(25), 0, 0, 0);
    notes->setReservedLines(5);
    notes->setAccessibleDescription(tr("Notes on the results"));
    form.placeAcross(notes);
    forms::showNotes(notes, {});

    QPushButton *calculate = addLeadingButton("CalcBtn", tr("Calculate"));
    calculate->setDefault(true);
    connect(calculate, &QPushButton::clicked, this, &CorrectedAgeWnd::calculate);

    // Tab runs through the entries and options, then the buttons, then the
    // results, so that typing and computing take no detours.
    chainTabs({DOTyFld(),  DOTmFld(),  DOTdFld(),   DOByFld(),     DOBmFld(),     DOBdFld(),  DueYFld(),
               DueMFld(),  DueDFld(),  GAwFld(),    GAdFld(),      TermBox(),     RoundBox(), CalcBtn(),
               CopyBtn(),  CloseBtn(), EarlyWFld(), EarlyDFld(),   AgeYFld(),     AgeMfld(),  AgeDFld(),
               CorrYFld(), CorrMFld(), CorrDFld(),  AgeWeeksFld(), CorrWeeksFld()});

    fitWithin(screen()->availableGeometry());
}

} // namespace gui
