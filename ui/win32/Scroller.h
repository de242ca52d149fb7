#pragma once

#include "ui/design/View.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace trivell::win32 {

// Scrolls a window's client over content of a fixed size, as far as the window is too small to
// show it whole: the scroll bars show only then, and the controls keep their places in the
// content and move with it. Where the content fits, nothing is scrolled.
class Scroller {
public:
    void attach(HWND window) { m_window = window; }

    // The content's size in pixels at `dpi`, and how far one line of the scroll bar goes. Laid
    // out again at another dpi, the content shows the same part of it as before.
    void setContent(SIZE content, int lineHeight, int dpi);
    // After the window has changed size: the scroll bars shown where needed, and the content
    // kept inside the window, at the place the user scrolled to as far as it still goes.
    void update();
    // WM_VSCROLL, WM_HSCROLL, WM_MOUSEWHEEL and WM_MOUSEHWHEEL; false for any other message.
    bool handle(UINT message, WPARAM wParam);
    // Scrolls as little as it takes to show the child window whole (as much as fits).
    void scrollIntoView(HWND child);
    // Scrolls to the place, as far as the content goes, and keeps it as the user's.
    void scrollToPlace(design::ViewPlace place);
    // Where the child stands in the content, unscrolled.
    design::PixelRect placeOf(HWND child) const;
    // The content's size.
    design::PixelSize content() const { return {int(m_content.cx), int(m_content.cy)}; }
    // The client's size now, without what the scroll bars take.
    design::PixelSize clientView() const;
    // How far the content is scrolled: where the content's corner lies above and left of the
    // client's.
    POINT offset() const { return m_offset; }
    // The client's size without the scroll bars.
    SIZE viewSize() const;
    // For content placed again at its unscrolled positions: the place scrolled to stays, to be
    // gone back to by update().
    void forget() { m_offset = {0, 0}; }
    // The wheel turned over `child` goes to the window while the child has nothing to scroll
    // with it (a list whose rows all show): what a list does not scroll, the window does.
    static void passWheelOn(HWND child);

private:
    void scrollTo(int x, int y);
    // Scrolls, and remembers the place as the user's.
    void scrollByUser(int x, int y);
    int wheelStep(UINT message, int delta);
    SIZE clientSize() const;

    HWND m_window = nullptr;
    SIZE m_content{0, 0};
    int m_line = 16;
    int m_dpi = 96;
    POINT m_offset{0, 0};
    POINT m_place{0, 0}; // where the user scrolled to, at m_placeDpi
    int m_placeDpi = 96;
    POINT m_wheel{0, 0}; // fine wheel steps not yet worth a pixel, in 1/WHEEL_DELTA pixels
    bool m_updating = false;
};

} // namespace trivell::win32
