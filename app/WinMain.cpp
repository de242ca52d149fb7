// The program's entry on the Win32 face: the shell, its start page and its message loop.
#include "ui/win32/Win32Shell.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    trivell::win32::Win32Shell shell;
    shell.run();
    return shell.exec();
}
