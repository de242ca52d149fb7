#include "ui/win32/Win32Face.h"

#include "text/Utf16.h"
#include "ui/design/AppTexts.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Win32Window.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

namespace trivell::win32 {
namespace {

constexpr UINT idleMessage = WM_APP + 1;

} // namespace

Win32Face::Win32Face(FrontKeeper front) : m_front(front)
{
    // The standard controls in the system's visual style, which the manifest asks for (Common
    // Controls 6): Windows draws them classic where it has styles off, as in high contrast.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
}

Win32Face::~Win32Face()
{
    if (m_owner)
        ::SetWindowLongPtrW(m_owner.get(), GWLP_USERDATA, 0);
}

HWND Win32Face::owner()
{
    if (m_owner)
        return m_owner.get();
    static const bool registered = [] {
        WNDCLASSW c{};
        c.lpfnWndProc = &Win32Face::ownerProcedure;
        c.hInstance = ::GetModuleHandleW(nullptr);
        c.lpszClassName = L"TrivellOwner";
        return ::RegisterClassW(&c) != 0;
    }();
    (void)registered;
    m_owner =
        OwnedWindow(::CreateWindowExW(0, L"TrivellOwner", L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                      nullptr, ::GetModuleHandleW(nullptr), nullptr));
    if (!m_owner)
        throw std::runtime_error("cannot create the program's owner window");
    ::SetWindowLongPtrW(m_owner.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return m_owner.get();
}

LRESULT Win32Face::endOfSession(UINT message, WPARAM wParam)
{
    if (message == WM_QUERYENDSESSION)
        return TRUE; // nothing to keep: the session may end, or the program close for an update
    // WM_ENDSESSION. Restart Manager (ENDSESSION_CLOSEAPP) waits for the program to end; at the
    // end of the session Windows ends it once every program has answered. Each window of the
    // program is told; the program ends with the first.
    if (wParam && m_programEvents)
        m_programEvents->sessionEnding();
    return 0;
}

std::unique_ptr<shell::FaceWindow> Win32Face::createWindow(const design::WindowLayout &layout,
                                                           shell::WindowEvents &events)
{
    return std::make_unique<Win32Window>(
        layout, events, layout.taskbarEntry ? nullptr : owner(), dpi::ofSystem(), m_front,
        [this](UINT message, WPARAM wParam) { return endOfSession(message, wParam); });
}

void Win32Face::presentMessage(shell::FaceWindow *owner, const std::string &text)
{
    // MessageBoxW disables its owner, and enables it again before the box goes, so that the owner
    // takes the activation back: disabled by the program, Windows would hand it to another
    // program's window. The shell makes the others wait.
    HWND ownerHwnd = owner ? static_cast<Win32Window *>(owner)->hwnd() : nullptr;
    if (!::MessageBoxW(ownerHwnd, text::toUtf16Shown(text).c_str(),
                       text::toUtf16Shown(design::applicationTitle()).c_str(), MB_OK))
        throw std::runtime_error("MessageBox failed with error " +
                                 std::to_string(::GetLastError()));
}

void Win32Face::callWhenIdle(std::function<void()> task)
{
    HWND runner = owner();
    m_idleTasks.push_back(std::move(task));
    if (!::PostMessageW(runner, idleMessage, 0, 0)) {
        m_idleTasks.pop_back();
        throw std::runtime_error("cannot post an idle task: error " +
                                 std::to_string(::GetLastError()));
    }
}

void Win32Face::endLoop()
{
    ::PostQuitMessage(0);
}

void Win32Face::reportProgramEvents(shell::ProgramEvents *events)
{
    m_programEvents = events;
}

int Win32Face::exec()
{
    MSG message;
    for (;;) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return 0;
        if (got == -1) {
            // The loop cannot read its messages: the program cannot go on.
            if (m_programEvents)
                m_programEvents->failed();
            return 1;
        }
        process(message);
    }
}

void Win32Face::process(MSG &message)
{
    HWND root = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    Win32Window *window = Win32Window::fromHwnd(root);
    if (window && message.message == WM_KEYDOWN)
        window->keyGoesToFocus(message.wParam);
    const bool handled =
        window && ((window->accelerators() &&
                    ::TranslateAcceleratorW(root, window->accelerators(), &message)) ||
                   ::IsDialogMessageW(root, &message));
    if (!handled) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

void Win32Face::runIdleTasks()
{
    std::vector<std::function<void()>> tasks;
    tasks.swap(m_idleTasks);
    for (const std::function<void()> &task : tasks)
        task();
}

LRESULT CALLBACK Win32Face::ownerProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *face = reinterpret_cast<Win32Face *>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Nothing may throw into the system's code that called this.
    try {
        switch (message) {
        case idleMessage:
            if (face)
                face->runIdleTasks();
            return 0;
        case WM_QUERYENDSESSION:
        case WM_ENDSESSION:
            return face ? face->endOfSession(message, wParam) : TRUE;
        case WM_CLOSE:
            // No window of the user's: it lives until the program ends. taskkill without /f
            // and Restart Manager close every top-level window this way, and the user's
            // windows close as Alt+F4 on each would.
            return 0;
        default:
            break;
        }
    } catch (...) {
        // What the program ran for it failed: the shell hears of it.
        if (face && face->m_programEvents)
            face->m_programEvents->failed();
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace trivell::win32
