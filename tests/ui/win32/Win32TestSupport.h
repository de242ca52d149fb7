#pragma once

#include "FakePlatform.h"
#include "ui/design/AppShell.h"
#include "ui/win32/Win32Face.h"
#include "ui/win32/Win32Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trivell::win32::testing {

// A running program on the Win32 face, with a fake platform for the launcher.
struct Program {
    Program();
    ~Program();

    // Handles every message waiting, as the program's loop does.
    void pump();

    Win32Window &open(WindowKind kind);         // shows it, and returns it
    Win32Window *window(WindowKind kind) const; // the open one, or null
    HWND control(WindowKind kind, const char *name) const;
    std::vector<std::string> rows(WindowKind kind) const;
    std::vector<WindowKind> openKinds() const;

    // A user's click: the button is pressed through its own message, and the loop runs.
    void click(WindowKind kind, const char *name);
    // A user's key on the focused control, through the loop (so IsDialogMessage and the
    // accelerators see it); `alt` for access keys.
    void key(WORD virtualKey, bool alt = false);

    sysinfo::testing::FakePlatform *platform;
    Win32Face face;
    design::AppShell shell;
};

// Answers each message box as it comes up, from inside the box's own loop: records its owner and
// text, runs `whileShown` with the box still up, then presses OK.
class MessageBoxes {
public:
    struct Shown {
        HWND owner;
        std::string caption;
        std::string text;
        bool hasIcon;
    };

    MessageBoxes();
    ~MessageBoxes();

    std::function<void(const Shown &)> whileShown;
    std::vector<Shown> shown;
    std::vector<std::string> texts() const;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR m_timer = 0;
};

std::string textOf(HWND hwnd);

} // namespace trivell::win32::testing
