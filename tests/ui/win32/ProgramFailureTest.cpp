// The program itself, trivell.exe built with its n-th window or control, or another call the
// system may refuse, failing (see FailFromEnvironment.cpp), run and watched from another process
// as a user meets it: one
// message says the program cannot go on, and once it is answered the process ends, with
// status 1. Without a fault it ends with 0 when its window is closed, and says nothing.
#include "FailingCalls.h"

#include "text/Utf16.h"
#include "ui/design/AppTexts.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using trivell::win32::testing::Call;

// The program's top-level windows that show: its message boxes (#32770) and its own windows.
struct Shown {
    std::vector<HWND> boxes;
    std::vector<HWND> windows;
};

Shown shownBy(DWORD process)
{
    struct Search {
        DWORD process;
        Shown shown;
    } search{process, {}};
    ::EnumWindows(
        [](HWND hwnd, LPARAM found) -> BOOL {
            auto &search = *reinterpret_cast<Search *>(found);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            wchar_t name[32] = {};
            if (owner != search.process || !::IsWindowVisible(hwnd) ||
                !::GetClassNameW(hwnd, name, int(std::size(name))))
                return TRUE;
            if (std::wstring(name) == L"#32770")
                search.shown.boxes.push_back(hwnd);
            else if (std::wstring(name) == L"TrivellWindow")
                search.shown.windows.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.shown;
}

struct Outcome {
    bool ended = false;
    DWORD status = STILL_ACTIVE;
    std::vector<std::string> told; // every message box's text, as it came up
};

// Runs the program with the n-th call of that kind failing (0: none). Each box is read and
// answered with OK; once `closeWhenShown` and a window of the program shows, it is sent
// WM_CLOSE, as its close box would. Waits for the process to end, for 20 s at most.
Outcome run(Call call, int failAt, bool closeWhenShown = false)
{
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring program(self);
    program.replace(program.find_last_of(L'\\') + 1, std::wstring::npos, L"trivell_failing.exe");
    ::SetEnvironmentVariableW(L"TRIVELL_FAIL_CALL", std::to_wstring(int(call)).c_str());
    ::SetEnvironmentVariableW(L"TRIVELL_FAIL_AT", std::to_wstring(failAt).c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::wstring commandLine = L"\"" + program + L"\"";
    Outcome outcome;
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started)) {
        ADD_FAILURE() << "cannot start the program: error " << ::GetLastError();
        return outcome;
    }
    ::CloseHandle(started.hThread);
    std::set<HWND> answered;
    bool closed = false;
    const DWORD deadline = ::GetTickCount() + 20000;
    // Woken by the process's end, or every 20 ms to look at its windows.
    while (::WaitForSingleObject(started.hProcess, 20) == WAIT_TIMEOUT &&
           int(deadline - ::GetTickCount()) > 0) {
        const Shown shown = shownBy(started.dwProcessId);
        for (HWND box : shown.boxes) {
            if (!answered.insert(box).second)
                continue;
            wchar_t text[512] = {};
            ::GetDlgItemTextW(box, 0xFFFF, text, int(std::size(text)));
            outcome.told.push_back(trivell::text::toUtf8(text).value_or("?"));
            ::PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
        if (closeWhenShown && !closed && !shown.windows.empty()) {
            ::PostMessageW(shown.windows.front(), WM_CLOSE, 0, 0);
            closed = true;
        }
    }
    outcome.ended = ::WaitForSingleObject(started.hProcess, 0) == WAIT_OBJECT_0;
    if (!outcome.ended)
        ::TerminateProcess(started.hProcess, 99);
    ::GetExitCodeProcess(started.hProcess, &outcome.status);
    ::CloseHandle(started.hProcess);
    return outcome;
}

TEST(ProgramFailure, TheProgramSaysItCannotGoOnOnceAndEndsWithStatusOne)
{
    struct Case {
        const char *what;
        Call call;
        int failAt;
    };
    const std::vector<Case> cases = {
        {"the start page's window", Call::CreateWindow, 1},
        {"a control of the start page", Call::CreateWindow, 3},
        {"a font of the start page", Call::CreateFont, 1},
        {"the loop's first message", Call::GetMessage, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = run(c.call, c.failAt);
        ASSERT_TRUE(outcome.ended) << "still running after the message";
        EXPECT_EQ(outcome.status, 1u);
        EXPECT_EQ(outcome.told, std::vector<std::string>{trivell::design::cannotGoOnText()});
    }
}

TEST(ProgramFailure, WithoutAFaultItEndsWithStatusZeroWhenItsWindowCloses)
{
    const Outcome outcome = run(Call::CreateWindow, 0, true);
    ASSERT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_TRUE(outcome.told.empty());
}

} // namespace
