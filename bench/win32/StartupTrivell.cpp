// From exec to the first painted start page, as the program starts (app/Win32Program.h), its
// message loop aside.
#include "Win32BenchSupport.h"

#include "app/Win32Program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return trivell::app::runWin32Program([] {
        trivell::bench::reportPainted();
        return false;
    });
}
