// The Age Details window's look: the calculator's white page, fonts and
// colours. The worked subtraction is text in a monospaced font, so that its
// columns line up and a screen reader reads it row by row; the figures sit
// in the calculator's columns, results in black, captions in maroon. Every
// size comes from the fonts in use (see FormGrid).

#include "windows/agedetails/agedetailswnd.h"

#include "forms/words.h"
#include "windows/formgrid.h"
#include "windows/look.h"
#include "windows/named.h"
#include "windows/textbox.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <variant>

namespace gui {

using namespace look;

namespace {

// The grid holds at most five rows (the column heads, the date of testing,
// after borrowing, the date of birth, the age) of 36 characters in English,
// more in a language with longer captions.
constexpr int kGridLines = 5;
constexpr int kGridColumns = 36;

// The characters of the grid's widest line in the language in use, at the
// least kGridColumns: a grid with both borrows and four-digit years, whose
// row captions are as long as that language's are.
int gridColumns()
{
    const age::WorkedOutcome sample = age::workAge(9999, age::DateEntry{2016, 12, 29}, age::DateEntry{2026, 1, 5});
    int widest = kGridColumns;
    const auto *worked = std::get_if<age::Subtraction>(&sample);
    if (!worked)
        return widest;
    const QString grid = QString::fromStdString(age::ageGrid(*worked, forms::words()));
    for (const QString &line : grid.split(QLatin1Char('\n')))
        widest = std::max(widest, static_cast<int>(line.size()) + 1);
    return widest;
}

// The grid's type: the system's monospaced font in the size of the fields.
QFont gridFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(toolLength(14));
    font.setBold(true);
    return font;
}

// Read-only text that the keyboard reaches, a line at a time, and a screen
// reader reads as the text it is, under its name.
TextBox *makeReadOnlyText(QWidget *parent, const char *name, const QFont &font, const QString &accessibleName)
{
    auto *text = addNamed(new TextBox(parent), name, {});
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

void AgeDetailsWnd::createControls()
{
    FormGrid form(pageGrid());
    using Col = FormGrid::Column;

    // The worked subtraction, as on a record form.
    form.newRow(0);
    TextBox *grid =
        makeReadOnlyText(page(), "GridView", gridFont(),
                         tr("Worked subtraction: date of testing, date of birth and age, in years, months and days"));
    grid->setReservedColumns(gridColumns());
    grid->setReservedLines(kGridLines);
    // Every row of the grid has the same length, so centring keeps the
    // columns in line.
    grid->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    form.placeAcross(grid, Qt::AlignHCenter);

    // The borrows in words, plain text on the page, one column to a line.
    form.newRow(6);
    TextBox *steps = makeReadOnlyText(page(), "Steps", toolFont(12), tr("Borrows"));
    steps->setFrameShape(QFrame::NoFrame);
    steps->setReservedLines(4);
    steps->setContentsMargins(toolLength(21), 0, 0, 0);
    form.placeAcross(steps);

    form.newRow(4);
    form.heading(Col::Years, "MonthsHead", tr("Months"));
    form.heading(Col::Months, "DaysHead", tr("Days"));

    form.newRow(4);
    form.caption("TotalCaption", tr("Total"));
    // Wide enough for five-digit totals.
    form.result(Col::Years, "TotalMFld", QStringLiteral("00000"), tr("Total months and days, months"));
    form.result(Col::Months, "TotalDFld", QStringLiteral("00"), tr("Total months and days, days"));

    form.newRow();
    form.caption("ExactCaption", tr("Exact Days"));
    form.result(Col::Years, "ExactDFld", QStringLiteral("0000000"), tr("Exact days"));

    form.newRow();
    form.caption("DecimalCaption", tr("Decimal Years"));
    form.result(Col::Years, "DecimalYFld", QStringLiteral("0000.00"),
                tr("Decimal years, exact days divided by 365.25"));

    form.newRow(20);
    auto *roundingBox = addNamed(new QComboBox(page()), "RoundingBox", {});
    roundingBox->setFont(toolFont(12));
    for (const age::MonthRounding rule :
         {age::MonthRounding::None, age::MonthRounding::From15Days, age::MonthRounding::From16Days})
        roundingBox->addItem(QString::fromStdString(age::monthRoundingName(rule, forms::words())), int(rule));
    roundingBox->setAccessibleName(tr("Rounding to a month"));
    roundingBox->setFocusPolicy(Qt::StrongFocus);
    connect(roundingBox, &QComboBox::currentIndexChanged, this, &AgeDetailsWnd::showRounding);
    // On Linux a combo box is named by its item; its caption says what it is.
    form.caption("RoundingCaption", tr("Round to Month"))->setBuddy(roundingBox);
    form.place(roundingBox, Col::Years);

    form.newRow();
    form.caption("RoundedCaption", tr("Rounded Age"));
    // Sized by the widest rounded age as the language in use words it.
    const QString widestRounded = QString::fromStdString(
        age::describeRoundedAge(age::RoundedAge{9999, 11}, forms::words()));
    form.result(Col::Years, "RoundedFld", widestRounded, QString(), 3);
    // A row that keeps its height while the rounded age is hidden.
    pageGrid()->setRowMinimumHeight(pageGrid()->rowCount() - 1, RoundedFld()->height());

    form.newRow(14);
    auto *note = addNamed(new WrappedLabel(page()), "Note", {});
    note->setTextFormat(Qt::PlainText);
    note->setText(QString::fromStdString(age::monthRoundingNote(forms::words())));
    note->setFont(toolFont(12));
    setColourInAllStates(note, QPalette::WindowText, kCaptionColour);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setContentsMargins(toolLength(25), 0, 0, 0);
    // A screen reader reads a label's name in place of its text.
    note->setAccessibleName(note->text());
    form.placeAcross(note);

    // Top to bottom, as a reader goes through the page.
    chainTabs({GridView(), Steps(), TotalMFld(), TotalDFld(), ExactDFld(), DecimalYFld(), RoundingBox(), RoundedFld(),
               CopyBtn(), CloseBtn()});

    fitWithin(screen()->availableGeometry());
}

} // namespace gui
