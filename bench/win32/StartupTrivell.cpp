// From exec to the first painted start page, through the Win32 face's own shell.
#include "Win32BenchSupport.h"

#include "ui/shell/AppShell.h"
#include "ui/win32/Win32Face.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    trivell::win32::Win32Face face;
    trivell::shell::AppShell shell(face);
    shell.run(); // shows the start page and paints it before it returns
    ::GdiFlush();
    trivell::bench::reportPeakMemory();
    return 0;
}
