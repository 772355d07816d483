// How long the Class List window takes to show a pasted list of 10,000 rows:
// from Ctrl+V to the table drawn with every row's results. A benchmark, not
// a test: run it on a quiet machine (bench/README.md).
//
//   QT_QPA_PLATFORM=offscreen classlist_paste [rows] [rounds]

#include "windows/classlist/classlisttable.h"
#include "windows/classlist/classlistwnd.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A spreadsheet's copy: tab-separated, one child a line, every tenth with a
// date of birth the rule refuses.
QString generatedList(int rows)
{
    QString text = QStringLiteral("Name\tDate of birth\tDate of testing\n");
    for (int row = 0; row < rows; ++row) {
        const int year = 2005 + row % 15;
        const int month = 1 + row % 12;
        const int day = row % 10 == 9 ? 31 : 1 + row % 28;
        text += QStringLiteral("Child %1\t%2-%3-%4\t2025-%5-%6\n")
                    .arg(row)
                    .arg(year)
                    .arg(month, 2, 10, QLatin1Char('0'))
                    .arg(day, 2, 10, QLatin1Char('0'))
                    .arg(1 + row % 12, 2, 10, QLatin1Char('0'))
                    .arg(1 + row % 27, 2, 10, QLatin1Char('0'));
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;

    gui::ClassListWnd window;
    window.resize(1000, 700);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QGuiApplication::clipboard()->setText(generatedList(rows));

    std::vector<qint64> times;
    for (int round = 0; round < rounds; ++round) {
        window.showList(std::string());
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(window.Table(), Qt::Key_V, Qt::ControlModifier);
        window.Table()->viewport()->repaint();
        QApplication::processEvents();
        times.push_back(timer.elapsed());
        if (window.tableModel()->rowCount() != rows) {
            std::fprintf(stderr, "classlist_paste: %d rows shown, %d pasted\n", window.tableModel()->rowCount(), rows);
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("%d rows pasted: median %lld ms, fastest %lld ms, slowest %lld ms over %d rounds\n", rows,
                static_cast<long long>(times[times.size() / 2]), static_cast<long long>(times.front()),
                static_cast<long long>(times.back()), rounds);
    return 0;
}
