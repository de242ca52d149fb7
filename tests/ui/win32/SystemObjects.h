#pragma once

#include <map>
#include <string>

namespace trivell::win32::testing {

// The system objects this process holds that its own code made: windows, menus, shortcut
// tables, icons, GDI objects and device contexts, counted at the system's Create*, Load*,
// GetDC, Destroy*, Delete* and ReleaseDC calls themselves. A test program that uses it links
// those calls through counting wrappers (trivell_count_system_calls in CMakeLists.txt). Windows
// and menus that the system destroyed with their parent count as freed. By the call that made
// them: {"CreateSolidBrush", 2} is two brushes made and not deleted.
std::map<std::string, int> heldObjects();
// Whether the object is one of them.
bool holds(const void *object);

} // namespace trivell::win32::testing
