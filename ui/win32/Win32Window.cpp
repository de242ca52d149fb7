#include "ui/win32/Win32Window.h"

#include "text/Utf16.h"
#include "ui/design/KeyRoles.h"
#include "ui/design/Placement.h"
#include "ui/design/Speech.h"
#include "ui/design/TextColour.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Icons.h"
#include "ui/win32/Resources.h"
#include "ui/win32/ScreenReader.h"
#include "ui/win32/SentData.h"
#include "ui/win32/Win32Menu.h"

#include <climits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace trivell::win32 {
namespace {

using design::ControlKind;
using design::ControlRole;

constexpr const wchar_t *windowClass = L"TrivellWindow";

// The class of every window of the program. Its icons, at the system's density, are shared and
// live as long as it does; each window shows its own at its density (WindowIcons).
void registerClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = procedure;
        c.hInstance = ::GetModuleHandleW(nullptr);
        c.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        const int side = dpi::metric(SM_CXICON, dpi::ofSystem());
        const int small = dpi::metric(SM_CXSMICON, dpi::ofSystem());
        c.hIcon = static_cast<HICON>(::LoadImageW(c.hInstance, MAKEINTRESOURCEW(TRIVELL_ICON_APP),
                                                  IMAGE_ICON, side, side, LR_SHARED));
        c.hIconSm = static_cast<HICON>(::LoadImageW(c.hInstance, MAKEINTRESOURCEW(TRIVELL_ICON_APP),
                                                    IMAGE_ICON, small, small, LR_SHARED));
        c.lpszClassName = windowClass;
        return ::RegisterClassExW(&c) != 0;
    }();
    (void)registered;
}

struct FrameStyle {
    DWORD style;
    DWORD extended;
};

FrameStyle frameStyle(design::Frame frame)
{
    switch (frame) {
    case design::Frame::Sizable:
        return {WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_APPWINDOW};
    case design::Frame::Borderless:
        return {WS_POPUP | WS_CLIPCHILDREN, 0};
    case design::Frame::FixedDialog:
        return {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, WS_EX_DLGMODALFRAME};
    }
    return {WS_OVERLAPPEDWINDOW, 0};
}

COLORREF colorRef(const design::Colour &colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

int colourIndex(design::Background background)
{
    return background == design::Background::MenuBar ? COLOR_MENUBAR : COLOR_BTNFACE;
}

// The system's colour for text on that background.
int textColourIndex(design::Background background)
{
    return background == design::Background::MenuBar ? COLOR_MENUTEXT : COLOR_BTNTEXT;
}

design::Colour designColour(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// The part of the screen that windows may take, without the taskbar: the primary monitor's.
design::ScreenRect workArea()
{
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left, work.top, work.right, work.bottom};
}

int lineHeight(int dpi)
{
    return ::MulDiv(16, dpi, design::standardDpi);
}

// The size the label's text is drawn in, wrapped in its box as a static control wraps it.
design::PixelSize labelTextSize(HWND label, HFONT font, int boxWidth)
{
    const int length = ::GetWindowTextLengthW(label);
    if (length <= 0)
        return {};
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(std::size_t(::GetWindowTextW(label, text.data(), length + 1)));
    HDC dc = ::GetDC(label);
    if (!dc)
        return {boxWidth, INT_MAX}; // unmeasured: the whole box counts
    HGDIOBJ old = ::SelectObject(dc, font);
    RECT r{0, 0, boxWidth, 0};
    const DWORD prefix =
        (::GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX) ? DWORD(DT_NOPREFIX) : 0;
    ::DrawTextW(dc, text.c_str(), int(text.size()), &r,
                DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | prefix);
    ::SelectObject(dc, old);
    ::ReleaseDC(label, dc);
    return {int(r.right - r.left), int(r.bottom - r.top)};
}

// What a message gets when its handler failed: nothing happens for a close or a command (the
// system's default would destroy a window that the shell still holds open); any other message
// gets the system's default.
std::optional<LRESULT> resultWhenFailed(UINT message)
{
    switch (message) {
    case WM_CLOSE:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace

BOOL unbindAndDestroy(HWND hwnd)
{
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    return ::DestroyWindow(hwnd);
}

Win32Window::Win32Window(const design::WindowLayout &layout, shell::WindowEvents &events,
                         HWND owner, int dpi, FrontKeeper front, SessionAnswer session)
    : m_layout(layout), m_events(events), m_front(front), m_session(std::move(session)),
      m_density(dpi), m_fonts(dpi)
{
    registerClass(&Win32Window::procedure);
    const FrameStyle frame = frameStyle(m_layout.frame);
    BuiltMenu menu = buildMenu(m_layout.menus, firstMenuId);
    // The frame lies inside the work area, so that Restore brings a maximized window back with
    // its title bar on the screen. Where the screen is too small for the About window's place,
    // the window moves in; where it is too small for a window, the client scrolls.
    RECT edges{0, 0, 0, 0};
    dpi::adjustWindowRect(edges, frame.style, bool(menu.bar), frame.extended, dpi);
    const design::ScreenRect placed = design::openingFrame(
        m_layout, dpi, {-edges.left, -edges.top, edges.right, edges.bottom}, workArea());
    const RECT r{placed.left, placed.top, placed.right, placed.bottom};
    // Owned windows get no taskbar entry; the framed ones with one are not owned. The window
    // is bound to this object from its first message on (WM_NCCREATE); should the rest of
    // this constructor fail, it is unbound and destroyed with m_hwnd.
    if (!::CreateWindowExW(frame.extended, windowClass,
                           text::toUtf16Shown(design::windowName(m_layout)).c_str(), frame.style,
                           r.left, r.top, r.right - r.left, r.bottom - r.top,
                           m_layout.taskbarEntry ? nullptr : owner, menu.bar.get(),
                           ::GetModuleHandleW(nullptr), this))
        throw std::runtime_error("CreateWindowEx failed with error " +
                                 std::to_string(::GetLastError()));
    menu.bar.release(); // the window destroys its menu
    m_accelerators = std::move(menu.shortcuts);
    m_menuRoles = std::move(menu.roles);

    m_icons.load(hwnd(), dpi);
    m_controls = buildControls(hwnd(), m_layout, dpi, m_fonts, firstControlId);
    for (const BuiltControl &control : m_controls) {
        if (control.design->kind == ControlKind::Line)
            m_lineBrushes.emplace(
                control.hwnd, OwnedBrush(::CreateSolidBrush(colorRef(*control.design->colour))));
        if (control.design->kind == ControlKind::List)
            Scroller::passWheelOn(control.hwnd);
    }
    loadPictures();
    for (const design::SpokenControl &spoken : design::spokenControls(m_layout))
        screenreader::tellWhenAsked(controlByDesign(spoken.control)->hwnd);
    m_scroller.attach(hwnd());
    m_scroller.setContent(contentSize(), lineHeight(dpi), dpi);
    m_scroller.update();
    // Opened on a monitor of another density than the system's: laid out at that one, in the
    // frame drawn there.
    if (m_density.drawnAt(dpi::ofWindow(hwnd()))) {
        RECT frameRect;
        ::GetWindowRect(hwnd(), &frameRect);
        const SIZE size = frameSizeAt(m_density.dpi());
        frameRect.right = frameRect.left + size.cx;
        frameRect.bottom = frameRect.top + size.cy;
        dpiChanged(frameRect);
    }
}

Win32Window::~Win32Window()
{
    if (m_annotated) {
        if (hwnd()) // else forgotten as the system destroyed it
            screenreader::forget(hwnd());
        for (const design::SpokenControl &spoken : design::spokenControls(m_layout))
            if (const BuiltControl *control = controlByDesign(spoken.control))
                screenreader::forget(control->hwnd);
    }
    m_hwnd.reset(); // unbound first; destroys the menu and the controls with it
}

void Win32Window::describeForScreenReaders()
{
    if (std::exchange(m_annotated, true))
        return;
    // A window's name is its text (a borderless window shows none); a control that shows no
    // text is named by the label just before it in Z order, the logo by its text, an icon by
    // its annotation. What the window is for, and what describes a control, are their
    // descriptions.
    screenreader::describe(hwnd(), design::passage(design::openingTexts(m_layout)));
    for (const design::SpokenControl &spoken : design::spokenControls(m_layout)) {
        HWND control = controlByDesign(spoken.control)->hwnd;
        // A picture shows no text, nor is it named by a label before it: its name is given.
        if (spoken.control->kind == ControlKind::Icon && !spoken.name.empty())
            screenreader::name(control, spoken.name);
        if (!spoken.description.empty())
            screenreader::describe(control, spoken.description);
    }
}

void Win32Window::announce(const std::string &text)
{
    screenreader::announce(hwnd(), text);
}

Win32Window *Win32Window::fromHwnd(HWND hwnd)
{
    wchar_t name[32] = {};
    if (!hwnd || !::GetClassNameW(hwnd, name, int(std::size(name))) ||
        std::wstring_view(name) != windowClass)
        return nullptr;
    return reinterpret_cast<Win32Window *>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

COLORREF Win32Window::background() const
{
    return ::GetSysColor(colourIndex(m_layout.background));
}

HBRUSH Win32Window::backgroundBrush() const
{
    // The system's own brush: it follows a change of colours, and is never deleted.
    return ::GetSysColorBrush(colourIndex(m_layout.background));
}

void Win32Window::loadPictures()
{
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    for (const BuiltControl &control : m_controls) {
        if (control.design->kind == ControlKind::Logo && !m_logo) {
            m_logo = OwnedBitmap(static_cast<HBITMAP>(::LoadImageW(
                instance, MAKEINTRESOURCEW(TRIVELL_BITMAP_LOGO), IMAGE_BITMAP, 0, 0, 0)));
        } else if (control.design->kind == ControlKind::Icon) {
            // At the size Windows draws icons at this density; the old one goes once it is
            // replaced.
            OwnedIcon icon = loadIcon(TRIVELL_ICON_ABOUT, dpi::metric(SM_CXICON, dpi()));
            ::SendMessageW(control.hwnd, STM_SETICON, reinterpret_cast<WPARAM>(icon.get()), 0);
            m_aboutIcon = std::move(icon);
            // Setting an icon sizes the control to it; the design's box holds.
            const RECT r = toPixels(control.design->rect, dpi());
            ::MoveWindow(control.hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
        }
    }
}

void Win32Window::layOutControls()
{
    m_scroller.forget();
    for (const BuiltControl &control : m_controls) {
        const RECT r = toPixels(control.design->rect, dpi());
        ::SetWindowPos(control.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageW(control.hwnd, WM_SETFONT,
                       reinterpret_cast<WPARAM>(m_fonts.font(control.design->font)), FALSE);
    }
}

SIZE Win32Window::frameSizeAt(int dpi) const
{
    const FrameStyle frame = frameStyle(m_layout.frame);
    RECT r{0, 0, design::twipsToPixels(m_layout.clientWidth, dpi),
           design::twipsToPixels(m_layout.clientHeight, dpi)};
    dpi::adjustWindowRect(r, frame.style, ::GetMenu(hwnd()) != nullptr, frame.extended, dpi);
    return {r.right - r.left, r.bottom - r.top};
}

void Win32Window::dpiChanged(const RECT &suggested)
{
    // Dragged to a monitor of another density: fonts, controls and frame at the new one, and
    // the view on the same part of the design. The old fonts go only once no control uses them.
    const int dpi = m_density.dpi();
    FontSet old = std::exchange(m_fonts, FontSet(dpi));
    m_icons.load(hwnd(), dpi);
    loadPictures();
    layOutControls();
    m_scroller.setContent(contentSize(), lineHeight(dpi), dpi);
    ::SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (!::IsZoomed(hwnd())) {
        // The client keeps the design's size even where the frame drawn differs from the one
        // suggested (a Windows that does not ask WM_GETDPISCALEDSIZE scales the whole frame).
        const SIZE view = m_scroller.viewSize();
        const int dx = design::twipsToPixels(m_layout.clientWidth, dpi) - view.cx;
        const int dy = design::twipsToPixels(m_layout.clientHeight, dpi) - view.cy;
        if (dx || dy)
            ::SetWindowPos(hwnd(), nullptr, 0, 0, suggested.right - suggested.left + dx,
                           suggested.bottom - suggested.top + dy,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_scroller.update();
    ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32Window::limitMaximizedSize(MINMAXINFO &limits) const
{
    // A window without a frame would cover the taskbar; maximized, it takes the work area.
    if (m_layout.frame != design::Frame::Borderless)
        return;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoW(::MonitorFromWindow(hwnd(), MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    limits.ptMaxPosition = {monitor.rcWork.left - monitor.rcMonitor.left,
                            monitor.rcWork.top - monitor.rcMonitor.top};
    limits.ptMaxSize = {monitor.rcWork.right - monitor.rcWork.left,
                        monitor.rcWork.bottom - monitor.rcWork.top};
}

void Win32Window::show()
{
    ::ShowWindow(hwnd(), m_layout.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    ::UpdateWindow(hwnd());
    // The design's first focus has it. The window opens at its top, and scrolled towards the
    // focus only as far as its first text stays in view.
    if (const BuiltControl *first = controlByDesign(design::initialFocus(m_layout))) {
        const design::ViewPlace place =
            m_sight.opened(first->hwnd, m_scroller.placeOf(first->hwnd), m_scroller.clientView(),
                           m_scroller.content(), firstLine());
        ::SetFocus(first->hwnd);
        m_lastFocus = first->hwnd;
        m_scroller.scrollToPlace(place);
    }
}

SIZE Win32Window::contentSize()
{
    const design::PixelSize extent =
        design::controlsExtent(m_layout, dpi(), [this](const design::ControlLayout &label) {
            const BuiltControl *built = controlByDesign(&label);
            return built ? labelTextSize(built->hwnd, m_fonts.font(label.font),
                                         design::twipsToPixels(label.rect.width, dpi()))
                         : design::PixelSize{};
        });
    return {extent.width, extent.height};
}

design::PixelRect Win32Window::firstLine()
{
    const design::ControlLayout *text = design::firstText(m_layout);
    const BuiltControl *built = text ? controlByDesign(text) : nullptr;
    if (!built)
        return {};
    int height = 0;
    if (HDC dc = ::GetDC(built->hwnd)) {
        HGDIOBJ old = ::SelectObject(dc, m_fonts.font(text->font));
        TEXTMETRICW metrics{};
        if (::GetTextMetricsW(dc, &metrics))
            height = int(metrics.tmHeight);
        ::SelectObject(dc, old);
        ::ReleaseDC(built->hwnd, dc);
    }
    return design::firstLine(m_scroller.placeOf(built->hwnd), height);
}

void Win32Window::keyGoesToFocus(WPARAM virtualKey)
{
    using design::Key;
    static constexpr std::pair<WPARAM, Key> keys[] = {
        {VK_TAB, Key::Tab},     {VK_LEFT, Key::Left},    {VK_RIGHT, Key::Right},
        {VK_UP, Key::Up},       {VK_DOWN, Key::Down},    {VK_HOME, Key::Home},
        {VK_END, Key::End},     {VK_PRIOR, Key::PageUp}, {VK_NEXT, Key::PageDown},
        {VK_SPACE, Key::Space}, {VK_RETURN, Key::Enter},
    };
    Key key = Key::Other;
    for (const auto &[virtualCode, mapped] : keys)
        if (virtualCode == virtualKey)
            key = mapped;
    HWND focus = ::GetFocus();
    if (focus && ::IsChild(hwnd(), focus) && m_sight.keyPressed(key))
        m_scroller.scrollIntoView(focus);
}

bool Win32Window::isInFront() const
{
    return ::GetForegroundWindow() == hwnd() && ::GetActiveWindow() == hwnd();
}

void Win32Window::bringToFront()
{
    if (::IsIconic(hwnd()))
        ::ShowWindow(hwnd(), SW_RESTORE);
    const bool wasInFront = isInFront();
    activate();
    // Where the system does not keep the front, or did not bring the window there, it is shown
    // afresh: a window manager raises and focuses a newly shown window, and so brings back one
    // it had put behind others or minimised. Hiding it costs a flash, so only then.
    const bool managerOwesIt = m_front == FrontKeeper::WindowManager && !wasInFront;
    if (managerOwesIt || !isInFront()) {
        ::ShowWindow(hwnd(), SW_HIDE);
        ::ShowWindow(hwnd(), SW_SHOW);
        activate();
    }
}

void Win32Window::activate()
{
    ::SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetForegroundWindow(hwnd());
    ::SetActiveWindow(hwnd());
    if (m_lastFocus && ::IsWindowEnabled(m_lastFocus))
        ::SetFocus(m_lastFocus);
}

void Win32Window::hide()
{
    ::ShowWindow(hwnd(), SW_HIDE);
}

void Win32Window::waitForBox(bool waiting)
{
    ::EnableWindow(hwnd(), !waiting);
}

bool Win32Window::isActive() const
{
    return hwnd() && ::GetActiveWindow() == hwnd();
}

HWND Win32Window::control(ControlRole role) const
{
    for (const BuiltControl &control : m_controls)
        if (control.design->role == role)
            return control.hwnd;
    return nullptr;
}

HWND Win32Window::answer(std::size_t choice) const
{
    for (const BuiltControl &control : m_controls)
        if (control.design->role == ControlRole::Answer && control.design->choice == choice)
            return control.hwnd;
    return nullptr;
}

void Win32Window::mirror(const design::Mirror &change)
{
    HWND list = control(ControlRole::List);
    if (change.emptyList)
        ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string &row : change.append) {
        const LRESULT index = ::SendMessageW(
            list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text::toUtf16Shown(row).c_str()));
        // A list without the row would no longer mirror the attempt.
        if (index == LB_ERR || index == LB_ERRSPACE)
            throw std::runtime_error("the list cannot take a row");
        ::SendMessageW(list, LB_SETTOPINDEX, WPARAM(index), 0); // the newest row in view
    }
    for (std::size_t i = 0; i < change.answerEnabled.size(); ++i) {
        HWND button = answer(i);
        if (!change.answerEnabled[i] && ::GetFocus() == button)
            moveFocusOnFrom(button);
        ::EnableWindow(button, change.answerEnabled[i]);
    }
}

void Win32Window::moveFocusOnFrom(HWND control)
{
    // A disabled control keeps no focus, and outside a dialog nothing hands it on: it goes
    // where Tab would take it.
    HWND next = ::GetNextDlgTabItem(hwnd(), control, FALSE);
    if (next && next != control) {
        ::SetFocus(next);
        m_lastFocus = next;
    }
}

const BuiltControl *Win32Window::controlById(int id) const
{
    for (const BuiltControl &control : m_controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

const BuiltControl *Win32Window::controlByHwnd(HWND hwnd) const
{
    for (const BuiltControl &control : m_controls)
        if (control.hwnd == hwnd)
            return &control;
    return nullptr;
}

const BuiltControl *Win32Window::controlByDesign(const design::ControlLayout *design) const
{
    for (const BuiltControl &control : m_controls)
        if (control.design == design)
            return &control;
    return nullptr;
}

void Win32Window::pressFocused()
{
    // Enter presses the focused button, as Space does, else the window's default button.
    const BuiltControl *focused = controlByHwnd(::GetFocus());
    const BuiltControl *pressed =
        controlByDesign(design::enterPresses(m_layout, focused ? focused->design : nullptr));
    if (pressed)
        ::SendMessageW(pressed->hwnd, BM_CLICK, 0, 0);
}

void Win32Window::focusMovedTo(const BuiltControl *focused)
{
    // The default frame goes where the design puts it for this focus. Outside a dialog the
    // system keeps no default button: IsDialogMessage only tidies the frames up after a Tab,
    // and asks the window which button has it (DM_GETDEFID).
    const design::ControlLayout *framed =
        design::defaultFrame(m_layout, focused ? focused->design : nullptr);
    for (const BuiltControl &control : m_controls) {
        if (control.design->kind != ControlKind::Button)
            continue;
        const bool hasFrame =
            (::GetWindowLongW(control.hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (hasFrame != (control.design == framed))
            ::SendMessageW(control.hwnd, BM_SETSTYLE,
                           control.design == framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

LRESULT Win32Window::defaultId() const
{
    // The button with the default frame, as a dialog tells it.
    const BuiltControl *focused = controlByHwnd(::GetFocus());
    const BuiltControl *framed =
        controlByDesign(design::defaultFrame(m_layout, focused ? focused->design : nullptr));
    return framed ? MAKELRESULT(framed->id, DC_HASDEFID) : 0;
}

void Win32Window::onCommand(int id)
{
    if (id == IDOK) {
        pressFocused();
        return;
    }
    if (id == IDCANCEL) {
        if (const design::ControlLayout *cancel = design::cancelButton(m_layout))
            m_events.controlUsed(cancel->role, cancel->choice);
        return;
    }
    if (id >= firstMenuId && id < firstMenuId + int(m_menuRoles.size())) {
        m_events.menuUsed(m_menuRoles[std::size_t(id - firstMenuId)]);
        return;
    }
    if (const BuiltControl *control = controlById(id))
        m_events.controlUsed(control->design->role, control->design->choice);
}

LRESULT Win32Window::colourStatic(HDC dc, HWND hwnd)
{
    // A line is a static control filled with its colour.
    if (auto line = m_lineBrushes.find(hwnd); line != m_lineBrushes.end())
        return reinterpret_cast<LRESULT>(line->second.get());
    const BuiltControl *control = controlByHwnd(hwnd);
    const auto &colour = control ? control->design->colour : std::nullopt;
    const COLORREF back = background();
    ::SetTextColor(dc, colorRef(design::textColour(
                           colour, designColour(back),
                           designColour(::GetSysColor(textColourIndex(m_layout.background))))));
    ::SetBkColor(dc, back);
    return reinterpret_cast<LRESULT>(backgroundBrush());
}

bool Win32Window::isLogo(const DRAWITEMSTRUCT &item) const
{
    // The logo's own item, by its control and its id: the window draws no other.
    const BuiltControl *control = controlByHwnd(item.hwndItem);
    return item.CtlType == ODT_BUTTON && control && control->design->kind == ControlKind::Logo &&
           item.CtlID == UINT(control->id);
}

void Win32Window::drawLogo(const DRAWITEMSTRUCT &item)
{
    if (m_logo) {
        HDC memory = ::CreateCompatibleDC(item.hDC);
        HGDIOBJ old = ::SelectObject(memory, m_logo.get());
        BITMAP size{};
        ::GetObjectW(m_logo.get(), sizeof size, &size);
        ::SetStretchBltMode(item.hDC, HALFTONE);
        ::StretchBlt(item.hDC, item.rcItem.left, item.rcItem.top,
                     item.rcItem.right - item.rcItem.left, item.rcItem.bottom - item.rcItem.top,
                     memory, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
    }
    if (item.itemState & ODS_FOCUS)
        ::DrawFocusRect(item.hDC, &item.rcItem);
}

std::optional<LRESULT> Win32Window::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        if (lParam == 0 || HIWORD(wParam) == BN_CLICKED) {
            onCommand(LOWORD(wParam));
            return 0;
        }
        const BuiltControl *control = controlByHwnd(reinterpret_cast<HWND>(lParam));
        const bool list = control && control->design->kind == ControlKind::List;
        if (control && HIWORD(wParam) == (list ? LBN_SETFOCUS : BN_SETFOCUS)) {
            focusMovedTo(control);
            if (m_sight.arrived(control->hwnd))
                m_scroller.scrollIntoView(control->hwnd); // the focus in sight
        }
        return 0;
    }
    case DM_GETDEFID:
        return defaultId();
    case WM_SIZE:
        m_scroller.update();
        break;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        m_scroller.handle(message, wParam);
        return 0;
    case WM_GETMINMAXINFO:
        // What cannot be read or written back is refused.
        if (std::optional<MINMAXINFO> limits = sent::read<MINMAXINFO>(lParam)) {
            limitMaximizedSize(*limits);
            sent::write(lParam, *limits);
        }
        return 0;
    case WM_GETDPISCALEDSIZE:
        // At the new density the client is the design's again; maximized, the system decides.
        if (::IsZoomed(hwnd()) || ::IsIconic(hwnd()) || !dpi::isReportable(int(wParam)))
            break;
        return sent::write(lParam, frameSizeAt(int(wParam)));
    case WM_DPICHANGED:
        // What no Windows sends changes nothing, and neither does the density it has.
        if (const std::optional<dpi::Change> change = dpi::changeFrom(wParam, lParam);
            change && m_density.drawnAt(change->dpi))
            dpiChanged(change->suggested);
        return 0;
    case WM_GETOBJECT:
        describeForScreenReaders(); // then the system's own accessible object
        break;
    case screenreader::askedMessage:
        describeForScreenReaders();
        return 0;
    case WM_SYSCOLORCHANGE:
        ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        break;
    case WM_SYSCOMMAND:
        // The close box, Alt+F4 and the window manager: the user closes the window.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            m_events.closeRequested();
            return 0;
        }
        break;
    case WM_CLOSE:
        // Asked by another program: taskkill without /f asks every top-level window so. While a
        // box is up (the window waits for it, disabled) the close waits for the box to go, then
        // closes the window as the user's close would.
        if (!::IsWindowEnabled(hwnd())) {
            m_closeOwed = true;
            return 0;
        }
        m_events.closeRequested();
        return 0;
    case WM_ENABLE:
        if (wParam && std::exchange(m_closeOwed, false) && !::PostMessageW(hwnd(), WM_CLOSE, 0, 0))
            throw std::runtime_error("cannot pass the close on");
        break;
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION:
        if (m_session)
            return m_session(message, wParam);
        break;
    case WM_NCDESTROY: {
        // Destroyed by the system while still bound: not through the shell, which holds it open.
        HWND gone = m_hwnd.release();
        ::SetWindowLongPtrW(gone, GWLP_USERDATA, 0);
        if (m_annotated)
            screenreader::forget(gone);
        m_events.failed();
        break;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = ::GetFocus(); focus && ::IsChild(hwnd(), focus))
                m_lastFocus = focus;
            break;
        }
        m_events.activated();
        if (m_lastFocus && ::IsWindowEnabled(m_lastFocus)) {
            ::SetFocus(m_lastFocus);
            return 0;
        }
        break;
    case WM_ERASEBKGND: {
        RECT r;
        ::GetClientRect(hwnd(), &r);
        ::FillRect(reinterpret_cast<HDC>(wParam), &r, backgroundBrush());
        return 1;
    }
    case WM_SETCURSOR:
        // Over the logo, the hand (IDC_HAND); a button's own default asks its parent first.
        if (const BuiltControl *control = controlByHwnd(reinterpret_cast<HWND>(wParam));
            control && LOWORD(lParam) == HTCLIENT &&
            design::pointsWithHand(control->design->kind)) {
            ::SetCursor(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));
            return TRUE;
        }
        break;
    case WM_CTLCOLORSTATIC:
        return colourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(backgroundBrush());
    case WM_DRAWITEM:
        if (const std::optional<DRAWITEMSTRUCT> item = sent::read<DRAWITEMSTRUCT>(lParam);
            item && isLogo(*item)) {
            drawLogo(*item);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

LRESULT CALLBACK Win32Window::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *window = static_cast<Win32Window *>(
            reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams);
        window->m_hwnd = BoundWindow(hwnd);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    auto *window = reinterpret_cast<Win32Window *>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window) {
        // Nothing the program does may throw into the system's code that called it: a failed
        // handler's message gets its safe result, and the shell hears of the failure.
        try {
            if (const std::optional<LRESULT> result = window->handle(message, wParam, lParam))
                return *result;
        } catch (...) {
            window->m_events.failed();
            if (const std::optional<LRESULT> result = resultWhenFailed(message))
                return *result;
        }
    }
    // The handle the system gave: this window's own may already be released (WM_NCDESTROY).
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace trivell::win32
