#pragma once

#include "app/RunningCopy.h"

#include <string>
#include <string_view>

namespace trivell::app {

// Whether a copy of the program of that name runs, in any session or of any user, as the
// installers see it: a mutex of that name in the global or the session's namespace that this
// user may open, or may not open at all (access denied).
inline bool isRunningCopyPresent(std::wstring_view name)
{
    for (std::wstring_view space : {L"Global\\", L"Local\\"}) {
        const std::wstring full = std::wstring(space).append(name);
        const OwnedMutex opened(::OpenMutexW(SYNCHRONIZE, FALSE, full.c_str()));
        if (opened || ::GetLastError() == ERROR_ACCESS_DENIED)
            return true;
    }
    return false;
}

} // namespace trivell::app
