#pragma once

#include "ui/shell/Face.h"
#include "ui/win32/FrontKeeper.h"
#include "ui/win32/Handles.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace trivell::win32 {

// The Win32 face: windows, standard controls and message boxes of the Win32 API itself, built
// from the designs, and the message loop that feeds them. Text is UTF-8 inside and goes to the
// W functions as UTF-16, so messages carry UTF-16 too. MessageBoxW's own loop still
// dispatches posted and sent messages (late clicks, closes); the shell refuses what arrives
// that way, but a WM_CLOSE that another program asks for waits for the box to go.
class Win32Face : public shell::Face {
public:
    // `front`: who brings a window to the front; the tests also try the system's way under Wine.
    explicit Win32Face(FrontKeeper front = frontKeeper());
    ~Win32Face() override;
    Win32Face(const Win32Face &) = delete;
    Win32Face &operator=(const Win32Face &) = delete;

    std::unique_ptr<shell::FaceWindow> createWindow(const design::WindowLayout &layout,
                                                    shell::WindowEvents &events) override;
    void presentMessage(shell::FaceWindow *owner, const std::string &text) override;
    // Nothing to do: Windows itself gives a box back the keyboard, from minimised too, when the
    // disabled window it belongs to is clicked or activated.
    void bringMessageToFront() override {}
    void callWhenIdle(std::function<void()> task) override;
    void endLoop() override;
    void reportProgramEvents(shell::ProgramEvents *events) override;

    // Runs the message loop until the program ends; the exit status.
    int exec();
    // Handles one message as the loop does: the menu's shortcut keys, the dialog keys (Tab,
    // Enter, Esc, access keys), then dispatch. Tests drive the program through it.
    void process(MSG &message);

private:
    // The hidden window that owns the windows without a taskbar entry and runs the idle tasks,
    // made the first time one of them needs it. The start page needs neither: a hidden
    // top-level window made before it cost its start-up under Wine about 3%.
    HWND owner();
    // WM_QUERYENDSESSION and WM_ENDSESSION, which Windows sends every top-level window: each
    // window of the program, the hidden one too, answers them here.
    LRESULT endOfSession(UINT message, WPARAM wParam);
    static LRESULT CALLBACK ownerProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void runIdleTasks();

    FrontKeeper m_front;
    OwnedWindow m_owner;
    std::vector<std::function<void()>> m_idleTasks;
    shell::ProgramEvents *m_programEvents = nullptr;
};

} // namespace trivell::win32
