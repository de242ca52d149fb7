#pragma once

#include "ui/design/Layouts.h"
#include "ui/design/Twips.h"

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

// How far a window's frame reaches beyond its client area on each side, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Whether the window opens at a fixed place on the screen: the About window's dialog frame.
constexpr bool hasFixedPlace(const WindowLayout &layout)
{
    return layout.frame == Frame::FixedDialog;
}

// Where a window's frame goes when it is first shown, in pixels at `dpi`, around a client of
// the design's size: the About window's client at its fixed place on the screen (a frame of
// its own cannot stand there: the client does), any other's at the screen's origin; then
// inside the work area, as placeInside() moves it. The client is what the frame leaves.
constexpr ScreenRect openingFrame(const WindowLayout &layout, int dpi, const FrameMargins &frame,
                                  const ScreenRect &workArea)
{
    const bool fixedPlace = hasFixedPlace(layout);
    const int left = fixedPlace ? twipsToPixels(aboutScreenLeft, dpi) : 0;
    const int top = fixedPlace ? twipsToPixels(aboutScreenTop, dpi) : 0;
    return placeInside({left - frame.left, top - frame.top,
                        left + twipsToPixels(layout.clientWidth, dpi) + frame.right,
                        top + twipsToPixels(layout.clientHeight, dpi) + frame.bottom},
                       workArea);
}

} // namespace trivell::design
