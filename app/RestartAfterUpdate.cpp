#include "app/RestartAfterUpdate.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace trivell::app {

bool registerForRestartAfterUpdate()
{
    using RegisterApplicationRestartFunction = HRESULT(WINAPI *)(PCWSTR, DWORD);
    HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    const auto registerRestart =
        kernel ? reinterpret_cast<RegisterApplicationRestartFunction>(reinterpret_cast<void *>(
                     ::GetProcAddress(kernel, "RegisterApplicationRestart")))
               : nullptr;
    // The program takes no arguments: it starts again as it started first.
    return registerRestart &&
           SUCCEEDED(registerRestart(nullptr, RESTART_NO_CRASH | RESTART_NO_HANG));
}

} // namespace trivell::app
