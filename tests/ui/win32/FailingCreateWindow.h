#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <vector>

// CreateWindowExW and DefWindowProcW as the fault tests link them: the program calls them
// through their import entries, and the link wraps those (-Wl,--wrap=__imp_CreateWindowExW,
// -Wl,--wrap=__imp_DefWindowProcW), so that every call of the program's code comes here first.
namespace trivell::win32::testing {

// From now on, the n-th window or control of the program to be created fails, as when the
// system has no window handles left; 0 for none. Starts the counts and records below afresh.
void failWindowCreationAt(int n);
// The program's windows and controls asked for since, the one that failed included.
int windowsAskedFor();
// Those that were created, and so have to be destroyed again.
const std::vector<HWND> &windowsCreated();
// How often DefWindowProcW was given no window since.
int defaultsWithoutWindow();

} // namespace trivell::win32::testing
