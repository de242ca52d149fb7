#pragma once

#include "ui/design/Layouts.h"
#include "ui/win32/Handles.h"

#include <vector>

namespace trivell::win32 {

// A window's menu bar built from its design: the items numbered from a first id in the design's
// order, what each is for, and the table of their shortcut keys. All empty where the design has
// no menu.
struct BuiltMenu {
    OwnedMenu bar;
    OwnedAccelerators shortcuts;
    std::vector<design::MenuRole> roles; // by id, from the first
};

// Throws when the system cannot make the menu, an item or the shortcut keys.
BuiltMenu buildMenu(const std::vector<design::Menu> &menus, int firstId);

} // namespace trivell::win32
