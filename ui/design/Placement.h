#pragma once

#include <algorithm>

namespace trivell::design {

// A rectangle on the screen, in pixels: right and bottom lie just outside it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    bool operator==(const ScreenRect &) const = default;
};

// Where a window with a fixed place goes when it is first shown: at its place where it fits in
// the work area (the screen without the taskbar), else moved by as little as it takes to lie
// inside it, and no larger than the work area, so that every part of it can be reached. Only the
// first placement: where the user moves the window afterwards, even partly off the screen or
// onto another monitor, it stays.
constexpr ScreenRect placeInside(const ScreenRect &frame, const ScreenRect &workArea)
{
    const int width = std::min(frame.width(), workArea.width());
    const int height = std::min(frame.height(), workArea.height());
    const int left = std::clamp(frame.left, workArea.left, workArea.right - width);
    const int top = std::clamp(frame.top, workArea.top, workArea.bottom - height);
    return {left, top, left + width, top + height};
}

} // namespace trivell::design
