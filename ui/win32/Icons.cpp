/*
 * Loads icon resources at a given pixel size and gives a window its big and small one. loadIcon()
 * tries the scaling loader of Common Controls and falls back on LoadImageW when that is missing or
 * fails. WindowIcons::load() keeps what it sends, because WM_SETICON leaves the icons the sender's
 * to destroy.
 */
#include "ui/win32/Icons.h"

#include "ui/win32/Dpi.h"
#include "ui/win32/Resources.h"

namespace trivell::win32 {
namespace {

// Common Controls 6 has it from Windows Vista on; looked up, as the import library lacks it.
using LoadIconWithScaleDownFunction = HRESULT(WINAPI *)(HINSTANCE, PCWSTR, int, int, HICON *);

LoadIconWithScaleDownFunction loadIconWithScaleDown()
{
    static const auto function = [] {
        HMODULE module = ::GetModuleHandleW(L"comctl32.dll");
        // GetModuleHandleW finds the library only if the process has already loaded it, and the
        // static keeps the answer of the first call, null included.
        return module ? reinterpret_cast<LoadIconWithScaleDownFunction>(reinterpret_cast<void *>(
                            ::GetProcAddress(module, "LoadIconWithScaleDown")))
                      : nullptr;
    }();
    return function;
}

} // namespace

OwnedIcon loadIcon(int resource, int side)
{
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    HICON icon = nullptr;
    if (const auto scaleDown = loadIconWithScaleDown();
        scaleDown && SUCCEEDED(scaleDown(instance, MAKEINTRESOURCEW(resource), side, side, &icon)))
        return OwnedIcon(icon);
    // Without LR_SHARED the icon belongs to the caller, so OwnedIcon may destroy it.
    return OwnedIcon(static_cast<HICON>(
        ::LoadImageW(instance, MAKEINTRESOURCEW(resource), IMAGE_ICON, side, side, 0)));
}

void WindowIcons::load(HWND window, int dpi)
{
    // The window shows the new ones before the old ones go.
    OwnedIcon big = loadIcon(TRIVELL_ICON_APP, dpi::metric(SM_CXICON, dpi));
    OwnedIcon small = loadIcon(TRIVELL_ICON_APP, dpi::metric(SM_CXSMICON, dpi));
    ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.get()));
    ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
    // Each assignment destroys the icon held until now, so both must stay below the two messages.
    m_big = std::move(big);
    m_small = std::move(small);
}

} // namespace trivell::win32
