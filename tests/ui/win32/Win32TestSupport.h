#pragma once

#include "FakePlatform.h"
#include "screens/Screens.h"
#include "ui/shell/AppShell.h"
#include "ui/win32/Win32Face.h"
#include "ui/win32/Win32Window.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace trivell::win32::testing {

// Under a window manager a window the program shows is focused by the manager a moment later,
// and so is another when the focused one goes; Wine then activates the window the manager
// names, whatever the program has activated in between. A user sees the windows come up before
// going on: Win32Program::settle() waits as long, for each focus the manager still owes.
class WindowManagerFocus {
public:
    WindowManagerFocus();
    ~WindowManagerFocus();
    WindowManagerFocus(const WindowManagerFocus &) = delete;
    WindowManagerFocus &operator=(const WindowManagerFocus &) = delete;

    bool owesFocus() const { return !m_shownUnfocused.empty() || m_focusMoveOwed; }
    // The window the manager focused last, and how many times it has focused one.
    HWND focused() const { return m_focused; }
    unsigned focusCount() const { return m_focusCount; }
    // What a top-level window of the thread was sent.
    void observe(HWND hwnd, UINT message, LPARAM lParam);

private:
    static LRESULT CALLBACK created(int code, WPARAM wParam, LPARAM lParam);

    HHOOK m_hook = nullptr;
    HWND m_focused = nullptr;        // the window the manager focused last
    std::set<HWND> m_shownUnfocused; // shown since, and not focused by it yet
    bool m_focusMoveOwed = false;    // its focused window went, so it focuses another
    unsigned m_focusCount = 0;
};

// A running program on the Win32 face, with a fake platform for the launcher.
struct Win32Program {
    // `front`: who brings windows to the front; the system's own way, as on Windows, on request.
    explicit Win32Program(FrontKeeper front = frontKeeper());
    ~Win32Program();
    Win32Program(const Win32Program &) = delete;
    Win32Program &operator=(const Win32Program &) = delete;

    // Handles every message waiting, as the program's loop does.
    void pump();
    // Waits for messages and handles them until `done`, for that long at most; whether it is.
    bool pumpUntil(const std::function<bool()> &done, DWORD milliseconds);
    // Handles them until the window manager has focused what it is to (WindowManagerFocus), for
    // 5 s at most; whether it has.
    bool settle();

    Win32Window &open(WindowKind kind);         // shows it, and returns it
    Win32Window *window(WindowKind kind) const; // the open one, or null
    HWND control(WindowKind kind, const char *name) const;
    std::vector<std::string> rows(WindowKind kind) const;
    std::vector<WindowKind> openKinds() const;

    // A user's click: the button is pressed through its own message, and the loop runs.
    void click(WindowKind kind, const char *name);
    // A user's key, through the loop (so IsDialogMessage and the accelerators see it), once a
    // window of the program is active to take it; `alt` for access keys.
    void key(WORD virtualKey, bool alt = false);

    WindowManagerFocus windowManager; // first, so that it sees the windows go
    sysinfo::testing::FakePlatform *platform;
    Win32Face face;
    shell::AppShell shell;
};

// Types keys as the keyboard does: each key goes to the control that has the focus when the
// loop then running reads it, which is the message box's while one is up. Nothing happens
// until a loop runs.
void typeKey(Win32Program &program, WORD virtualKey, bool alt = false);
// Alt and the character, as an access key: "g" for "&Grade", "?" for "&?????".
void typeAccessKey(Win32Program &program, char character);

// Answers each message box as soon as it is activated, from inside the box's own loop: records
// its owner and text, runs `whileShown` with the box still up, then presses OK.
class MessageBoxes {
public:
    struct Shown {
        HWND owner;
        std::string caption;
        std::string text;
        bool hasIcon;
        HWND box;
        int buttons; // that can be seen
    };

    MessageBoxes();
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes &) = delete;
    MessageBoxes &operator=(const MessageBoxes &) = delete;

    std::function<void(const Shown &)> whileShown;
    std::vector<Shown> shown;
    std::vector<std::string> texts() const;

private:
    static LRESULT CALLBACK activated(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK helperProcedure(HWND, UINT, WPARAM, LPARAM);
    void answer(HWND box);

    HHOOK m_hook = nullptr;
    HWND m_helper = nullptr;
};

// Handles what a message box's own loop would while the box is up: its dialog keys, and
// every other message dispatched as it stands.
void dispatchWhileUp(HWND box);

bool isMessageBox(HWND hwnd);
// The thread's top-level windows that can be seen: the program's and its message boxes.
std::vector<HWND> visibleWindows();

// What the system holds, read with the W calls and given back in UTF-8: a window's text, a
// list's rows, the text of a menu's item at that position.
std::string textOf(HWND hwnd);
std::vector<std::string> rowsOf(HWND list);
std::string menuText(HMENU menu, UINT position);

// The start page, the About window and the seven questions.
using screens::everyWindowKind;

} // namespace trivell::win32::testing
