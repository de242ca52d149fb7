#include "ui/win32/Win32Menu.h"

#include <string>

namespace trivell::win32 {

BuiltMenu buildMenu(const std::vector<design::Menu> &menus, int firstId)
{
    BuiltMenu built;
    if (menus.empty())
        return built;
    built.bar = OwnedMenu(::CreateMenu());
    std::vector<ACCEL> keys;
    int id = firstId;
    for (const design::Menu &menu : menus) {
        OwnedMenu popup(::CreatePopupMenu());
        for (const design::MenuItem &item : menu.items) {
            const std::string text = std::string(item.text) + (item.deleteKey ? "\tDel" : "");
            ::AppendMenuA(popup.get(), MF_STRING, UINT_PTR(id), text.c_str());
            built.roles.push_back(item.role);
            if (item.deleteKey)
                keys.push_back({FVIRTKEY, VK_DELETE, WORD(id)});
            ++id;
        }
        if (::AppendMenuA(built.bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup.get()),
                          menu.text))
            popup.release(); // the bar destroys its menus
    }
    if (!keys.empty())
        built.shortcuts =
            OwnedAccelerators(::CreateAcceleratorTableA(keys.data(), int(keys.size())));
    return built;
}

} // namespace trivell::win32
