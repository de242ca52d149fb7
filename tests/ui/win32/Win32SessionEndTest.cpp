// The end of the session on the Win32 face, as Windows tells it to every top-level window of the
// program: when the user signs out or shuts down, and when Restart Manager closes the program so
// that Windows Installer can replace its files (ENDSESSION_CLOSEAPP). The program keeps nothing,
// so it lets the session end and ends at once, also while one of its message boxes is up.
#include "Win32TestSupport.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trivell::win32 {
namespace {

using testing::visibleWindows;
using testing::Win32Program;

// Sends the message to each top-level window of the program, as Windows does; their answers.
std::vector<LRESULT> sendToTopLevelWindows(UINT message, WPARAM wParam, LPARAM lParam)
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM found) -> BOOL {
            reinterpret_cast<std::vector<HWND> *>(found)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::vector<LRESULT> answers;
    for (HWND hwnd : windows)
        answers.push_back(::SendMessageA(hwnd, message, wParam, lParam));
    return answers;
}

// Asks whether the session may end, then ends it (or, with `ends` false, tells that it goes on);
// whether every window let it end.
bool endSession(bool ends)
{
    const std::vector<LRESULT> answers =
        sendToTopLevelWindows(WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP);
    sendToTopLevelWindows(WM_ENDSESSION, WPARAM(ends), ENDSESSION_CLOSEAPP);
    return !answers.empty() &&
           std::all_of(answers.begin(), answers.end(), [](LRESULT a) { return a == TRUE; });
}

// The program's loop was told to end: its WM_QUIT waits, with the exit status.
bool loopEndsWith(int status)
{
    MSG quit;
    return ::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) &&
           int(quit.wParam) == status;
}

TEST(Win32SessionEnd, TheProgramLetsTheSessionEndAndEndsAtOnce)
{
    Win32Program program;
    program.open(WindowKind::Question1);
    program.open(WindowKind::About);
    EXPECT_TRUE(endSession(false)) << "nothing to keep";
    program.pump();
    EXPECT_EQ(program.openKinds(),
              (std::vector<WindowKind>{WindowKind::Question1, WindowKind::About}))
        << "another program kept the session from ending: this one goes on";
    EXPECT_FALSE(program.shell.hasEnded());

    EXPECT_TRUE(endSession(true));
    EXPECT_TRUE(program.shell.hasEnded());
    EXPECT_TRUE(visibleWindows().empty());
    EXPECT_TRUE(loopEndsWith(0));
}

// With the start page alone, the only window of the program, it is that window that hears it.
TEST(Win32SessionEnd, TheStartPageAloneLetsTheSessionEnd)
{
    Win32Program program;
    program.shell.run();
    program.pump();
    EXPECT_TRUE(endSession(true));
    EXPECT_TRUE(program.shell.hasEnded());
    EXPECT_TRUE(visibleWindows().empty());
    EXPECT_TRUE(loopEndsWith(0));
}

// A grade's box is up when Windows asks: the box goes with the program's loop, and nothing comes
// up again after it.
TEST(Win32SessionEnd, TheProgramEndsWhileAMessageBoxIsUp)
{
    Win32Program program;
    program.open(WindowKind::Question1);
    const QuestionDefinition &q1 = question(1);
    program.click(WindowKind::Question1, q1.choices[solvingPicks(q1).front()].controlName.c_str());
    // The box's own loop runs the thread's timers: this one ends the session from there. A box
    // still up a while later would wait for a user: the other answers it, and the test fails.
    static bool endedUnderTheBox, answeredByTheTest;
    endedUnderTheBox = answeredByTheTest = false;
    ::SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) {
        ::KillTimer(nullptr, timer);
        const auto shown = visibleWindows();
        if (std::any_of(shown.begin(), shown.end(), testing::isMessageBox))
            endedUnderTheBox = endSession(true);
    });
    const UINT_PTR giveUp = ::SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR timer, DWORD) {
        ::KillTimer(nullptr, timer);
        for (HWND hwnd : visibleWindows())
            if (testing::isMessageBox(hwnd)) {
                answeredByTheTest = true;
                ::PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
            }
    });
    ::SendMessageA(program.control(WindowKind::Question1, "Command1"), BM_CLICK, 0, 0); // Grade
    ::KillTimer(nullptr, giveUp);
    EXPECT_FALSE(answeredByTheTest) << "the box waited for a user";
    EXPECT_TRUE(endedUnderTheBox);
    EXPECT_TRUE(program.shell.hasEnded());
    EXPECT_TRUE(visibleWindows().empty()) << "neither the box nor a window is left";
    EXPECT_TRUE(loopEndsWith(0));
}

} // namespace
} // namespace trivell::win32
