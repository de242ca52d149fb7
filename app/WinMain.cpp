// The program's entry on the Win32 face: the shell, its start page and the face's message loop.
#include "text/Utf16.h"
#include "trivell/Identity.h"
#include "ui/design/AppShell.h"
#include "ui/win32/Handles.h"
#include "ui/win32/Win32Face.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // Held while the program runs, so that an installer can see a running copy and ask for it to
    // be closed before it replaces the file. A second copy opens the same mutex and runs as well.
    const trivell::win32::Owned<HANDLE, &::CloseHandle> running(::CreateMutexW(
        nullptr, FALSE, trivell::text::toUtf16Shown(trivell::identity::applicationId).c_str()));
    trivell::win32::Win32Face face;
    trivell::design::AppShell shell(face);
    shell.run();
    return face.exec();
}
