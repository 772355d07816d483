#pragma once

#include "windows/singlewindow.h"
#include "windows/toolwnd.h"

#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace batch {
struct ClassListOptions;
}

namespace gui {

class ClassListTable;

// The Class List window: many children at once. A list pasted from a
// spreadsheet (Ctrl+V), opened, or dropped on the window comes back as a
// table with each row's age beside it, refused rows marked with their
// reason; Copy Results puts the table on the clipboard for a spreadsheet,
// and Save writes the CSV next to the list it came from, never over it.
// Every row goes through the same code as tempello-batch.
class ClassListWnd : public ToolWnd, public SingleWindow<ClassListWnd>
{
    Q_OBJECT
public:
    ClassListWnd();

    QLabel *Hint() const;
    QComboBox *OrderBox() const;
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
    // Where Save puts the list with its ages: beside the list's file, under
    // a name no file has yet. Empty for a pasted list.
    QString savePath() const;
    // What Save writes; empty when there is no list.
    std::string csvToSave() const;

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
    void fillColumnBoxes(const std::vector<std::string> &header);
    void fitColumns();
    void pasteList();
    void forgetList();
    void OpenBtn_Click();
    void SaveBtn_Click();
    void NextRefusedBtn_Click();
    void showStatus(const QString &text, bool problem = false);

    ClassListTable *m_table;
    std::string m_input;
    QString m_inputPath;
    // What the status line says once of the file's encoding.
    QString m_encodingNotice;
    // The list's header, as the column boxes list it.
    std::vector<std::string> m_columnHeader;
    // How the list was written: its separator and line end.
    char m_delimiter = ',';
    std::string m_lineEnd = "\r\n";
};

} // namespace gui
