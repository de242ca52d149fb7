// The program's entry on the Win32 face: the shell, its start page and the face's message loop.
#include "app/Win32Program.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return trivell::app::runWin32Program();
}
