#include "windows/classlist/classlistwnd.h"

#include "age/today.h"
#include "batch/classlistcsv.h"
#include "batch/csvtext.h"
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
#include <QTableView>
#include <QUrl>

#include <algorithm>

namespace gui {

namespace {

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
QLineEdit *ClassListWnd::TestDateFld() const { return findControl<QLineEdit>(this, "TestDateFld"); }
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
    m_inputPath = fromFile;
    compute();
}

void ClassListWnd::openFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_input.clear();
        m_inputPath.clear();
        compute();
        showStatus(tr("%1 cannot be opened: %2").arg(QDir::toNativeSeparators(path), file.errorString()), true);
        return;
    }
    const QByteArray bytes = file.readAll();
    showList(bytes.toStdString(), path);
}

QString ClassListWnd::savePath() const
{
    if (m_inputPath.isEmpty())
        return {};
    const QFileInfo input(m_inputPath);
    const QDir folder = input.absoluteDir();
    //: The name of a saved list: the list's own name, then this.
    const QString suffix = tr("with ages");
    QString path = folder.filePath(QStringLiteral("%1 %2.csv").arg(input.completeBaseName(), suffix));
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = folder.filePath(QStringLiteral("%1 %2 (%3).csv").arg(input.completeBaseName(), suffix).arg(copy));
    return path;
}

const std::string &ClassListWnd::resultCsv() const
{
    return m_output;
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

void ClassListWnd::compute()
{
    m_output.clear();
    const bool anything = !m_input.empty();
    if (!anything) {
        m_table->clear();
        showStatus(tr("No list yet."));
    } else {
        batch::ClassListOptions options;
        options.words = &forms::words();
        options.testDate = TestDateFld()->text().trimmed().toStdString();
        const int order = OrderBox()->currentData().toInt();
        if (order >= 0)
            options.order = static_cast<age::DateOrder>(order);
        const batch::ClassListRun run = batch::runClassList(m_input, options, age::today().year);
        if (run.status == batch::ClassListStatus::Unreadable) {
            m_table->clear();
            showStatus(tr("This list cannot be read: %1").arg(QString::fromStdString(run.problem)), true);
        } else {
            m_output = run.output;
            std::string_view text = m_output;
            if (text.substr(0, batch::kByteOrderMark.size()) == batch::kByteOrderMark)
                text.remove_prefix(batch::kByteOrderMark.size());
            m_table->showResults(m_output, batch::detectDelimiter(text));
            fitColumns();
            const int rows = m_table->rowCount();
            const int refused = m_table->refusedCount();
            if (refused == 0)
                showStatus(counted(QT_TR_N_NOOP("%n row(s), every one computed."), rows));
            else
                showStatus(counted(QT_TR_N_NOOP("%n row(s); refused: %1. F8 goes to the next refused row."), rows)
                               .arg(refused));
        }
    }
    SaveBtn()->setEnabled(!m_output.empty());
    CopyBtn()->setEnabled(m_table->rowCount() > 0);
    NextRefusedBtn()->setEnabled(m_table->refusedCount() > 0);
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
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a Class List"), QDir::homePath(),
                                                      tr("CSV files (*.csv);;Text files (*.txt);;All files (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void ClassListWnd::SaveBtn_Click()
{
    if (m_output.empty())
        return;
    QString path = savePath();
    if (path.isEmpty()) {
        path = QFileDialog::getSaveFileName(this, tr("Save the List with Ages"),
                                            QDir::home().filePath(tr("class list with ages") + QStringLiteral(".csv")),
                                            tr("CSV files (*.csv)"));
        if (path.isEmpty())
            return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || file.write(m_output.data(), static_cast<qint64>(m_output.size())) != static_cast<qint64>(m_output.size())
        || !file.flush()) {
        showStatus(tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString()), true);
        return;
    }
    file.close();
    showStatus(tr("Saved as %1").arg(QDir::toNativeSeparators(path)));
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
    showStatus(tr("Row %1: %2").arg(row + 1).arg(m_table->refusal(row)), true);
}

void ClassListWnd::showStatus(const QString &text, bool problem)
{
    StatusLbl()->setText(text);
    StatusLbl()->setAccessibleName(text);
    setColourInAllStates(StatusLbl(), QPalette::WindowText, problem ? look::kCaptionColour : Qt::black);
}

} // namespace gui
