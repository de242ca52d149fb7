#pragma once

#include "core/QuizFlow.h"
#include "core/QuizShell.h"
#include "sysinfo/PlatformServices.h"
#include "ui/design/Layouts.h"
#include "ui/design/WindowTable.h"
#include "ui/win32/Win32Window.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trivell::win32 {

// The program's frame on Windows: at most one window of each kind, every message box, and the
// end. A command of a window runs only while no message box is up and the window is still open:
// MessageBoxA's own loop still dispatches posted and sent messages (late clicks, WM_CLOSE), and
// none of them may destroy a window or run beside the handler that waits for the box.
class Win32Shell : public QuizShell {
public:
    // How a message reaches the user: MessageBoxA, owned by `owner`, unless a test says otherwise.
    using Presenter = std::function<void(HWND owner, const std::string &text)>;

    explicit Win32Shell(
        std::unique_ptr<sysinfo::PlatformServices> platform = sysinfo::makePlatformServices());
    ~Win32Shell() override;
    Win32Shell(const Win32Shell &) = delete;
    Win32Shell &operator=(const Win32Shell &) = delete;

    // Shows the start page.
    void run();
    // Runs the message loop until the program ends; the exit status.
    int exec();
    // Handles one message as the loop does: accelerators, dialog keys, dispatch, then the
    // deletion of closed windows. Tests drive the program through it.
    void process(MSG &message);
    void disposeClosed();

    void showWindow(WindowKind kind) override;
    void closeWindow(WindowKind kind) override;
    void showMessage(const std::string &text) override;
    void endProgram() override;
    const OrderingQuestion *attempt(int questionNumber) const override;

    Win32Window *window(WindowKind kind) const;
    bool hasEnded() const { return m_table.hasEnded(); }
    void setPresenter(Presenter presenter) { m_presenter = std::move(presenter); }

    // From the windows: what one of their controls was used for, a menu item, a close.
    void command(Win32Window &source, design::ControlRole role, std::size_t choice);
    void menuCommand(Win32Window &source, design::MenuRole role);
    void closeRequested(Win32Window &source);

private:
    void endIfNoWindowIsLeft();
    Win32Window *windowOf(HWND hwnd) const;

    std::unique_ptr<sysinfo::PlatformServices> m_platform;
    QuizFlow m_flow{*this};
    HWND m_owner = nullptr; // hidden; owns the windows that have no taskbar entry
    HACCEL m_accelerators = nullptr;
    int m_dpi = 96;
    design::WindowTable<Win32Window> m_table;
    std::vector<std::unique_ptr<Win32Window>>
        m_windows; // open, or closed until the loop deletes them
    Presenter m_presenter;
};

} // namespace trivell::win32
