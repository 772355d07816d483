// The Class List window's controls: how to give it a list, the two options
// that say how its dates read, the buttons that open, save and go to the
// next refused row, the table, and a status line that a screen reader
// announces.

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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

namespace gui {

using namespace look;

namespace {

// Room for about this many rows and characters before the table scrolls.
constexpr int kVisibleRows = 12;
constexpr int kVisibleCharacters = 100;

QLabel *makeCaptionFor(QWidget *parent, const char *name, const QString &text, QWidget *buddy)
{
    auto *caption = addNamed(new QLabel(text, parent), name, {});
    caption->setFont(toolFont(12, true));
    setColourInAllStates(caption, QPalette::WindowText, kCaptionColour);
    caption->setBuddy(buddy);
    return caption;
}

} // namespace

void ClassListWnd::createControls()
{
    QGridLayout *grid = pageGrid();

    auto *hint = addNamed(new WrappedLabel(page()), "Hint", {});
    hint->setFont(toolFont(12));
    hint->setText(tr("Paste a list from a spreadsheet (Ctrl+V), open a CSV file, or drop one on this window. "
                     "Its columns are found by their names: date of birth, date of testing, and a gestational "
                     "age or a due date where a child was born early."));
    hint->setAccessibleName(hint->text());
    grid->addWidget(hint, 0, 0, 1, 4);

    auto *order = addNamed(new QComboBox(page()), "OrderBox", {});
    order->setFont(toolFont(12));
    order->addItem(tr("Year first (2016-02-29)"), -1);
    order->addItem(tr("Day, month, year (29.02.2016)"), static_cast<int>(age::DateOrder::DayMonthYear));
    order->addItem(tr("Month, day, year (2/29/2016)"), static_cast<int>(age::DateOrder::MonthDayYear));
    order->setAccessibleName(tr("How the dates are written"));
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
    grid->addLayout(buttons, 2, 0, 1, 4);

    auto *table = addNamed(new QTableView(page()), "Table", {});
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
    table->setMinimumSize(characterWidth * kVisibleCharacters, rowHeight * (kVisibleRows + 1));
    table->horizontalHeader()->setDefaultSectionSize(characterWidth * 14);
    grid->addWidget(table, 3, 0, 1, 4);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);

    auto *status = addNamed(new WrappedLabel(page()), "StatusLbl", {});
    status->setFont(toolFont(12));
    status->setTextFormat(Qt::PlainText);
    grid->addWidget(status, 4, 0, 1, 4);

    auto *paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, &ClassListWnd::pasteList);
    connect(open, &QPushButton::clicked, this, &ClassListWnd::OpenBtn_Click);
    connect(save, &QPushButton::clicked, this, &ClassListWnd::SaveBtn_Click);
    connect(next, &QPushButton::clicked, this, &ClassListWnd::NextRefusedBtn_Click);
    connect(order, &QComboBox::currentIndexChanged, this, &ClassListWnd::compute);
    connect(testDate, &QLineEdit::editingFinished, this, &ClassListWnd::compute);

    chainTabs({open, save, next, order, testDate, table, CopyBtn(), CloseBtn()});
}

} // namespace gui
