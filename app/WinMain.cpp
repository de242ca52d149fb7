// The program's entry on the Win32 face: the shell, its start page and the face's message loop.
#include "ui/design/AppShell.h"
#include "ui/win32/Win32Face.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    trivell::win32::Win32Face face;
    trivell::design::AppShell shell(face);
    shell.run();
    return face.exec();
}
