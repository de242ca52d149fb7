#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <vector>

// The system's calls as the fault tests link them: the program calls them through their import
// entries, and the link wraps those (-Wl,--wrap=__imp_CreateWindowExW and the others listed in
// CMakeLists.txt), so that every call of the program's code comes here first. Each kind of call
// can be made to fail once, at its n-th call, as the system refuses it when it runs short.
namespace trivell::win32::testing {

enum class Call {
    CreateWindow,           // the program's windows and controls (CreateWindowExW)
    MessageBox,             // MessageBoxW: returns 0, nothing shown
    CreateMenu,             // CreateMenu
    CreatePopupMenu,        // CreatePopupMenu
    AppendMenu,             // AppendMenuW
    CreateAcceleratorTable, // CreateAcceleratorTableW
    CreateFont,             // CreateFontW
    AddListRow,             // LB_ADDSTRING through SendMessageW: LB_ERRSPACE
    PostIdleTask,           // PostMessageW to the face's hidden owner window (its idle tasks)
    GetMessage,             // GetMessageW: -1
};
inline constexpr Call everyCall[] = {Call::CreateWindow, Call::MessageBox,
                                     Call::CreateMenu,   Call::CreatePopupMenu,
                                     Call::AppendMenu,   Call::CreateAcceleratorTable,
                                     Call::CreateFont,   Call::AddListRow,
                                     Call::PostIdleTask, Call::GetMessage};
const char *nameOf(Call call);

// From now on, the n-th call of that kind fails; 0 for none. Starts every count and record below
// afresh, and no other call fails.
void failCallAt(Call call, int n);
// Calls of that kind made since, the one that failed included.
int callsMade(Call call);
// Whether the call set to fail has failed.
bool failedYet();

// From now on, the n-th window or control of the program to be created fails, as when the
// system has no window handles left; 0 for none: failCallAt(Call::CreateWindow, n).
void failWindowCreationAt(int n);
// The program's windows and controls asked for since, the one that failed included.
int windowsAskedFor();
// Those that were created, and so have to be destroyed again.
const std::vector<HWND> &windowsCreated();
// How often DefWindowProcW was given no window since.
int defaultsWithoutWindow();

} // namespace trivell::win32::testing
