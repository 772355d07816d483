// The calculator window's look: window settings and its 21 controls, created
// in a fixed order with fixed places, fonts and colours.

#include "windows/main/controlwnd.h"

#include "assets/pictures.h"
#include "menu/menu.h"
#include "version/versioninfo.h"
#include "windows/canvas.h"
#include "windows/copyrightline.h"
#include "windows/look.h"
#include "windows/named.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include <string_view>

namespace gui {

using namespace look;

namespace {

// The credit line under the title: the text of the version data, in the
// reader's language. The English source must stay the version data's text.
constexpr std::string_view kEnglishCredit = "Written by the Tempello developers, www.tempello.org";
static_assert(kEnglishCredit == TEMPELLO_AUTHOR_CREDIT, "the credit line is translated from the version data's text");

} // namespace

QString ControlWnd::purposeText()
{
    return tr("Following the rules of many standardized tests, this program calculates age once given the "
              "birth date and current date. Enter years, months, and days in xxxx/xx/xx format. %1")
        .arg(copyrightLine());
}

void ControlWnd::prepareFonts()
{
    if (existing())
        return;
    // Drawing into an image of the screen's format fills the same font and
    // glyph caches that the window's first paint will use.
    QImage scratch(32, 32, QImage::Format_RGB32);
    QPainter painter(&scratch);
    const QString sample = QStringLiteral("0123456789 %1 %2 ?").arg(tr("Calculate"), tr("Clear"));
    for (const QFont &font : {fieldFont(), buttonFont(), helpFont(), labelFont()}) {
        painter.setFont(font);
        painter.drawText(0, 24, sample);
    }
}

void ControlWnd::Layout()
{
    setWindowTitle(QStringLiteral(TEMPELLO_NAME));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(500, 400);
    setOpaqueWhite(content);
    setCentralWidget(content);

    if (QMenuBar *bar = Menu::instance()->barForWindow(this))
        setMenuBar(bar);

    // The content stays 500 x 400 below the menu bar and the user cannot
    // resize the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ControlWnd::CreateControls()
{
    CreateControls0();
}

void ControlWnd::CreateControls0()
{
    QWidget *content = centralWidget();

    auto *purpose = makeLabel(content, "Purpose", {35, 86, 430, 44}, purposeText(), kCaptionColour);
    purpose->setWordWrap(true);
    purpose->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    purpose->setVisible(false);
    purpose->setEnabled(false);

    makeButton(content, "CalcBtn", {21, 360, 80, 30}, tr("Calculate"), buttonFont(), tr("Calculate"))->setDefault(true);
    connect(CalcBtn(), &QPushButton::clicked, this, &ControlWnd::CalcBtn_Action);

    makeButton(content, "ClearBtn", {401, 360, 80, 30}, tr("Clear"), buttonFont(), tr("Clear"));
    connect(ClearBtn(), &QPushButton::clicked, this, &ControlWnd::ClearBtn_Action);

    makeCanvas(content, "Title", {20, 0, 461, 62}, x_Tempello::Tempello(), QStringLiteral(TEMPELLO_NAME));
    connect(Title(), &Canvas::mouseExited, this, &ControlWnd::Title_MouseExit);
    connect(Title(), &Canvas::mouseEntered, this, &ControlWnd::Title_MouseEnter);

    makeEntry(content, "DOTyFld", {223, 191, 55, 22}, 4, tr("Date of testing, year"));
    makeEntry(content, "DOTmFld", {315, 191, 40, 22}, 2, tr("Date of testing, month"));
    makeEntry(content, "DOTdFld", {402, 191, 40, 22}, 2, tr("Date of testing, day"));
    makeEntry(content, "DOByFld", {223, 235, 55, 22}, 4, tr("Date of birth, year"));
    makeEntry(content, "DOBmFld", {315, 235, 40, 22}, 2, tr("Date of birth, month"));
    makeEntry(content, "DOBdFld", {402, 235, 40, 22}, 2, tr("Date of birth, day"));
    makeResult(content, "AgeYFld", {230, 278, 40, 22}, tr("Age in years"));
    makeResult(content, "AgeMfld", {315, 278, 40, 22}, tr("Age in months"));
    makeResult(content, "AgeDFld", {402, 278, 40, 22}, tr("Age in days"));

    makeButton(content, "HelpBtn", {223, 363, 80, 24}, QStringLiteral("?"), helpFont(), tr("Help"));
    connect(HelpBtn(), &QPushButton::clicked, this, &ControlWnd::HelpBtn_Action);

    makeCanvas(content, "Canvas1", {35, 185, 186, 31}, x_DOT::DOT(), tr("Date of Testing"));
    makeCanvas(content, "Canvas2", {35, 230, 186, 31}, x_DOB::DOB(), tr("Date of Birth"));
    makeCanvas(content, "Canvas3", {158, 270, 66, 35}, x_Age::Age(), tr("Age"));
    makeCanvas(content, "Canvas4", {214, 156, 73, 35}, x_Year::Year(), tr("Year"));
    makeCanvas(content, "Canvas5", {299, 156, 90, 35}, x_Month::Month(), tr("Month"));
    makeCanvas(content, "Canvas6", {401, 156, 63, 35}, x_day::day(), tr("Day"));

    auto *credit = makeLabel(content, "Label1", {20, 56, 445, 20},
                             tr("Written by the Tempello developers, www.tempello.org"), kCreditColour);
    credit->setAlignment(Qt::AlignCenter);

    // Tab moves through the buttons first, then the fields row by row, and
    // from the last result field to Help.
    chainTabs({CalcBtn(), ClearBtn(), DOTyFld(), DOTmFld(), DOTdFld(), DOByFld(), DOBmFld(), DOBdFld(), AgeYFld(),
               AgeMfld(), AgeDFld(), HelpBtn()});
}

} // namespace gui
