// The Class List window's controls: how to give it a list, the two options
// that say how its dates read, the boxes that say which column is which, the
// buttons that open, save and go to the next refused row, the table, and a
// status line that a screen reader announces. The window opens at the size
// of about a hundred characters by a dozen rows, and may be made larger or
// smaller: the table scrolls both ways.

#include "windows/classlist/classlistwnd.h"

#include "age/datetext.h"
#include "windows/classlist/classlisttable.h"
#include "windows/look.h"
#include "windows/named.h"
#include "windows/textbox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>

#include <algorithm>

namespace gui {

using namespace look;

namespace {

// Room for about this many rows and characters when the window opens, and
// the fewest it may be made to show.
constexpr int kVisibleRows = 12;
constexpr int kVisibleCharacters = 100;
constexpr int kFewestRows = 3;
constexpr int kFewestCharacters = 40;
// A column box is this many characters wide, whatever the list's headers.
constexpr int kColumnBoxCharacters = 16;
// Captions and boxes in pairs, three pairs a row, then the column that takes
// the room to spare.
constexpr int kGridColumns = 7;

QLabel *makeCaptionFor(QWidget *parent, const char *name, const QString &text, QWidget *buddy)
{
    auto *caption = addNamed(new QLabel(text, parent), name, {});
    caption->setFont(toolFont(12, true));
    setColourInAllStates(caption, QPalette::WindowText, kCaptionColour);
    caption->setBuddy(buddy);
    return caption;
}

// The order the user's own dates are written in, from the locale's short
// date format: "dd.MM.yy" is day first, "M/d/yy" month first, "yyyy-MM-dd"
// year first.
int localeOrder()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(QLatin1Char('d'));
    const qsizetype month = format.indexOf(QLatin1Char('M'));
    const qsizetype year = format.indexOf(QLatin1Char('y'));
    if (year >= 0 && (day < 0 || year < day) && (month < 0 || year < month))
        return -1;
    if (month >= 0 && day >= 0 && month < day)
        return static_cast<int>(age::DateOrder::MonthDayYear);
    return static_cast<int>(age::DateOrder::DayMonthYear);
}

QComboBox *makeColumnBox(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *box = addNamed(new QComboBox(parent), name, {});
    box->setFont(toolFont(12));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kColumnBoxCharacters);
    box->setAccessibleName(accessibleName);
    return box;
}

// The table asks for no more room than its minimum, which is the size the
// window opens at and, once shown, a few rows: a page laid out for its
// height then fits the window at any size, the table taking what is left.
class ListTable : public QTableView
{
public:
    using QTableView::QTableView;
    QSize sizeHint() const override { return minimumSize(); }
};

} // namespace

void ClassListWnd::createControls()
{
    QGridLayout *grid = pageGrid();

    auto *hint = addNamed(new WrappedLabel(page()), "Hint", {});
    hint->setFont(toolFont(12));
    // The Edit menu's Paste key, named as the menu names it.
#ifdef TEMPELLO_WORKBOOKS
    hint->setText(tr("Paste a list from a spreadsheet (%1), open a workbook (.xlsx, .ods) or a CSV file, or drop "
                     "one on this window. Its columns are found by their names: date of birth, date of testing, and "
                     "a gestational age or a due date where a child was born early.")
                      .arg(QKeySequence(Qt::CTRL | Qt::Key_V).toString(QKeySequence::NativeText)));
#else
    hint->setText(tr("Paste a list from a spreadsheet (%1), open a CSV file, or drop one on this window. "
                     "Its columns are found by their names: date of birth, date of testing, and a gestational "
                     "age or a due date where a child was born early.")
                      .arg(QKeySequence(Qt::CTRL | Qt::Key_V).toString(QKeySequence::NativeText)));
#endif
    hint->setAccessibleName(hint->text());
    grid->addWidget(hint, 0, 0, 1, kGridColumns);

    auto *order = addNamed(new QComboBox(page()), "OrderBox", {});
    order->setFont(toolFont(12));
    order->addItem(tr("Year first (2016-02-29)"), -1);
    order->addItem(tr("Day, month, year (29.02.2016)"), static_cast<int>(age::DateOrder::DayMonthYear));
    order->addItem(tr("Month, day, year (2/29/2016)"), static_cast<int>(age::DateOrder::MonthDayYear));
    order->setAccessibleName(tr("How the dates are written"));
    // The user's own way of writing dates: a list in another is stopped with
    // a word on which to choose, never read wrongly.
    order->setCurrentIndex(order->findData(localeOrder()));
    grid->addWidget(makeCaptionFor(page(), "OrderCaption", tr("&Dates"), order), 1, 0);
    grid->addWidget(order, 1, 1);

    auto *testDate = addNamed(new QLineEdit(page()), "TestDateFld", {});
    testDate->setFont(toolFont(12));
    testDate->setPlaceholderText(tr("from each row"));
    testDate->setAccessibleName(tr("One date of testing for every row"));
    testDate->setMinimumWidth(QFontMetrics(testDate->font()).horizontalAdvance(QStringLiteral("2026-12-31 00"))
                              + toolLength(20));
    grid->addWidget(makeCaptionFor(page(), "TestDateCaption", tr("Date of &testing"), testDate), 1, 2);
    grid->addWidget(testDate, 1, 3);

    // A workbook's sheet, beside the options of the dates: a choice only
    // when the workbook has several.
    QComboBox *sheet = makeColumnBox(page(), "SheetBox", tr("Sheet of the workbook"));
    sheet->setEnabled(false);
    grid->addWidget(makeCaptionFor(page(), "SheetCaption", tr("S&heet"), sheet), 1, 4);
    grid->addWidget(sheet, 1, 5);

    // Which column is which, where a header's name did not say or said
    // wrongly.
    QComboBox *birth = makeColumnBox(page(), "BirthColBox", tr("Column of the dates of birth"));
    QComboBox *test = makeColumnBox(page(), "TestColBox", tr("Column of the dates of testing"));
    QComboBox *gestation = makeColumnBox(page(), "GestationColBox", tr("Column of the gestational ages"));
    QComboBox *due = makeColumnBox(page(), "DueDateColBox", tr("Column of the due dates"));
    grid->addWidget(makeCaptionFor(page(), "BirthColCaption", tr("B&irth column"), birth), 2, 0);
    grid->addWidget(birth, 2, 1);
    grid->addWidget(makeCaptionFor(page(), "TestColCaption", tr("Testin&g column"), test), 2, 2);
    grid->addWidget(test, 2, 3);
    grid->addWidget(makeCaptionFor(page(), "GestationColCaption", tr("Gest&ational age column"), gestation), 3, 0);
    grid->addWidget(gestation, 3, 1);
    grid->addWidget(makeCaptionFor(page(), "DueDateColCaption", tr("D&ue date column"), due), 3, 2);
    grid->addWidget(due, 3, 3);

    auto *buttons = new QHBoxLayout;
    QPushButton *open = makeToolButton(page(), "OpenBtn", tr("&Open\u2026"));
    QPushButton *save = makeToolButton(page(), "SaveBtn", tr("&Save"));
    QPushButton *next = makeToolButton(page(), "NextRefusedBtn", tr("&Next Refused Row"));
    open->setShortcut(QKeySequence::Open);
    save->setShortcut(QKeySequence::Save);
    next->setShortcut(Qt::Key_F8);
    for (QPushButton *button : {open, save, next})
        buttons->addWidget(button);
    buttons->addStretch(1);
    grid->addLayout(buttons, 4, 0, 1, kGridColumns);

    auto *table = addNamed(new ListTable(page()), "Table", {});
    table->setModel(m_table);
    table->setFont(toolFont(12));
    table->setAccessibleName(tr("Class list with ages"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    // Fixed row heights keep a list of thousands as quick as a short one.
    const int rowHeight = QFontMetrics(table->font()).height() + toolLength(8);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    const int characterWidth = QFontMetrics(table->font()).averageCharWidth();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The size the window opens at; once shown, it may be made smaller.
    table->setMinimumSize(characterWidth * kVisibleCharacters, rowHeight * (kVisibleRows + 1));
    table->horizontalHeader()->setDefaultSectionSize(characterWidth * 14);
    grid->addWidget(table, 5, 0, 1, kGridColumns);
    grid->setRowStretch(5, 1);
    // The boxes keep their widths; the room to spare goes to the right.
    grid->setColumnStretch(kGridColumns - 1, 1);

    auto *status = addNamed(new WrappedLabel(page()), "StatusLbl", {});
    status->setFont(toolFont(12));
    status->setTextFormat(Qt::PlainText);
    grid->addWidget(status, 6, 0, 1, kGridColumns);

    auto *paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, &ClassListWnd::pasteList);
    connect(open, &QPushButton::clicked, this, &ClassListWnd::OpenBtn_Click);
    connect(save, &QPushButton::clicked, this, &ClassListWnd::SaveBtn_Click);
    connect(next, &QPushButton::clicked, this, &ClassListWnd::NextRefusedBtn_Click);
    connect(order, &QComboBox::currentIndexChanged, this, &ClassListWnd::compute);
    connect(sheet, &QComboBox::currentIndexChanged, this, &ClassListWnd::SheetBox_Change);
    connect(testDate, &QLineEdit::editingFinished, this, &ClassListWnd::compute);
    for (QComboBox *box : {birth, test, gestation, due})
        connect(box, &QComboBox::currentIndexChanged, this, &ClassListWnd::compute);

    chainTabs({open, save, next, order, testDate, sheet, birth, test, gestation, due, table, CopyBtn(), CloseBtn()});
}

void ClassListWnd::letResize()
{
    // The window opened at the size of its page; from now on the user may
    // make it larger, or smaller down to a few rows of the table, below
    // which the page scrolls.
    const QSize opened = size();
    QTableView *table = Table();
    const QFontMetrics metrics(table->font());
    table->setMinimumSize(metrics.averageCharWidth() * kFewestCharacters,
                          table->verticalHeader()->defaultSectionSize() * (kFewestRows + 1));
    QLayout *pageLayout = page()->layout();
    pageLayout->invalidate();
    // As narrow as the controls allow, and as short as the fewest rows of
    // the table allow at that width; shorter only where the screen was too
    // short for that already, and the page scrolls.
    QScrollArea *scroll = pageScroll();
    const int width = page()->minimumSizeHint().width();
    const int height = pageLayout->hasHeightForWidth() ? pageLayout->totalHeightForWidth(width)
                                                       : pageLayout->totalMinimumSize().height();
    const int scrollBar = scroll->verticalScrollBar()->sizeHint().width();
    scroll->setMinimumSize(width + scrollBar, std::min(height, scroll->height()));
    scroll->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->invalidate();
    setMinimumSize(layout()->totalMinimumSize());
    resize(opened.expandedTo(minimumSize()));
}

} // namespace gui
