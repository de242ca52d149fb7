#pragma once

namespace trivell::win32 {

// Who decides which window is in front with the keyboard. On Windows the system does: a window
// the program activates comes to the front and takes the keys. Under Wine on X a window manager
// does, and the system never hears from it: the system's foreground follows the program's calls,
// while the manager raises and focuses a window only when it is newly shown (and may have hidden
// one without telling the system).
enum class FrontKeeper { System, WindowManager };

// The keeper where the program runs.
FrontKeeper frontKeeper();

} // namespace trivell::win32
