#include "ui/win32/FrontKeeper.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace trivell::win32 {

FrontKeeper frontKeeper()
{
    // Wine's own ntdll says so by an export that Windows' lacks.
    static const FrontKeeper keeper = [] {
        HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
        return ntdll && ::GetProcAddress(ntdll, "wine_get_version") ? FrontKeeper::WindowManager
                                                                    : FrontKeeper::System;
    }();
    return keeper;
}

} // namespace trivell::win32
