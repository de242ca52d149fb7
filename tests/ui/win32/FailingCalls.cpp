/*
 * Puts a test function in front of each wrapped system entry, so a chosen call can be refused
 * without the system being short of anything. A call of the program reads its import pointer,
 * which the link has redirected to a `__wrap_` variable at the end; the function it points to asks
 * `fails`, then either returns the system's own failure value or forwards through the `__real_`
 * pointer. DefWindowProcW is only observed. Counts, records and the one armed failure are shared
 * by these functions and last until `failCallAt` resets them.
 */
#include "FailingCalls.h"

#include <array>
#include <string_view>

// The system's own entries, which the wrapped ones below stand in front of.
// NOLINTBEGIN(bugprone-reserved-identifier): the names the linker's --wrap looks for
extern "C" {
// An import entry is a variable holding the function's address, so these are declared as pointers
// to functions, not as functions.
extern decltype(&::CreateWindowExW) __real___imp_CreateWindowExW;
extern decltype(&::DefWindowProcW) __real___imp_DefWindowProcW;
extern decltype(&::MessageBoxW) __real___imp_MessageBoxW;
extern decltype(&::CreateMenu) __real___imp_CreateMenu;
extern decltype(&::CreatePopupMenu) __real___imp_CreatePopupMenu;
extern decltype(&::AppendMenuW) __real___imp_AppendMenuW;
extern decltype(&::CreateAcceleratorTableW) __real___imp_CreateAcceleratorTableW;
extern decltype(&::CreateFontW) __real___imp_CreateFontW;
extern decltype(&::SendMessageW) __real___imp_SendMessageW;
extern decltype(&::PostMessageW) __real___imp_PostMessageW;
extern decltype(&::GetMessageW) __real___imp_GetMessageW;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace trivell::win32::testing {
namespace {

constexpr std::wstring_view programClass = L"TrivellWindow";
constexpr std::wstring_view ownerClass = L"TrivellOwner";

Call failing = Call::CreateWindow;
int failAt = 0;
bool failed = false;
// Indexed by the value of the `Call`, so `everyCall` has to list every kind, or the highest value
// would fall outside the array.
std::array<int, std::size(everyCall)> made{};
std::vector<HWND> created;
int withoutWindow = 0;

// Counts a call of that kind; whether it is the one to fail.
bool fails(Call call)
{
    // The increment comes first so that kinds not armed are counted too. After
    // `failCallAt(Call::CreateMenu, 2)`, the first CreateMenu gives 1 and passes, the second gives
    // 2 and fails, the third gives 3 and passes. With `failAt` 0 nothing matches, as a count is at
    // least 1 here.
    if (++made[std::size_t(call)] != failAt || call != failing)
        return false;
    failed = true;
    return true;
}

bool isOfClass(HWND hwnd, std::wstring_view wanted)
{
    // A longer class name is cut to 31 characters, which cannot equal either of the short names
    // compared here.
    wchar_t name[32] = {};
    return hwnd && ::GetClassNameW(hwnd, name, int(std::size(name))) && name == wanted;
}

// A window of the program's own classes (the face's hidden owner among them), or a control on
// one of its windows.
bool isProgramWindow(LPCWSTR className, HWND parent)
{
    // A class may be given as an atom in place of a string pointer; comparing that as text would
    // read an invalid address, so this test has to come first.
    if (!IS_INTRESOURCE(className) && (className == programClass || className == ownerClass))
        return true;
    return isOfClass(parent, programClass);
}

HWND WINAPI createWindow(DWORD extendedStyle, LPCWSTR className, LPCWSTR text, DWORD style, int x,
                         int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                         LPVOID parameter)
{
    const bool program = isProgramWindow(className, parent);
    // Other windows must not reach `fails`, or they would advance the count and shift which window
    // is the n-th.
    if (program && fails(Call::CreateWindow)) {
        ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    HWND hwnd = __real___imp_CreateWindowExW(extendedStyle, className, text, style, x, y, width,
                                             height, parent, menu, instance, parameter);
    // Recorded on return, so controls created while their parent handles WM_CREATE come before the
    // parent here, though the parent was counted first.
    if (program && hwnd)
        created.push_back(hwnd);
    return hwnd;
}

LRESULT WINAPI defaultProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hwnd)
        ++withoutWindow;
    return __real___imp_DefWindowProcW(hwnd, message, wParam, lParam);
}

int WINAPI messageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    if (fails(Call::MessageBox)) {
        ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    return __real___imp_MessageBoxW(owner, text, caption, type);
}

HMENU WINAPI createMenu()
{
    return fails(Call::CreateMenu) ? nullptr : __real___imp_CreateMenu();
}

HMENU WINAPI createPopupMenu()
{
    return fails(Call::CreatePopupMenu) ? nullptr : __real___imp_CreatePopupMenu();
}

BOOL WINAPI appendMenu(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text)
{
    return fails(Call::AppendMenu) ? FALSE : __real___imp_AppendMenuW(menu, flags, id, text);
}

HACCEL WINAPI createAcceleratorTable(LPACCEL keys, int count)
{
    return fails(Call::CreateAcceleratorTable) ? nullptr
                                               : __real___imp_CreateAcceleratorTableW(keys, count);
}

HFONT WINAPI createFont(int height, int width, int escapement, int orientation, int weight,
                        DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                        DWORD outPrecision, DWORD clipPrecision, DWORD quality, DWORD pitch,
                        LPCWSTR face)
{
    if (fails(Call::CreateFont))
        return nullptr;
    return __real___imp_CreateFontW(height, width, escapement, orientation, weight, italic,
                                    underline, strikeOut, charSet, outPrecision, clipPrecision,
                                    quality, pitch, face);
}

LRESULT WINAPI sendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message is tested first, so that other messages are forwarded without being counted.
    if (message == LB_ADDSTRING && fails(Call::AddListRow))
        return LB_ERRSPACE;
    return __real___imp_SendMessageW(hwnd, message, wParam, lParam);
}

BOOL WINAPI postMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (isOfClass(hwnd, ownerClass) && fails(Call::PostIdleTask)) {
        ::SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    return __real___imp_PostMessageW(hwnd, message, wParam, lParam);
}

BOOL WINAPI getMessage(LPMSG message, HWND hwnd, UINT first, UINT last)
{
    // The failure takes no message off the queue and leaves `*message` unwritten; since -1 is
    // nonzero, a loop that tests only for zero would go on with it.
    if (fails(Call::GetMessage)) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    return __real___imp_GetMessageW(message, hwnd, first, last);
}

} // namespace

const char *nameOf(Call call)
{
    // In the order of the enumerators, whose values are the index.
    constexpr const char *names[] = {
        "CreateWindowExW", "MessageBoxW",  "CreateMenu",
        "CreatePopupMenu", "AppendMenuW",  "CreateAcceleratorTableW",
        "CreateFontW",     "LB_ADDSTRING", "PostMessageW of an idle task",
        "GetMessageW"};
    return names[std::size_t(call)];
}

void failCallAt(Call call, int n)
{
    failing = call;
    failAt = n;
    failed = false;
    made.fill(0);
    created.clear();
    withoutWindow = 0;
}

int callsMade(Call call)
{
    return made[std::size_t(call)];
}

// Still false after a run that made fewer than n such calls, which tells a caller raising n that
// it has gone past the last one.
bool failedYet()
{
    return failed;
}

// Uses the same single slot as `failCallAt`, so a failure armed for another kind is dropped.
void failWindowCreationAt(int n)
{
    failCallAt(Call::CreateWindow, n);
}

int windowsAskedFor()
{
    return callsMade(Call::CreateWindow);
}

// Refers to the live list: later creations add to it and the next arming empties it, so copy it to
// keep it. Destroyed windows stay listed.
const std::vector<HWND> &windowsCreated()
{
    return created;
}

int defaultsWithoutWindow()
{
    return withoutWindow;
}

} // namespace trivell::win32::testing

// NOLINTBEGIN(bugprone-reserved-identifier): the names the linker's --wrap looks for
extern "C" {
// Taking the type from the system's declaration makes a replacement with another signature or
// calling convention fail to compile.
decltype(&::CreateWindowExW) __wrap___imp_CreateWindowExW = &trivell::win32::testing::createWindow;
decltype(&::DefWindowProcW) __wrap___imp_DefWindowProcW =
    &trivell::win32::testing::defaultProcedure;
decltype(&::MessageBoxW) __wrap___imp_MessageBoxW = &trivell::win32::testing::messageBox;
decltype(&::CreateMenu) __wrap___imp_CreateMenu = &trivell::win32::testing::createMenu;
decltype(&::CreatePopupMenu) __wrap___imp_CreatePopupMenu =
    &trivell::win32::testing::createPopupMenu;
decltype(&::AppendMenuW) __wrap___imp_AppendMenuW = &trivell::win32::testing::appendMenu;
decltype(&::CreateAcceleratorTableW) __wrap___imp_CreateAcceleratorTableW =
    &trivell::win32::testing::createAcceleratorTable;
decltype(&::CreateFontW) __wrap___imp_CreateFontW = &trivell::win32::testing::createFont;
decltype(&::SendMessageW) __wrap___imp_SendMessageW = &trivell::win32::testing::sendMessage;
decltype(&::PostMessageW) __wrap___imp_PostMessageW = &trivell::win32::testing::postMessage;
decltype(&::GetMessageW) __wrap___imp_GetMessageW = &trivell::win32::testing::getMessage;
}
// NOLINTEND(bugprone-reserved-identifier)
