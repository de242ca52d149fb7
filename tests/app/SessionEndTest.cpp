// trivell.exe itself, started and then closed from outside as Restart Manager closes a program
// that Windows Installer is to update: it lets the session end, ends at once with exit code 0,
// and its running-copy mutex goes with it.
#include "RunningCopyProbe.h"
#include "app/RunningCopy.h"
#include "trivell/Identity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The program under test, from TRIVELL_PROGRAM: a path on the Unix side, drive Z: here.
std::wstring programPath()
{
    // A path such as /build/trivell.exe becomes Z:\build\trivell.exe. Each char is widened by
    // itself, so the path must be plain ASCII. With the variable unset only "Z:" is left, which
    // names no program, and the test stops at its start.
    const char *onUnix = std::getenv("TRIVELL_PROGRAM");
    std::wstring path = L"Z:";
    for (const char *c = onUnix ? onUnix : ""; *c; ++c)
        path += *c == '/' ? L'\\' : wchar_t(*c);
    return path;
}

// What the EnumWindows callback works on, handed through its one LPARAM: the process asked for and
// the windows gathered so far.
struct Windows {
    DWORD process;
    std::vector<HWND> found;
};

// EnumWindows visits the windows of every process on the desktop, hidden ones too, and the
// callback keeps those whose owner matches.
std::vector<HWND> topLevelWindowsOf(DWORD process)
{
    Windows windows{process, {}};
    ::EnumWindows(
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            auto *w = reinterpret_cast<Windows *>(lParam);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            if (owner == w->process)
                w->found.push_back(hwnd);
            // TRUE keeps the enumeration going; FALSE would stop it at this window and leave out
            // the rest.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows.found;
}

// The zeroed buffer makes a window without a caption, or one that has gone since it was listed,
// compare as empty and so not match.
bool showsStartPage(DWORD process)
{
    const std::vector<HWND> windows = topLevelWindowsOf(process);
    return std::any_of(windows.begin(), windows.end(), [](HWND hwnd) {
        wchar_t caption[64] = {};
        ::GetWindowTextW(hwnd, caption, 64);
        return ::IsWindowVisible(hwnd) && std::wstring(caption) == L"Startpage";
    });
}

// Each window's answer, as Restart Manager sends the message to all of them.
std::vector<LRESULT> sendToEach(const std::vector<HWND> &windows, UINT message, WPARAM wParam)
{
    std::vector<LRESULT> answers;
    for (HWND hwnd : windows) {
        DWORD_PTR answer = 0;
        // ENDSESSION_CLOSEAPP tells the window that it is closed for an update and not for a
        // logoff. A window that hangs, or takes over five seconds, adds no answer, so the caller
        // finds it by comparing the two counts.
        if (::SendMessageTimeoutW(hwnd, message, wParam, ENDSESSION_CLOSEAPP, SMTO_ABORTIFHUNG,
                                  5000, &answer))
            answers.push_back(LRESULT(answer));
    }
    return answers;
}

TEST(SessionEnd, RestartManagerClosesTheProgram)
{
    const std::wstring name(trivell::identity::applicationId.begin(),
                            trivell::identity::applicationId.end());
    // A copy already running would hold the same mutex and make the later checks speak of the
    // wrong process.
    ASSERT_FALSE(trivell::app::isRunningCopyPresent(name));
    // CreateProcessW may write into its command line, hence a string of our own passed by data().
    // The quotes keep a path with blanks one word.
    std::wstring command = L"\"" + programPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &started))
        << "cannot start " << std::string(command.begin(), command.end());
    ::CloseHandle(started.hThread);
    bool shown = false;
    // Waits on the process in place of sleeping: up to 300 times 50 ms, some 15 seconds. If the
    // program has already ended, the wait does not time out, and shown stays false.
    for (int wait = 0; wait < 300 && !shown; ++wait)
        shown = ::WaitForSingleObject(started.hProcess, 50) == WAIT_TIMEOUT &&
                showsStartPage(started.dwProcessId);
    ASSERT_TRUE(shown) << "the start page came up";
    EXPECT_TRUE(trivell::app::isRunningCopyPresent(name));

    // One list serves both messages, so the windows told that the session ends are those that were
    // asked.
    const std::vector<HWND> windows = topLevelWindowsOf(started.dwProcessId);
    const std::vector<LRESULT> answers = sendToEach(windows, WM_QUERYENDSESSION, 0);
    EXPECT_EQ(answers.size(), windows.size());
    EXPECT_TRUE(std::all_of(answers.begin(), answers.end(), [](LRESULT a) { return a == TRUE; }))
        << "it lets the session end";
    EXPECT_EQ(::WaitForSingleObject(started.hProcess, 0), DWORD(WAIT_TIMEOUT))
        << "asked, it still runs";
    // TRUE says that the session really ends. The answers are not looked at, since a process that
    // ends on this message may never give one.
    sendToEach(windows, WM_ENDSESSION, TRUE);

    EXPECT_EQ(::WaitForSingleObject(started.hProcess, 10000), DWORD(WAIT_OBJECT_0)) << "it ends";
    // Set beforehand so that a failed query cannot pass for exit code 0. The same value then leads
    // to the process being terminated, so that it does not outlive the test.
    DWORD status = STILL_ACTIVE;
    ::GetExitCodeProcess(started.hProcess, &status);
    EXPECT_EQ(status, 0u);
    if (status == STILL_ACTIVE)
        ::TerminateProcess(started.hProcess, 1);
    ::CloseHandle(started.hProcess);
    EXPECT_FALSE(trivell::app::isRunningCopyPresent(name)) << "its mutex went with it";
}

} // namespace
