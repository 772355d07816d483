#include "windows/placement.h"

#include <algorithm>
#include <cstdlib>

namespace gui {

std::optional<SideBySide> placeSideBySide(const QRect &calculator, const QSize &tool, const QRect &workArea)
{
    const int together = calculator.width() + kGapBetweenWindows + tool.width();
    if (together > workArea.width())
        return std::nullopt;

    // Where the calculator's left edge would have to be for the tool to fit
    // on either side; the calculator stays where it is when it can.
    const int leftmostForToolOnLeft = workArea.left() + tool.width() + kGapBetweenWindows;
    const int rightmostForToolOnRight = workArea.right() + 1 - together;
    const int forRight = std::min(calculator.left(), rightmostForToolOnRight);
    const int forLeft = std::max(calculator.left(), leftmostForToolOnLeft);
    const bool onTheRight = std::abs(forRight - calculator.left()) <= std::abs(forLeft - calculator.left());

    SideBySide placed;
    placed.calculator = calculator;
    placed.calculator.moveLeft(onTheRight ? forRight : forLeft);
    const int toolLeft = onTheRight ? placed.calculator.right() + 1 + kGapBetweenWindows
                                    : placed.calculator.left() - kGapBetweenWindows - tool.width();
    const int toolTop = std::max(workArea.top(), std::min(calculator.top(), workArea.bottom() + 1 - tool.height()));
    placed.tool = QRect(QPoint(toolLeft, toolTop), tool);
    return placed;
}

} // namespace gui
