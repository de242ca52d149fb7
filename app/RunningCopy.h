#pragma once

#include "ui/win32/Handles.h"

#include <string_view>

// A running copy of the program holds a mutex of its name, by which installers see it before they
// replace its files. The name is held in the global namespace, where it is seen from every session
// (fast user switching, Remote Desktop) and by every account, and in the session's own, where
// older versions held it. Every user may open it to wait on it; a mutex of that name that this
// user may not open at all (access denied) is there all the same, so a copy is running.
namespace trivell::app {

using OwnedMutex = win32::Owned<HANDLE, &::CloseHandle>;

// This process's mark as a running copy, for as long as it lives.
struct RunningCopyMarker {
    // Either may be missing: another account's mutex of that name that this user may not join
    // marks a copy there already.
    OwnedMutex global;
    OwnedMutex local;
};

// Marks this process as a running copy of the program of that name. A second copy joins the
// first's mutexes, so that they stay while either runs.
RunningCopyMarker holdRunningCopyMarker(std::wstring_view name);

} // namespace trivell::app
