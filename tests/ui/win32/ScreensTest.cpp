// The Win32 face on the screen and dots per inch it is run on (on-screen.sh runs it on one
// screen of the table in tests/ui/win32/CMakeLists.txt): the checks every face shares
// (tests/ui/screens/), and the face's own: a change of dpi keeps the view on the same part of the
// window, and a framed window restores on the screen.
#include "Win32TestSupport.h"
#include "screens/Screens.h"

#include "ui/design/View.h"
#include "ui/win32/Dpi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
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

screens::Rect fromRect(const RECT &r)
{
    return {int(r.left), int(r.top), int(r.right), int(r.bottom)};
}

// The shared checks' driver: the window's geometry on the screen, in the screen's coordinates,
// and the keys, the wheel and the scroll bars through the messages the system sends.
class Win32ScreenDriver : public screens::ScreenDriver {
public:
    ~Win32ScreenDriver() override { restoreWheel(); }

    std::string screenName() const override { return win32::screenName(); }
    void open(WindowKind kind) override
    {
        m_window = nullptr;
        m_program.reset();
        restoreWheel();
        m_program = std::make_unique<Win32Program>();
        m_kind = kind;
        m_window = &m_program->open(kind);
    }

    screens::Rect workArea() const override { return fromRect(win32::workArea()); }
    screens::Rect frame() const override
    {
        RECT r;
        ::GetWindowRect(m_window->hwnd(), &r);
        // The system puts a maximized window's sizing border beyond the screen's edges, where
        // nobody sees or takes it; Wine also its title bar's top few pixels above 96 dpi, which
        // Windows does not. What is checked of it is its client.
        if (::IsZoomed(m_window->hwnd())) {
            r = clientRect(m_window->hwnd());
            ::MapWindowPoints(m_window->hwnd(), HWND_DESKTOP, reinterpret_cast<POINT *>(&r), 2);
        }
        return fromRect(r);
    }
    screens::Rect view() const override { return fromRect(win32::seen(m_window->hwnd())); }
    std::size_t controlCount() const override { return m_window->controls().size(); }
    std::string nameOf(std::size_t c) const override { return control(c).design->name; }
    screens::Rect place(std::size_t c) const override
    {
        RECT r;
        ::GetWindowRect(control(c).hwnd, &r);
        return fromRect(r);
    }
    screens::Rect seen(std::size_t c) const override { return fromRect(seenOf(control(c).hwnd)); }
    screens::Rect designed(std::size_t c) const override
    {
        RECT r = toPixels(control(c).design->rect, m_window->dpi());
        ::MapWindowPoints(m_window->hwnd(), HWND_DESKTOP, reinterpret_cast<POINT *>(&r), 2);
        return fromRect(r);
    }
    int lineHeight(std::size_t c) const override
    {
        HWND text = control(c).hwnd;
        HDC dc = ::GetDC(text);
        HGDIOBJ old =
            ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(text, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc, &metrics);
        ::SelectObject(dc, old);
        ::ReleaseDC(text, dc);
        return int(metrics.tmHeight);
    }
    design::PixelSize designExtent() const override
    {
        return design::controlsExtent(m_window->layout(), m_window->dpi());
    }
    std::optional<std::size_t> focus() const override
    {
        HWND focus = ::GetFocus();
        for (std::size_t c = 0; c < controlCount(); ++c)
            if (control(c).hwnd == focus)
                return c;
        return std::nullopt;
    }
    std::size_t tabStops() const override
    {
        std::size_t stops = 0;
        for (const BuiltControl &c : m_window->controls())
            stops += hasStyle(c.hwnd, WS_TABSTOP);
        return stops;
    }

    design::ViewPlace offset() const override
    {
        const POINT at = m_window->scrollOffset();
        return {int(at.x), int(at.y)};
    }
    design::ViewPlace range() const override
    {
        return {rangeOf(m_window->hwnd(), SB_HORZ, WS_HSCROLL),
                rangeOf(m_window->hwnd(), SB_VERT, WS_VSCROLL)};
    }
    bool barShown(screens::Bar bar) const override
    {
        return hasStyle(m_window->hwnd(), bar == screens::Bar::Vertical ? WS_VSCROLL : WS_HSCROLL);
    }
    void scroll(screens::Bar bar, screens::Step step) override
    {
        const WPARAM code = step == screens::Step::Start  ? SB_TOP
                            : step == screens::Step::End  ? SB_BOTTOM
                            : step == screens::Step::Line ? SB_LINEDOWN
                                                          : SB_PAGEDOWN;
        ::SendMessageA(m_window->hwnd(), bar == screens::Bar::Vertical ? WM_VSCROLL : WM_HSCROLL,
                       code, 0);
    }
    // The thumb's place while it moves is the system's tracking loop's, under the mouse; no
    // message sets it.
    bool drag(screens::Bar, int) override { return false; }
    int key(screens::Key key, const std::function<void()> &whileBoxIsUp) override
    {
        const std::size_t before = m_boxes.shown.size();
        m_boxes.whileShown = [&](const MessageBoxes::Shown &) {
            if (whileBoxIsUp)
                whileBoxIsUp();
        };
        m_program->key(key == screens::Key::Tab    ? VK_TAB
                       : key == screens::Key::Home ? VK_HOME
                       : key == screens::Key::F5   ? VK_F5
                                                   : VK_SPACE);
        m_boxes.whileShown = nullptr;
        return int(m_boxes.shown.size() - before);
    }
    void wheel(std::optional<std::size_t> over, int delta) override
    {
        HWND target = over ? control(*over).hwnd : m_window->hwnd();
        RECT r;
        ::GetWindowRect(target, &r);
        ::SendMessageW(target, WM_MOUSEWHEEL, MAKEWPARAM(0, delta),
                       MAKELPARAM(r.left + 2, r.top + 2));
    }
    bool setWheelLines(int lines) override
    {
        if (!m_savedWheel) {
            UINT saved = 3;
            ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &saved, 0);
            m_savedWheel = saved;
        }
        ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines ? UINT(lines) : WHEEL_PAGESCROLL,
                                nullptr, 0);
        return true;
    }
    int wheelLine() const override { return ::MulDiv(16, m_window->dpi(), 96); }
    void click(std::size_t c) override
    {
        m_program->click(m_kind, control(c).design->name.c_str());
    }
    bool listScrollsItself(std::size_t list) const override
    {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
        return ::GetScrollInfo(control(list).hwnd, SB_VERT, &info) &&
               info.nMax - info.nMin + 1 > int(info.nPage);
    }
    int listTop(std::size_t list) const override
    {
        return int(::SendMessageA(control(list).hwnd, LB_GETTOPINDEX, 0, 0));
    }
    void listToTop(std::size_t list) override
    {
        ::SendMessageA(control(list).hwnd, LB_SETTOPINDEX, 0, 0);
    }

private:
    const BuiltControl &control(std::size_t c) const { return m_window->controls().at(c); }
    static int rangeOf(HWND hwnd, int bar, LONG style)
    {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
        if (!hasStyle(hwnd, style) || !::GetScrollInfo(hwnd, bar, &info))
            return 0;
        return std::max(0, info.nMax - info.nMin + 1 - int(info.nPage));
    }
    void restoreWheel()
    {
        if (m_savedWheel)
            ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, *m_savedWheel, nullptr, 0);
        m_savedWheel.reset();
    }

    MessageBoxes m_boxes;
    std::unique_ptr<Win32Program> m_program;
    WindowKind m_kind = WindowKind::Start;
    const Win32Window *m_window = nullptr;
    std::optional<UINT> m_savedWheel;
};

std::string faultsOf(const screens::Faults &faults)
{
    std::string all;
    for (const std::string &fault : faults)
        all += fault + "\n";
    return all;
}

// Each shared check on this screen.
#define SCREENS_CHECK(test, check)                                                                 \
    TEST(Screens, test)                                                                            \
    {                                                                                              \
        SCOPED_TRACE(screenName());                                                                \
        Win32ScreenDriver driver;                                                                  \
        EXPECT_EQ(faultsOf(screens::check(driver)), "");                                           \
    }
SCREENS_CHECK(EveryControlCanBeReachedByTheScrollBars, everyControlCanBeReachedByTheScrollBars)
SCREENS_CHECK(TabBringsEveryControlIntoSight, tabBringsEveryControlIntoSight)
SCREENS_CHECK(EveryWindowOpensWithItsFirstTextInSight, everyWindowOpensWithItsFirstTextInSight)
SCREENS_CHECK(AKeyThatUsesTheFocusBringsItIntoSight, aKeyThatUsesTheFocusBringsItIntoSight)
SCREENS_CHECK(ScrollBarsShowOnlyWhereAControlIsOutOfView,
              scrollBarsShowOnlyWhereAControlIsOutOfView)
SCREENS_CHECK(TheWheelOverAFullListScrollsItsRows, theWheelOverAFullListScrollsItsRows)

// Where the window fits the screen there is nothing for the wheel to scroll.
#define SCREENS_WHEEL_CHECK(test, check)                                                           \
    TEST(Screens, test)                                                                            \
    {                                                                                              \
        SCOPED_TRACE(screenName());                                                                \
        Win32ScreenDriver driver;                                                                  \
        std::string skipped;                                                                       \
        EXPECT_EQ(faultsOf(screens::check(driver, skipped)), "");                                  \
        if (!skipped.empty())                                                                      \
            GTEST_SKIP() << skipped;                                                               \
    }
SCREENS_WHEEL_CHECK(TheWheelScrolls, theWheelScrollsToTheEndAndNoFurther)
SCREENS_WHEEL_CHECK(TheWheelScrollsTheWindowFromAnywhereInIt,
                    theWheelScrollsTheWindowFromAnywhereInIt)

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
