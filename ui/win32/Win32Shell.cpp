/*
 * Drives the program's windows from one message loop and carries out what they report. Reports
 * come in through command, menuCommand and closeRequested, which pass their work to m_table.run;
 * the flow reaches back through the shell to show windows, close them or put up messages. The
 * table says which windows are open while m_windows owns the objects, so a close hides a window at
 * once and its deletion waits for disposeClosed, after the message has been handled.
 */
#include "ui/win32/Win32Shell.h"

#include "sysinfo/SystemInfoLauncher.h"
#include "ui/design/AppTexts.h"
#include "ui/design/Dispatch.h"

namespace trivell::win32 {
namespace {

using design::ControlRole;

int screenDpi()
{
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : design::standardDpi;
}

// The result of registering is ignored: for a second shell in the process the class already
// exists, and creation goes by its name.
HWND makeOwner()
{
    WNDCLASSA c{};
    c.lpfnWndProc = DefWindowProcA;
    c.hInstance = ::GetModuleHandleA(nullptr);
    c.lpszClassName = "TrivellOwner";
    ::RegisterClassA(&c);
    return ::CreateWindowExA(0, c.lpszClassName, "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                             c.hInstance, nullptr);
}

} // namespace

Win32Shell::Win32Shell(std::unique_ptr<sysinfo::PlatformServices> platform)
    : m_platform(std::move(platform)), m_owner(makeOwner()), m_dpi(screenDpi())
{
    // Del is the shortcut of Info/About, the second item of question 1's menu.
    ACCEL about{FVIRTKEY, VK_DELETE, WORD(Win32Window::firstMenuId + 1)};
    m_accelerators = ::CreateAcceleratorTableA(&about, 1);
    m_presenter = [](HWND owner, const std::string &text) {
        ::MessageBoxA(owner, text.c_str(), design::applicationTitle().c_str(), MB_OK);
    };
}

Win32Shell::~Win32Shell()
{
    // The windows go before their owner, because destroying an owner window makes Windows destroy
    // the windows it owns, while their objects would still hold the handles.
    m_table.closeAll();
    m_windows.clear();
    ::DestroyAcceleratorTable(m_accelerators);
    ::DestroyWindow(m_owner);
}

void Win32Shell::run()
{
    showWindow(WindowKind::Start);
}

int Win32Shell::exec()
{
    MSG message;
    // GetMessageA gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (!m_table.hasEnded() && ::GetMessageA(&message, nullptr, 0, 0) > 0)
        process(message);
    return 0;
}

void Win32Shell::process(MSG &message)
{
    HWND root = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    Win32Window *window = windowOf(root);
    // Del is translated for question 1 alone. A message taken by the accelerator or the dialog
    // keys has been dealt with, and dispatching it as well would handle it twice.
    const bool handled = window && ((window->kind() == WindowKind::Question1 &&
                                     ::TranslateAcceleratorA(root, m_accelerators, &message)) ||
                                    ::IsDialogMessageA(root, &message));
    if (!handled) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    disposeClosed();
}

void Win32Shell::disposeClosed()
{
    // Never while a handler is running: its window must outlive it.
    if (m_table.messageShown() || m_table.commandSource())
        return;
    std::erase_if(m_windows, [this](const std::unique_ptr<Win32Window> &window) {
        return !m_table.isOpen(window.get());
    });
}

Win32Window *Win32Shell::windowOf(HWND hwnd) const
{
    for (Win32Window *window : m_table.windows())
        if (window->hwnd() == hwnd)
            return window;
    return nullptr;
}

Win32Window *Win32Shell::window(WindowKind kind) const
{
    return m_table.find(kind);
}

void Win32Shell::showWindow(WindowKind kind)
{
    if (Win32Window *open = m_table.find(kind)) {
        open->bringToFront();
        return;
    }
    // The table gets a plain pointer to the window owned here. Disposal goes by the table, so a
    // window not entered there would be deleted as closed.
    m_windows.push_back(std::make_unique<Win32Window>(*this, kind, m_owner, m_dpi));
    m_table.open(kind, m_windows.back().get());
    m_windows.back()->show();
}

void Win32Shell::closeWindow(WindowKind kind)
{
    // Hidden but not deleted: the handler that asked for the close may belong to this very window.
    if (Win32Window *window = m_table.close(kind))
        window->hide();
    endIfNoWindowIsLeft();
    // The window that is left takes the keyboard, even without a window manager.
    if (Win32Window *window = m_table.nextActive())
        window->bringToFront();
}

void Win32Shell::endProgram()
{
    for (Win32Window *window : m_table.closeAll())
        window->hide();
    endIfNoWindowIsLeft();
}

void Win32Shell::endIfNoWindowIsLeft()
{
    if (m_table.endsNow())
        ::PostQuitMessage(0);
}

void Win32Shell::showMessage(const std::string &text)
{
    Win32Window *owner = m_table.commandSource();
    HWND ownerHwnd = owner ? owner->hwnd() : ::GetActiveWindow();
    // MessageBoxA disables only its owner; every other window of the program waits too.
    std::vector<HWND> disabled;
    for (Win32Window *window : m_table.windows()) {
        // Windows that were already disabled are left out of the list, so a message shown within
        // another does not enable what the outer one still holds back.
        if (window->hwnd() != ownerHwnd && ::IsWindowEnabled(window->hwnd())) {
            ::EnableWindow(window->hwnd(), FALSE);
            disabled.push_back(window->hwnd());
        }
    }
    // While this is set disposeClosed does nothing, so the box's own loop cannot delete the owner
    // or the windows listed above.
    m_table.setMessageShown(true);
    m_presenter(ownerHwnd, text);
    m_table.setMessageShown(false);
    for (HWND hwnd : disabled)
        ::EnableWindow(hwnd, TRUE);
    // The source may have been closed by its own command before the message; its object still
    // exists, but a hidden window must not be brought back.
    if (owner && windowOf(owner->hwnd()))
        owner->bringToFront();
}

// Gives null when that question's window is not open, so an attempt can be read only as long as
// its window is.
const OrderingQuestion *Win32Shell::attempt(int questionNumber) const
{
    const Win32Window *question = window(questionWindow(questionNumber));
    return question ? question->attempt() : nullptr;
}

void Win32Shell::command(Win32Window &source, ControlRole role, std::size_t choice)
{
    // The window's own actions, with the shell's message box and launcher.
    struct Actions : design::WindowActions {
        Win32Shell &shell;
        Win32Window &window;
        Actions(Win32Shell &shell, Win32Window &window) : shell(shell), window(window) {}
        void pick(std::size_t choice) override { window.pick(choice); }
        void grade() override
        {
            // The message goes through showMessage while the command is running, so the box is
            // owned by the window that was graded.
            window.grade([this](const std::string &text) { shell.showMessage(text); });
        }
        void clear() override { window.clear(); }
        void startSysInfo() override
        {
            sysinfo::SystemInfoLauncher(*shell.m_platform, [this](const std::string &text) {
                shell.showMessage(text);
            }).StartSysInfo();
        }
    } actions(*this, source);
    m_table.run(&source, [&] {
        design::dispatch(role, choice, questionNumber(source.kind()), m_flow, actions);
    });
}

void Win32Shell::menuCommand(Win32Window &source, design::MenuRole role)
{
    // The source must be a question's window, since its number is dereferenced here; command
    // passes the optional on as it is.
    m_table.run(&source, [&] { design::dispatch(role, *questionNumber(source.kind()), m_flow); });
}

void Win32Shell::closeRequested(Win32Window &source)
{
    m_table.run(&source, [&] { closeWindow(source.kind()); });
}

} // namespace trivell::win32
