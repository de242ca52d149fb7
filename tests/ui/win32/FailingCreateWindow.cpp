#include "FailingCreateWindow.h"

#include <string_view>

// The system's own entries, which the wrapped ones below stand in front of. The linker's --wrap
// gives both kinds their reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
extern decltype(&::CreateWindowExW) __real___imp_CreateWindowExW;
extern decltype(&::DefWindowProcW) __real___imp_DefWindowProcW;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace trivell::win32::testing {
namespace {

constexpr std::wstring_view programClass = L"TrivellWindow";
constexpr std::wstring_view ownerClass = L"TrivellOwner";

int failAt = 0;
int asked = 0;
std::vector<HWND> created;
int withoutWindow = 0;

// A window of the program's own classes (the face's hidden owner among them), or a control on
// one of its windows.
bool isProgramWindow(LPCWSTR className, HWND parent)
{
    // A class can also be given as an atom, which is no pointer to text and must not be compared
    // as one.
    if (!IS_INTRESOURCE(className) && (className == programClass || className == ownerClass))
        return true;
    wchar_t parentClass[32] = {};
    return parent && ::GetClassNameW(parent, parentClass, int(std::size(parentClass))) &&
           parentClass == programClass;
}

HWND WINAPI createWindow(DWORD extendedStyle, LPCWSTR className, LPCWSTR text, DWORD style, int x,
                         int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                         LPVOID parameter)
{
    const bool program = isProgramWindow(className, parent);
    // Only the program's own requests count. The count is 1 at the first, so a failAt of 0 never
    // matches; with 3, two succeed and the third fails.
    if (program && ++asked == failAt) {
        ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Controls created while the window handles its creation messages come through here before
    // this returns, so they are recorded ahead of their parent.
    HWND hwnd = __real___imp_CreateWindowExW(extendedStyle, className, text, style, x, y, width,
                                             height, parent, menu, instance, parameter);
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

} // namespace

void failWindowCreationAt(int n)
{
    failAt = n;
    asked = 0;
    created.clear();
    withoutWindow = 0;
}

int windowsAskedFor()
{
    return asked;
}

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
decltype(&::CreateWindowExW) __wrap___imp_CreateWindowExW = &trivell::win32::testing::createWindow;
decltype(&::DefWindowProcW) __wrap___imp_DefWindowProcW =
    &trivell::win32::testing::defaultProcedure;
}
// NOLINTEND(bugprone-reserved-identifier)
