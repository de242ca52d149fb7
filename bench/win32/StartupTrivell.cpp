// From exec to the first painted start page, through the Win32 face's own shell, as WinMain
// starts the program (its message loop aside).
#include "Win32BenchSupport.h"

#include "app/RestartAfterUpdate.h"
#include "app/RunningCopy.h"
#include "text/Utf16.h"
#include "trivell/Identity.h"
#include "ui/shell/AppShell.h"
#include "ui/win32/Win32Face.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const std::wstring name = trivell::text::toUtf16Shown(trivell::identity::applicationId);
    const trivell::app::RunningCopyMarker running = trivell::app::holdRunningCopyMarker(name);
    trivell::app::registerForRestartAfterUpdate();
    trivell::win32::Win32Face face;
    trivell::shell::AppShell shell(face);
    shell.run(); // shows the start page and paints it before it returns
    trivell::bench::reportPainted();
    return 0;
}
