// The Win32 face on the screen and dots per inch it is run on (on-screen.sh runs it on one
// screen of the table in tests/ui/win32/CMakeLists.txt): every control of every window can be
// reached, by the scroll bars and by Tab, and where a window's controls fit the screen nothing
// scrolls and every place is exact; each window opens at its top with its first text in sight, a
// scroll bar shows only for something seen out of view, the wheel scrolls from anywhere in it, a
// change of dpi keeps the view on the same part of the window, and a framed window restores on the
// screen.
#include "Win32TestSupport.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "ui/design/View.h"
#include "ui/win32/Dpi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>
#include <string>

namespace trivell::win32 {
namespace {

using testing::MessageBoxes;
using testing::Win32Program;

RECT workArea()
{
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

std::string screenName()
{
    return std::to_string(::GetSystemMetrics(SM_CXSCREEN)) + "x" +
           std::to_string(::GetSystemMetrics(SM_CYSCREEN)) + " at " +
           std::to_string(dpi::ofSystem()) + " dpi";
}

// What of the window's client a person can see: the part on the screen.
RECT seen(HWND window)
{
    RECT client;
    ::GetClientRect(window, &client);
    ::MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT *>(&client), 2);
    const RECT work = workArea();
    RECT visible;
    ::IntersectRect(&visible, &client, &work);
    return visible;
}

// What the user can see or use of a control, on the screen: of a label, its text as the static
// control wraps it in its box; of any other control, all of it.
RECT seenOf(HWND control)
{
    RECT place;
    ::GetWindowRect(control, &place);
    const Win32Window *window = Win32Window::fromHwnd(::GetParent(control));
    const auto built =
        window ? std::find_if(window->controls().begin(), window->controls().end(),
                              [control](const BuiltControl &c) { return c.hwnd == control; })
               : std::vector<BuiltControl>::const_iterator{};
    if (!window || built == window->controls().end() ||
        built->design->kind != design::ControlKind::Label)
        return place;
    wchar_t text[512] = {};
    const int length = ::GetWindowTextW(control, text, int(std::size(text)));
    RECT drawn{0, 0, place.right - place.left, 0};
    if (length > 0) {
        HDC dc = ::GetDC(control);
        HGDIOBJ old =
            ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
        ::DrawTextW(dc, text, length, &drawn, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        ::SelectObject(dc, old);
        ::ReleaseDC(control, dc);
    } else {
        drawn = {};
    }
    return {place.left, place.top, place.left + std::min(drawn.right, place.right - place.left),
            place.top + std::min(drawn.bottom, place.bottom - place.top)};
}

bool wholly(HWND window, HWND control)
{
    RECT place = seenOf(control), both;
    const RECT visible = seen(window);
    ::IntersectRect(&both, &place, &visible);
    return ::EqualRect(&both, &place);
}

bool hasStyle(HWND window, LONG style)
{
    return (::GetWindowLongA(window, GWL_STYLE) & style) != 0;
}

RECT clientRect(HWND window)
{
    RECT client;
    ::GetClientRect(window, &client);
    return client;
}

// The right and bottom edges of what the user can see or use, in the client's coordinates now.
POINT farthestEdges(const Win32Window &window)
{
    POINT edges{LONG_MIN, LONG_MIN};
    for (const BuiltControl &control : window.controls()) {
        RECT r = seenOf(control.hwnd);
        if (::IsRectEmpty(&r))
            continue;
        ::MapWindowPoints(HWND_DESKTOP, window.hwnd(), reinterpret_cast<POINT *>(&r), 2);
        edges = {std::max(edges.x, r.right), std::max(edges.y, r.bottom)};
    }
    return edges;
}

// Whether as much of the control is in sight as the view can hold: all of it, unless it is
// wider or taller.
bool asFarAsFits(HWND window, HWND control)
{
    const RECT place = seenOf(control), visible = seen(window);
    RECT both;
    ::IntersectRect(&both, &place, &visible);
    return both.right - both.left ==
               std::min(place.right - place.left, visible.right - visible.left) &&
           both.bottom - both.top ==
               std::min(place.bottom - place.top, visible.bottom - visible.top);
}

// Scrolls with the window's own scroll bars, from the top left by pages and then lines, until
// as much of the control is in sight as fits.
bool scrollTo(Win32Program &program, const Win32Window &window, HWND control)
{
    ::SendMessageA(window.hwnd(), WM_VSCROLL, SB_TOP, 0);
    ::SendMessageA(window.hwnd(), WM_HSCROLL, SB_TOP, 0);
    for (int step = 0; step < 200 && !asFarAsFits(window.hwnd(), control); ++step) {
        const RECT place = seenOf(control);
        const RECT visible = seen(window.hwnd());
        const auto by = [](LONG beyond, LONG room) {
            return beyond > room ? SB_PAGEDOWN : SB_LINEDOWN;
        };
        if (place.bottom > visible.bottom)
            ::SendMessageA(window.hwnd(), WM_VSCROLL,
                           by(place.bottom - visible.bottom, visible.bottom - visible.top), 0);
        if (place.right > visible.right)
            ::SendMessageA(window.hwnd(), WM_HSCROLL,
                           by(place.right - visible.right, visible.right - visible.left), 0);
        if (place.bottom <= visible.bottom && place.right <= visible.right)
            break;
    }
    program.pump();
    return asFarAsFits(window.hwnd(), control);
}

TEST(Screens, EveryControlCanBeReachedByTheScrollBars)
{
    SCOPED_TRACE(screenName());
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Program program;
        const Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        const RECT visible = seen(window.hwnd());
        const design::PixelSize extent = design::controlsExtent(window.layout(), window.dpi());
        const bool fits = visible.right - visible.left >= extent.width &&
                          visible.bottom - visible.top >= extent.height;
        if (fits) {
            // Nothing changes where the design fits: no scroll bar, every place exact.
            EXPECT_FALSE(hasStyle(window.hwnd(), WS_VSCROLL | WS_HSCROLL));
            for (const BuiltControl &control : window.controls()) {
                RECT r;
                ::GetWindowRect(control.hwnd, &r);
                ::MapWindowPoints(HWND_DESKTOP, window.hwnd(), reinterpret_cast<POINT *>(&r), 2);
                const RECT expected = toPixels(control.design->rect, window.dpi());
                EXPECT_TRUE(::EqualRect(&r, &expected)) << control.design->name;
            }
        }
        for (const BuiltControl &control : window.controls())
            EXPECT_TRUE(scrollTo(program, window, control.hwnd))
                << control.design->name << " cannot be scrolled into sight";
        // What a person sees, for the record.
        const bool vertical = hasStyle(window.hwnd(), WS_VSCROLL);
        const bool horizontal = hasStyle(window.hwnd(), WS_HSCROLL);
        std::printf("%s on %s: %s\n", window.layout().name.c_str(), screenName().c_str(),
                    vertical && horizontal ? "scrolls both ways"
                    : vertical             ? "scrolls up and down"
                    : horizontal           ? "scrolls sideways"
                                           : "shown whole");
    }
}

TEST(Screens, TabBringsEveryControlIntoSight)
{
    SCOPED_TRACE(screenName());
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Program program;
        const Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        std::size_t stops = 0;
        for (const BuiltControl &control : window.controls())
            stops += hasStyle(control.hwnd, WS_TABSTOP);
        for (std::size_t tab = 0; tab < stops; ++tab) {
            program.key(VK_TAB);
            HWND focus = ::GetFocus();
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(wholly(window.hwnd(), focus)) << testing::textOf(focus);
        }
    }
}

// The question comes before its answers: every window opens at its top, with the first line of
// its first text in sight, scrolled towards its focus no further. A focus still out of sight
// comes into view with the first key that reaches it (Home, which a button ignores), and not
// with another one.
TEST(Screens, EveryWindowOpensWithItsFirstTextInSight)
{
    SCOPED_TRACE(screenName());
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Program program;
        const Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        const design::ControlLayout *first = design::firstText(window.layout());
        ASSERT_NE(first, nullptr);
        HWND text = program.control(kind, first->name.c_str());
        RECT line = seenOf(text);
        HDC dc = ::GetDC(text);
        HGDIOBJ old =
            ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(text, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc, &metrics);
        ::SelectObject(dc, old);
        ::ReleaseDC(text, dc);
        // Its start: a line wider than the view shows from its beginning.
        line.right = line.left + 1;
        line.bottom = line.top + metrics.tmHeight;
        const RECT visible = seen(window.hwnd());
        RECT both;
        ::IntersectRect(&both, &line, &visible);
        EXPECT_TRUE(::EqualRect(&both, &line)) << first->name << "'s first line is out of sight";
        HWND focus = ::GetFocus();
        ASSERT_TRUE(focus && ::IsChild(window.hwnd(), focus));
        if (wholly(window.hwnd(), focus))
            continue;
        const POINT opened = window.scrollOffset();
        program.key(VK_F5);
        EXPECT_EQ(window.scrollOffset().y, opened.y) << "a key that does not reach the focus";
        program.key(VK_HOME);
        EXPECT_EQ(::GetFocus(), focus);
        EXPECT_TRUE(wholly(window.hwnd(), focus))
            << testing::textOf(focus) << " stays out of sight after a key";
    }
}

// Space on the focus out of sight presses it and shows it: Grade is in sight when its box is up.
TEST(Screens, AKeyThatUsesTheFocusBringsItIntoSight)
{
    SCOPED_TRACE(screenName());
    Win32Program program;
    MessageBoxes boxes;
    const Win32Window &window = program.open(WindowKind::Question1);
    HWND grade = window.control(design::ControlRole::Grade);
    ASSERT_EQ(::GetFocus(), grade);
    bool inSight = false;
    boxes.whileShown = [&](const MessageBoxes::Shown &) { inSight = wholly(window.hwnd(), grade); };
    program.key(VK_SPACE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(inSight);
}

// A scroll bar shows only where something the user can see or use lies out of view (a label's
// text, not the empty rest of its box), and goes as far as the farthest of it and no further:
// scrolled to its end, that edge is the client's.
TEST(Screens, ScrollBarsShowOnlyWhereAControlIsOutOfView)
{
    SCOPED_TRACE(screenName());
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Program program;
        const Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        const RECT client = clientRect(window.hwnd());
        if (hasStyle(window.hwnd(), WS_VSCROLL)) {
            ::SendMessageA(window.hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
            EXPECT_EQ(farthestEdges(window).y, client.bottom) << "scrolled to the bottom";
        } else {
            EXPECT_LE(farthestEdges(window).y, client.bottom) << "no vertical scroll bar";
        }
        if (hasStyle(window.hwnd(), WS_HSCROLL)) {
            ::SendMessageA(window.hwnd(), WM_HSCROLL, SB_BOTTOM, 0);
            EXPECT_EQ(farthestEdges(window).x, client.right) << "scrolled to the right";
        } else {
            EXPECT_LE(farthestEdges(window).x, client.right) << "no horizontal scroll bar";
        }
    }
}

// The wheel scrolls a window too large for the screen, and goes no further than its design.
TEST(Screens, TheWheelScrolls)
{
    SCOPED_TRACE(screenName());
    Win32Program program;
    const Win32Window &window = program.open(WindowKind::Question1);
    if (!hasStyle(window.hwnd(), WS_VSCROLL))
        GTEST_SKIP() << "the window fits this screen";
    for (int notch = 0; notch < 50; ++notch)
        ::SendMessageA(window.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    const HWND previous = window.control(design::ControlRole::Previous);
    EXPECT_TRUE(wholly(window.hwnd(), previous));
    EXPECT_GT(window.scrollOffset().y, 0);
    RECT client;
    ::GetClientRect(window.hwnd(), &client);
    EXPECT_EQ(window.scrollOffset().y,
              design::controlsExtent(window.layout(), window.dpi()).height - client.bottom)
        << "scrolled to the last control's end, not past it";
}

// The system's wheel setting for the length of the test, and the user's again afterwards.
class WheelSetting {
public:
    explicit WheelSetting(UINT lines)
    {
        ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &m_saved, 0);
        ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
    }
    ~WheelSetting() { ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, m_saved, nullptr, 0); }
    WheelSetting(const WheelSetting &) = delete;
    WheelSetting &operator=(const WheelSetting &) = delete;

private:
    UINT m_saved = 3;
};

void turnWheel(HWND over, int delta)
{
    RECT r;
    ::GetWindowRect(over, &r);
    ::SendMessageW(over, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(r.left + 2, r.top + 2));
}

// Where the wheel is turned, over a button or over a list with nothing to scroll, it scrolls the
// window, a notch as far as the system's setting says (lines, or a screen at a time), in the
// wheel's direction; a touchpad's fine steps add up to the notches they make together.
TEST(Screens, TheWheelScrollsTheWindowFromAnywhereInIt)
{
    SCOPED_TRACE(screenName());
    const struct {
        const char *name;
        UINT setting;
        std::vector<int> deltas;
        int lines; // a notch's worth, or 0 for a page
    } cases[] = {
        {"a notch, three lines", 3, {-WHEEL_DELTA}, 3},
        {"a notch, one line", 1, {-WHEEL_DELTA}, 1},
        {"four steps of 30", 1, {-30, -30, -30, -30}, 1},
        {"five steps of 24", 1, {-24, -24, -24, -24, -24}, 1},
        {"fifteen steps of 8", 1, std::vector<int>(15, -8), 1},
        {"a notch, a screen at a time", WHEEL_PAGESCROLL, {-WHEEL_DELTA}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Win32Program program;
        const Win32Window &window = program.open(WindowKind::Question1);
        if (!hasStyle(window.hwnd(), WS_VSCROLL))
            GTEST_SKIP() << "the window fits this screen";
        const WheelSetting setting(c.setting);
        const int page = clientRect(window.hwnd()).bottom;
        const int end = design::controlsExtent(window.layout(), window.dpi()).height - page;
        const int notch = c.lines ? c.lines * ::MulDiv(16, window.dpi(), 96) : page;
        for (HWND over : {window.control(design::ControlRole::List),
                          window.control(design::ControlRole::Clear), window.hwnd()}) {
            SCOPED_TRACE(testing::textOf(over));
            ::SendMessageA(window.hwnd(), WM_VSCROLL, SB_TOP, 0);
            for (int delta : c.deltas)
                turnWheel(over, delta);
            EXPECT_EQ(window.scrollOffset().y, std::min(notch, end)) << "a notch down";
            ::SendMessageA(window.hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
            for (int delta : c.deltas)
                turnWheel(over, -delta);
            EXPECT_EQ(window.scrollOffset().y, std::max(0, end - notch)) << "a notch up";
        }
    }
}

// A list with more rows than it shows keeps its newest row in view, and takes the wheel itself.
TEST(Screens, TheWheelOverAFullListScrollsItsRows)
{
    SCOPED_TRACE(screenName());
    Win32Program program;
    MessageBoxes boxes;
    const Win32Window &window = program.open(WindowKind::Question1);
    const QuestionDefinition &q1 = question(1);
    HWND list = window.control(design::ControlRole::List);
    const auto scrollsItself = [list] {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
        return ::GetScrollInfo(list, SB_VERT, &info) && info.nMax - info.nMin + 1 > int(info.nPage);
    };
    // Graded right, the rows stay and the answers take more: the list fills past its end.
    for (int pass = 0; pass < 3 && !scrollsItself(); ++pass) {
        for (std::size_t choice : solvingPicks(q1))
            program.click(WindowKind::Question1, q1.choices[choice].controlName.c_str());
        program.click(WindowKind::Question1, "Command1");
    }
    ASSERT_TRUE(scrollsItself());
    // The newest row in view.
    RECT newest{}, shown{};
    ::SendMessageA(list, LB_GETITEMRECT, WPARAM(::SendMessageA(list, LB_GETCOUNT, 0, 0) - 1),
                   reinterpret_cast<LPARAM>(&newest));
    ::GetClientRect(list, &shown);
    EXPECT_TRUE(newest.top >= shown.top && newest.bottom <= shown.bottom);
    ::SendMessageA(list, LB_SETTOPINDEX, 0, 0);
    ::SendMessageA(window.hwnd(), WM_VSCROLL, SB_TOP, 0);
    turnWheel(list, -WHEEL_DELTA);
    EXPECT_GT(::SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(window.scrollOffset().y, 0);
}

// Moved to a monitor of another density and back, a window shows the same part of its design:
// the client keeps the design's exact size where the window is not maximized, and the view the
// same place in it, with no pixel of drift.
TEST(Screens, AChangeOfDpiKeepsThePlace)
{
    SCOPED_TRACE(screenName());
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Program program;
        Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        const int firstDpi = window.dpi();
        // Somewhere down and right, where the window scrolls.
        for (int notch = 0; notch < 2; ++notch) {
            ::SendMessageA(window.hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
            ::SendMessageA(window.hwnd(), WM_HSCROLL, SB_LINEDOWN, 0);
        }
        const POINT place = window.scrollOffset();
        // Each step to another density: word of the density it has changes nothing (a row of
        // the other programs' test).
        std::vector<int> steps;
        for (int dpi : {144, 120, 96})
            if (dpi != (steps.empty() ? firstDpi : steps.back()))
                steps.push_back(dpi);
        if (steps.back() != firstDpi)
            steps.push_back(firstDpi);
        for (int dpi : steps) {
            SCOPED_TRACE("dpi " + std::to_string(dpi));
            // What Windows does: asks the size at the new density, and suggests that size where
            // the window stands.
            RECT suggested;
            ::GetWindowRect(window.hwnd(), &suggested);
            if (!::IsZoomed(window.hwnd())) {
                SIZE size{};
                ASSERT_TRUE(::SendMessageW(window.hwnd(), WM_GETDPISCALEDSIZE, WPARAM(dpi),
                                           reinterpret_cast<LPARAM>(&size)));
                suggested.right = suggested.left + size.cx;
                suggested.bottom = suggested.top + size.cy;
            }
            ::SendMessageW(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                           reinterpret_cast<LPARAM>(&suggested));
            const SIZE design{design::twipsToPixels(window.layout().clientWidth, dpi),
                              design::twipsToPixels(window.layout().clientHeight, dpi)};
            const auto holdsDesign = [&] {
                const RECT client = clientRect(window.hwnd());
                return client.right == design.cx && client.bottom == design.cy;
            };
            // Under a window manager Wine can hear of an earlier size after the program has set
            // the last one (seen once on a busy machine): the size holds once it has caught up.
            if (::IsZoomed(window.hwnd()))
                program.pump();
            else
                EXPECT_TRUE(program.pumpUntil(holdsDesign, 5000)) << "the client is the design's";
            const RECT client = clientRect(window.hwnd());
            // The same place, as far as the window still scrolls that far.
            // What there is to scroll over: as far as what is seen reaches.
            const POINT edges = farthestEdges(window);
            const design::PixelSize extent{int(edges.x + window.scrollOffset().x),
                                           int(edges.y + window.scrollOffset().y)};
            const int x = std::min(::MulDiv(place.x, dpi, firstDpi),
                                   std::max(0, extent.width - int(client.right)));
            const int y = std::min(::MulDiv(place.y, dpi, firstDpi),
                                   std::max(0, extent.height - int(client.bottom)));
            EXPECT_EQ(window.scrollOffset().x, x);
            EXPECT_EQ(window.scrollOffset().y, y);
            const BuiltControl &first = window.controls().front();
            const RECT designed = toPixels(first.design->rect, dpi);
            RECT shown;
            ::GetWindowRect(first.hwnd, &shown);
            ::MapWindowPoints(HWND_DESKTOP, window.hwnd(), reinterpret_cast<POINT *>(&shown), 1);
            EXPECT_EQ(shown.left, designed.left - x) << "the controls move with the view";
            EXPECT_EQ(shown.top, designed.top - y) << "the controls move with the view";
        }
        EXPECT_EQ(window.scrollOffset().x, place.x) << "back where it was";
        EXPECT_EQ(window.scrollOffset().y, place.y) << "back where it was";
    }
}

// Restored, a framed window that opened maximized comes back on the screen with its title bar
// in reach. A window manager places a restored window itself, so the program's own rectangle
// for it is what is tested.
TEST(Screens, AFramedWindowRestoresInsideTheWorkArea)
{
    SCOPED_TRACE(screenName());
    for (WindowKind kind : {WindowKind::Start, WindowKind::Question1}) {
        Win32Program program;
        const Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ASSERT_TRUE(::GetWindowPlacement(window.hwnd(), &placement));
        // The normal rectangle is in workspace coordinates: from the work area's corner.
        const RECT work = workArea();
        RECT normal = placement.rcNormalPosition;
        ::OffsetRect(&normal, work.left, work.top);
        RECT both;
        ::IntersectRect(&both, &normal, &work);
        EXPECT_TRUE(::EqualRect(&both, &normal))
            << normal.left << "," << normal.top << " - " << normal.right << "," << normal.bottom;
    }
}

} // namespace
} // namespace trivell::win32
