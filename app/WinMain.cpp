// The program's entry on the Win32 face: the shell, its start page and its message loop.
#include "trivell/Identity.h"
#include "ui/win32/Win32Shell.h"

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // Held while the program runs, so that an installer can see a running copy and ask for it to
    // be closed before it replaces the file. A second copy opens the same mutex and runs as well.
    const std::string name(trivell::identity::applicationId);
    HANDLE running = ::CreateMutexA(nullptr, FALSE, name.c_str());
    trivell::win32::Win32Shell shell;
    shell.run();
    const int code = shell.exec();
    if (running)
        ::CloseHandle(running);
    return code;
}
