#pragma once

// A table of what a user does and what the user then sees, the same on every face, which each
// face's driver (the walk's) carries out: keys on the focused control, access keys, shortcuts.

#include "Walk.h"

#include <optional>
#include <string>
#include <vector>

namespace trivell::walk {

struct Scenario {
    std::string what;
    std::vector<WindowKind>
        opened; // shown in this order, on a fresh program; the last has the keyboard
    std::optional<design::ControlRole> focus; // Tab takes the focus there first, on the last window
    Action action;                            // then this, on the last window
    // What the user sees afterwards: the windows open, the boxes that came up, whether the
    // program ended, and the last window's list rows when it is a question still open.
    std::vector<WindowKind> open;
    std::vector<std::string> messages;
    bool ended = false;
    std::vector<std::string> rows;
};

// Enter, the number pad's Enter and Space on each window's buttons, Esc, access keys and the
// shortcut.
std::vector<Scenario> scenarios();

// Carries the scenario out with the driver; an empty text, or what the user saw instead.
std::string play(Driver &driver, const Scenario &scenario);

} // namespace trivell::walk
