// From exec to the first painted start page, through the Win32 face's own shell.
#include "Win32BenchSupport.h"

#include "ui/win32/Win32Shell.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    trivell::win32::Win32Shell shell;
    shell.run(); // shows the start page and paints it before it returns
    ::GdiFlush();
    trivell::bench::reportPeakMemory();
    return 0;
}
