#include "ui/win32/Win32Face.h"

#include "ui/design/AppTexts.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Win32Window.h"

#include <commctrl.h>

#include <stdexcept>

namespace trivell::win32 {
namespace {

constexpr UINT idleMessage = WM_APP + 1;

// Every window of the program on this thread that can take input now.
std::vector<HWND> enabledWindows()
{
    std::vector<HWND> found;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM list) -> BOOL {
            if (Win32Window::fromHwnd(hwnd) && ::IsWindowEnabled(hwnd))
                reinterpret_cast<std::vector<HWND> *>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

Win32Face::Win32Face(FrontKeeper front) : m_front(front)
{
    // The standard controls in the system's visual style, which the manifest asks for (Common
    // Controls 6): Windows draws them classic where it has styles off, as in high contrast.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    static const bool registered = [] {
        WNDCLASSA c{};
        c.lpfnWndProc = &Win32Face::ownerProcedure;
        c.hInstance = ::GetModuleHandleA(nullptr);
        c.lpszClassName = "TrivellOwner";
        return ::RegisterClassA(&c) != 0;
    }();
    (void)registered;
    m_owner =
        OwnedWindow(::CreateWindowExA(0, "TrivellOwner", "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                      nullptr, ::GetModuleHandleA(nullptr), nullptr));
    if (!m_owner)
        throw std::runtime_error("cannot create the program's owner window");
    ::SetWindowLongPtrA(m_owner.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Face::~Win32Face()
{
    ::SetWindowLongPtrA(m_owner.get(), GWLP_USERDATA, 0);
}

std::unique_ptr<design::FaceWindow> Win32Face::createWindow(const design::WindowLayout &layout,
                                                            design::WindowEvents &events)
{
    return std::make_unique<Win32Window>(layout, events, m_owner.get(), dpi::ofSystem(), m_front);
}

void Win32Face::presentMessage(design::FaceWindow *owner, const std::string &text)
{
    HWND ownerHwnd = owner ? static_cast<Win32Window *>(owner)->hwnd() : nullptr;
    // MessageBoxA disables only its owner; every other window of the program waits too.
    struct Disabled {
        std::vector<HWND> windows;
        ~Disabled()
        {
            for (HWND hwnd : windows)
                ::EnableWindow(hwnd, TRUE);
        }
    } disabled;
    for (HWND hwnd : enabledWindows()) {
        if (hwnd != ownerHwnd) {
            ::EnableWindow(hwnd, FALSE);
            disabled.windows.push_back(hwnd);
        }
    }
    ::MessageBoxA(ownerHwnd, text.c_str(), design::applicationTitle().c_str(), MB_OK);
}

void Win32Face::callWhenIdle(std::function<void()> task)
{
    m_idleTasks.push_back(std::move(task));
    ::PostMessageA(m_owner.get(), idleMessage, 0, 0);
}

void Win32Face::endLoop()
{
    ::PostQuitMessage(0);
}

int Win32Face::exec()
{
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0)
        process(message);
    return 0;
}

void Win32Face::process(MSG &message)
{
    HWND root = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    const Win32Window *window = Win32Window::fromHwnd(root);
    const bool handled =
        window && ((window->accelerators() &&
                    ::TranslateAcceleratorA(root, window->accelerators(), &message)) ||
                   ::IsDialogMessageA(root, &message));
    if (!handled) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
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
    auto *face = reinterpret_cast<Win32Face *>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (message == idleMessage && face) {
        try {
            face->runIdleTasks();
        } catch (...) {
            // Nothing may throw into the system's code that called this.
        }
        return 0;
    }
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace trivell::win32
