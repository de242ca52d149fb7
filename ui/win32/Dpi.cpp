/*
 * Answers density questions with the newer user32 functions, looked up by name at first use, and
 * with the older system-wide calls where a lookup finds nothing. What is found is kept in function
 * statics, so a missing function is not searched for again. ofWindow() ends at ofSystem() when the
 * window gives no answer, and changeFrom() vets a message's data before a caller acts on them.
 */
#include "ui/win32/Dpi.h"

#include "ui/design/Twips.h"
#include "ui/win32/SentData.h"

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
using GetSystemMetricsForDpiFunction = int(WINAPI *)(int, UINT);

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
        // GetDeviceCaps gives 0 for a null context, and the standard density then stands in, so
        // callers can divide by the result.
        return found > 0 ? found : design::standardDpi;
    }();
    return dpi;
}

int ofWindow(HWND window)
{
    static const auto getDpiForWindow = user32<GetDpiForWindowFunction>("GetDpiForWindow");
    // GetDpiForWindow returns 0 for a handle that is no window, so a stale handle ends at the
    // system's dpi just as a null one does.
    const UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
    return dpi ? int(dpi) : ofSystem();
}

bool isReportable(int dpi)
{
    return dpi >= design::standardDpi && dpi <= 5 * design::standardDpi;
}

std::optional<Change> changeFrom(WPARAM wParam, LPARAM lParam)
{
    const int dpi = HIWORD(wParam);
    // The two halves of wParam carry the horizontal and vertical density: 0x00900090 says 144
    // twice and goes on, 0x00900060 says 144 and 96 and is refused.
    if (LOWORD(wParam) != dpi || !isReportable(dpi))
        return std::nullopt;
    const std::optional<RECT> suggested = sent::read<RECT>(lParam);
    // The sides are compared only once the rectangle has been read. MONITOR_DEFAULTTONULL matters:
    // the other defaults would name some monitor even for a rectangle that lies off every one.
    if (!suggested || suggested->right <= suggested->left || suggested->bottom <= suggested->top ||
        !::MonitorFromRect(&*suggested, MONITOR_DEFAULTTONULL))
        return std::nullopt;
    return Change{dpi, *suggested};
}

int metric(int index, int dpi)
{
    static const auto forDpi = user32<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    return forDpi ? forDpi(index, UINT(dpi)) : ::GetSystemMetrics(index);
}

void adjustWindowRect(RECT &rect, DWORD style, bool menu, DWORD extendedStyle, int dpi)
{
    static const auto adjustForDpi =
        user32<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    if (!adjustForDpi || !adjustForDpi(&rect, style, menu, extendedStyle, UINT(dpi)))
        ::AdjustWindowRectEx(&rect, style, menu, extendedStyle);
}

} // namespace trivell::win32::dpi
