#include "app/Win32Program.h"

#include "app/RestartAfterUpdate.h"
#include "app/RunningCopy.h"
#include "text/Utf16.h"
#include "trivell/Identity.h"
#include "ui/design/AppTexts.h"
#include "ui/shell/AppShell.h"
#include "ui/win32/Win32Face.h"

namespace trivell::app {
namespace {

int runShell(const std::function<bool()> &beforeLoop)
{
    win32::Win32Face face;
    shell::AppShell shell(face);
    shell.run(); // shows the start page and paints it before it returns
    if (beforeLoop && !beforeLoop())
        return 0;
    const int status = face.exec();
    return shell.hasFailed() ? 1 : status;
}

} // namespace

int runWin32Program(const std::function<bool()> &beforeLoop)
{
    // Held while the program runs, so that an installer can see a running copy, in any session,
    // and ask for it to be closed before it replaces the files. A second copy runs as well.
    const std::wstring name = text::toUtf16Shown(identity::applicationId);
    const RunningCopyMarker running = holdRunningCopyMarker(name);
    // Closed by Windows for an update, the program ends at once and is started again after it.
    registerForRestartAfterUpdate();
    try {
        return runShell(beforeLoop);
    } catch (...) {
        // Not even the face could be set up, so no shell is there to tell the user.
        using text::toUtf16Shown;
        ::MessageBoxW(nullptr, toUtf16Shown(design::cannotGoOnText()).c_str(),
                      toUtf16Shown(design::applicationTitle()).c_str(), MB_OK);
        return 1;
    }
}

} // namespace trivell::app
