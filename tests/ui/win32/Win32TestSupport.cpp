#include "Win32TestSupport.h"

#include "core/Catalogue.h"
#include "text/Utf16.h"

#include <algorithm>
#include <cctype>

namespace trivell::win32::testing {
namespace {

constexpr UINT answerMessage = WM_APP + 10;
constexpr UINT keyMessage = WM_APP + 11;

MessageBoxes *answering = nullptr;
Win32Program *typing = nullptr;
WindowManagerFocus *watching = nullptr;

// The window that reads typed keys: one of its messages stands for one key event.
HWND keyboard()
{
    static HWND window = [] {
        WNDCLASSW c{};
        c.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != keyMessage)
                return ::DefWindowProcW(hwnd, message, wParam, lParam);
            // The key event as the system queue would hand it out: to the focus of now.
            MSG key{::GetFocus(), UINT(wParam), 0, 0, 0, {}};
            switch (key.message) {
            case WM_SYSKEYDOWN:
            case WM_SYSCHAR:
                key.wParam = WPARAM(lParam & 0xFFFF);
                key.lParam = LPARAM(1) << 29;
                break;
            case WM_SYSKEYUP:
                key.wParam = WPARAM(lParam & 0xFFFF);
                key.lParam = (LPARAM(1) << 29) | (LPARAM(3) << 30);
                break;
            case WM_KEYUP:
                key.wParam = WPARAM(lParam & 0xFFFF);
                key.lParam = LPARAM(3) << 30;
                break;
            default:
                key.wParam = WPARAM(lParam & 0xFFFF);
                key.lParam = 1;
            }
            if (!key.hwnd)
                return 0;
            HWND root = ::GetAncestor(key.hwnd, GA_ROOT);
            if (Win32Window::fromHwnd(root) && typing)
                typing->face.process(key);
            else if (!::IsDialogMessageW(root, &key)) {
                ::TranslateMessage(&key);
                ::DispatchMessageW(&key);
            }
            return 0;
        };
        c.hInstance = ::GetModuleHandleW(nullptr);
        c.lpszClassName = L"TrivellTestKeyboard";
        ::RegisterClassW(&c);
        return ::CreateWindowExW(0, c.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 c.hInstance, nullptr);
    }();
    return window;
}

void type(UINT message, WORD value)
{
    ::PostMessageW(keyboard(), keyMessage, message, value);
}

constexpr const char *watchedProcedure = "TrivellWatchedProcedure";

// A top-level window's own procedure, watched, in the window's own character set. (A hook on
// every sent message would see the same, but under Wine it made the walks half as slow again.)
template <bool Unicode>
LRESULT CALLBACK watched(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto procedure = reinterpret_cast<WNDPROC>(::GetPropA(hwnd, watchedProcedure));
    if (watching)
        watching->observe(hwnd, message, lParam);
    if (message == WM_NCDESTROY)
        ::RemovePropA(hwnd, watchedProcedure);
    if constexpr (Unicode)
        return ::CallWindowProcW(procedure, hwnd, message, wParam, lParam);
    else
        return ::CallWindowProcA(procedure, hwnd, message, wParam, lParam);
}

} // namespace

WindowManagerFocus::WindowManagerFocus()
    : m_hook(::SetWindowsHookExA(WH_CBT, &WindowManagerFocus::created, nullptr,
                                 ::GetCurrentThreadId()))
{
    watching = this;
}

WindowManagerFocus::~WindowManagerFocus()
{
    ::UnhookWindowsHookEx(m_hook);
    watching = nullptr;
}

LRESULT CALLBACK WindowManagerFocus::created(int code, WPARAM wParam, LPARAM lParam)
{
    const auto hwnd = HWND(wParam);
    if (code == HCBT_CREATEWND && ::GetAncestor(hwnd, GA_PARENT) == ::GetDesktopWindow()) {
        const bool unicode = ::IsWindowUnicode(hwnd);
        const LONG_PTR procedure =
            unicode ? ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, LONG_PTR(&watched<true>))
                    : ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, LONG_PTR(&watched<false>));
        ::SetPropA(hwnd, watchedProcedure, HANDLE(procedure));
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void WindowManagerFocus::observe(HWND hwnd, UINT message, LPARAM lParam)
{
    // Wine asks a window whether it takes the manager's focus as if its menu were clicked.
    if (message == WM_MOUSEACTIVATE && lParam == MAKELPARAM(HTMENU, WM_LBUTTONDOWN)) {
        m_focused = hwnd;
        ++m_focusCount;
        m_shownUnfocused.erase(hwnd);
        m_focusMoveOwed = false;
        return;
    }
    if (message != WM_WINDOWPOSCHANGED)
        return;
    const UINT flags = reinterpret_cast<const WINDOWPOS *>(lParam)->flags;
    // A box is mostly answered before the manager comes to it; when it does focus one, the
    // focus it owes after the box shows below.
    if (flags & SWP_SHOWWINDOW && !isMessageBox(hwnd))
        m_shownUnfocused.insert(hwnd);
    if (flags & SWP_HIDEWINDOW)
        m_shownUnfocused.erase(hwnd);
    // Minimised, its X window is hidden as well: the manager takes the focus off it for a
    // moment (Wine puts its desktop in front meanwhile) and then focuses another.
    const bool gone = flags & SWP_HIDEWINDOW || ::IsIconic(hwnd);
    if (gone && hwnd == m_focused) {
        m_focused = nullptr;
        const std::vector<HWND> visible = visibleWindows();
        m_focusMoveOwed = std::any_of(visible.begin(), visible.end(),
                                      [](HWND window) { return !::IsIconic(window); });
    }
}

bool isMessageBox(HWND hwnd)
{
    char name[16] = {};
    ::GetClassNameA(hwnd, name, sizeof name);
    return std::string(name) == "#32770";
}

std::vector<HWND> visibleWindows()
{
    std::vector<HWND> visible;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM found) -> BOOL {
            if (::IsWindowVisible(hwnd))
                reinterpret_cast<std::vector<HWND> *>(found)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&visible));
    return visible;
}

namespace {

// UTF-16 from the system, back to the program's UTF-8; a text that is no valid UTF-16 reads as
// a description of itself, which matches no text the program means to show.
std::string utf8(const std::wstring &text)
{
    return text::toUtf8(text).value_or("(invalid UTF-16)");
}

} // namespace

std::string textOf(HWND hwnd)
{
    std::wstring text(std::size_t(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(std::size_t(::GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return utf8(text);
}

std::vector<std::string> rowsOf(HWND list)
{
    std::vector<std::string> rows;
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring row(std::size_t(::SendMessageW(list, LB_GETTEXTLEN, WPARAM(i), 0)) + 1, L'\0');
        row.resize(std::size_t(
            ::SendMessageW(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(row.data()))));
        rows.push_back(utf8(row));
    }
    return rows;
}

std::string menuText(HMENU menu, UINT position)
{
    std::wstring text(std::size_t(::GetMenuStringW(menu, position, nullptr, 0, MF_BYPOSITION)) + 1,
                      L'\0');
    text.resize(std::size_t(
        ::GetMenuStringW(menu, position, text.data(), int(text.size()), MF_BYPOSITION)));
    return utf8(text);
}

Win32Program::Win32Program(FrontKeeper front)
    : platform(new sysinfo::testing::FakePlatform), face(front),
      shell(face, std::unique_ptr<sysinfo::PlatformServices>(platform))
{
    typing = this;
}

Win32Program::~Win32Program()
{
    typing = nullptr;
}

void Win32Program::pump()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            continue;
        face.process(message);
    }
}

bool Win32Program::pumpUntil(const std::function<bool()> &done, DWORD milliseconds)
{
    const DWORD deadline = ::GetTickCount() + milliseconds;
    while (!done() && int(deadline - ::GetTickCount()) > 0) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        pump();
    }
    return done();
}

bool Win32Program::settle()
{
    pump();
    // Where the manager never comes to a window (its focus went to a box that came up meanwhile,
    // say), this waits its time out and goes on: it mostly paces the test, whose own checks of
    // the keyboard follow.
    return pumpUntil([this] { return !windowManager.owesFocus(); }, 5000);
}

Win32Window &Win32Program::open(WindowKind kind)
{
    shell.showWindow(kind);
    settle();
    return *window(kind);
}

Win32Window *Win32Program::window(WindowKind kind) const
{
    return static_cast<Win32Window *>(shell.window(kind));
}

HWND Win32Program::control(WindowKind kind, const char *name) const
{
    const Win32Window *window = this->window(kind);
    if (!window)
        return nullptr;
    for (const BuiltControl &control : window->controls())
        if (control.design->name == name)
            return control.hwnd;
    return nullptr;
}

std::vector<std::string> Win32Program::rows(WindowKind kind) const
{
    return rowsOf(window(kind)->control(design::ControlRole::List));
}

std::vector<WindowKind> Win32Program::openKinds() const
{
    std::vector<WindowKind> open;
    for (int k = 0; k <= int(WindowKind::About); ++k)
        if (window(WindowKind(k)))
            open.push_back(WindowKind(k));
    return open;
}

void Win32Program::click(WindowKind kind, const char *name)
{
    ::SendMessageW(control(kind, name), BM_CLICK, 0, 0);
    pump();
}

void Win32Program::key(WORD virtualKey, bool alt)
{
    // A key goes to the focus of the active window. Where the active window has just gone (the
    // start page, on to a question), Wine's desktop is in front until the manager focuses the
    // next one, and a key typed meanwhile goes nowhere: a user waits for the window, as this does.
    settle();
    pumpUntil([] { return ::GetActiveWindow() || visibleWindows().empty(); }, 5000);
    typeKey(*this, virtualKey, alt);
    pump();
}

void typeAccessKey(Win32Program &, char character)
{
    // What Windows sends for Alt and a character: a system key, then a system character.
    const WORD virtualKey = WORD(::VkKeyScanA(character) & 0xFF);
    type(WM_SYSKEYDOWN, virtualKey);
    type(WM_SYSCHAR, WORD(std::tolower(static_cast<unsigned char>(character))));
    type(WM_SYSKEYUP, virtualKey);
}

void typeKey(Win32Program &program, WORD virtualKey, bool alt)
{
    if (alt) {
        typeAccessKey(program, char(::MapVirtualKeyA(virtualKey, MAPVK_VK_TO_CHAR)));
    } else {
        type(WM_KEYDOWN, virtualKey);
        if (virtualKey == VK_SPACE)
            type(WM_CHAR, ' ');
        type(WM_KEYUP, virtualKey);
    }
}

MessageBoxes::MessageBoxes()
{
    answering = this;
    WNDCLASSW c{};
    c.lpfnWndProc = &MessageBoxes::helperProcedure;
    c.hInstance = ::GetModuleHandleW(nullptr);
    c.lpszClassName = L"TrivellTestBoxes";
    ::RegisterClassW(&c);
    m_helper = ::CreateWindowExW(0, c.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 c.hInstance, nullptr);
    m_hook = ::SetWindowsHookExA(WH_CBT, &MessageBoxes::activated, nullptr, ::GetCurrentThreadId());
}

MessageBoxes::~MessageBoxes()
{
    ::UnhookWindowsHookEx(m_hook);
    ::DestroyWindow(m_helper);
    answering = nullptr;
}

std::vector<std::string> MessageBoxes::texts() const
{
    std::vector<std::string> all;
    for (const Shown &s : shown)
        all.push_back(s.text);
    return all;
}

LRESULT CALLBACK MessageBoxes::activated(int code, WPARAM wParam, LPARAM lParam)
{
    // Once activated the box is built; it is answered from its own loop.
    if (code == HCBT_ACTIVATE && answering && isMessageBox(HWND(wParam)))
        ::PostMessageW(answering->m_helper, answerMessage, wParam, 0);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MessageBoxes::helperProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                               LPARAM lParam)
{
    if (message == answerMessage && answering) {
        answering->answer(HWND(wParam));
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

void MessageBoxes::answer(HWND box)
{
    if (!::IsWindow(box) || ::GetPropA(box, "answered"))
        return;
    ::SetPropA(box, "answered", HANDLE(1));
    // The box's text is its static control 0xFFFF; the icon control is there, empty, when the
    // box was asked for none.
    const std::string text = textOf(::GetDlgItem(box, 0xFFFF));
    HWND icon = ::GetDlgItem(box, 0x0014);
    const bool hasIcon = icon && ::SendMessageW(icon, STM_GETICON, 0, 0) != 0;
    int buttons = 0;
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        ::GetClassNameA(child, name, sizeof name);
        buttons += std::string(name) == "Button" && ::IsWindowVisible(child);
    }
    shown.push_back({::GetWindow(box, GW_OWNER), textOf(box), text, hasIcon, box, buttons});
    if (whileShown)
        whileShown(shown.back());
    ::RemovePropA(box, "answered");
    ::SendMessageW(box, WM_COMMAND, IDOK, 0);
}

void dispatchWhileUp(HWND box)
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(int(message.wParam)); // for the loop that ends the program
            break;
        }
        if (!::IsDialogMessageW(box, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

} // namespace trivell::win32::testing
