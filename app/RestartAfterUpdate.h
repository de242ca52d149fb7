#pragma once

// Asks Windows to start the program again when it was closed for an update (Restart Manager,
// which Windows Installer uses to replace the files of a running program), rather than after a
// crash or a hang. The function is looked up when the program runs, so that it still starts
// where Windows lacks it; false then, or when Windows refuses.
namespace trivell::app {

bool registerForRestartAfterUpdate();

} // namespace trivell::app
