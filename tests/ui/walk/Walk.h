#pragma once

// A seeded random walk over everything a user can do, for every face: the same actions, the
// same expectations and the same checks, with a small driver per face that carries each action
// out through the paths a user's input takes there. Its actions overlap as a user's do: two
// access keys in quick succession, and commands that arrive while a message box is up (late
// clicks and presses, closes), which the program refuses.

#include "core/WindowKind.h"
#include "ui/design/Layouts.h"
#include "ui/shell/AppShell.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace trivell::walk {

// How the user reaches a control.
enum class Input {
    Click,         // the mouse
    Press,         // an accessibility press (an automation client's Invoke), with no activation
    AccessKey,     // Alt and the letter after the "&" in its caption
    TwoAccessKeys, // that, and another access key of the window right behind it
    Space,         // on the focused control
    Enter,         // on the focused control
    KeypadEnter,   // the number pad's Enter, on the focused control
    Esc,           // on the focused control
    Tab,           // to the next control
    Delete,        // the menu's shortcut
    Menu,          // a menu item, with the mouse
    Close,         // the frame's close box, or the window manager
    Solve,         // the answers, clicked in the expected order
};

struct Action {
    Input input;
    WindowKind window;
    design::ControlRole role = design::ControlRole::None;   // clicked, or whose access key
    std::size_t choice = 0;                                 // of an answer
    design::MenuRole menu = design::MenuRole::FileExit;     // for Input::Menu
    design::ControlRole second = design::ControlRole::None; // for Input::TwoAccessKeys
    bool lateCommand = false; // something else arrives while this action's box is up

    std::string describe() const;
};

// What arrives while a box is up, on any open window.
struct LateCommand {
    enum Kind { Close, Click, Press, Menu } kind; // Press: an accessibility press, or an access key
    WindowKind window;
    design::ControlRole role = design::ControlRole::None;
    std::size_t choice = 0;
    design::MenuRole menu = design::MenuRole::FileExit; // for Menu

    std::string describe() const;
};

// The control that has the keyboard focus in a window.
struct Focus {
    design::ControlRole role;
    std::size_t choice = 0;
};

// A message box as the user saw it.
struct Box {
    std::string text = {};
    std::string caption = {};
    std::optional<WindowKind> owner = {}; // the program's window it belongs to
    bool hasIcon = false;
    int buttons = 0;
    std::vector<std::string> ownerRows = {}; // what the owner's list showed while it was up
    std::string whileUp = {};                // what was wrong while it was up, or empty

    void note(const std::string &wrong)
    {
        if (!wrong.empty())
            whileUp += (whileUp.empty() ? "" : "; ") + wrong;
    }
};

// What a face does for the walk.
class Driver {
public:
    virtual ~Driver() = default;

    // A fresh program: on its start page, or with these windows shown in this order.
    virtual void restart(const std::vector<WindowKind> &opened) = 0;
    virtual const shell::AppShell &shell() const = 0;
    // Carries the action out, and waits until everything it set off has landed. While a box
    // it raised is up, `whileBoxIsUp` runs once, inside the box.
    virtual void perform(const Action &action, const std::function<void()> &whileBoxIsUp) = 0;
    // Carries a late command out from inside a box, and lets it land there; it must be refused.
    virtual void performLate(const LateCommand &command) = 0;
    // Puts the keyboard in the window, as a user's click on its frame would, and says which
    // control has the focus there.
    virtual std::optional<Focus> focusIn(WindowKind window) = 0;
    // Where the second of two quick access keys lands when the first has closed its window:
    // in the window that has the keyboard by then (true), or in the closed window (false).
    virtual bool keysFollowTheFocus() const = 0;
    // The message boxes shown since the last restart, in order. While each was up, every
    // window of the program waited for it and every question window still showed its attempt.
    virtual std::vector<Box> boxes() const = 0;
    std::vector<std::string> messages() const;
    // Whether the window has the keyboard, or takes it in a moment.
    virtual bool becomesActive(WindowKind window) = 0;
    // The rows the question window's list shows.
    virtual std::vector<std::string> rows(WindowKind question) const = 0;
    virtual bool ended() const = 0;
    // What the face shows and the shell does not know: its windows mirror their attempts,
    // they are visible and take input, the closed ones are gone, one About window at most, the
    // keyboard is in a window of the program. Empty, or what is wrong.
    virtual std::string checkFace() const = 0;
};

// What the user should see: the open windows, how many boxes have come up, and whether the
// program is over.
struct Expectation {
    std::set<WindowKind> open{WindowKind::Start};
    std::size_t messages = 0;
    bool ended = false;
};

class Walk {
public:
    Walk(unsigned seed, Driver &driver);

    // Runs the walk; an empty text, or what went wrong and at which step.
    std::string run(int steps);
    // What went wrong, with the seed and every action so far, to replay it.
    std::string report(const std::string &fault) const;

private:
    Action pickAction();
    std::vector<Action> actionsOn(WindowKind window);
    // What the action should do to the program.
    void expect(const Action &action);
    void expectUse(WindowKind window, design::ControlRole role);
    void expectSecondKey(const Action &action, const Expectation &before);
    bool raisesBox(const Action &action) const;
    LateCommand pickLateCommand();
    std::string check() const;
    void restart();
    int below(int n);

    unsigned m_seed;
    std::mt19937 m_random;
    Driver &m_driver;
    Expectation m_expected;
    std::vector<std::string> m_log;
};

// The seeds and number of steps of a walk, from TRIVELL_WALK_SEED and TRIVELL_WALK_STEPS when
// they are set, to replay one.
std::vector<unsigned> walkSeeds(const std::vector<unsigned> &defaults);
int walkSteps(int defaultSteps);

} // namespace trivell::walk
