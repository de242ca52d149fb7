#pragma once

#include "ui/win32/Handles.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace trivell::win32 {

// The icons of one window at its dots per inch, as Windows asks for them there: the big one
// (Alt+Tab, the taskbar) and the small one (the caption), loaded again at a change of density.
class WindowIcons {
public:
    void load(HWND window, int dpi);

private:
    OwnedIcon m_big;
    OwnedIcon m_small;
};

// The icon resource drawn `side` pixels square: scaled down from a larger image where it has
// no image of that size, so that it stays sharp; null where it cannot be loaded.
OwnedIcon loadIcon(int resource, int side);

} // namespace trivell::win32
