#include "ui/win32/Scroller.h"

#include <algorithm>

namespace trivell::win32 {

void Scroller::setContent(SIZE content, int lineHeight)
{
    m_content = content;
    m_line = std::max(1, lineHeight);
}

SIZE Scroller::clientSize() const
{
    RECT client{};
    ::GetClientRect(m_window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

void Scroller::update()
{
    // Showing one scroll bar narrows the client and may call for the other; the sizes settle
    // within a few rounds.
    if (m_updating || !m_window)
        return;
    m_updating = true;
    // A bar whose page holds the whole content is hidden.
    const auto setBar = [this](int bar, LONG content, LONG page) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMax = int(content) - 1;
        info.nPage = UINT(std::max(0L, page));
        ::SetScrollInfo(m_window, bar, &info, TRUE);
    };
    SIZE client = clientSize();
    for (int round = 0; round < 3; ++round) {
        setBar(SB_VERT, m_content.cy, client.cy);
        setBar(SB_HORZ, m_content.cx, client.cx);
        const SIZE now = clientSize();
        const bool settled = now.cx == client.cx && now.cy == client.cy;
        client = now;
        if (settled)
            break;
    }
    m_updating = false;
    scrollTo(m_offset.x, m_offset.y); // within the new range
}

void Scroller::scrollTo(int x, int y)
{
    const SIZE client = clientSize();
    x = std::clamp(x, 0, std::max(0, int(m_content.cx - client.cx)));
    y = std::clamp(y, 0, std::max(0, int(m_content.cy - client.cy)));
    const int dx = m_offset.x - x, dy = m_offset.y - y;
    m_offset = {x, y};
    if (dx || dy)
        ::ScrollWindowEx(m_window, dx, dy, nullptr, nullptr, nullptr, nullptr,
                         SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    ::SetScrollPos(m_window, SB_HORZ, x, TRUE);
    ::SetScrollPos(m_window, SB_VERT, y, TRUE);
}

bool Scroller::handle(UINT message, WPARAM wParam)
{
    const bool vertical = message == WM_VSCROLL || message == WM_MOUSEWHEEL;
    const int bar = vertical ? SB_VERT : SB_HORZ;
    const LONG position = vertical ? m_offset.y : m_offset.x;
    LONG target = position;
    switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL: {
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
        ::GetScrollInfo(m_window, bar, &info);
        switch (LOWORD(wParam)) {
        case SB_LINEUP:
            target -= m_line;
            break;
        case SB_LINEDOWN:
            target += m_line;
            break;
        case SB_PAGEUP:
            target -= LONG(info.nPage);
            break;
        case SB_PAGEDOWN:
            target += LONG(info.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            target = info.nTrackPos;
            break;
        case SB_TOP:
            target = 0;
            break;
        case SB_BOTTOM:
            target = info.nMax;
            break;
        default:
            return true;
        }
        break;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
        UINT lines = 3;
        ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam);
        // The wheel turned away from the user scrolls down; tilted right, right.
        const int sign = message == WM_MOUSEWHEEL ? -1 : 1;
        target += sign * notches * int(lines) * m_line / WHEEL_DELTA;
        break;
    }
    default:
        return false;
    }
    if (vertical)
        scrollTo(m_offset.x, target);
    else
        scrollTo(target, m_offset.y);
    return true;
}

void Scroller::scrollIntoView(HWND child)
{
    RECT r{};
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(HWND_DESKTOP, m_window, reinterpret_cast<POINT *>(&r), 2);
    const SIZE client = clientSize();
    int x = m_offset.x, y = m_offset.y;
    if (r.right > client.cx)
        x += r.right - client.cx;
    if (r.left - (x - m_offset.x) < 0)
        x = m_offset.x + r.left;
    if (r.bottom > client.cy)
        y += r.bottom - client.cy;
    if (r.top - (y - m_offset.y) < 0)
        y = m_offset.y + r.top;
    scrollTo(x, y);
}

} // namespace trivell::win32
