#pragma once

#include "windows/singlewindow.h"
#include "windows/toolwnd.h"

#include <QString>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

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
    QPushButton *OpenBtn() const;
    QPushButton *SaveBtn() const;
    QPushButton *NextRefusedBtn() const;
    QTableView *Table() const;
    QLabel *StatusLbl() const;
    ClassListTable *tableModel() const;

    // A list as text (a paste, or a file's contents), from a file or not.
    void showList(const std::string &text, const QString &fromFile = QString());
    // Reads a CSV file and shows it; a file that cannot be read says so.
    void openFile(const QString &path);
    // Where Save puts the list with its ages: beside the list's file, under
    // a name no file has yet. Empty for a pasted list.
    QString savePath() const;
    // The result CSV, as tempello-batch writes it; empty when there is none.
    const std::string &resultCsv() const;

    void copyResults() override;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createControls();
    void compute();
    void fitColumns();
    void pasteList();
    void OpenBtn_Click();
    void SaveBtn_Click();
    void NextRefusedBtn_Click();
    void showStatus(const QString &text, bool problem = false);

    ClassListTable *m_table;
    std::string m_input;
    QString m_inputPath;
    std::string m_output;
};

} // namespace gui
