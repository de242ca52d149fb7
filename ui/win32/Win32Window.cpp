#include "ui/win32/Win32Window.h"

#include "core/Catalogue.h"
#include "ui/design/AppTexts.h"
#include "ui/design/Mirror.h"
#include "ui/win32/Resources.h"
#include "ui/win32/Win32Shell.h"

namespace trivell::win32 {
namespace {

using design::ControlKind;
using design::ControlRole;

constexpr const char *windowClass = "TrivellWindow";

void registerClass()
{
    static const bool registered = [] {
        WNDCLASSEXA c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = DefWindowProcA; // replaced per window once it is created
        c.hInstance = ::GetModuleHandleA(nullptr);
        c.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW
        c.hIcon = static_cast<HICON>(
            ::LoadImageA(c.hInstance, MAKEINTRESOURCEA(TRIVELL_ICON_APP), IMAGE_ICON, 32, 32, 0));
        c.hIconSm = static_cast<HICON>(
            ::LoadImageA(c.hInstance, MAKEINTRESOURCEA(TRIVELL_ICON_APP), IMAGE_ICON, 16, 16, 0));
        c.lpszClassName = windowClass;
        return ::RegisterClassExA(&c) != 0;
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

} // namespace

Win32Window::Win32Window(Win32Shell &shell, WindowKind kind, HWND owner, int dpi)
    : m_shell(shell), m_kind(kind), m_layout(design::layoutOf(kind)), m_dpi(dpi), m_fonts(dpi)
{
    registerClass();
    if (auto number = questionNumber(kind))
        m_attempt.emplace(question(*number));
    m_backgroundBrush = ::CreateSolidBrush(background());

    const FrameStyle frame = frameStyle(m_layout.frame);
    const int width = design::twipsToPixels(m_layout.clientWidth, dpi);
    const int height = design::twipsToPixels(m_layout.clientHeight, dpi);
    RECT r{0, 0, width, height};
    if (m_layout.frame == design::Frame::FixedDialog) {
        // The client area, not the frame, stands at the fixed place on the screen.
        const int left = design::twipsToPixels(design::aboutScreenLeft, dpi);
        const int top = design::twipsToPixels(design::aboutScreenTop, dpi);
        r = {left, top, left + width, top + height};
    }
    if (!m_layout.menu.empty())
        buildMenu();
    ::AdjustWindowRectEx(&r, frame.style, m_menu != nullptr, frame.extended);
    const std::string caption =
        kind == WindowKind::About ? design::aboutCaption() : m_layout.caption;
    // Owned windows get no taskbar entry; the framed ones with one are not owned.
    m_hwnd = ::CreateWindowExA(frame.extended, windowClass, caption.c_str(), frame.style, r.left,
                               r.top, r.right - r.left, r.bottom - r.top,
                               m_layout.taskbarEntry ? nullptr : owner, m_menu,
                               ::GetModuleHandleA(nullptr), nullptr);
    ::SetWindowLongPtrA(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrA(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Window::procedure));

    m_controls = buildControls(m_hwnd, m_layout, dpi, m_fonts, firstControlId);
    for (const BuiltControl &control : m_controls) {
        if (control.design->role == ControlRole::Title)
            ::SetWindowTextA(control.hwnd, design::applicationTitle().c_str());
        else if (control.design->role == ControlRole::Version)
            ::SetWindowTextA(control.hwnd, design::aboutVersion().c_str());
        if (control.design->kind == ControlKind::Line)
            m_lineBrushes.emplace(control.hwnd,
                                  ::CreateSolidBrush(colorRef(*control.design->colour)));
        else if (control.design->kind == ControlKind::Logo)
            m_logo = static_cast<HBITMAP>(::LoadImageA(::GetModuleHandleA(nullptr),
                                                       MAKEINTRESOURCEA(TRIVELL_BITMAP_LOGO),
                                                       IMAGE_BITMAP, 0, 0, 0));
    }
}

Win32Window::~Win32Window()
{
    ::SetWindowLongPtrA(m_hwnd, GWLP_USERDATA, 0);
    ::DestroyWindow(m_hwnd); // destroys the menu and the controls with it
    ::DeleteObject(m_backgroundBrush);
    for (const auto &[line, brush] : m_lineBrushes)
        ::DeleteObject(brush);
    if (m_logo)
        ::DeleteObject(m_logo);
}

COLORREF Win32Window::background() const
{
    return ::GetSysColor(colourIndex(m_layout.background));
}

void Win32Window::buildMenu()
{
    m_menu = ::CreateMenu();
    HMENU popup = nullptr;
    std::string current;
    int id = firstMenuId;
    for (const design::MenuItem &item : m_layout.menu) {
        if (current != item.menu) {
            popup = ::CreatePopupMenu();
            ::AppendMenuA(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), item.menu);
            current = item.menu;
        }
        const std::string text = std::string(item.text) + (item.deleteKey ? "\tDel" : "");
        ::AppendMenuA(popup, MF_STRING, UINT_PTR(id++), text.c_str());
    }
}

void Win32Window::show()
{
    ::ShowWindow(m_hwnd, m_layout.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    ::UpdateWindow(m_hwnd);
    // The first control in the tab order that can take the focus has it.
    for (const BuiltControl &control : m_controls) {
        if (::GetWindowLongA(control.hwnd, GWL_STYLE) & WS_TABSTOP) {
            ::SetFocus(control.hwnd);
            m_lastFocus = control.hwnd;
            break;
        }
    }
}

void Win32Window::bringToFront()
{
    if (::IsIconic(m_hwnd))
        ::ShowWindow(m_hwnd, SW_RESTORE);
    ::SetWindowPos(m_hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetForegroundWindow(m_hwnd);
    ::SetActiveWindow(m_hwnd);
    if (m_lastFocus)
        ::SetFocus(m_lastFocus);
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

void Win32Window::pick(std::size_t choice)
{
    m_attempt->pick(choice);
    mirrorAttempt();
}

void Win32Window::grade(const OrderingQuestion::MessageSink &showMessage)
{
    m_attempt->grade(showMessage);
    mirrorAttempt();
}

void Win32Window::clear()
{
    m_attempt->clear();
    mirrorAttempt();
}

void Win32Window::mirrorAttempt()
{
    HWND list = control(ControlRole::List);
    const design::Mirror change = design::mirror(*m_attempt, m_rowsShown);
    if (change.emptyList) {
        ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
        m_rowsShown = 0;
    }
    for (const std::string &row : change.append) {
        const LRESULT index =
            ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
        ::SendMessageA(list, LB_SETTOPINDEX, WPARAM(index), 0); // the newest row in view
        ++m_rowsShown;
    }
    for (std::size_t i = 0; i < change.answerEnabled.size(); ++i) {
        HWND button = answer(i);
        // A disabled button keeps no focus; the next control takes it.
        if (!change.answerEnabled[i] && ::GetFocus() == button)
            ::SendMessageA(m_hwnd, WM_NEXTDLGCTL, 0, FALSE);
        ::EnableWindow(button, change.answerEnabled[i]);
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

void Win32Window::pressFocused()
{
    // Enter presses the focused button, as Space does; on the About window, cmdOK unless
    // another button has the focus.
    const BuiltControl *focused = controlByHwnd(::GetFocus());
    if (focused && (focused->design->kind == ControlKind::Button ||
                    focused->design->kind == ControlKind::Logo))
        ::SendMessageA(focused->hwnd, BM_CLICK, 0, 0);
    else if (HWND ok = control(ControlRole::Ok))
        ::SendMessageA(ok, BM_CLICK, 0, 0);
}

void Win32Window::onCommand(int id)
{
    if (id == IDOK) {
        pressFocused();
        return;
    }
    if (id == IDCANCEL) {
        if (m_kind == WindowKind::About)
            m_shell.command(*this, ControlRole::Ok, 0);
        return;
    }
    if (id >= firstMenuId && id < firstMenuId + int(m_layout.menu.size())) {
        m_shell.menuCommand(*this, m_layout.menu[std::size_t(id - firstMenuId)].role);
        return;
    }
    if (const BuiltControl *control = controlById(id))
        m_shell.command(*this, control->design->role, control->design->choice);
}

LRESULT Win32Window::colourStatic(HDC dc, HWND hwnd)
{
    // A line is a static control filled with its colour.
    if (auto line = m_lineBrushes.find(hwnd); line != m_lineBrushes.end())
        return reinterpret_cast<LRESULT>(line->second);
    const BuiltControl *control = controlByHwnd(hwnd);
    const auto &colour = control ? control->design->colour : std::nullopt;
    ::SetTextColor(dc, colour ? colorRef(*colour) : ::GetSysColor(COLOR_WINDOWTEXT));
    ::SetBkColor(dc, background());
    return reinterpret_cast<LRESULT>(m_backgroundBrush);
}

void Win32Window::drawLogo(const DRAWITEMSTRUCT &item)
{
    if (m_logo) {
        HDC memory = ::CreateCompatibleDC(item.hDC);
        HGDIOBJ old = ::SelectObject(memory, m_logo);
        BITMAP size{};
        ::GetObjectA(m_logo, sizeof size, &size);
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

LRESULT Win32Window::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (lParam == 0 || HIWORD(wParam) == BN_CLICKED)
            onCommand(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        m_shell.closeRequested(*this);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = ::GetFocus(); focus && ::IsChild(m_hwnd, focus))
                m_lastFocus = focus;
        } else if (m_lastFocus && ::IsWindowEnabled(m_lastFocus)) {
            ::SetFocus(m_lastFocus);
            return 0;
        }
        break;
    case WM_ERASEBKGND: {
        RECT r;
        ::GetClientRect(m_hwnd, &r);
        ::FillRect(reinterpret_cast<HDC>(wParam), &r, m_backgroundBrush);
        return 1;
    }
    case WM_CTLCOLORSTATIC:
        return colourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(m_backgroundBrush);
    case WM_DRAWITEM:
        drawLogo(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
        return TRUE;
    default:
        break;
    }
    return ::DefWindowProcA(m_hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Win32Window::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *window = reinterpret_cast<Win32Window *>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!window)
        return ::DefWindowProcA(hwnd, message, wParam, lParam);
    return window->handle(message, wParam, lParam);
}

} // namespace trivell::win32
