// The counting wrappers. The program calls the system through its import table: each call
// reads the pointer `__imp_<function>`, which the linker's --wrap turns into
// `__wrap___imp_<function>` here, while `__real___imp_<function>` is the system's own.
#include "SystemObjects.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace trivell::win32::testing {
namespace {

// What the system destroys with its parent, and what only a call of the program frees.
enum class Kind { Window, Menu, Other };

struct Made {
    const char *by;
    Kind kind;
};

std::map<const void *, Made> &held()
{
    static std::map<const void *, Made> objects;
    return objects;
}

template <class Handle> Handle made(Handle handle, const char *by, Kind kind)
{
    if (handle)
        held()[handle] = {by, kind};
    return handle;
}

template <class Result> Result freed(Result succeeded, const void *handle)
{
    if (succeeded)
        held().erase(handle);
    return succeeded;
}

} // namespace

std::map<std::string, int> heldObjects()
{
    std::erase_if(held(), [](const auto &object) {
        const auto &[handle, made] = object;
        return (made.kind == Kind::Window && !::IsWindow(HWND(handle))) ||
               (made.kind == Kind::Menu && !::IsMenu(HMENU(handle)));
    });
    std::map<std::string, int> counts;
    for (const auto &[handle, made] : held())
        ++counts[made.by];
    return counts;
}

bool holds(const void *object)
{
    heldObjects();
    return held().count(object) > 0;
}

} // namespace trivell::win32::testing

using trivell::win32::testing::freed;
using trivell::win32::testing::Kind;
using trivell::win32::testing::made;

// A call that returns the object it made.
#define TRIVELL_MAKER(function, kind)                                                              \
    extern "C" decltype(&::function) __real___imp_##function;                                      \
    extern "C" decltype(&::function) __wrap___imp_##function;                                      \
    decltype(&::function) __wrap___imp_##function = [](auto... arguments) {                        \
        return made(__real___imp_##function(arguments...), #function, kind);                       \
    };
// A call that frees the object it is given first, when it succeeds.
#define TRIVELL_FREER(function)                                                                    \
    extern "C" decltype(&::function) __real___imp_##function;                                      \
    extern "C" decltype(&::function) __wrap___imp_##function;                                      \
    decltype(&::function) __wrap___imp_##function = [](auto object, auto... arguments) {           \
        return freed(__real___imp_##function(object, arguments...), object);                       \
    };

TRIVELL_MAKER(CreateWindowExA, Kind::Window)
TRIVELL_MAKER(CreateWindowExW, Kind::Window)
TRIVELL_MAKER(CreateMenu, Kind::Menu)
TRIVELL_MAKER(CreatePopupMenu, Kind::Menu)
TRIVELL_MAKER(CreateAcceleratorTableA, Kind::Other)
TRIVELL_MAKER(CreateAcceleratorTableW, Kind::Other)
TRIVELL_MAKER(CreateFontA, Kind::Other)
TRIVELL_MAKER(CreateFontW, Kind::Other)
TRIVELL_MAKER(CreateFontIndirectA, Kind::Other)
TRIVELL_MAKER(CreateFontIndirectW, Kind::Other)
TRIVELL_MAKER(CreateSolidBrush, Kind::Other)
TRIVELL_MAKER(CreatePen, Kind::Other)
TRIVELL_MAKER(CreateBitmap, Kind::Other)
TRIVELL_MAKER(CreateCompatibleBitmap, Kind::Other)
TRIVELL_MAKER(CreateDIBSection, Kind::Other)
TRIVELL_MAKER(CreateCompatibleDC, Kind::Other)
TRIVELL_MAKER(GetDC, Kind::Other)
TRIVELL_FREER(DestroyWindow)
TRIVELL_FREER(DestroyMenu)
TRIVELL_FREER(DestroyAcceleratorTable)
TRIVELL_FREER(DestroyIcon)
TRIVELL_FREER(DeleteObject)
TRIVELL_FREER(DeleteDC)

// A shared image belongs to the system: it is never freed, and counts for nothing.
#define TRIVELL_LOAD_IMAGE(function)                                                               \
    extern "C" decltype(&::function) __real___imp_##function;                                      \
    extern "C" decltype(&::function) __wrap___imp_##function;                                      \
    decltype(&::function) __wrap___imp_##function = [](HINSTANCE instance, auto name, UINT type,   \
                                                       int width, int height, UINT flags) {        \
        HANDLE image = __real___imp_##function(instance, name, type, width, height, flags);        \
        return flags & LR_SHARED ? image : made(image, #function, Kind::Other);                    \
    };
TRIVELL_LOAD_IMAGE(LoadImageA)
TRIVELL_LOAD_IMAGE(LoadImageW)

// A device context goes back to its window.
// NOLINTBEGIN(bugprone-reserved-identifier): the names the linker's --wrap looks for
extern "C" decltype(&::ReleaseDC) __real___imp_ReleaseDC;
extern "C" decltype(&::ReleaseDC) __wrap___imp_ReleaseDC;
decltype(&::ReleaseDC) __wrap___imp_ReleaseDC = [](HWND window, HDC dc) {
    return freed(__real___imp_ReleaseDC(window, dc), dc);
};
// NOLINTEND(bugprone-reserved-identifier)
