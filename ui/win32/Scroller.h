#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace trivell::win32 {

// Scrolls a window's client over content of a fixed size, as far as the window is too small to
// show it whole: the scroll bars show only then, and the controls keep their places in the
// content and move with it. Where the content fits, nothing is scrolled.
class Scroller {
public:
    void attach(HWND window) { m_window = window; }

    // The content's size in pixels, and how far one line of the scroll bar goes.
    void setContent(SIZE content, int lineHeight);
    // After the window has changed size: the scroll bars shown where needed, and the content
    // kept inside the window.
    void update();
    // WM_VSCROLL, WM_HSCROLL, WM_MOUSEWHEEL and WM_MOUSEHWHEEL; false for any other message.
    bool handle(UINT message, WPARAM wParam);
    // Scrolls as little as it takes to show the child window whole (as much as fits).
    void scrollIntoView(HWND child);
    // How far the content is scrolled: where the content's corner lies above and left of the
    // client's.
    POINT offset() const { return m_offset; }
    // Forgets the scrolling, for content that has been placed again at its design positions.
    void forget() { m_offset = {0, 0}; }

private:
    void scrollTo(int x, int y);
    SIZE clientSize() const;

    HWND m_window = nullptr;
    SIZE m_content{0, 0};
    int m_line = 16;
    POINT m_offset{0, 0};
    bool m_updating = false;
};

} // namespace trivell::win32
