#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <optional>

// The dots per inch of windows and the sizes that follow from them. Windows 10 answers per
// window and per monitor; on older Windows, which lacks those functions, the system's dpi
// stands for every window. The functions are looked up when the program runs, so that it
// still starts where they are missing.
namespace trivell::win32::dpi {

// The system's dots per inch: the primary monitor's when the program started.
int ofSystem();
// The window's dots per inch, or the system's.
int ofWindow(HWND window);
// Whether Windows can report that density: its scale settings go from 100 % to 500 %.
bool isReportable(int dpi);

// What WM_DPICHANGED tells: the new density and the frame Windows suggests there.
struct Change {
    int dpi;
    RECT suggested;
};
// The change that the message's data say, or nothing where they cannot be right (another
// program may send any numbers): both axes at one density that Windows can report, and a
// rectangle that this process can read, that is not empty and lies on a monitor.
std::optional<Change> changeFrom(WPARAM wParam, LPARAM lParam);

// A system metric (SM_CXICON, ...) at `dpi`; the system's own where Windows cannot say it for
// another density.
int metric(int index, int dpi);

// The frame rectangle around a client rectangle, with the frame's sizes at `dpi`.
void adjustWindowRect(RECT &rect, DWORD style, bool menu, DWORD extendedStyle, int dpi);

} // namespace trivell::win32::dpi
