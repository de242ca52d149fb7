// The Win32 face on the screen and dots per inch it is run on (on-screens.sh runs it on each
// screen of a table): every control of every window can be reached, by the scroll bars and by
// Tab, and where a window's design fits the screen nothing scrolls and every place is exact.
#include "Win32TestSupport.h"

#include "core/Catalogue.h"
#include "ui/win32/Dpi.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace trivell::win32 {
namespace {

using testing::Program;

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

bool wholly(HWND window, HWND control)
{
    RECT place, both;
    ::GetWindowRect(control, &place);
    const RECT visible = seen(window);
    ::IntersectRect(&both, &place, &visible);
    return ::EqualRect(&both, &place);
}

bool hasStyle(HWND window, LONG style)
{
    return (::GetWindowLongA(window, GWL_STYLE) & style) != 0;
}

// Scrolls with the window's own scroll bars, from the top left by pages and then lines, until
// the control is in sight.
bool scrollTo(Program &program, const Win32Window &window, HWND control)
{
    ::SendMessageA(window.hwnd(), WM_VSCROLL, SB_TOP, 0);
    ::SendMessageA(window.hwnd(), WM_HSCROLL, SB_TOP, 0);
    for (int step = 0; step < 200 && !wholly(window.hwnd(), control); ++step) {
        RECT place;
        ::GetWindowRect(control, &place);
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
    return wholly(window.hwnd(), control);
}

TEST(Screens, EveryControlCanBeReachedByTheScrollBars)
{
    SCOPED_TRACE(screenName());
    for (WindowKind kind : testing::everyWindowKind()) {
        Program program;
        const Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        const RECT visible = seen(window.hwnd());
        const bool fits = visible.right - visible.left >=
                              design::twipsToPixels(window.layout().clientWidth, window.dpi()) &&
                          visible.bottom - visible.top >=
                              design::twipsToPixels(window.layout().clientHeight, window.dpi());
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
        Program program;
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

// The wheel scrolls a window too large for the screen, and goes no further than its design.
TEST(Screens, TheWheelScrolls)
{
    SCOPED_TRACE(screenName());
    Program program;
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
              design::twipsToPixels(window.layout().clientHeight, window.dpi()) - client.bottom)
        << "scrolled to the design's end, not past it";
}

} // namespace
} // namespace trivell::win32
