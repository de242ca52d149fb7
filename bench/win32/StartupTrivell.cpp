// From exec to the first painted start page, through the Win32 face's own shell, as WinMain
// starts the program (its message loop aside).
#include "Win32BenchSupport.h"

#include "text/Utf16.h"
#include "trivell/Identity.h"
#include "ui/design/AppShell.h"
#include "ui/win32/Handles.h"
#include "ui/win32/Win32Face.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const trivell::win32::Owned<HANDLE, &::CloseHandle> running(::CreateMutexW(
        nullptr, FALSE, trivell::text::toUtf16Shown(trivell::identity::applicationId).c_str()));
    trivell::win32::Win32Face face;
    trivell::design::AppShell shell(face);
    shell.run(); // shows the start page and paints it before it returns
    trivell::bench::reportPainted();
    return 0;
}
