#pragma once

#include <functional>

namespace trivell::app {

// The Windows program from its entry to its end, all that WinMain does: it marks itself as a
// running copy, registers for a restart after an update, shows the start page through the shell
// and runs the face's message loop; the exit status, 1 when something failed. `beforeLoop`, when
// given, runs once the start page is painted, and the program ends there unless it says to go on
// (a benchmark of the start-up).
int runWin32Program(const std::function<bool()> &beforeLoop = {});

} // namespace trivell::app
