#include "ui/win32/Scroller.h"

#include <commctrl.h>

#include <algorithm>

namespace trivell::win32 {
namespace {

constexpr UINT_PTR wheelSubclass = 1;

// Whether the child has anything to scroll that way: its bar shows and holds more than a page.
bool scrollsItself(HWND child, int bar)
{
    const LONG shown = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (!(::GetWindowLongW(child, GWL_STYLE) & shown))
        return false;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    return ::GetScrollInfo(child, bar, &info) && info.nMax - info.nMin >= int(info.nPage);
}

LRESULT CALLBACK passingWheel(HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR)
{
    switch (message) {
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if (!scrollsItself(child, message == WM_MOUSEWHEEL ? SB_VERT : SB_HORZ))
            return ::SendMessageW(::GetParent(child), message, wParam, lParam);
        break;
    case WM_NCDESTROY:
        ::RemoveWindowSubclass(child, &passingWheel, wheelSubclass);
        break;
    default:
        break;
    }
    return ::DefSubclassProc(child, message, wParam, lParam);
}

} // namespace

void Scroller::passWheelOn(HWND child)
{
    ::SetWindowSubclass(child, &passingWheel, wheelSubclass, 0);
}

void Scroller::setContent(SIZE content, int lineHeight, int dpi)
{
    m_content = content;
    m_line = std::max(1, lineHeight);
    m_dpi = dpi;
}

SIZE Scroller::clientSize() const
{
    RECT client{};
    ::GetClientRect(m_window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

SIZE Scroller::viewSize() const
{
    SIZE size = clientSize();
    const LONG style = ::GetWindowLongW(m_window, GWL_STYLE);
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    if (style & WS_VSCROLL && ::GetScrollBarInfo(m_window, LONG(OBJID_VSCROLL), &bar))
        size.cx += bar.rcScrollBar.right - bar.rcScrollBar.left;
    if (style & WS_HSCROLL && ::GetScrollBarInfo(m_window, LONG(OBJID_HSCROLL), &bar))
        size.cy += bar.rcScrollBar.bottom - bar.rcScrollBar.top;
    return size;
}

void Scroller::update()
{
    if (m_updating || !m_window)
        return;
    // Content shown whole, unscrolled and without a bar: nothing changes, and a window that fits
    // its screen spends nothing on scroll bars.
    const SIZE view = viewSize();
    const bool barShown = ::GetWindowLongW(m_window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL);
    if (!barShown && m_content.cx <= view.cx && m_content.cy <= view.cy && m_offset.x == 0 &&
        m_offset.y == 0)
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
    // A bar shows only where the content does not fit the client without bars. Showing one
    // narrows the client and may call for the other; the sizes settle within a few rounds.
    if (m_content.cy <= view.cy)
        setBar(SB_VERT, m_content.cy, view.cy);
    if (m_content.cx <= view.cx)
        setBar(SB_HORZ, m_content.cx, view.cx);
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
    // Back at the place the user scrolled to, in the content at its dpi now.
    scrollTo(::MulDiv(m_place.x, m_dpi, m_placeDpi), ::MulDiv(m_place.y, m_dpi, m_placeDpi));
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

void Scroller::scrollByUser(int x, int y)
{
    scrollTo(x, y);
    m_place = m_offset;
    m_placeDpi = m_dpi;
}

int Scroller::wheelStep(UINT message, int delta)
{
    const bool vertical = message == WM_MOUSEWHEEL;
    UINT setting = 3;
    ::SystemParametersInfoW(vertical ? SPI_GETWHEELSCROLLLINES : SPI_GETWHEELSCROLLCHARS, 0,
                            &setting, 0);
    const SIZE client = clientSize();
    const long long page = std::max(1L, vertical ? client.cy : client.cx);
    // A notch scrolls the lines the user set, never more than a page; "one screen at a time",
    // a page.
    const int notch =
        setting == WHEEL_PAGESCROLL ? int(page) : int(std::min(page, (long long)(setting)*m_line));
    // The wheel turned away from the user scrolls up; tilted right, right. Fine steps (a
    // touchpad's) add up until they are worth a pixel; a turn the other way starts afresh.
    const int towards = vertical ? -delta : delta;
    LONG &rest = vertical ? m_wheel.y : m_wheel.x;
    if ((rest < 0 && towards > 0) || (rest > 0 && towards < 0))
        rest = 0;
    rest += towards * notch;
    const int pixels = int(rest / WHEEL_DELTA);
    rest -= pixels * WHEEL_DELTA;
    return pixels;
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
    case WM_MOUSEHWHEEL:
        target += wheelStep(message, GET_WHEEL_DELTA_WPARAM(wParam));
        break;
    default:
        return false;
    }
    if (vertical)
        scrollByUser(m_offset.x, target);
    else
        scrollByUser(target, m_offset.y);
    return true;
}

design::PixelRect Scroller::placeOf(HWND child) const
{
    RECT r{};
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(HWND_DESKTOP, m_window, reinterpret_cast<POINT *>(&r), 2);
    return {r.left + m_offset.x, r.top + m_offset.y, r.right + m_offset.x, r.bottom + m_offset.y};
}

design::PixelSize Scroller::clientView() const
{
    const SIZE client = clientSize();
    return {int(client.cx), int(client.cy)};
}

void Scroller::scrollIntoView(HWND child)
{
    const design::ViewPlace place = design::scrollToShow({int(m_offset.x), int(m_offset.y)},
                                                         clientView(), content(), placeOf(child));
    scrollByUser(place.x, place.y);
}

void Scroller::scrollToPlace(design::ViewPlace place)
{
    scrollByUser(place.x, place.y);
}

} // namespace trivell::win32
