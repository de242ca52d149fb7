// The program's entry on the Win32 face: the shell, its start page and the face's message loop.
#include "app/RestartAfterUpdate.h"
#include "app/RunningCopy.h"
#include "text/Utf16.h"
#include "trivell/Identity.h"
#include "ui/design/AppTexts.h"
#include "ui/shell/AppShell.h"
#include "ui/win32/Win32Face.h"

namespace {

// Runs the program until it ends; the exit status, 1 when something failed.
int runProgram()
{
    trivell::win32::Win32Face face;
    trivell::shell::AppShell shell(face);
    shell.run();
    const int status = face.exec();
    return shell.hasFailed() ? 1 : status;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // Held while the program runs, so that an installer can see a running copy, in any session,
    // and ask for it to be closed before it replaces the files. A second copy runs as well.
    const std::wstring name = trivell::text::toUtf16Shown(trivell::identity::applicationId);
    const trivell::app::RunningCopyMarker running = trivell::app::holdRunningCopyMarker(name);
    // Closed by Windows for an update, the program ends at once and is started again after it.
    trivell::app::registerForRestartAfterUpdate();
    try {
        return runProgram();
    } catch (...) {
        // Not even the face could be set up, so no shell is there to tell the user.
        using trivell::text::toUtf16Shown;
        ::MessageBoxW(nullptr, toUtf16Shown(trivell::design::cannotGoOnText()).c_str(),
                      toUtf16Shown(trivell::design::applicationTitle()).c_str(), MB_OK);
        return 1;
    }
}
