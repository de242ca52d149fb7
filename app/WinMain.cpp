// The program's entry on the Win32 face: the shell, its start page and the face's message loop.
#include "app/RestartAfterUpdate.h"
#include "app/RunningCopy.h"
#include "text/Utf16.h"
#include "trivell/Identity.h"
#include "ui/shell/AppShell.h"
#include "ui/win32/Win32Face.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // Held while the program runs, so that an installer can see a running copy, in any session,
    // and ask for it to be closed before it replaces the files. A second copy runs as well.
    const std::wstring name = trivell::text::toUtf16Shown(trivell::identity::applicationId);
    const trivell::app::RunningCopyMarker running = trivell::app::holdRunningCopyMarker(name);
    // Closed by Windows for an update, the program ends at once and is started again after it.
    trivell::app::registerForRestartAfterUpdate();
    trivell::win32::Win32Face face;
    trivell::shell::AppShell shell(face);
    shell.run();
    return face.exec();
}
