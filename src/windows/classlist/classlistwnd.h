#pragma once

#include "windows/singlewindow.h"
#include "windows/toolwnd.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace batch {
struct ClassListOptions;
class ClassListStream;
} // namespace batch

namespace gui {

class ClassListTable;

// The Class List window: many children at once. A list pasted from a
// spreadsheet (Ctrl+V), opened, or dropped on the window (CSV, text, or a
// workbook, .xlsx or .ods, one sheet of it at a time) comes back as a table
// with each row's age beside it, refused rows marked with their reason; Copy
// Results puts the table on the clipboard for a spreadsheet, and Save writes
// it as CSV or as an .xlsx workbook, by default next to the list it came
// from, never over a file. Every row goes through the same code as
// tempello-batch.
class ClassListWnd : public ToolWnd, public SingleWindow<ClassListWnd>
{
    Q_OBJECT
public:
    ClassListWnd();

    QLabel *Hint() const;
    QComboBox *OrderBox() const;
    QComboBox *SheetBox() const;
    QLineEdit *TestDateFld() const;
    QComboBox *BirthColBox() const;
    QComboBox *TestColBox() const;
    QComboBox *GestationColBox() const;
    QComboBox *DueDateColBox() const;
    QPushButton *OpenBtn() const;
    QPushButton *SaveBtn() const;
    QPushButton *NextRefusedBtn() const;
    QTableView *Table() const;
    QLabel *StatusLbl() const;
    ClassListTable *tableModel() const;

    // A list as UTF-8 text: a paste (read as clipboards write quotes), or a
    // file's decoded contents.
    void showList(const std::string &text, const QString &fromFile = QString());
    // Reads a list's file and shows it; a file that cannot be read says so.
    void openFile(const QString &path);
    // Where Save offers to put the list with its ages: beside the list's
    // file, under a name no file has yet, as a workbook when the list came
    // from one and as CSV otherwise. Empty for a pasted list.
    QString savePath() const;
    // Whether the list was read from a workbook.
    bool fromWorkbook() const;
    // What Save writes as CSV; empty when there is no list.
    std::string csvToSave() const;
    // Writes the list with its ages to path, as an .xlsx workbook or as CSV,
    // through a temporary file beside it that takes its name only once
    // whole: never over a file that is there, and nothing left at path when
    // it fails. The status line says where it went, or why not.
    bool saveAs(const QString &path, bool workbook);

    void copyResults() override;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void letResize();
    void compute();
    batch::ClassListOptions options() const;
    // anew: the boxes go back to "(found by name)" even for the same header.
    void fillColumnBoxes(const std::vector<std::string> &header, bool anew = false);
    void sayRows(QStringList &said, const batch::ClassListStream &stream, const std::vector<std::string> &notes);
    void fitColumns();
    void pasteList();
    void forgetList();
    void OpenBtn_Click();
    void SaveBtn_Click();
    void NextRefusedBtn_Click();
    void showStatus(const QString &text, bool problem = false);
    void computeWorkbook(QStringList &said, bool &problem);
    void fillSheetBox(const std::vector<std::string> &names, const std::string &chosen);
    void SheetBox_Change();

    ClassListTable *m_table;
    std::string m_input;
    QString m_inputPath;
    // What the status line says once of the file's encoding.
    QString m_encodingNotice;
    // The list's header, as the column boxes list it.
    std::vector<std::string> m_columnHeader;
    // A workbook's bytes, when the list is one (m_input is empty then), and
    // the sheet read: the first when empty.
    std::string m_workbook;
    std::string m_sheet;
    // Whether the column boxes list this workbook's sheet yet: once they
    // do, a column chosen by hand stays chosen while the list is worked
    // again.
    bool m_workbookColumnsShown = false;
    // How the list was written: its separator and line end.
    char m_delimiter = ',';
    std::string m_lineEnd = "\r\n";
};

} // namespace gui
