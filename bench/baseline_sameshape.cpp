// Baseline: a program of the same shape as Tempello, written the plain way. A
// small splash with two pictures and a line of text; a key press or a click in
// it hides it and shows a main window with a menu bar and 21 widgets (seven
// pictures, nine text fields, three buttons, two labels). Closing the main
// window ends the program. It reads the same picture files as Tempello, from
// the "resources" folder beside it.

#include <QApplication>
#include <QDir>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

namespace {

// Looks the file up in a "resources" folder beside the executable, not in the working directory. A
// file that fails to load gives a null pixmap, so its label shows nothing.
QPixmap picture(const char *name)
{
    return QPixmap(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources/") + name));
}

QLabel *pictureLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    // The parent owns the label and deletes it along with itself.
    auto *label = new QLabel(parent);
    label->setPixmap(picture(name));
    label->setGeometry(geometry);
    return label;
}

class MainWindow : public QMainWindow
{
public:
    MainWindow()
    {
        setWindowTitle(QStringLiteral("Same shape"));
        QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
        // The standard Quit shortcut ends the event loop through QCoreApplication::quit.
        file->addAction(QStringLiteral("Quit"), QKeySequence::Quit, qApp, &QCoreApplication::quit);
        QMenu *edit = menuBar()->addMenu(QStringLiteral("Edit"));
        for (const char *item : {"Undo", "Cut", "Copy", "Paste", "About"})
            edit->addAction(QLatin1String(item));

        // There is no layout: every child below is placed by absolute geometry inside this 500 by
        // 400 area.
        auto *content = new QWidget(this);
        content->setFixedSize(500, 400);
        setCentralWidget(content);
        pictureLabel(content, "Tempello.png", {20, 0, 461, 62});
        pictureLabel(content, "DOT.png", {35, 185, 186, 31});
        pictureLabel(content, "DOB.png", {35, 230, 186, 31});
        pictureLabel(content, "Age.png", {158, 270, 66, 35});
        pictureLabel(content, "Year.png", {214, 156, 73, 35});
        pictureLabel(content, "Month.png", {299, 156, 90, 35});
        pictureLabel(content, "day.png", {401, 156, 63, 35});

        // A 3 by 3 grid of fields, with rows level with the testing, birth and age pictures. Row
        // 1, column 2 gets the geometry (402, 235, 40, 22).
        const int columns[] = {223, 315, 402};
        const int rows[] = {191, 235, 278};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                auto *field = new QLineEdit(content);
                field->setGeometry(columns[column], rows[row], column == 0 ? 55 : 40, 22);
                field->setAlignment(Qt::AlignCenter);
                if (row == 2) {
                    field->setReadOnly(true);
                } else {
                    // The year column takes 4 characters and the others 2. The validator allows 0
                    // to 9999 in every column, so the length limit is what caps the digits.
                    field->setMaxLength(column == 0 ? 4 : 2);
                    field->setValidator(new QIntValidator(0, 9999, field));
                }
            }
        }
        (new QPushButton(QStringLiteral("Calculate"), content))->setGeometry(21, 360, 80, 30);
        (new QPushButton(QStringLiteral("?"), content))->setGeometry(223, 363, 80, 24);
        (new QPushButton(QStringLiteral("Clear"), content))->setGeometry(401, 360, 80, 30);
        (new QLabel(QStringLiteral("Written by the baseline developers"), content))->setGeometry(20, 56, 445, 20);
        auto *purpose = new QLabel(QStringLiteral("What this program does."), content);
        purpose->setGeometry(35, 86, 430, 44);
        purpose->hide();
    }

protected:
    // Ends the event loop as soon as this window closes, which makes exec in main return.
    void closeEvent(QCloseEvent *event) override
    {
        QMainWindow::closeEvent(event);
        QCoreApplication::quit();
    }
};

class Splash : public QWidget
{
public:
    Splash()
    {
        // Dialog with CustomizeWindowHint alone asks for a frame without the usual title-bar
        // buttons.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
        setFixedSize(388, 202);
        // StrongFocus lets the splash take the keyboard focus, so its key presses reach
        // keyPressEvent.
        setFocusPolicy(Qt::StrongFocus);
        pictureLabel(this, "Tempello2.png", {20, 28, 356, 65});
        pictureLabel(this, "Icon64.png", {161, 96, 66, 66});
        (new QLabel(QStringLiteral("Copyright the baseline developers"), this))->setGeometry(20, 174, 345, 20);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // Activating and focusing on show means the first key press reaches the splash without a
        // click first.
        activateWindow();
        setFocus();
    }
    // Any key or mouse button hands over; the event itself is not read.
    void keyPressEvent(QKeyEvent *) override { handOver(); }
    void mousePressEvent(QMouseEvent *) override { handOver(); }

private:
    void handOver()
    {
        // The main window is created once, on first use. Later calls only show the same window
        // again and bring it to the front.
        hide();
        if (!m_main)
            m_main = new MainWindow;
        m_main->show();
        m_main->raise();
        m_main->activateWindow();
    }

    // Has no parent, so hiding the splash leaves it untouched.
    MainWindow *m_main = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    // The splash lives on the stack for the whole run. exec returns once the main window's close
    // calls quit.
    QApplication app(argc, argv);
    Splash splash;
    splash.show();
    return QApplication::exec();
}
