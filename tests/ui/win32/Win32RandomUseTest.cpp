// The random walk on the Win32 face, under Wine: every action through the messages a user's
// input makes (mouse clicks on the controls, keys read by the loop that is running, window
// manager closes, menu picks), and late clicks, presses and closes while a box is up. After
// every step the windows must mirror their attempts, be visible, number one About window at
// most, and hold the keyboard. Replay one walk with TRIVELL_WALK_SEED=<seed> (and
// TRIVELL_WALK_STEPS=<n>).
#include "Win32TestSupport.h"
#include "walk/Walk.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"

#include <gtest/gtest.h>

namespace trivell::win32 {
namespace {

using testing::MessageBoxes;
using testing::Program;
using walk::Action;
using walk::Input;

constexpr int defaultSteps = 600;

bool isProgramWindow(HWND hwnd)
{
    return Win32Window::fromHwnd(hwnd) != nullptr;
}

// The program's top-level windows that can be seen, and the boxes.
struct Visible {
    std::vector<HWND> windows;
    int boxes = 0;
};

Visible visibleWindows()
{
    Visible visible;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto &found = *reinterpret_cast<Visible *>(data);
            if (!::IsWindowVisible(hwnd))
                return TRUE;
            char name[32] = {};
            ::GetClassNameA(hwnd, name, sizeof name);
            if (std::string(name) == "#32770")
                ++found.boxes;
            else if (isProgramWindow(hwnd))
                found.windows.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&visible));
    return visible;
}

class Win32Driver : public walk::Driver {
public:
    Win32Driver()
    {
        m_boxes.whileShown = [this](const MessageBoxes::Shown &shown) {
            if (m_whileBoxIsUp)
                m_whileBoxIsUp();
            testing::dispatchWhileUp(shown.box);
        };
    }

    void restart() override
    {
        m_program.reset();
        m_program = std::make_unique<Program>();
        m_boxesAtStart = m_boxes.shown.size();
        m_program->shell.run();
        m_program->pump();
    }

    const design::AppShell &shell() const override { return m_program->shell; }

    void perform(const Action &action, const std::function<void()> &whileBoxIsUp) override
    {
        m_whileBoxIsUp = whileBoxIsUp;
        Win32Window *window = m_program->window(action.window);
        switch (action.input) {
        case Input::Click:
            click(action.role == design::ControlRole::Answer ? window->answer(action.choice)
                                                             : window->control(action.role));
            break;
        case Input::AccessKey:
            activate(window);
            typeAccessKey(action.window, action.role);
            break;
        case Input::TwoAccessKeys:
            activate(window);
            typeAccessKey(action.window, action.role);
            typeAccessKey(action.window, action.second);
            break;
        case Input::Space:
        case Input::Enter:
        case Input::Esc:
        case Input::Tab: {
            const WORD key = action.input == Input::Space   ? VK_SPACE
                             : action.input == Input::Enter ? VK_RETURN
                             : action.input == Input::Esc   ? VK_ESCAPE
                                                            : VK_TAB;
            activate(window);
            testing::typeKey(*m_program, key);
            break;
        }
        case Input::Delete:
            activate(window);
            testing::typeKey(*m_program, VK_DELETE);
            break;
        case Input::Menu:
            ::PostMessageA(window->hwnd(), WM_COMMAND, WPARAM(menuId(window, action.menu)), 0);
            break;
        case Input::Close:
            ::PostMessageA(window->hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case Input::Solve:
            for (std::size_t choice : solvingPicks(question(*questionNumber(action.window))))
                click(window->answer(choice));
            break;
        }
        m_program->pump();
        m_whileBoxIsUp = nullptr;
    }

    void performLate(const walk::LateCommand &command) override
    {
        Win32Window *window = m_program->window(command.window);
        HWND button = command.role == design::ControlRole::Answer ? window->answer(command.choice)
                                                                  : window->control(command.role);
        switch (command.kind) {
        case walk::LateCommand::Close:
            ::PostMessageA(window->hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case walk::LateCommand::Click:
            postClick(button);
            break;
        case walk::LateCommand::Press: // what an automation client's Invoke sends
            ::PostMessageA(button, BM_CLICK, 0, 0);
            break;
        }
    }

    std::optional<walk::Focus> focusIn(WindowKind kind) override
    {
        activate(m_program->window(kind));
        HWND focus = ::GetFocus();
        for (const BuiltControl &control : m_program->window(kind)->controls())
            if (control.hwnd == focus)
                return walk::Focus{control.design->role, control.design->choice};
        return std::nullopt;
    }

    // The dialog keys act at once, and a key goes where the focus is when it is read.
    bool keysFollowTheFocus() const override { return true; }
    std::size_t messagesShown() const override { return m_boxes.shown.size() - m_boxesAtStart; }
    bool ended() const override { return m_program->shell.hasEnded(); }

    std::string checkFace() const override
    {
        const Visible visible = visibleWindows();
        if (visible.boxes)
            return "a message box is still up";
        int about = 0;
        for (HWND hwnd : visible.windows) {
            about += testing::textOf(hwnd) == "About Trivell";
            bool open = false;
            for (int k = 0; k <= int(WindowKind::About); ++k)
                open = open || (m_program->window(WindowKind(k)) &&
                                m_program->window(WindowKind(k))->hwnd() == hwnd);
            if (!open)
                return "a closed window is still visible: " + testing::textOf(hwnd);
        }
        if (about > 1)
            return std::to_string(about) + " About windows";
        for (int k = 0; k <= int(WindowKind::About); ++k) {
            // cppcheck-suppress AssignmentIntegerToAddress ; it reads the cast as an integer
            const Win32Window *window = m_program->window(WindowKind(k));
            if (!window)
                continue;
            if (!::IsWindowVisible(window->hwnd()))
                return window->layout().name + " is open but not visible";
            const OrderingQuestion *attempt = m_program->shell.attempt(k);
            if (!attempt)
                continue;
            if (m_program->rows(WindowKind(k)) != attempt->answers())
                return "the list does not show the attempt's rows";
            for (std::size_t c = 0; c < attempt->definition().choices.size(); ++c)
                if (bool(::IsWindowEnabled(window->answer(c))) != attempt->isAvailable(c))
                    return "an answer button's state differs from its choice";
        }
        // The window manager hands the X focus on in its own time (after a box, say), and Wine
        // follows it: the keyboard must come to rest in a window of the program.
        const auto inProgram = [] {
            HWND focus = ::GetFocus();
            return focus && isProgramWindow(::GetAncestor(focus, GA_ROOT));
        };
        for (int wait = 0; wait < 100 && !inProgram(); ++wait) {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            m_program->pump();
        }
        HWND focus = ::GetFocus();
        if (!inProgram())
            return "the keyboard is in no window of the program (focus " + testing::textOf(focus) +
                   ", active " + testing::textOf(::GetActiveWindow()) + ", foreground " +
                   testing::textOf(::GetForegroundWindow()) + ")";
        return {};
    }

private:
    // A user's click: the button goes down and up under the mouse. A disabled button takes
    // none.
    void click(HWND button)
    {
        if (::IsWindowEnabled(button) && ::IsWindowVisible(button))
            postClick(button);
    }

    static void postClick(HWND button)
    {
        RECT r;
        ::GetClientRect(button, &r);
        const LPARAM middle = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
        ::PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        ::PostMessageA(button, WM_LBUTTONUP, 0, middle);
    }

    // As a click on the window's frame would: it is active, and its control keeps the focus.
    void activate(Win32Window *window)
    {
        if (::GetActiveWindow() != window->hwnd()) {
            ::SetForegroundWindow(window->hwnd());
            ::SetActiveWindow(window->hwnd());
        }
        m_program->pump();
    }

    void typeAccessKey(WindowKind kind, design::ControlRole role)
    {
        const std::string &text = m_program->window(kind)->layout().find(role)->text;
        testing::typeAccessKey(*m_program, text[text.find('&') + 1]);
    }

    static int menuId(const Win32Window *window, design::MenuRole role)
    {
        int id = Win32Window::firstMenuId;
        for (const design::Menu &menu : window->layout().menus)
            for (const design::MenuItem &item : menu.items) {
                if (item.role == role)
                    return id;
                ++id;
            }
        return 0;
    }

    MessageBoxes m_boxes;
    std::unique_ptr<Program> m_program;
    std::size_t m_boxesAtStart = 0;
    std::function<void()> m_whileBoxIsUp;
};

class Win32Walk : public ::testing::TestWithParam<unsigned> {};

TEST_P(Win32Walk, EveryInvariantHoldsAfterEveryAction)
{
    Win32Driver driver;
    walk::Walk walk(GetParam(), driver);
    if (const std::string fault = walk.run(walk::walkSteps(defaultSteps)); !fault.empty())
        FAIL() << walk.report(fault);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Win32Walk, ::testing::ValuesIn(walk::walkSeeds({1, 2, 3, 4})));

} // namespace
} // namespace trivell::win32
