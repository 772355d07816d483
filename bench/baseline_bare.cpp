// Baseline: the least a Qt Widgets program can show, one empty window. It
// ends when the window is closed.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(388, 202);
    window.show();
    return QApplication::exec();
}
