/*
 * Turns a design's menus into a Win32 menu bar, numbering the items in one run across all popups
 * and gathering the Del items into an accelerator table.
 */
#include "ui/win32/Win32Menu.h"

#include "text/Utf16.h"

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
            // The tab only sets Del apart in the item's text; the key itself works through the
            // ACCEL entry with the same id.
            const std::wstring text =
                text::toUtf16Shown(item.text) + (item.deleteKey ? L"\tDel" : L"");
            ::AppendMenuW(popup.get(), MF_STRING, UINT_PTR(id), text.c_str());
            // With firstId 100 and menus of two and three items, the second menu starts at id 102,
            // which is roles[2].
            built.roles.push_back(item.role);
            if (item.deleteKey)
                keys.push_back({FVIRTKEY, VK_DELETE, WORD(id)});
            ++id;
        }
        if (::AppendMenuW(built.bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup.get()),
                          text::toUtf16Shown(menu.text).c_str()))
            popup.release(); // the bar destroys its menus
    }
    if (!keys.empty())
        built.shortcuts =
            OwnedAccelerators(::CreateAcceleratorTableW(keys.data(), int(keys.size())));
    return built;
}

} // namespace trivell::win32
