#include "ui/win32/Dpi.h"

#include "ui/design/Twips.h"

namespace trivell::win32::dpi {
namespace {

// A function of user32.dll by name, or null where this Windows lacks it.
template <class Function> Function user32(const char *name)
{
    static HMODULE module = ::GetModuleHandleW(L"user32.dll");
    return module ? reinterpret_cast<Function>(
                        reinterpret_cast<void *>(::GetProcAddress(module, name)))
                  : nullptr;
}

using GetDpiForSystemFunction = UINT(WINAPI *)();
using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);

} // namespace

int ofSystem()
{
    static const int dpi = [] {
        // Asked outright where Windows can say: a screen device context takes longer to get.
        if (const auto getDpiForSystem = user32<GetDpiForSystemFunction>("GetDpiForSystem"))
            if (const UINT found = getDpiForSystem())
                return int(found);
        HDC screen = ::GetDC(nullptr);
        const int found = ::GetDeviceCaps(screen, LOGPIXELSY);
        ::ReleaseDC(nullptr, screen);
        return found > 0 ? found : design::standardDpi;
    }();
    return dpi;
}

int ofWindow(HWND window)
{
    static const auto getDpiForWindow = user32<GetDpiForWindowFunction>("GetDpiForWindow");
    const UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
    return dpi ? int(dpi) : ofSystem();
}

void adjustWindowRect(RECT &rect, DWORD style, bool menu, DWORD extendedStyle, int dpi)
{
    static const auto adjustForDpi =
        user32<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    if (!adjustForDpi || !adjustForDpi(&rect, style, menu, extendedStyle, UINT(dpi)))
        ::AdjustWindowRectEx(&rect, style, menu, extendedStyle);
}

} // namespace trivell::win32::dpi
