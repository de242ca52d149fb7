#pragma once

#include "Win32TestSupport.h"
#include "walk/Walk.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trivell::win32::testing {

// The walk's and the scenarios' actions on the Win32 face, through the messages a user's input
// makes: mouse clicks on the controls, keys read by the loop that is running, window-manager
// closes, menu picks; and late clicks, presses and closes while a box is up.
class Win32Driver : public walk::Driver {
public:
    Win32Driver();

    void restart(const std::vector<WindowKind> &opened) override;
    const shell::AppShell &shell() const override { return m_program->shell; }
    void perform(const walk::Action &action, const std::function<void()> &whileBoxIsUp) override;
    void performLate(const walk::LateCommand &command) override;
    std::optional<walk::Focus> focusIn(WindowKind kind) override;
    // The dialog keys act at once, and a key goes where the focus is when it is read.
    bool keysFollowTheFocus() const override { return true; }
    std::vector<walk::Box> boxes() const override { return m_shown; }
    bool becomesActive(WindowKind kind) override;
    std::vector<std::string> rows(WindowKind question) const override;
    bool ended() const override { return m_program->shell.hasEnded(); }
    std::string checkFace() const override;

private:
    void click(HWND button);
    void activate(Win32Window *window);
    void typeAccessKey(WindowKind kind, design::ControlRole role);
    // What happens while a box is up: the late commands, if any, and what the box was.
    void whileUp(const MessageBoxes::Shown &shown);
    std::optional<WindowKind> kindOf(HWND hwnd) const;
    // Every open question window's list and answers show its attempt: empty, or what differs.
    std::string checkMirrors() const;
    // The box up now, as the user sees it.
    walk::Box boxShown(const MessageBoxes::Shown &shown) const;

    MessageBoxes m_boxes;
    std::unique_ptr<Win32Program> m_program;
    std::vector<walk::Box> m_shown; // since the restart
    HWND m_box = nullptr;           // the box up now
    bool m_boxWent = false;         // since the last activation
    std::function<void()> m_whileBoxIsUp;
};

} // namespace trivell::win32::testing
