#pragma once

#include <QObject>
#include <QString>

// Answers the next file dialog, Open or Save, with a path typed into its name
// field and sent with Enter from inside the dialog's own event loop; a
// dialog still up after a while is closed, and the test told, so that none
// hangs a test.
class FileDialogAnswer : public QObject
{
public:
    explicit FileDialogAnswer(QString name);
    ~FileDialogAnswer() override;

    bool answered = false;
    bool stuck = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_name;
    bool m_seen = false;
};
