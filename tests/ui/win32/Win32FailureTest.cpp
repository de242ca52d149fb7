// When something fails on the Win32 face: the program's n-th window or control that cannot be
// created, each other call whose refusal the program hears (a menu, a font, a list row, a box,
// an idle task's post, the loop's message, memory in a callback of the system), all wrapped at
// link time, a handler that throws from the window procedure, and a window the system destroys
// under the program. After each the user is told
// once that the program cannot go on, no window is left, the message loop is told to end, every
// window created is destroyed again, and DefWindowProc never goes without a window.
#include "FailingCalls.h"
#include "FailingFace.h"
#include "Win32TestSupport.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "ui/design/AppTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace trivell::win32 {
namespace {

using testing::Call;
using testing::callsMade;
using testing::defaultsWithoutWindow;
using testing::failCallAt;
using testing::failWindowCreationAt;
using testing::MessageBoxes;
using testing::windowsAskedFor;
using testing::windowsCreated;

constexpr WPARAM aboutMenuItem = Win32Window::firstMenuId + 1; // Info/About

std::wstring classOf(HWND hwnd)
{
    wchar_t name[32] = {};
    return ::GetClassNameW(hwnd, name, int(std::size(name))) ? name : L"";
}

// The program on the Win32 face with faults put in. Its loop runs as the program's does, and
// notes when it is told to end.
struct FailingProgram {
    explicit FailingProgram(int failWindowAt = 0, int failEventAt = 0)
    {
        failWindowCreationAt(failWindowAt);
        failing.failEventAt = failEventAt;
    }
    FailingProgram(Call call, int failAt) { failCallAt(call, failAt); }
    ~FailingProgram() { failWindowCreationAt(0); }
    FailingProgram(const FailingProgram &) = delete;
    FailingProgram &operator=(const FailingProgram &) = delete;

    void pump()
    {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                loopEnded = true;
            else
                face.process(message);
        }
    }
    Win32Window *window(WindowKind kind) const
    {
        return static_cast<Win32Window *>(shell->window(kind));
    }
    HWND hwnd(WindowKind kind) const
    {
        const Win32Window *open = window(kind);
        return open ? open->hwnd() : nullptr;
    }
    HWND control(WindowKind kind, const char *name) const
    {
        if (const Win32Window *open = window(kind))
            for (const BuiltControl &control : open->controls())
                if (control.design->name == name)
                    return control.hwnd;
        return nullptr;
    }
    void click(WindowKind kind, const char *name)
    {
        if (HWND button = control(kind, name))
            ::SendMessageW(button, BM_CLICK, 0, 0);
        pump();
    }
    LRESULT send(WindowKind kind, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        const LRESULT result = ::SendMessageW(hwnd(kind), message, wParam, lParam);
        pump();
        return result;
    }

    // A user's way through every kind of window: the start page, question 1, the About
    // window, on to question 2 and its Grade's box. It stops where the program has ended.
    void walk()
    {
        const std::vector<std::function<void()>> steps = {
            [this] { shell->run(); },
            [this] { click(WindowKind::Start, "Image5"); },
            [this] { send(WindowKind::Question1, WM_COMMAND, aboutMenuItem); },
            [this] { click(WindowKind::About, "cmdOK"); },
            [this] {
                const QuestionDefinition &q1 = question(1);
                for (std::size_t choice : solvingPicks(q1))
                    click(WindowKind::Question1, q1.choices[choice].controlName.c_str());
                click(WindowKind::Question1, "Command4");
            },
            [this] { click(WindowKind::Question2, "Command1"); },
        };
        for (const auto &step : steps) {
            if (loopEnded)
                return;
            step();
            pump();
        }
    }

    // The user was told once that the program cannot go on, no window shows, the loop was told
    // to end; once the shell is gone, every window and control created is destroyed.
    void expectTheEnd(const MessageBoxes &boxes)
    {
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{design::cannotGoOnText()});
        EXPECT_TRUE(loopEnded);
        EXPECT_TRUE(shell->hasFailed());
        EXPECT_TRUE(testing::visibleWindows().empty());
        shell.reset();
        pump();
        // The face's hidden owner window, made on the way, goes with the face.
        for (HWND created : windowsCreated())
            EXPECT_FALSE(::IsWindow(created) && classOf(created) != L"TrivellOwner");
        EXPECT_EQ(defaultsWithoutWindow(), 0);
    }

    Win32Face face;
    shell::testing::FailingFace failing{face};
    std::optional<shell::AppShell> shell{std::in_place, failing,
                                         std::make_unique<sysinfo::testing::FakePlatform>()};
    bool loopEnded = false;
};

TEST(Win32Failure, AWindowOrAControlThatCannotBeCreatedEndsTheProgram)
{
    int count = 0;
    {
        MessageBoxes boxes; // Grade's
        FailingProgram program;
        program.walk();
        ASSERT_NE(program.window(WindowKind::Question2), nullptr) << "the walk goes through";
        count = windowsAskedFor();
    }
    ASSERT_GT(count, 40) << "every window and control of the walk";
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE("window or control " + std::to_string(n) + " of " + std::to_string(count));
        MessageBoxes boxes;
        FailingProgram program(n);
        program.walk();
        program.expectTheEnd(boxes);
    }
}

// What the system refuses is a failure the program hears of: each such call of a walk through
// every kind of window fails in turn, and the program ends as when a window cannot be created.
TEST(Win32Failure, EachCallTheSystemRefusesEndsTheProgram)
{
    std::map<Call, int> counts;
    {
        MessageBoxes boxes;
        FailingProgram program;
        program.walk();
        ASSERT_EQ(boxes.texts(), std::vector<std::string>{question(2).failureMessage})
            << "the walk goes through";
        for (Call call : testing::everyCall)
            counts[call] = callsMade(call);
    }
    for (Call call : testing::everyCall) {
        if (call == Call::CreateWindow || call == Call::GetMessage)
            continue; // their own tests, below and above
        SCOPED_TRACE(testing::nameOf(call));
        EXPECT_GT(counts[call], 0) << "the walk makes no such call";
        for (int n = 1; n <= counts[call]; ++n) {
            SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(counts[call]));
            MessageBoxes boxes;
            FailingProgram program(call, n);
            program.walk();
            ASSERT_TRUE(testing::failedYet());
            program.expectTheEnd(boxes);
        }
    }
}

// The loop's GetMessageW fails (-1): the loop ends, and so does the program, as it does when
// anything else fails, with status 1.
TEST(Win32Failure, AMessageTheLoopCannotReadEndsTheProgram)
{
    // Three messages, and the start page's close, which ends the program.
    constexpr int messages = 4;
    const auto run = [](FailingProgram &program) {
        program.shell->run();
        HWND start = program.hwnd(WindowKind::Start);
        for (int i = 1; i < messages; ++i)
            ::PostMessageW(start, WM_NULL, 0, 0);
        ::PostMessageW(start, WM_CLOSE, 0, 0);
        return program.face.exec();
    };
    int count = 0;
    {
        FailingProgram program;
        ASSERT_EQ(run(program), 0);
        ASSERT_TRUE(program.shell->hasEnded());
        count = callsMade(Call::GetMessage);
    }
    ASSERT_GT(count, messages);
    for (int n = 1; n <= messages; ++n) { // after the close, the program has ended
        SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(count));
        MessageBoxes boxes;
        FailingProgram program(Call::GetMessage, n);
        EXPECT_EQ(run(program), 1);
        program.pump();
        program.expectTheEnd(boxes);
    }
}

// A handler that throws: the message gets its safe result (0 for a command and a close, which
// leaves the window to the shell instead of the system destroying it) and the program ends.
TEST(Win32Failure, AHandlerThatThrowsEndsTheProgram)
{
    struct Case {
        const char *what;
        int failEventAt;
        std::function<void(FailingProgram &)> before;
        WindowKind target;
        UINT message;
        std::function<WPARAM(FailingProgram &)> wParam;
        std::function<LPARAM(FailingProgram &)> lParam;
    };
    const auto none = [](FailingProgram &) { return 0; };
    const auto toAbout = [](FailingProgram &p) {
        p.click(WindowKind::Start, "Image5");
        p.send(WindowKind::Question1, WM_COMMAND, aboutMenuItem);
    };
    const std::vector<Case> cases = {
        {"a click's", 1, [](FailingProgram &) {}, WindowKind::Start, WM_COMMAND,
         [](FailingProgram &p) {
             const int id = ::GetDlgCtrlID(p.control(WindowKind::Start, "Image5"));
             return MAKEWPARAM(id, BN_CLICKED);
         },
         [](FailingProgram &p) { return LPARAM(p.control(WindowKind::Start, "Image5")); }},
        {"a menu item's", 2, [](FailingProgram &p) { p.click(WindowKind::Start, "Image5"); },
         WindowKind::Question1, WM_COMMAND, [](FailingProgram &) { return aboutMenuItem; }, none},
        {"Esc's", 3, toAbout, WindowKind::About, WM_COMMAND,
         [](FailingProgram &) { return WPARAM(IDCANCEL); }, none},
        {"a close's", 1, [](FailingProgram &) {}, WindowKind::Start, WM_CLOSE,
         [](FailingProgram &) { return 0; }, none},
        {"question 1's close", 2, [](FailingProgram &p) { p.click(WindowKind::Start, "Image5"); },
         WindowKind::Question1, WM_CLOSE, [](FailingProgram &) { return 0; }, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + " handler");
        MessageBoxes boxes;
        FailingProgram program(0, c.failEventAt);
        program.shell->run();
        program.pump();
        c.before(program);
        ASSERT_TRUE(boxes.shown.empty());
        HWND target = program.hwnd(c.target);
        ASSERT_NE(target, nullptr);
        const LRESULT result =
            ::SendMessageW(target, c.message, c.wParam(program), c.lParam(program));
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(::IsWindow(target)) << "the system destroyed it under the shell";
        program.pump();
        program.expectTheEnd(boxes);
    }
}

// A task the face runs from its loop, outside any window's handlers, that throws.
TEST(Win32Failure, ATaskOfTheLoopThatThrowsEndsTheProgram)
{
    MessageBoxes boxes;
    FailingProgram program;
    program.shell->run();
    program.face.callWhenIdle([] { throw std::runtime_error("the task failed"); });
    program.pump();
    program.expectTheEnd(boxes);
}

// Destroyed by the system while the shell holds it open (no handler of the program asked for
// it): the window goes, and so does the program.
TEST(Win32Failure, AWindowDestroyedUnderTheProgramEndsIt)
{
    MessageBoxes boxes;
    FailingProgram program;
    program.shell->run();
    program.click(WindowKind::Start, "Image5");
    ::DestroyWindow(program.hwnd(WindowKind::Question1));
    program.pump();
    program.expectTheEnd(boxes);
}

} // namespace
} // namespace trivell::win32
