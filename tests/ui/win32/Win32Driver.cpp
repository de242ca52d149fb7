#include "Win32Driver.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"

#include <utility>

namespace trivell::win32::testing {
namespace {

using walk::Action;
using walk::Input;

bool isProgramWindow(HWND hwnd)
{
    return Win32Window::fromHwnd(hwnd) != nullptr;
}

// The program's top-level windows that can be seen, and the boxes.
struct Shown {
    std::vector<HWND> windows;
    int boxes = 0;
};

Shown shownWindows()
{
    Shown shown;
    for (HWND hwnd : visibleWindows()) {
        if (isMessageBox(hwnd))
            ++shown.boxes;
        else if (isProgramWindow(hwnd))
            shown.windows.push_back(hwnd);
    }
    return shown;
}

// Posted rather than sent, so the click is handled by the next pump and a box it opens does not
// hold up the caller. The point is in the button's own coordinates: an 80 by 24 button is clicked
// at 40, 12. It lies inside the button, so the release counts as a click.
void postClick(HWND button)
{
    RECT r;
    ::GetClientRect(button, &r);
    const LPARAM middle = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    ::PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    ::PostMessageA(button, WM_LBUTTONUP, 0, middle);
}

// Ids count up from firstMenuId through every item of every menu in layout order, so after a first
// menu of three items the second menu starts at firstMenuId + 3. This must stay in step with the
// numbering the window gives its menus. A role that no item has gives 0.
int menuId(const Win32Window *window, design::MenuRole role)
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

} // namespace

Win32Driver::Win32Driver()
{
    // The callback holds this, so the driver must stay where it is for as long as m_boxes can call
    // it.
    m_boxes.whileShown = [this](const MessageBoxes::Shown &shown) { whileUp(shown); };
}

void Win32Driver::whileUp(const MessageBoxes::Shown &shown)
{
    m_box = shown.box;
    // A user answers a box once it is up. The manager focuses a box over the window it has
    // focused, and leaves one over another window behind its focus: where it is to focus the
    // box, this waits for that, so that the focus it owes when the box goes is known
    // (WindowManagerFocus, which settle() waits for) rather than still to come.
    const WindowManagerFocus &manager = m_program->windowManager;
    if (shown.owner && manager.focused() == shown.owner) {
        const DWORD deadline = ::GetTickCount() + 3000;
        while (manager.focused() != shown.box && int(deadline - ::GetTickCount()) > 0) {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            dispatchWhileUp(shown.box);
        }
    }
    if (m_whileBoxIsUp)
        m_whileBoxIsUp();
    dispatchWhileUp(shown.box);
    m_shown.push_back(boxShown(shown));
    m_box = nullptr;
    m_boxWent = true;
}

walk::Box Win32Driver::boxShown(const MessageBoxes::Shown &shown) const
{
    walk::Box box{shown.text, shown.caption, kindOf(shown.owner), shown.hasIcon, shown.buttons};
    if (box.owner && questionNumber(*box.owner))
        box.ownerRows = m_program->rows(*box.owner);
    // The system disables only the box's owner: every other window is the program's to hold.
    for (int k = 0; k <= int(WindowKind::About); ++k)
        if (const Win32Window *window = m_program->window(WindowKind(k));
            window && ::IsWindowEnabled(window->hwnd()))
            box.note(window->layout().name + " takes input beside it");
    box.note(checkMirrors());
    return box;
}

std::optional<WindowKind> Win32Driver::kindOf(HWND hwnd) const
{
    // The kinds are walked from 0 to About, here and in the other loops, so About must stay the
    // last one. A null handle matches no window.
    for (int k = 0; k <= int(WindowKind::About); ++k)
        if (const Win32Window *window = m_program->window(WindowKind(k));
            hwnd && window && window->hwnd() == hwnd)
            return WindowKind(k);
    return std::nullopt;
}

// False at once when the window is not open, otherwise after up to five seconds of pumping.
bool Win32Driver::becomesActive(WindowKind kind)
{
    const Win32Window *window = m_program->window(kind);
    return window &&
           m_program->pumpUntil([window] { return ::GetActiveWindow() == window->hwnd(); }, 5000);
}

void Win32Driver::restart(const std::vector<WindowKind> &opened)
{
    // Reset first: assigning alone would build the new program while the old one still lived.
    m_program.reset();
    m_program = std::make_unique<Win32Program>();
    m_shown.clear();
    // With no windows named the program starts in its ordinary way; otherwise just the named ones
    // open, in the order given.
    if (opened.empty())
        m_program->shell.run();
    for (WindowKind kind : opened)
        m_program->shell.showWindow(kind);
    m_program->settle();
}

// The action's window must be open. The input is mostly just queued, so the callback has to stay
// set until settle has handled it, and is dropped afterwards so that a later box does not run it.
void Win32Driver::perform(const Action &action, const std::function<void()> &whileBoxIsUp)
{
    m_whileBoxIsUp = whileBoxIsUp;
    Win32Window *window = m_program->window(action.window);
    switch (action.input) {
    case Input::Click:
        click(action.role == design::ControlRole::Answer ? window->answer(action.choice)
                                                         : window->control(action.role));
        break;
    case Input::Press: // what an automation client's Invoke sends
        ::PostMessageA(action.role == design::ControlRole::Answer ? window->answer(action.choice)
                                                                  : window->control(action.role),
                       BM_CLICK, 0, 0);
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
    case Input::KeypadEnter: // Windows tells the two Enter keys apart by a flag alone
    case Input::Esc:
    case Input::Tab: {
        const WORD key = action.input == Input::Space ? VK_SPACE
                         : action.input == Input::Esc ? VK_ESCAPE
                         : action.input == Input::Tab ? VK_TAB
                                                      : VK_RETURN;
        activate(window);
        typeKey(*m_program, key);
        break;
    }
    case Input::Delete:
        activate(window);
        typeKey(*m_program, VK_DELETE);
        break;
    case Input::Menu:
        ::PostMessageA(window->hwnd(), WM_COMMAND, WPARAM(menuId(window, action.menu)), 0);
        break;
    // The command that the title bar's close button sends, so the window closes by the same path
    // as for a user.
    case Input::Close:
        ::PostMessageA(window->hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    // The window must be a question's. The clicks are all queued before the first is handled, so
    // click judges each button by its state before the picks began.
    case Input::Solve:
        for (std::size_t choice : solvingPicks(question(*questionNumber(action.window))))
            click(window->answer(choice));
        break;
    }
    m_program->settle();
    m_whileBoxIsUp = nullptr;
}

void Win32Driver::performLate(const walk::LateCommand &command)
{
    Win32Window *window = m_program->window(command.window);
    HWND button = command.role == design::ControlRole::Answer ? window->answer(command.choice)
                                                              : window->control(command.role);
    switch (command.kind) {
    case walk::LateCommand::Close:
        ::PostMessageA(window->hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case walk::LateCommand::Click:
        // Not click, which would drop the command if the button were disabled or hidden.
        postClick(button);
        break;
    case walk::LateCommand::Press: // what an automation client's Invoke sends
        ::PostMessageA(button, BM_CLICK, 0, 0);
        break;
    case walk::LateCommand::Menu:
        ::PostMessageA(window->hwnd(), WM_COMMAND, WPARAM(menuId(window, command.menu)), 0);
        break;
    }
    // Under a box the command must be handled before the box goes. With no box up it waits in the
    // queue for the next pump.
    if (m_box)
        dispatchWhileUp(m_box);
}

std::optional<walk::Focus> Win32Driver::focusIn(WindowKind kind)
{
    // Activated first, because GetFocus tells only where the focus is now.
    activate(m_program->window(kind));
    HWND focus = ::GetFocus();
    for (const BuiltControl &control : m_program->window(kind)->controls())
        if (control.hwnd == focus)
            return walk::Focus{control.design->role, control.design->choice};
    return std::nullopt;
}

std::vector<std::string> Win32Driver::rows(WindowKind question) const
{
    return m_program->rows(question);
}

std::string Win32Driver::checkFace() const
{
    const Shown shown = shownWindows();
    if (shown.boxes)
        return "a message box is still up";
    int about = 0;
    for (HWND hwnd : shown.windows) {
        about += textOf(hwnd) == "About Trivell";
        bool open = false;
        for (int k = 0; k <= int(WindowKind::About); ++k)
            open = open || (m_program->window(WindowKind(k)) &&
                            m_program->window(WindowKind(k))->hwnd() == hwnd);
        if (!open)
            return "a closed window is still visible: " + textOf(hwnd);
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
        if (!::IsWindowEnabled(window->hwnd()))
            return window->layout().name + " takes no input";
    }
    if (std::string differs = checkMirrors(); !differs.empty())
        return differs;
    // A closed window goes once the loop is idle.
    const auto closedLeft = [this]() -> HWND {
        std::vector<HWND> windows;
        ::EnumThreadWindows(
            ::GetCurrentThreadId(),
            [](HWND hwnd, LPARAM found) -> BOOL {
                if (isProgramWindow(hwnd))
                    reinterpret_cast<std::vector<HWND> *>(found)->push_back(hwnd);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&windows));
        for (HWND hwnd : windows)
            if (!kindOf(hwnd))
                return hwnd;
        return nullptr;
    };
    if (!m_program->pumpUntil([&] { return !closedLeft(); }, 5000))
        return "a closed window is still there: " + textOf(closedLeft());
    // The window manager hands the X focus on in its own time (after a box, say), and Wine
    // follows it: the keyboard must come to rest in a window of the program.
    const auto inProgram = [] {
        HWND focus = ::GetFocus();
        return focus && isProgramWindow(::GetAncestor(focus, GA_ROOT));
    };
    if (!m_program->pumpUntil(inProgram, 1000)) {
        HWND focus = ::GetFocus();
        return "the keyboard is in no window of the program (focus " + textOf(focus) + ", active " +
               textOf(::GetActiveWindow()) + ", foreground " + textOf(::GetForegroundWindow()) +
               ")";
    }
    return {};
}

// Questions without an open window or an attempt are passed over. This also runs while a box is
// up: IsWindowEnabled reads the button's own state, so a disabled owner does not upset the
// comparison.
std::string Win32Driver::checkMirrors() const
{
    for (int k = 1; k <= questionCount; ++k) {
        const Win32Window *window = m_program->window(questionWindow(k));
        const OrderingQuestion *attempt = m_program->shell.attempt(k);
        if (!window || !attempt)
            continue;
        if (m_program->rows(questionWindow(k)) != attempt->answers())
            return "the list does not show the attempt's rows";
        for (std::size_t c = 0; c < attempt->definition().choices.size(); ++c)
            if (bool(::IsWindowEnabled(window->answer(c))) != attempt->isAvailable(c))
                return "an answer button's state differs from its choice";
    }
    return {};
}

// A user's click: the button goes down and up under the mouse. A disabled button takes
// none.
void Win32Driver::click(HWND button)
{
    if (::IsWindowEnabled(button) && ::IsWindowVisible(button))
        postClick(button);
}

// As a click on the window's frame would: it is active, and its control keeps the focus. After
// a box the manager may still owe a focus, in its own time (to the box's owner), and until it has
// come to this window that focus can take the keyboard back: a user sees the window come to the
// front before typing, and so this waits for that. Where the manager's focus is on this window
// already and it owes none, nothing is to come.
void Win32Driver::activate(Win32Window *window)
{
    HWND hwnd = window->hwnd();
    const WindowManagerFocus &manager = m_program->windowManager;
    const bool afterBox = std::exchange(m_boxWent, false);
    const bool managerIsHere = manager.focused() == hwnd && !manager.owesFocus();
    if (!afterBox || managerIsHere || ::GetActiveWindow() == hwnd) {
        if (::GetActiveWindow() != hwnd) {
            ::SetForegroundWindow(hwnd);
            ::SetActiveWindow(hwnd);
        }
        m_program->pump();
        return;
    }
    const unsigned focusesBefore = manager.focusCount();
    const auto inFront = [&] {
        if (::GetActiveWindow() != hwnd) {
            ::SetForegroundWindow(hwnd);
            ::SetActiveWindow(hwnd);
        }
        return manager.focusCount() != focusesBefore && manager.focused() == hwnd &&
               ::GetActiveWindow() == hwnd;
    };
    // Where the manager never comes to it, this goes on after a while: the walk's own checks of
    // the keyboard follow.
    m_program->pumpUntil(inFront, 3000);
    m_program->pump();
}

void Win32Driver::typeAccessKey(WindowKind kind, design::ControlRole role)
{
    const std::string &text = m_program->window(kind)->layout().find(role)->text;
    // The key is the character after the first '&', which the control's text must have: "Cl&ear"
    // has it at 2, so the key is the 'e' at 3.
    win32::testing::typeAccessKey(*m_program, text[text.find('&') + 1]);
}

} // namespace trivell::win32::testing
