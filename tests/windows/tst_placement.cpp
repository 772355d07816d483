// Where a tool window opens beside the calculator, as frames on a work area:
// on a wide screen, on a school laptop's 1366 by 768 less its taskbar, and
// on screens too narrow for both. The figures are worked by hand from the
// frames: the calculator's 508 by 434 (with its frame), tool windows of 488
// and 590 pixels, and a gap of 8.

#include "windows/placement.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<gui::SideBySide>)

class tst_Placement : public QObject
{
    Q_OBJECT

private slots:
    void sideBySide_data();
    void sideBySide();
};

void tst_Placement::sideBySide_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QRect>("calculator");
    QTest::addColumn<QSize>("tool");
    // The calculator's new frame, and the tool window's; an empty rectangle
    // for no placement.
    QTest::addColumn<QRect>("calculatorAfter");
    QTest::addColumn<QRect>("toolAfter");

    const QRect laptop(0, 0, 1366, 720);
    const QRect wide(0, 0, 1920, 1040);
    // The calculator centred on the laptop: 429 on each side, too little for
    // either tool window. A tool window 600 tall starts no lower than 120.
    const QRect centred(429, 143, 508, 434);

    QTest::newRow("wide screen, room on the right")
        << wide << QRect(100, 50, 508, 434) << QSize(590, 600) << QRect(100, 50, 508, 434) << QRect(616, 50, 590, 600);
    QTest::newRow("wide screen, room on the left only") << wide << QRect(1400, 50, 508, 434) << QSize(590, 600)
                                                        << QRect(1400, 50, 508, 434) << QRect(802, 50, 590, 600);
    // 1366 - 508 - 8 - 590 = 260: the calculator moves left from 429 to 260
    // (169) rather than right to 598 (169 too): right wins a tie.
    QTest::newRow("laptop, centred calculator moves left")
        << laptop << centred << QSize(590, 600) << QRect(260, 143, 508, 434) << QRect(776, 120, 590, 600);
    // Off centre to the right: moving right (to 496) is shorter than left (to 358).
    QTest::newRow("laptop, calculator moves right") << laptop << QRect(470, 143, 508, 434) << QSize(488, 560)
                                                    << QRect(496, 143, 508, 434) << QRect(0, 143, 488, 560);
    // A tool window as tall as the work area starts at its top.
    QTest::newRow("laptop, a tall window moves up")
        << laptop << QRect(20, 200, 508, 434) << QSize(590, 720) << QRect(20, 200, 508, 434) << QRect(536, 0, 590, 720);
    QTest::newRow("laptop, a window that reaches the bottom moves up")
        << laptop << QRect(20, 280, 508, 434) << QSize(590, 600) << QRect(20, 280, 508, 434)
        << QRect(536, 120, 590, 600);
    // A work area that starts below a top panel and right of a dock (64 to
    // 1365): left to 260 is 140, right to 662 is 262.
    QTest::newRow("work area off the origin")
        << QRect(64, 32, 1302, 688) << QRect(400, 100, 508, 434) << QSize(590, 600) << QRect(260, 100, 508, 434)
        << QRect(776, 100, 590, 600);
    // 508 + 8 + 590 = 1106: no room side by side below that. Right to 598 is
    // 298, left to 0 is 300.
    QTest::newRow("exactly wide enough") << QRect(0, 0, 1106, 700) << QRect(300, 0, 508, 434) << QSize(590, 600)
                                         << QRect(598, 0, 508, 434) << QRect(0, 0, 590, 600);
    QTest::newRow("a pixel too narrow") << QRect(0, 0, 1105, 700) << QRect(300, 0, 508, 434) << QSize(590, 600)
                                        << QRect() << QRect();
    QTest::newRow("the test platform's 800 by 600")
        << QRect(0, 0, 800, 600) << QRect(146, 83, 508, 434) << QSize(488, 560) << QRect() << QRect();
}

void tst_Placement::sideBySide()
{
    QFETCH(QRect, workArea);
    QFETCH(QRect, calculator);
    QFETCH(QSize, tool);
    QFETCH(QRect, calculatorAfter);
    QFETCH(QRect, toolAfter);

    const std::optional<gui::SideBySide> placed = gui::placeSideBySide(calculator, tool, workArea);
    if (calculatorAfter.isNull()) {
        QVERIFY(!placed);
        return;
    }
    QVERIFY(placed);
    QCOMPARE(placed->calculator, calculatorAfter);
    QCOMPARE(placed->tool, toolAfter);
    // Both whole on the work area, neither over the other.
    QVERIFY(workArea.contains(placed->calculator));
    QVERIFY(workArea.contains(placed->tool));
    QVERIFY(!placed->calculator.intersects(placed->tool));
}

QTEST_GUILESS_MAIN(tst_Placement)
#include "tst_placement.moc"
