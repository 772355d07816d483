#pragma once

// Where a tool window opens: beside the calculator, level with it, so that
// neither covers the other. Plain geometry of frames on a work area (the
// screen less its panels), apart from any window, so that every screen size
// can be tried.

#include <QRect>
#include <QSize>

#include <optional>

namespace gui {

struct SideBySide
{
    QRect calculator;
    QRect tool;
};

// The gap between the two frames.
inline constexpr int kGapBetweenWindows = 8;

// The tool window's frame beside the calculator's: to its right where the
// work area has room, or else to its left. Where neither side has room but
// the two fit the work area's width together, the calculator moves
// sideways, as little as it can, to make room. Level with the calculator,
// moved up as far as the work area's bottom needs. None where the two cannot
// stand side by side.
std::optional<SideBySide> placeSideBySide(const QRect &calculator, const QSize &tool, const QRect &workArea);

} // namespace gui
