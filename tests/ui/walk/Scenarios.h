#pragma once

// A table of what a user does and what the user then sees, the same on every face, which each
// face's driver (the walk's) carries out: clicks, presses, keys on the focused control, access
// keys, shortcuts, and commands that arrive while a message box is up.

#include "Walk.h"

#include <optional>
#include <string>
#include <vector>

namespace trivell::walk {

struct Scenario {
    std::string what = {};
    // Shown in this order, on a fresh program; the last has the keyboard.
    std::vector<WindowKind> opened = {};
    // Tab takes the focus there first, on the last window.
    std::optional<design::ControlRole> focus = {};
    std::vector<Action> actions = {}; // then these, in order
    // What arrives while the first box is up, one after the other: each must be refused.
    std::vector<LateCommand> whileBoxIsUp = {};
    // What the user sees afterwards: the windows open, the boxes that came up, whether the
    // program ended, and the last window's list rows when it is a question still open.
    std::vector<WindowKind> open = {};
    std::vector<std::string> messages = {};
    bool ended = false;
    std::vector<std::string> rows = {};
    // What the first box's window listed while the box was up, where that matters.
    std::optional<std::vector<std::string>> rowsWhileBoxIsUp = {};
    // The boxes instead, on a face where the second of two quick access keys goes to the
    // window that has the keyboard by then (Driver::keysFollowTheFocus).
    std::optional<std::vector<std::string>> messagesWhereKeysFollowTheFocus = {};
};

// Enter, the number pad's Enter and Space on each window's buttons, Esc, access keys and the
// shortcut; a typical pass; and what arrives while a box is up: late access keys, presses,
// closes, menu items and every other command of every open window.
std::vector<Scenario> scenarios();

// Carries the scenario out with the driver; an empty text, or what the user saw instead. Beside
// what the scenario says, every box must be the program's own (its title, no icon, OK alone),
// belong to the window whose command raised it, which has the keyboard again once it is gone,
// and the face must hold after every action (Driver::checkFace).
std::string play(Driver &driver, const Scenario &scenario);

} // namespace trivell::walk
