#include "windows/classlist/classlistwnd.h"

#include "age/today.h"
#include "batch/classlistcsv.h"
#include "batch/csvtext.h"
#include "batch/textencoding.h"
#ifdef TEMPELLO_WORKBOOKS
#include "batch/workbook.h"
#include "batch/workbookwriter.h"
#endif
#include "forms/words.h"
#include "windows/classlist/classlisttable.h"
#include "windows/look.h"
#include "windows/named.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <string_view>

namespace gui {

namespace {

// The status line's pieces as sentences, each ending with its stop: a
// reader's problem is worded to stand after a colon and has none of its own,
// so that a piece after it would otherwise run on ("… which column it is Or
// choose …").
QString asSentences(const QStringList &pieces)
{
    static const QString stops = QStringLiteral(".!?\u2026");
    QStringList sentences;
    for (const QString &piece : pieces) {
        const QString sentence = piece.trimmed();
        if (sentence.isEmpty())
            continue;
        sentences << (stops.contains(sentence.back()) ? sentence : sentence + QLatin1Char('.'));
    }
    return sentences.join(QLatin1Char(' '));
}

// What the column boxes hold besides the list's columns.
constexpr int kFoundByName = -2;
constexpr int kNoSuchColumn = -1;

// A file to open from what is dropped: the first local file.
QString droppedFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

// A text of this window with a count, in the form the count asks for (in
// English too, which has no catalog to give "1 row").
QString counted(const char *source, int n)
{
    return QString::fromStdString(forms::words().count("gui::ClassListWnd", source, n));
}

QString classListText(const char *source)
{
    return QString::fromStdString(forms::words().text("ClassList", source));
}

#ifndef TEMPELLO_WORKBOOKS
// A workbook is a zip (xlsx, ods) or an OLE2 file (xls), never text: in a
// build that reads none, it earns a word on what to do rather than a
// reader's complaint about its bytes.
bool isWorkbook(const QString &path, const QByteArray &bytes)
{
    static const QStringList kWorkbookKinds = {QStringLiteral("xlsx"), QStringLiteral("xlsm"),
                                               QStringLiteral("xlsb"), QStringLiteral("xls"),
                                               QStringLiteral("ods"),  QStringLiteral("numbers")};
    return bytes.startsWith(QByteArrayLiteral("PK\x03\x04"))
           || bytes.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
           || kWorkbookKinds.contains(QFileInfo(path).suffix().toLower());
}
#else
// How many of a sheet's first rows the column boxes look through for the
// header when no row names the columns: the widest of them is taken for it.
constexpr std::size_t kRowsLookedAtForHeader = 21;

std::vector<std::string> cellTexts(const batch::WorkbookRow &row)
{
    std::vector<std::string> texts;
    texts.reserve(row.cells.size());
    for (const batch::WorkbookCell &cell : row.cells)
        texts.push_back(cell.text);
    return texts;
}
#endif

std::optional<std::size_t> columnChoice(const QComboBox *box)
{
    const int chosen = box->currentData().toInt();
    if (chosen == kFoundByName)
        return std::nullopt;
    if (chosen == kNoSuchColumn)
        return age::ClassListColumnChoices::kNoColumn;
    return static_cast<std::size_t>(chosen);
}

// A name in the folder that no file has yet: "name.csv", "name (2).csv"...
QString freeName(const QDir &folder, const QString &name, const QString &extension)
{
    QString path = folder.filePath(QStringLiteral("%1.%2").arg(name, extension));
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = folder.filePath(QStringLiteral("%1 (%2).%3").arg(name).arg(copy).arg(extension));
    return path;
}

const QString kCsvExtension = QStringLiteral("csv");
const QString kWorkbookExtension = QStringLiteral("xlsx");

// A column is as wide as its widest text among the first rows, up to this
// many characters.
constexpr int kMeasuredRows = 200;
constexpr int kWidestColumnCharacters = 60;

} // namespace

ClassListWnd::ClassListWnd()
    : ToolWnd(tr("Class List"))
    , m_table(new ClassListTable(this))
{
    setAcceptDrops(true);
    createControls();
    compute();
}

// clang-format off
QLabel *ClassListWnd::Hint() const { return findControl<QLabel>(this, "Hint"); }
QComboBox *ClassListWnd::OrderBox() const { return findControl<QComboBox>(this, "OrderBox"); }
QComboBox *ClassListWnd::SheetBox() const { return findControl<QComboBox>(this, "SheetBox"); }
QLineEdit *ClassListWnd::TestDateFld() const { return findControl<QLineEdit>(this, "TestDateFld"); }
QComboBox *ClassListWnd::BirthColBox() const { return findControl<QComboBox>(this, "BirthColBox"); }
QComboBox *ClassListWnd::TestColBox() const { return findControl<QComboBox>(this, "TestColBox"); }
QComboBox *ClassListWnd::GestationColBox() const { return findControl<QComboBox>(this, "GestationColBox"); }
QComboBox *ClassListWnd::DueDateColBox() const { return findControl<QComboBox>(this, "DueDateColBox"); }
QPushButton *ClassListWnd::OpenBtn() const { return findControl<QPushButton>(this, "OpenBtn"); }
QPushButton *ClassListWnd::SaveBtn() const { return findControl<QPushButton>(this, "SaveBtn"); }
QPushButton *ClassListWnd::NextRefusedBtn() const { return findControl<QPushButton>(this, "NextRefusedBtn"); }
QTableView *ClassListWnd::Table() const { return findControl<QTableView>(this, "Table"); }
QLabel *ClassListWnd::StatusLbl() const { return findControl<QLabel>(this, "StatusLbl"); }
// clang-format on

ClassListTable *ClassListWnd::tableModel() const
{
    return m_table;
}

void ClassListWnd::showList(const std::string &text, const QString &fromFile)
{
    m_input = text;
    m_workbook.clear();
    m_inputPath = fromFile;
    m_encodingNotice.clear();
    compute();
}

void ClassListWnd::openFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        forgetList();
        showStatus(tr("%1 cannot be opened: %2").arg(QDir::toNativeSeparators(path), file.errorString()), true);
        return;
    }
    const QByteArray bytes = file.readAll();
#ifdef TEMPELLO_WORKBOOKS
    // A workbook is known by its bytes, whatever its name; an old .xls or an
    // encrypted workbook too, which the reader refuses with a word on why.
    if (batch::looksLikeWorkbook(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        m_input.clear();
        m_workbook = bytes.toStdString();
        m_sheet.clear();
        m_inputPath = path;
        m_encodingNotice.clear();
        m_workbookColumnsShown = false;
        fillColumnBoxes({}, true);
        compute();
        return;
    }
#else
    if (isWorkbook(path, bytes)) {
        forgetList();
        showStatus(tr("%1 is a spreadsheet workbook: save it as CSV UTF-8 (or copy its rows and paste them here).")
                       .arg(QDir::toNativeSeparators(path)),
                   true);
        return;
    }
#endif
    batch::DecodedText decoded = batch::decodeText(bytes.toStdString());
    m_workbook.clear();
    m_input = std::move(decoded.text);
    m_inputPath = path;
    const char *notice = batch::encodingNotice(decoded.encoding);
    m_encodingNotice = notice && !decoded.failed ? classListText(notice) : QString();
    compute();
}

void ClassListWnd::forgetList()
{
    m_input.clear();
    m_workbook.clear();
    m_inputPath.clear();
    m_encodingNotice.clear();
    compute();
}

QString ClassListWnd::savePath() const
{
    if (m_inputPath.isEmpty())
        return {};
    const QFileInfo input(m_inputPath);
    //: The name of a saved list: the list's own name, then this.
    const QString suffix = tr("with ages");
    return freeName(input.absoluteDir(), QStringLiteral("%1 %2").arg(input.completeBaseName(), suffix),
                    fromWorkbook() ? kWorkbookExtension : kCsvExtension);
}

bool ClassListWnd::fromWorkbook() const
{
    return !m_workbook.empty();
}

std::string ClassListWnd::csvToSave() const
{
    if (m_table->rowCount() == 0)
        return {};
    const char decimal = forms::words().decimalSeparator();
    // A pasted list, or a workbook's, has no separator of its own: the one
    // a spreadsheet of the language opens a CSV with, so that its decimals
    // stay numbers.
    const char delimiter = m_inputPath.isEmpty() || fromWorkbook() ? (decimal == ',' ? ';' : ',') : m_delimiter;
    return classListCsv(m_table->rows(), delimiter, decimal, m_lineEnd);
}

void ClassListWnd::copyResults()
{
    if (m_table->rowCount() > 0)
        QGuiApplication::clipboard()->setText(m_table->tabSeparated());
}

void ClassListWnd::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ClassListWnd::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openFile(path);
}

void ClassListWnd::showEvent(QShowEvent *event)
{
    ToolWnd::showEvent(event);
    letResize();
}

batch::ClassListOptions ClassListWnd::options() const
{
    batch::ClassListOptions options;
    options.words = &forms::words();
    options.testDate = TestDateFld()->text().trimmed().toStdString();
    const int order = OrderBox()->currentData().toInt();
    if (order >= 0)
        options.order = static_cast<age::DateOrder>(order);
    // A clipboard's quotes are a spreadsheet's, not CSV's: a quote inside a
    // cell is the cell's own.
    options.looseQuotes = m_inputPath.isEmpty();
    options.columns.birth = columnChoice(BirthColBox());
    options.columns.test = columnChoice(TestColBox());
    options.columns.gestationalAge = columnChoice(GestationColBox());
    options.columns.dueDate = columnChoice(DueDateColBox());
    // The message that stops a list read in the wrong order says how to
    // choose the right one here.
    for (const age::DateOrder order : {age::DateOrder::DayMonthYear, age::DateOrder::MonthDayYear}) {
        const int item = OrderBox()->findData(static_cast<int>(order));
        options.orderChoices[static_cast<std::size_t>(order)] =
            tr("\"%1\" under Dates").arg(OrderBox()->itemText(item)).toStdString();
    }
    options.orderChoices[static_cast<std::size_t>(age::DateOrder::YearMonthDay)] =
        tr("\"%1\" under Dates").arg(OrderBox()->itemText(OrderBox()->findData(-1))).toStdString();
    return options;
}

void ClassListWnd::fillColumnBoxes(const std::vector<std::string> &header, bool anew)
{
    if (!anew && header == m_columnHeader && BirthColBox()->count() > 0)
        return;
    m_columnHeader = header;
    for (QComboBox *box : {BirthColBox(), TestColBox(), GestationColBox(), DueDateColBox()}) {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItem(tr("(found by name)"), kFoundByName);
        // Every list has dates of birth; the others may be missing.
        if (box != BirthColBox())
            box->addItem(tr("(none)"), kNoSuchColumn);
        for (std::size_t column = 0; column < header.size(); ++column) {
            const QString name = QString::fromStdString(header[column]).simplified();
            box->addItem(name.isEmpty() ? tr("Column %1").arg(column + 1) : name, static_cast<int>(column));
        }
        box->setEnabled(!header.empty());
    }
}

void ClassListWnd::compute()
{
    QStringList said;
    bool problem = false;
    if (!fromWorkbook())
        fillSheetBox({}, {});
    if (m_input.empty() && m_workbook.empty()) {
        m_table->clear();
        fillColumnBoxes({});
        said << tr("No list yet.");
    } else if (fromWorkbook()) {
        computeWorkbook(said, problem);
    } else {
        const batch::ListHeader header = batch::readListHeader(m_input, std::nullopt, m_inputPath.isEmpty());
        m_delimiter = header.delimiter;
        // A paste's line ends are the clipboard's: Save writes a
        // spreadsheet's own.
        m_lineEnd = m_inputPath.isEmpty() ? std::string("\r\n") : std::string(header.lineEnd);
        fillColumnBoxes(header.cells);

        ClassListCollector collector;
        batch::ClassListStream stream(options(), age::today().year, collector);
        stream.feed(m_input);
        if (stream.finish() == batch::ClassListStatus::Unreadable) {
            problem = true;
            m_table->clear();
            said << tr("This list cannot be read: %1").arg(QString::fromStdString(stream.problem()));
            if (!stream.columns() && !header.cells.empty() && header.text)
                said << tr("Or choose which column is which in the boxes above the table.");
            if (!m_encodingNotice.isEmpty())
                said << m_encodingNotice;
        } else {
            m_table->show(collector.take());
            fitColumns();
            sayRows(said, stream, {});
        }
    }
    showStatus(asSentences(said), problem);
    SaveBtn()->setEnabled(m_table->rowCount() > 0);
    CopyBtn()->setEnabled(m_table->rowCount() > 0);
    NextRefusedBtn()->setEnabled(m_table->refusedCount() > 0);
}

void ClassListWnd::sayRows(QStringList &said, const batch::ClassListStream &stream,
                           const std::vector<std::string> &notes)
{
    const int rows = static_cast<int>(stream.rowCount());
    const int refused = static_cast<int>(stream.refusedCount());
    if (refused == 0)
        said << counted(QT_TR_N_NOOP("%n row(s), every one computed."), rows);
    else
        said << counted(QT_TR_N_NOOP("%n row(s); refused: %1. F8 goes to the next refused row."), rows).arg(refused);
    if (!m_encodingNotice.isEmpty())
        said << m_encodingNotice;
    for (const std::string &note : notes)
        said << QString::fromStdString(note);
    for (const std::string &warning : stream.warnings())
        said << QString::fromStdString(warning);
    QStringList unused;
    for (const std::string &name : stream.unusedColumns())
        unused << QString::fromStdString(name);
    if (!unused.isEmpty())
        said << tr("Columns not used: %1.").arg(unused.join(QStringLiteral(", ")));
}

// A workbook's sheet, row by row as the reader gives them, through the same
// rows as a CSV's; the column boxes list the header once it is found (or,
// when none is, the widest of the first rows, to choose the columns among).
void ClassListWnd::computeWorkbook(QStringList &said, bool &problem)
{
#ifdef TEMPELLO_WORKBOOKS
    m_delimiter = ',';
    m_lineEnd = "\r\n";
    ClassListCollector collector;
    batch::ClassListStream stream(options(), age::today().year, collector);
    std::vector<std::string_view> cells;
    std::vector<std::string> header;
    std::vector<std::string> widest;
    std::size_t rowsSeen = 0;
    const batch::WorkbookRead read = batch::readWorkbook(
        m_workbook, m_sheet,
        [&](const batch::WorkbookRow &row) {
            cells.clear();
            for (const batch::WorkbookCell &cell : row.cells)
                cells.emplace_back(cell.text);
            if (rowsSeen++ < kRowsLookedAtForHeader && row.cells.size() > widest.size())
                widest = cellTexts(row);
            const bool more = stream.feedRow(row.number, cells);
            if (stream.columns() && stream.headerRow() == row.number)
                header = cellTexts(row);
            return more;
        },
        &forms::words());
    fillSheetBox(read.sheetNames, read.sheet);
    if (!read.problem.empty()) {
        problem = true;
        m_table->clear();
        fillColumnBoxes({});
        said << tr("This list cannot be read: %1").arg(QString::fromStdString(read.problem));
        return;
    }
    const bool found = stream.columns().has_value();
    if (!m_workbookColumnsShown) {
        fillColumnBoxes(found ? header : widest);
        m_workbookColumnsShown = true;
    }
    if (stream.finish() == batch::ClassListStatus::Unreadable) {
        problem = true;
        m_table->clear();
        said << tr("This list cannot be read: %1").arg(QString::fromStdString(stream.problem()));
        if (!found && !widest.empty())
            said << tr("Or choose which column is which in the boxes above the table.");
        // Another sheet may hold the list.
        if (read.sheetNames.size() > 1)
            said << tr("Or choose another sheet.");
        return;
    }
    m_table->show(collector.take());
    fitColumns();
    sayRows(said, stream, batch::workbookNotes(read, stream.headerRow(), header.size(), &forms::words()));
#else
    (void)said;
    (void)problem;
#endif
}

void ClassListWnd::fillSheetBox(const std::vector<std::string> &names, const std::string &chosen)
{
    QComboBox *box = SheetBox();
    const QSignalBlocker quiet(box);
    QStringList items;
    for (const std::string &name : names)
        items << QString::fromStdString(name);
    bool same = box->count() == items.size();
    for (int item = 0; same && item < box->count(); ++item)
        same = box->itemText(item) == items[item];
    if (!same) {
        box->clear();
        box->addItems(items);
    }
    box->setCurrentIndex(static_cast<int>(items.indexOf(QString::fromStdString(chosen))));
    // A choice only where there is one to make.
    box->setEnabled(items.size() > 1);
}

void ClassListWnd::SheetBox_Change()
{
    if (!fromWorkbook() || SheetBox()->currentIndex() < 0)
        return;
    m_sheet = SheetBox()->currentText().toStdString();
    m_workbookColumnsShown = false;
    fillColumnBoxes({}, true);
    compute();
}

void ClassListWnd::fitColumns()
{
    QTableView *table = Table();
    const QFontMetrics cells(table->font());
    // Headers may be drawn in bold: measure them so.
    QFont headerFont = table->horizontalHeader()->font();
    headerFont.setBold(true);
    const QFontMetrics headers(headerFont);
    const int padding = look::toolLength(18);
    const int widest = cells.averageCharWidth() * kWidestColumnCharacters;
    // The first rows stand for the rest: measuring every cell of a long list
    // would cost more than it tells.
    const int rows = std::min(m_table->rowCount(), kMeasuredRows);
    for (int column = 0; column < m_table->columnCount(); ++column) {
        int width = headers.horizontalAdvance(m_table->headerData(column, Qt::Horizontal).toString()) + padding;
        for (int row = 0; row < rows; ++row)
            width = std::max(width,
                             cells.horizontalAdvance(m_table->data(m_table->index(row, column)).toString()) + padding);
        table->setColumnWidth(column, std::min(width, widest));
    }
}

void ClassListWnd::pasteList()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        showStatus(tr("The clipboard holds no list."), true);
        return;
    }
    showList(text.toStdString());
}

void ClassListWnd::OpenBtn_Click()
{
#ifdef TEMPELLO_WORKBOOKS
    // Workbooks and CSV together first; a file is read by what it holds,
    // whatever its name, and All files opens any.
    const QString filters = tr("Class lists (*.xlsx *.ods *.csv *.txt);;Workbooks (*.xlsx *.ods);;CSV files "
                               "(*.csv);;Text files (*.txt);;All files (*)");
#else
    const QString filters = tr("CSV files (*.csv);;Text files (*.txt);;All files (*)");
#endif
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a Class List"), QDir::homePath(), filters);
    if (!path.isEmpty())
        openFile(path);
}

void ClassListWnd::SaveBtn_Click()
{
    if (m_table->rowCount() == 0)
        return;
    const QString csvFilter = tr("CSV files (*.csv)");
#ifdef TEMPELLO_WORKBOOKS
    // A list from a workbook is saved as one, any other as CSV, unless the
    // user chooses the other kind or names the file so.
    const QString workbookFilter = tr("Excel workbooks (*.xlsx)");
    const QString filters = fromWorkbook() ? workbookFilter + QStringLiteral(";;") + csvFilter
                                           : csvFilter + QStringLiteral(";;") + workbookFilter;
    QString chosenFilter = fromWorkbook() ? workbookFilter : csvFilter;
#else
    const QString filters = csvFilter;
    QString chosenFilter = csvFilter;
#endif
    QString start = savePath();
    if (start.isEmpty())
        start = freeName(QDir::home(), tr("class list with ages"), fromWorkbook() ? kWorkbookExtension : kCsvExtension);
    // The dialog asks nothing of a file that is there already: the list is
    // never written over one, and the status line says so.
    QString path = QFileDialog::getSaveFileName(this, tr("Save the List with Ages"), start, filters, &chosenFilter,
                                                QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool workbook = false;
#ifdef TEMPELLO_WORKBOOKS
    if (suffix == kWorkbookExtension) {
        workbook = true;
    } else if (suffix != kCsvExtension && suffix != QLatin1String("txt")) {
        // A name without the kind's ending is given it.
        workbook = chosenFilter == workbookFilter;
        path += QLatin1Char('.') + (workbook ? kWorkbookExtension : kCsvExtension);
    }
#else
    if (suffix.isEmpty())
        path += QLatin1Char('.') + kCsvExtension;
#endif
    saveAs(path, workbook);
}

bool ClassListWnd::saveAs(const QString &path, bool workbook)
{
    if (m_table->rowCount() == 0)
        return false;
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo target(path);
    const auto refuseExisting = [&] {
        showStatus(tr("%1 cannot be written: a file of that name already exists, and Tempello never overwrites a "
                      "file. Save it again under another name.")
                       .arg(shown),
                   true);
        return false;
    };
    if (target.exists())
        return refuseExisting();

    // A temporary file beside the target, on the same disk, takes the
    // target's name only once it is whole.
    QString temporary;
    {
        QTemporaryFile reserved(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
        reserved.setAutoRemove(false);
        if (!reserved.open()) {
            showStatus(tr("%1 cannot be written: %2").arg(shown, reserved.errorString()), true);
            return false;
        }
        temporary = reserved.fileName();
    }
    QString problem;
#ifdef TEMPELLO_WORKBOOKS
    if (workbook) {
        // The list is read again into the workbook, so that its cells keep
        // their kinds: numbers, dates with their formats, texts.
        std::string sheetName = m_sheet;
        if (sheetName.empty())
            sheetName = (m_inputPath.isEmpty() ? target : QFileInfo(m_inputPath)).completeBaseName().toStdString();
        batch::WorkbookRowWriter writer(QFile::encodeName(temporary).toStdString(), sheetName);
        batch::ClassListStream stream(options(), age::today().year, writer);
        std::string read;
        if (fromWorkbook()) {
            std::vector<std::string_view> cells;
            read = batch::readWorkbook(
                       m_workbook, m_sheet,
                       [&](const batch::WorkbookRow &row) {
                           cells.clear();
                           for (const batch::WorkbookCell &cell : row.cells)
                               cells.emplace_back(cell.text);
                           writer.setCells(&row.cells);
                           return stream.feedRow(row.number, cells);
                       },
                       &forms::words())
                       .problem;
            writer.setCells(nullptr);
        } else {
            stream.feed(m_input);
        }
        if (stream.finish() == batch::ClassListStatus::Unreadable && read.empty())
            read = stream.problem();
        if (!read.empty())
            writer.discard();
        if (!writer.commit())
            problem = QString::fromStdString(read.empty() ? writer.problem() : read);
    }
#else
    (void)workbook;
#endif
    if (!workbook) {
        const std::string csv = csvToSave();
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size())
            || !file.flush())
            problem = file.errorString();
    }
    if (problem.isEmpty()) {
        QFile written(temporary);
        if (written.rename(path)) {
            showStatus(tr("Saved as %1").arg(shown));
            return true;
        }
        problem = written.errorString();
    }
    QFile::remove(temporary);
    if (QFileInfo::exists(path))
        return refuseExisting();
    showStatus(tr("%1 cannot be written: %2").arg(shown, problem), true);
    return false;
}

void ClassListWnd::NextRefusedBtn_Click()
{
    const int current = Table()->currentIndex().isValid() ? Table()->currentIndex().row() : -1;
    const int row = m_table->nextRefused(current);
    if (row < 0)
        return;
    // The row's first cell: the columns that say who the child is stay in
    // view; the status line says why the row was refused.
    const QModelIndex cell = m_table->index(row, 0);
    Table()->setCurrentIndex(cell);
    Table()->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Table()->scrollTo(cell);
    Table()->setFocus(Qt::ShortcutFocusReason);
    showStatus(tr("Row %1: %2").arg(m_table->rowNumber(row)).arg(m_table->refusal(row)), true);
}

void ClassListWnd::showStatus(const QString &text, bool problem)
{
    StatusLbl()->setText(text);
    StatusLbl()->setAccessibleName(text);
    setColourInAllStates(StatusLbl(), QPalette::WindowText, problem ? look::kCaptionColour : Qt::black);
}

} // namespace gui
