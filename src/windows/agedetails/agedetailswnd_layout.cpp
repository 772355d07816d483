// The Age Details window's look: the calculator's white page, fonts and
// colours. The worked subtraction is text in a monospaced font, so that its
// columns line up and a screen reader reads it row by row; the figures sit
// in the calculator's columns, results in black, captions in maroon.

#include "windows/agedetails/agedetailswnd.h"

#include "windows/controls.h"
#include "windows/look.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

namespace gui {

using namespace look;

namespace {

constexpr int kWidth = 580;
constexpr int kHeight = 560;
constexpr int kMargin = 20;

// Rows, top of the fields.
constexpr int kTotalRow = 282;
constexpr int kExactRow = 316;
constexpr int kDecimalRow = 350;
constexpr int kRoundingRow = 392;
constexpr int kRoundedRow = 426;

// The grid's box, centred: wide enough for its rows of 36 characters.
constexpr int kGridWidth = 340;

// The grid's type: the system's monospaced font in the size of the fields.
QFont gridFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption)
{
    return gui::makeButton(parent, name, geometry, caption, buttonFont(), caption);
}

// Read-only text that the keyboard reaches, a line at a time, and a screen
// reader reads as the text it is, under its name.
QPlainTextEdit *makeReadOnlyText(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                                 const QString &accessibleName)
{
    auto *text = addNamed(new QPlainTextEdit(parent), name, geometry);
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setTabChangesFocus(true);
    text->setFont(font);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColourInAllStates(text, QPalette::Text, kResultText);
    setColourInAllStates(text, QPalette::Base, Qt::white);
    text->setAccessibleName(accessibleName);
    return text;
}

} // namespace

void AgeDetailsWnd::setUpWindow()
{
    setUpToolWindow(this, QStringLiteral("Age Details"), {kWidth, kHeight});
}

void AgeDetailsWnd::createControls()
{
    // The worked subtraction, as on a record form.
    QPlainTextEdit *grid = makeReadOnlyText(
        this, "GridView", {(kWidth - kGridWidth) / 2, 52, kGridWidth, 100}, gridFont(),
        QStringLiteral("Worked subtraction: date of testing, date of birth and age, in years, months and days"));
    // Every row of the grid has the same length, so centring keeps the
    // columns in line.
    grid->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

    // The borrows in words, plain text on the page.
    QPlainTextEdit *steps = makeReadOnlyText(this, "Steps", {31, 158, kWidth - 62, 88}, systemFont(12),
                                             QStringLiteral("Borrows"));
    steps->setFrameShape(QFrame::NoFrame);

    makeHeading(this, "MonthsHead", kYearX, 55, kTotalRow - 32, QStringLiteral("Months"));
    makeHeading(this, "DaysHead", kMonthX, 40, kTotalRow - 32, QStringLiteral("Days"));

    // The total months field starts 8 px left of the column (below), so its
    // caption moves as far, keeping the gap that the other rows have.
    QLabel *totalCaption = makeRowCaption(this, "TotalCaption", kTotalRow, QStringLiteral("Total"));
    totalCaption->move(totalCaption->x() - 8, totalCaption->y());
    // Wider than the year above it, for five-digit totals, and centred under it.
    makeResult(this, "TotalMFld", {kYearX - 8, kTotalRow, 71, 22}, QStringLiteral("Total months and days, months"));
    makeResult(this, "TotalDFld", {kMonthX, kTotalRow, 40, 22}, QStringLiteral("Total months and days, days"));

    makeRowCaption(this, "ExactCaption", kExactRow, QStringLiteral("Exact Days"));
    makeResult(this, "ExactDFld", {kYearX, kExactRow, 92, 22}, QStringLiteral("Exact days"));

    makeRowCaption(this, "DecimalCaption", kDecimalRow, QStringLiteral("Decimal Years"));
    makeResult(this, "DecimalYFld", {kYearX, kDecimalRow, 92, 22},
               QStringLiteral("Decimal years, exact days divided by 365.25"));

    auto *roundingBox = addNamed(new QComboBox(this), "RoundingBox",
                                 {kYearX, kRoundingRow - 2, kWidth - kMargin - kYearX, 26});
    roundingBox->setFont(buttonFont());
    for (const age::MonthRounding rule :
         {age::MonthRounding::None, age::MonthRounding::From15Days, age::MonthRounding::From16Days})
        roundingBox->addItem(QString::fromStdString(age::monthRoundingName(rule)), int(rule));
    roundingBox->setAccessibleName(QStringLiteral("Rounding to a month"));
    roundingBox->setFocusPolicy(Qt::StrongFocus);
    connect(roundingBox, &QComboBox::currentIndexChanged, this, &AgeDetailsWnd::showRounding);
    // On Linux a combo box is named by its item; its caption says what it is.
    makeRowCaption(this, "RoundingCaption", kRoundingRow, QStringLiteral("Round to Month"))->setBuddy(roundingBox);

    makeRowCaption(this, "RoundedCaption", kRoundedRow, QStringLiteral("Rounded Age"));
    makeResult(this, "RoundedFld", {kYearX, kRoundedRow, 210, 22}, QString());

    QLabel *note = makeLabel(this, "Note", {35, 462, kWidth - 70, 40}, QString::fromUtf8(age::kMonthRoundingNote),
                             kCaptionColour);
    note->setFont(systemFont(12));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A screen reader reads a label's name in place of its text.
    note->setAccessibleName(note->text());

    makeButton(this, "CopyBtn", {21, kHeight - 40, 120, 30}, QStringLiteral("Copy Results"));
    CopyBtn()->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    CopyBtn()->setToolTip(QStringLiteral("Copy the results as text (Ctrl+Shift+C)"));
    connect(CopyBtn(), &QPushButton::clicked, this, &AgeDetailsWnd::copyResults);
    makeButton(this, "CloseBtn", {kWidth - 101, kHeight - 40, 80, 30}, QStringLiteral("Close"));
    connect(CloseBtn(), &QPushButton::clicked, this, &AgeDetailsWnd::close);

    // Top to bottom, as a reader goes through the page.
    chainTabs({GridView(), Steps(), TotalMFld(), TotalDFld(), ExactDFld(), DecimalYFld(), RoundingBox(), RoundedFld(),
               CopyBtn(), CloseBtn()});
}

} // namespace gui
