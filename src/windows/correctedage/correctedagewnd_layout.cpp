// The Corrected Age window's look: the calculator's white page, fonts and
// colours, with the fields in the calculator's year, month and day columns.
// Entries are brown, results black, captions and headings maroon. The ages in
// weeks and days span the three columns, as text.

#include "windows/correctedage/correctedagewnd.h"

#include "windows/controls.h"
#include "windows/look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace gui {

using namespace look;

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 704;

// Rows, top of the fields.
constexpr int kTestRow = 80;
constexpr int kBirthRow = 114;
constexpr int kDueRow = 148;
constexpr int kGestationRow = 212;
constexpr int kEarlyRow = 246;
constexpr int kTermRow = 282;
constexpr int kRoundTop = 312;
constexpr int kChronologicalRow = 384;
constexpr int kCorrectedRow = 418;
constexpr int kAgeWeeksRow = 456;
constexpr int kCorrWeeksRow = 490;
constexpr int kNotesTop = 522;
constexpr int kButtonsTop = 664;

// A result that spans the year, month and day columns.
constexpr int kSpanWidth = kDayX + 40 - kYearX;

// Enter presses the focused button; elsewhere in the window it computes (see
// CorrectedAgeWnd::keyPressEvent).
QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption)
{
    return gui::makeButton(parent, name, geometry, caption, buttonFont(), caption);
}

} // namespace

void CorrectedAgeWnd::setUpWindow()
{
    setUpToolWindow(this, QStringLiteral("Corrected Age"), {kWidth, kHeight});
}

void CorrectedAgeWnd::createControls()
{
    makeHeading(this, "YearHead", kYearX, 55, 48, QStringLiteral("Year"));
    makeHeading(this, "MonthHead", kMonthX, 40, 48, QStringLiteral("Month"));
    makeHeading(this, "DayHead", kDayX, 40, 48, QStringLiteral("Day"));

    makeRowCaption(this, "DOTCaption", kTestRow, QStringLiteral("Date of Testing"));
    makeEntry(this, "DOTyFld", {kYearX, kTestRow, 55, 22}, 4, QStringLiteral("Date of testing, year"));
    makeEntry(this, "DOTmFld", {kMonthX, kTestRow, 40, 22}, 2, QStringLiteral("Date of testing, month"));
    makeEntry(this, "DOTdFld", {kDayX, kTestRow, 40, 22}, 2, QStringLiteral("Date of testing, day"));

    makeRowCaption(this, "DOBCaption", kBirthRow, QStringLiteral("Date of Birth"));
    makeEntry(this, "DOByFld", {kYearX, kBirthRow, 55, 22}, 4, QStringLiteral("Date of birth, year"));
    makeEntry(this, "DOBmFld", {kMonthX, kBirthRow, 40, 22}, 2, QStringLiteral("Date of birth, month"));
    makeEntry(this, "DOBdFld", {kDayX, kBirthRow, 40, 22}, 2, QStringLiteral("Date of birth, day"));

    // The due date or the gestational age, whichever the user has; typing in
    // one empties the other, which Calculate fills in.
    makeRowCaption(this, "DueCaption", kDueRow, QStringLiteral("Due Date"));
    makeEntry(this, "DueYFld", {kYearX, kDueRow, 55, 22}, 4, QStringLiteral("Due date, year"));
    makeEntry(this, "DueMFld", {kMonthX, kDueRow, 40, 22}, 2, QStringLiteral("Due date, month"));
    makeEntry(this, "DueDFld", {kDayX, kDueRow, 40, 22}, 2, QStringLiteral("Due date, day"));
    for (QLineEdit *field : {DueYFld(), DueMFld(), DueDFld()})
        connect(field, &QLineEdit::textEdited, this, &CorrectedAgeWnd::dueDateEdited);

    makeHeading(this, "WeeksHead", kNarrowYearX, 40, kGestationRow - 32, QStringLiteral("Weeks"));
    makeHeading(this, "GADaysHead", kMonthX, 40, kGestationRow - 32, QStringLiteral("Days"));

    makeRowCaption(this, "GACaption", kGestationRow, QStringLiteral("Gestational Age"));
    makeEntry(this, "GAwFld", {kNarrowYearX, kGestationRow, 40, 22}, 2, QStringLiteral("Gestational age, weeks"));
    makeEntry(this, "GAdFld", {kMonthX, kGestationRow, 40, 22}, 1, QStringLiteral("Gestational age, days"));
    for (QLineEdit *field : {GAwFld(), GAdFld()})
        connect(field, &QLineEdit::textEdited, this, &CorrectedAgeWnd::gestationEdited);

    makeRowCaption(this, "EarlyCaption", kEarlyRow, QStringLiteral("Born Early"));
    makeResult(this, "EarlyWFld", {kNarrowYearX, kEarlyRow, 40, 22}, QStringLiteral("Born early, weeks"));
    makeResult(this, "EarlyDFld", {kMonthX, kEarlyRow, 40, 22}, QStringLiteral("Born early, days"));

    auto *termBox = addNamed(new QComboBox(this), "TermBox", {kYearX, kTermRow - 2, 132, 26});
    termBox->setFont(buttonFont());
    for (const age::Term term : {age::Term::Weeks40, age::Term::Weeks39, age::Term::Weeks38})
        termBox->addItem(QStringLiteral("%1 weeks").arg(int(term)), int(term));
    // The caption labels the box for a screen reader: on Linux a combo box
    // is named by the item it shows and labelled by its buddy; elsewhere it
    // takes this name.
    termBox->setAccessibleName(QStringLiteral("Term"));
    termBox->setAccessibleDescription(QStringLiteral("The term that the correction counts to"));
    termBox->setFocusPolicy(Qt::StrongFocus);
    makeRowCaption(this, "TermCaption", kTermRow, QStringLiteral("Term"))->setBuddy(termBox);

    // The option's caption on two lines, the rule under what it does; a
    // screen reader reads it as one.
    const QString roundCaption = QString::fromUtf8(age::kGestationRoundingCaption);
    auto *roundBox = addNamed(new QCheckBox(QString(roundCaption).replace(QStringLiteral(" ("), QStringLiteral("\n(")),
                                            this),
                              "RoundBox", {35, kRoundTop, 430, 38});
    roundBox->setAccessibleName(roundCaption);
    roundBox->setFont(buttonFont());
    roundBox->setFocusPolicy(Qt::StrongFocus);

    makeHeading(this, "YearsHead", kYearX, 55, kChronologicalRow - 32, QStringLiteral("Years"));
    makeHeading(this, "MonthsHead", kMonthX, 40, kChronologicalRow - 32, QStringLiteral("Months"));
    makeHeading(this, "DaysHead", kDayX, 40, kChronologicalRow - 32, QStringLiteral("Days"));

    makeRowCaption(this, "AgeCaption", kChronologicalRow, QStringLiteral("Chronological Age"));
    makeResult(this, "AgeYFld", {kYearX, kChronologicalRow, 55, 22}, QStringLiteral("Chronological age, years"));
    makeResult(this, "AgeMfld", {kMonthX, kChronologicalRow, 40, 22}, QStringLiteral("Chronological age, months"));
    makeResult(this, "AgeDFld", {kDayX, kChronologicalRow, 40, 22}, QStringLiteral("Chronological age, days"));

    makeRowCaption(this, "CorrCaption", kCorrectedRow, QStringLiteral("Corrected Age"));
    makeResult(this, "CorrYFld", {kYearX, kCorrectedRow, 55, 22}, QStringLiteral("Corrected age, years"));
    makeResult(this, "CorrMFld", {kMonthX, kCorrectedRow, 40, 22}, QStringLiteral("Corrected age, months"));
    makeResult(this, "CorrDFld", {kDayX, kCorrectedRow, 40, 22}, QStringLiteral("Corrected age, days"));

    makeRowCaption(this, "AgeWeeksCaption", kAgeWeeksRow, QStringLiteral("Weeks from Birth"));
    makeResult(this, "AgeWeeksFld", {kYearX, kAgeWeeksRow, kSpanWidth, 22},
               QStringLiteral("Chronological age in weeks and days"));
    makeRowCaption(this, "CorrWeeksCaption", kCorrWeeksRow, QStringLiteral("Weeks from Due Date"));
    makeResult(this, "CorrWeeksFld", {kYearX, kCorrWeeksRow, kSpanWidth, 22},
               QStringLiteral("Corrected age in weeks and days"));

    // A screen reader reads the notes by the label's name, which is the
    // notes' own text (see forms::showNotes).
    QLabel *notes = makeLabel(this, "Notes", {35, kNotesTop, 430, 134}, QString(), kCaptionColour);
    notes->setFont(systemFont(12));
    notes->setWordWrap(true);
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes->setAccessibleDescription(QStringLiteral("Notes on the results"));
    forms::showNotes(notes, {});

    makeButton(this, "CalcBtn", {21, kButtonsTop, 80, 30}, QStringLiteral("Calculate"))->setDefault(true);
    connect(CalcBtn(), &QPushButton::clicked, this, &CorrectedAgeWnd::calculate);
    makeButton(this, "CopyBtn", {190, kButtonsTop, 120, 30}, QStringLiteral("Copy Results"));
    CopyBtn()->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    CopyBtn()->setToolTip(QStringLiteral("Copy the results as text (Ctrl+Shift+C)"));
    connect(CopyBtn(), &QPushButton::clicked, this, &CorrectedAgeWnd::copyResults);
    makeButton(this, "CloseBtn", {401, kButtonsTop, 80, 30}, QStringLiteral("Close"));
    connect(CloseBtn(), &QPushButton::clicked, this, &CorrectedAgeWnd::close);

    // Tab runs through the entries and options, then the buttons, then the
    // results, so that typing and computing take no detours.
    chainTabs({DOTyFld(),  DOTmFld(),  DOTdFld(),   DOByFld(),     DOBmFld(),     DOBdFld(),  DueYFld(),
               DueMFld(),  DueDFld(),  GAwFld(),    GAdFld(),      TermBox(),     RoundBox(), CalcBtn(),
               CopyBtn(),  CloseBtn(), EarlyWFld(), EarlyDFld(),   AgeYFld(),     AgeMfld(),  AgeDFld(),
               CorrYFld(), CorrMFld(), CorrDFld(),  AgeWeeksFld(), CorrWeeksFld()});
}

} // namespace gui
