// What other programs send to trivell.exe's windows. Any program on the desktop may send or post
// any message to any window, with whatever numbers it likes: a message whose data cannot be
// right changes nothing, the hidden owner window outlives every close asked of it, and a polite
// `taskkill` (no /f: WM_CLOSE to every top-level window of the process) closes the user's windows
// as Alt+F4 on each would, also while a message box is up. The program is the real one, run and
// watched from this process; a crash ends it at once (Wine's debugger is turned off for this
// test), with a status of its own.
#include "core/QuizFlow.h"
#include "core/WindowKind.h"
#include "text/Utf16.h"
#include "ui/design/AppTexts.h"
#include "ui/design/Layouts.h"
#include "ui/win32/Win32Window.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace trivell::win32 {
namespace {

constexpr WPARAM aboutMenuItem = Win32Window::firstMenuId + 1; // Info/About

std::wstring classOf(HWND hwnd)
{
    wchar_t name[32] = {};
    return ::GetClassNameW(hwnd, name, int(std::size(name))) ? name : L"";
}

std::string textOf(HWND hwnd)
{
    wchar_t text[512] = {};
    ::GetWindowTextW(hwnd, text, int(std::size(text)));
    return text::toUtf8(text).value_or("?");
}

// Where a window and each of its controls stand, as another program reads them.
using Places = std::map<HWND, std::array<LONG, 4>>;

std::array<LONG, 4> placeOf(HWND hwnd)
{
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return {r.left, r.top, r.right, r.bottom};
}

// trivell.exe, started from here.
class Running {
public:
    Running()
    {
        wchar_t program[MAX_PATH] = {};
        ::GetEnvironmentVariableW(L"TRIVELL_PROGRAM", program, MAX_PATH);
        std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &started)) {
            ADD_FAILURE() << "cannot start trivell.exe: error " << ::GetLastError();
            return;
        }
        ::CloseHandle(started.hThread);
        m_process = started.hProcess;
        m_id = started.dwProcessId;
    }
    ~Running()
    {
        if (!m_process)
            return;
        if (!hasEnded())
            ::TerminateProcess(m_process, 99);
        ::CloseHandle(m_process);
    }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

    DWORD id() const { return m_id; }
    bool hasEnded() const { return !m_process || ::WaitForSingleObject(m_process, 0) == 0; }
    DWORD status() const
    {
        DWORD status = STILL_ACTIVE;
        ::GetExitCodeProcess(m_process, &status);
        return status;
    }
    // The texts of the boxes that came up so far.
    const std::vector<std::string> &told() const { return m_told; }

    // Looks at the program every 20 ms until `done`, for 10 s at most; whether it is. Each new
    // box's text is noted, and with `answerBoxes` it is answered with OK.
    bool waitFor(const std::function<bool()> &done, bool answerBoxes = true,
                 DWORD milliseconds = 10000)
    {
        const DWORD deadline = ::GetTickCount() + milliseconds;
        for (;;) {
            noteBoxes(answerBoxes);
            if (done())
                return true;
            if (int(deadline - ::GetTickCount()) <= 0)
                return false;
            if (m_process)
                ::WaitForSingleObject(m_process, 20);
        }
    }
    bool waitForEnd(bool answerBoxes = true)
    {
        return waitFor([this] { return hasEnded(); }, answerBoxes);
    }

    // The program's top-level window of that kind that shows, or null.
    HWND window(WindowKind kind) const
    {
        const std::string caption = caption_(kind);
        for (HWND hwnd : topLevel())
            if (classOf(hwnd) == L"TrivellWindow" && ::IsWindowVisible(hwnd) &&
                textOf(hwnd) == caption)
                return hwnd;
        return nullptr;
    }
    HWND openWindow(WindowKind kind)
    {
        HWND found = nullptr;
        waitFor([&] { return (found = window(kind)) != nullptr; });
        return found;
    }
    // The hidden window that owns those without a taskbar entry.
    HWND owner() const
    {
        for (HWND hwnd : topLevel())
            if (classOf(hwnd) == L"TrivellOwner")
                return hwnd;
        return nullptr;
    }
    HWND box() const
    {
        for (HWND hwnd : topLevel())
            if (classOf(hwnd) == L"#32770" && ::IsWindowVisible(hwnd))
                return hwnd;
        return nullptr;
    }
    // The control of that name on the window of that kind (its id follows the design's order).
    HWND control(WindowKind kind, const std::string &name) const
    {
        const design::WindowLayout layout = design::layoutOf(kind);
        for (std::size_t i = 0; i < layout.controls.size(); ++i)
            if (layout.controls[i].name == name)
                return ::GetDlgItem(window(kind), Win32Window::firstControlId + int(i));
        return nullptr;
    }
    // A click on that button, as the button itself tells its window.
    void click(WindowKind kind, const std::string &name)
    {
        HWND button = control(kind, name);
        ASSERT_NE(button, nullptr) << name;
        ::PostMessageW(window(kind), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button), BN_CLICKED),
                       LPARAM(button));
    }
    // Those windows of the program and their controls, where they stand.
    Places places(const std::vector<WindowKind> &kinds) const
    {
        Places places;
        for (WindowKind kind : kinds) {
            HWND hwnd = window(kind);
            places[hwnd] = placeOf(hwnd);
            for (HWND child = ::GetWindow(hwnd, GW_CHILD); child;
                 child = ::GetWindow(child, GW_HWNDNEXT))
                places[child] = placeOf(child);
        }
        return places;
    }
    // Whether its loop still answers.
    bool answers() const
    {
        DWORD_PTR result = 0;
        for (HWND hwnd : topLevel())
            if (classOf(hwnd) == L"TrivellWindow" && ::IsWindowVisible(hwnd))
                return ::SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) != 0;
        return false;
    }
    // Memory of the program's own holding `data`: a pointer that means something there.
    template <class Data> LPARAM inProgram(const Data &data)
    {
        void *at = ::VirtualAllocEx(m_process, nullptr, sizeof data, MEM_COMMIT | MEM_RESERVE,
                                    PAGE_READWRITE);
        EXPECT_NE(at, nullptr);
        EXPECT_TRUE(::WriteProcessMemory(m_process, at, &data, sizeof data, nullptr));
        return LPARAM(at);
    }

private:
    static std::string caption_(WindowKind kind)
    {
        return kind == WindowKind::About ? design::aboutCaption() : design::layoutOf(kind).caption;
    }
    std::vector<HWND> topLevel() const
    {
        struct Search {
            DWORD process;
            std::vector<HWND> found;
        } search{m_id, {}};
        ::EnumWindows(
            [](HWND hwnd, LPARAM found) -> BOOL {
                auto &search = *reinterpret_cast<Search *>(found);
                DWORD owner = 0;
                ::GetWindowThreadProcessId(hwnd, &owner);
                if (owner == search.process)
                    search.found.push_back(hwnd);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    void noteBoxes(bool answer)
    {
        for (HWND hwnd : topLevel()) {
            if (classOf(hwnd) != L"#32770" || !::IsWindowVisible(hwnd) ||
                !m_seen.insert(hwnd).second)
                continue;
            wchar_t text[512] = {};
            ::GetDlgItemTextW(hwnd, 0xFFFF, text, int(std::size(text)));
            m_told.push_back(text::toUtf8(text).value_or("?"));
            if (answer)
                ::PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
        }
    }

    HANDLE m_process = nullptr;
    DWORD m_id = 0;
    std::set<HWND> m_seen;
    std::vector<std::string> m_told;
};

// `taskkill /pid N` without /f, as a user or an installer runs it; whether it ran.
::testing::AssertionResult askToEnd(DWORD process)
{
    std::wstring commandLine = L"taskkill.exe /pid " + std::to_wstring(process);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                          nullptr, nullptr, &startup, &started))
        return ::testing::AssertionFailure()
               << "taskkill did not start: error " << ::GetLastError();
    const DWORD waited = ::WaitForSingleObject(started.hProcess, 30000);
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    if (waited != WAIT_OBJECT_0)
        return ::testing::AssertionFailure() << "taskkill did not end within 30 s";
    return ::testing::AssertionSuccess();
}

// What must follow a message.
enum class Then {
    NothingChanges, // no window moves or changes, no box comes, the program runs on
    ItEndsWithZero, // every window closes without a word and the process ends with 0
};

struct Row {
    const char *what;
    std::vector<WindowKind> opened; // in this order, by the user
    // The button whose box is up when it comes: the start page's "?????", question 1's Grade.
    std::optional<std::pair<WindowKind, const char *>> boxUp;
    std::function<void(Running &)> send;
    Then then;
};

// The program with the row's windows open (and its box up), as a user got there.
bool setUp(Running &program, const Row &row)
{
    if (!program.openWindow(WindowKind::Start))
        return false;
    for (WindowKind kind : row.opened) {
        if (kind == WindowKind::Question1)
            program.click(WindowKind::Start, "Image5");
        else if (kind == WindowKind::About)
            ::PostMessageW(program.window(WindowKind::Question1), WM_COMMAND, aboutMenuItem, 0);
        if (!program.openWindow(kind))
            return false;
    }
    if (row.boxUp) {
        const std::size_t told = program.told().size();
        program.click(row.boxUp->first, row.boxUp->second);
        return program.waitFor([&] { return program.told().size() > told; }, false);
    }
    return true;
}

TEST(OtherPrograms, WhatAnotherProgramSendsChangesNothingOrClosesAsTheUserWould)
{
    using K = WindowKind;
    const auto dpiChange = [](WPARAM dpi, const std::function<LPARAM(Running &)> &rect) {
        return [dpi, rect](Running &p) {
            ::SendMessageW(p.window(K::Question1), WM_DPICHANGED, dpi, rect(p));
        };
    };
    const auto none = [](Running &) { return LPARAM(0); };
    // The rectangle Windows would suggest: where question 1 stands.
    const auto itsOwnPlace = [](Running &p) {
        RECT r{};
        ::GetWindowRect(p.window(K::Question1), &r);
        return p.inProgram(r);
    };
    const auto offEveryScreen = [](Running &p) {
        return p.inProgram(RECT{32767, 32767, 32767 + 800, 32767 + 600});
    };
    const auto nowhere = [](Running &) { return LPARAM(0x100); }; // never mapped
    const WPARAM at144 = MAKEWPARAM(144, 144);
    const std::optional<std::pair<K, const char *>> noBox, unassigned{{K::Start, "Command3"}},
        grade{{K::Question1, "Command1"}};
    const std::vector<Row> rows = {
        {"WM_DPICHANGED posted at 96 dpi without a rectangle",
         {K::Question1},
         noBox,
         [](Running &p) {
             ::PostMessageW(p.window(K::Question1), WM_DPICHANGED, MAKEWPARAM(96, 96), 0);
         },
         Then::NothingChanges},
        {"WM_DPICHANGED at 0 dpi without a rectangle",
         {K::Question1},
         noBox,
         dpiChange(0, none),
         Then::NothingChanges},
        {"WM_DPICHANGED at 144 dpi without a rectangle",
         {K::Question1},
         noBox,
         dpiChange(at144, none),
         Then::NothingChanges},
        {"WM_DPICHANGED at 144 dpi with a pointer to nothing",
         {K::Question1},
         noBox,
         dpiChange(at144, nowhere),
         Then::NothingChanges},
        {"WM_DPICHANGED at 144 dpi with a rectangle off every screen",
         {K::Question1},
         noBox,
         dpiChange(at144, offEveryScreen),
         Then::NothingChanges},
        {"WM_DPICHANGED at the 96 dpi it has, beside its place",
         {K::Question1, K::About},
         noBox,
         [](Running &p) {
             RECT r{};
             ::GetWindowRect(p.window(K::About), &r);
             ::OffsetRect(&r, 40, 30);
             ::SendMessageW(p.window(K::About), WM_DPICHANGED, MAKEWPARAM(96, 96), p.inProgram(r));
         },
         Then::NothingChanges},
        {"WM_DPICHANGED at 0 dpi at its own place",
         {K::Question1},
         noBox,
         dpiChange(0, itsOwnPlace),
         Then::NothingChanges},
        {"WM_DPICHANGED at 20000 dpi at its own place",
         {K::Question1},
         noBox,
         dpiChange(MAKEWPARAM(20000, 20000), itsOwnPlace),
         Then::NothingChanges},
        {"WM_DPICHANGED at 96 by 192 dpi at its own place",
         {K::Question1},
         noBox,
         dpiChange(MAKEWPARAM(96, 192), itsOwnPlace),
         Then::NothingChanges},
        {"WM_GETDPISCALEDSIZE without a size",
         {K::Question1},
         noBox,
         [](Running &p) { ::SendMessageW(p.window(K::Question1), WM_GETDPISCALEDSIZE, 144, 0); },
         Then::NothingChanges},
        {"WM_DRAWITEM without an item",
         {},
         noBox,
         [](Running &p) { ::SendMessageW(p.window(K::Start), WM_DRAWITEM, 0, 0); },
         Then::NothingChanges},
        {"WM_DRAWITEM for another control",
         {},
         noBox,
         [](Running &p) {
             DRAWITEMSTRUCT item{};
             item.CtlType = ODT_BUTTON;
             item.hwndItem = p.control(K::Start, "Command2");
             item.CtlID = UINT(::GetDlgCtrlID(item.hwndItem));
             item.itemAction = ODA_DRAWENTIRE;
             EXPECT_EQ(
                 ::SendMessageW(p.window(K::Start), WM_DRAWITEM, item.CtlID, p.inProgram(item)),
                 FALSE)
                 << "it is no item of the program's";
         },
         Then::NothingChanges},
        {"WM_CLOSE to the hidden owner, then Del",
         {K::Question1},
         noBox,
         [](Running &p) {
             HWND owner = nullptr;
             p.waitFor([&] { return (owner = p.owner()) != nullptr; });
             ASSERT_NE(owner, nullptr);
             EXPECT_EQ(::SendMessageW(owner, WM_CLOSE, 0, 0), 0);
             EXPECT_TRUE(::IsWindow(owner)) << "the owner went";
             // Del on question 1: the About window, which the owner owns, opens.
             ::PostMessageW(p.window(K::Question1), WM_COMMAND, aboutMenuItem, 0);
             EXPECT_NE(p.openWindow(K::About), nullptr);
             ::PostMessageW(p.window(K::About), WM_CLOSE, 0, 0);
             p.waitFor([&] { return !p.window(K::About); });
         },
         Then::NothingChanges},
        {"taskkill on the start page",
         {},
         noBox,
         [](Running &p) { EXPECT_TRUE(askToEnd(p.id())); },
         Then::ItEndsWithZero},
        {"taskkill on question 1 and the About window",
         {K::Question1, K::About},
         noBox,
         [](Running &p) { EXPECT_TRUE(askToEnd(p.id())); },
         Then::ItEndsWithZero},
        {"taskkill while a box is up",
         {},
         unassigned,
         [](Running &p) { EXPECT_TRUE(askToEnd(p.id())); },
         Then::ItEndsWithZero},
        {"taskkill on question 1 and the About window while a box is up",
         {K::Question1, K::About},
         grade,
         [](Running &p) { EXPECT_TRUE(askToEnd(p.id())); },
         Then::ItEndsWithZero},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        [&row] {
            Running program;
            ASSERT_TRUE(setUp(program, row)) << "the windows did not open";
            const std::vector<std::string> toldBefore = program.told();
            const std::vector<WindowKind> open =
                row.opened.empty() ? std::vector<WindowKind>{WindowKind::Start} : row.opened;
            // The window manager places and maximizes a window a moment after it shows.
            Places before = program.places(open);
            program.waitFor(
                [&, steady = 0]() mutable {
                    const Places now = program.places(open);
                    steady = now == before ? steady + 1 : 0;
                    before = now;
                    return steady >= 15;
                },
                true, 3000);
            row.send(program);
            if (row.then == Then::NothingChanges) {
                // Whatever was to happen has happened once the loop answers again.
                ASSERT_TRUE(program.answers()) << "ended with status " << program.status();
                program.waitFor([] { return false; }, true, 300); // a box would be up by now
                EXPECT_TRUE(program.places(open) == before) << "a window or control moved";
                EXPECT_EQ(program.told(), toldBefore) << "a box came";
                EXPECT_TRUE(askToEnd(program.id()));
            }
            ASSERT_TRUE(program.waitForEnd(false)) << "still running";
            EXPECT_EQ(program.status(), 0u);
            EXPECT_EQ(program.told(), toldBefore) << "a box came";
        }();
    }
}

} // namespace
} // namespace trivell::win32
