/*
 * Builds a window's menu bar from its design, with the table that makes the Del key work. Ids run
 * on from one menu to the next, and roles grow in step, so a command's role is found at its id
 * less the first: from 100, menus of two and one items give 100 to 102, and 102 is roles[2]. A
 * failing call throws, and the owning handles free what was made so far.
 */
#include "ui/win32/Win32Menu.h"

#include "text/Utf16.h"

#include <stdexcept>
#include <string>

namespace trivell::win32 {
namespace {

// A window without its menu or its Del would not work as its design says.
template <class Result> Result made(Result result, const char *what)
{
    if (!result)
        throw std::runtime_error(std::string("cannot make ") + what + ": error " +
                                 std::to_string(::GetLastError()));
    return result;
}

} // namespace

BuiltMenu buildMenu(const std::vector<design::Menu> &menus, int firstId)
{
    BuiltMenu built;
    if (menus.empty())
        return built;
    built.bar = OwnedMenu(made(::CreateMenu(), "the menu bar"));
    std::vector<ACCEL> keys;
    int id = firstId;
    for (const design::Menu &menu : menus) {
        OwnedMenu popup(made(::CreatePopupMenu(), "a menu"));
        for (const design::MenuItem &item : menu.items) {
            const std::wstring text =
                text::toUtf16Shown(item.text) + (item.deleteKey ? L"\tDel" : L"");
            made(::AppendMenuW(popup.get(), MF_STRING, UINT_PTR(id), text.c_str()), "a menu item");
            built.roles.push_back(item.role);
            // The text after the tab only shows the key; this entry makes it send the item's id,
            // which must fit in 16 bits.
            if (item.deleteKey)
                keys.push_back({FVIRTKEY, VK_DELETE, WORD(id)});
            ++id;
        }
        made(::AppendMenuW(built.bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup.get()),
                           text::toUtf16Shown(menu.text).c_str()),
             "a menu of the bar");
        // Released only once the bar has taken it: earlier, a throw would leak it; never, it would
        // be destroyed twice.
        popup.release(); // the bar destroys its menus
    }
    // An empty table cannot be created and would throw here.
    if (!keys.empty())
        built.shortcuts = OwnedAccelerators(
            made(::CreateAcceleratorTableW(keys.data(), int(keys.size())), "the shortcut keys"));
    return built;
}

} // namespace trivell::win32
