#include "Scenarios.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "core/QuizFlow.h"
#include "sysinfo/SystemInfoLauncher.h"
#include "ui/design/AppTexts.h"

#include <algorithm>
#include <utility>

namespace trivell::walk {
namespace {

using design::ControlRole;
using K = WindowKind;
using Texts = std::vector<std::string>;

std::string listed(const std::vector<WindowKind> &kinds)
{
    std::string names;
    for (WindowKind kind : kinds)
        names += (names.empty() ? "" : ", ") + design::layoutOf(kind).name;
    return "{" + names + "}";
}

std::string listed(const Texts &texts)
{
    std::string all;
    for (const std::string &text : texts)
        all += (all.empty() ? "\"" : ", \"") + text + "\"";
    return "{" + all + "}";
}

Action click(K window, ControlRole role, std::size_t choice = 0)
{
    return {Input::Click, window, role, choice};
}

Action press(K window, ControlRole role)
{
    return {Input::Press, window, role};
}

// Alt and the first control's letter, and right behind it the second's.
Action twoKeys(K window, ControlRole first, ControlRole second)
{
    Action action{Input::TwoAccessKeys, window, first};
    action.second = second;
    return action;
}

Action solve(K window)
{
    return {Input::Solve, window};
}

Action close(K window)
{
    return {Input::Close, window};
}

LateCommand latePress(K window, ControlRole role)
{
    return {LateCommand::Press, window, role};
}

LateCommand lateClose(K window)
{
    return {LateCommand::Close, window};
}

LateCommand lateMenu(K window, design::MenuRole menu)
{
    return {LateCommand::Menu, window, ControlRole::None, 0, menu};
}

// A click on each control of each window that does anything, each of its menu items, and a
// close.
std::vector<LateCommand> everyCommandOf(const std::vector<K> &windows)
{
    std::vector<LateCommand> all;
    for (K window : windows) {
        const design::WindowLayout layout = design::layoutOf(window);
        for (const design::ControlLayout &control : layout.controls)
            if (control.kind == design::ControlKind::Button ||
                control.kind == design::ControlKind::Logo)
                all.push_back({LateCommand::Click, window, control.role, control.choice});
        for (const design::Menu &menu : layout.menus)
            for (const design::MenuItem &item : menu.items)
                all.push_back(lateMenu(window, item.role));
        all.push_back(lateClose(window));
    }
    return all;
}

// The choice whose entry the list shows as `entry`.
std::size_t choiceOf(int question, const std::string &entry)
{
    return picksFor(trivell::question(question), {entry}).value().front();
}

// A box as the program shows it: its title, no icon, OK alone, and owned by the window whose
// command raised it. Empty, or what differs.
std::string checkBox(const Box &box, const Action &raisedBy)
{
    std::string differs;
    if (box.caption != design::applicationTitle())
        differs += " titled \"" + box.caption + "\";";
    if (box.hasIcon)
        differs += " with an icon;";
    if (box.buttons != 1)
        differs += " with " + std::to_string(box.buttons) + " buttons;";
    // The second of two quick keys may raise it elsewhere.
    if (raisedBy.input != Input::TwoAccessKeys && box.owner != raisedBy.window)
        differs += " owned by " +
                   (box.owner ? design::layoutOf(*box.owner).name : std::string("no window")) + ";";
    if (!box.whileUp.empty())
        differs += " while it was up: " + box.whileUp + ";";
    return differs.empty() ? differs : " the box \"" + box.text + "\"" + differs;
}

} // namespace

std::vector<Scenario> scenarios()
{
    const std::string sorry(messages::unassignedButton);
    const std::string first(messages::firstQuestion);
    const std::string unavailable(sysinfo::unavailableMessage);
    // Enter and Space press the focused control, on every window; on the About window Enter
    // presses "I've got it" unless another button has the focus.
    struct Press {
        K window;
        ControlRole focus;
        std::vector<K> open;
        Texts messages;
        bool ended;
        Texts rows;
    };
    const std::vector<Press> presses = {
        {K::Start, ControlRole::StartExit, {}, {}, true, {}},
        {K::Start, ControlRole::Unassigned, {K::Start}, {sorry}, false, {}},
        {K::Start, ControlRole::Logo, {K::Question1}, {}, false, {}},
        {K::Question2, ControlRole::Grade, {K::Question2}, {question(2).failureMessage}, false, {}},
        {K::Question2, ControlRole::Answer, {K::Question2}, {}, false, {"ATA"}},
        {K::Question2, ControlRole::Exit, {K::Question2}, {question(2).exitMessage}, false, {}},
        {K::Question2, ControlRole::Previous, {K::Question1}, {}, false, {}},
        {K::Question1, ControlRole::Previous, {K::Question1}, {first}, false, {}},
        {K::Question7, ControlRole::Exit, {}, {}, true, {}},
        {K::About, ControlRole::Ok, {K::Question3}, {}, false, {}},
        {K::About, ControlRole::SysInfo, {K::Question3, K::About}, {unavailable}, false, {}},
    };
    std::vector<Scenario> all;
    for (const Press &row : presses) {
        // The About window opens over a question, so that closing it ends nothing.
        const std::vector<K> opened = row.window == K::About
                                          ? std::vector<K>{K::Question3, K::About}
                                          : std::vector<K>{row.window};
        for (Input key : {Input::Enter, Input::KeypadEnter, Input::Space}) {
            const Action action{key, row.window};
            all.push_back({.what = action.describe() + " on " +
                                   design::layoutOf(row.window).find(row.focus)->name,
                           .opened = opened,
                           .focus = row.focus,
                           .actions = {action},
                           .open = row.open,
                           .messages = row.messages,
                           .ended = row.ended,
                           .rows = row.rows});
        }
    }
    const auto key = [](K window, ControlRole role) {
        return Action{Input::AccessKey, window, role};
    };
    const std::vector<Scenario> others = {
        // Esc closes the About window whichever control has the focus.
        {.what = "Esc on Useless",
         .opened = {K::Question3, K::About},
         .focus = ControlRole::SysInfo,
         .actions = {{Input::Esc, K::About}},
         .open = {K::Question3}},
        {.what = "Esc on a question",
         .opened = {K::Question3},
         .actions = {{Input::Esc, K::Question3}},
         .open = {K::Question3}},
        // Access keys and the shortcut, whichever control has the focus.
        {.what = "Del on question 1",
         .opened = {K::Question1},
         .actions = {{Input::Delete, K::Question1}},
         .open = {K::Question1, K::About}},
        {.what = "Alt+X on question 7",
         .opened = {K::Question7},
         .actions = {key(K::Question7, ControlRole::Exit)},
         .ended = true},
        {.what = "Alt+P on question 3",
         .opened = {K::Question3},
         .actions = {key(K::Question3, ControlRole::Previous)},
         .open = {K::Question2}},
        {.what = "Alt+U on the About window",
         .opened = {K::Question1, K::About},
         .actions = {key(K::About, ControlRole::SysInfo)},
         .open = {K::Question1, K::About},
         .messages = {unavailable}},
        {.what = "Alt+I on the About window",
         .opened = {K::Question1, K::About},
         .actions = {key(K::About, ControlRole::Ok)},
         .open = {K::Question1}},
        {.what = "Alt+? on the start page",
         .opened = {K::Start},
         .actions = {key(K::Start, ControlRole::Unassigned)},
         .open = {K::Start},
         .messages = {sorry}},
        {.what = "Alt+X on the start page",
         .opened = {K::Start},
         .actions = {key(K::Start, ControlRole::StartExit)},
         .ended = true},
        // The start page by the mouse and its frame.
        {.what = "a click on the logo",
         .opened = {K::Start},
         .actions = {click(K::Start, ControlRole::Logo)},
         .open = {K::Question1}},
        {.what = "the start page's frame",
         .opened = {K::Start},
         .actions = {close(K::Start)},
         .ended = true},

        // A typical pass: each pick disables its answer, the graded rows stay up while the box
        // is, a right order keeps them and more picks go below them.
        {.what = "a typical pass on question 4",
         .opened = {K::Question4},
         .actions = {solve(K::Question4), click(K::Question4, ControlRole::Grade),
                     click(K::Question4, ControlRole::Answer, choiceOf(4, "Red"))},
         .open = {K::Question4},
         .messages = {"Yes!"},
         .rows = {"Blue", "Red", "White", "Yellow", "Red"},
         .rowsWhileBoxIsUp = Texts{"Blue", "Red", "White", "Yellow"}},
        {.what = "on to question 5 after a right grade",
         .opened = {K::Question4},
         .actions = {solve(K::Question4), click(K::Question4, ControlRole::Grade),
                     click(K::Question4, ControlRole::Forward)},
         .open = {K::Question5},
         .messages = {"Yes!"}},

        // A box belongs to the window whose command raised it, even when another window is
        // active as the command arrives, and that window takes the keyboard afterwards.
        {.what = "Useless pressed while question 1 is active",
         .opened = {K::About, K::Question1},
         .actions = {press(K::About, ControlRole::SysInfo)},
         .open = {K::Question1, K::About},
         .messages = {unavailable}},

        // Two access keys in quick succession: the first raises a box, and the second is
        // refused; the program goes on as after the first alone.
        {.what = "Alt+G, Alt+P on question 2",
         .opened = {K::Question2},
         .actions = {twoKeys(K::Question2, ControlRole::Grade, ControlRole::Previous)},
         .open = {K::Question2},
         .messages = {question(2).failureMessage}},
        {.what = "Alt+G, Alt+N on a solved question 1",
         .opened = {K::Question1},
         .actions = {solve(K::Question1),
                     twoKeys(K::Question1, ControlRole::Grade, ControlRole::Forward)},
         .open = {K::Question1},
         .messages = {"Perfect"},
         .rows = question(1).expected},
        {.what = "Alt+X, Alt+C on question 3",
         .opened = {K::Question3},
         .actions = {twoKeys(K::Question3, ControlRole::Exit, ControlRole::Clear)},
         .open = {K::Question3},
         .messages = {question(3).exitMessage}},
        {.what = "Alt+U, Alt+I on the About window without a tool",
         .opened = {K::About},
         .actions = {twoKeys(K::About, ControlRole::SysInfo, ControlRole::Ok)},
         .open = {K::About},
         .messages = {unavailable}},
        {.what = "Alt+?, Alt+X on the start page",
         .opened = {K::Start},
         .actions = {twoKeys(K::Start, ControlRole::Unassigned, ControlRole::StartExit)},
         .open = {K::Start},
         .messages = {sorry}},
        // Next closes question 1 first: the second key lands on a window already closed, or
        // where keys follow the focus, on question 2.
        {.what = "Alt+N, Alt+G on a solved question 1",
         .opened = {K::Question1},
         .actions = {solve(K::Question1),
                     twoKeys(K::Question1, ControlRole::Forward, ControlRole::Grade)},
         .open = {K::Question2},
         .messagesWhereKeysFollowTheFocus = Texts{question(2).failureMessage}},

        // What else arrives while a box is up: presses of an automation client, closes from
        // the window manager, a menu item. None runs, and once the box is gone commands run
        // again.
        {.what = "Next and Clear pressed while the box is up",
         .opened = {K::Question1},
         .actions = {solve(K::Question1), press(K::Question1, ControlRole::Grade)},
         .whileBoxIsUp = {latePress(K::Question1, ControlRole::Forward),
                          latePress(K::Question1, ControlRole::Clear)},
         .open = {K::Question1},
         .messages = {"Perfect"},
         .rows = question(1).expected},
        {.what = "every window closed, and File/Exit, while the box is up",
         .opened = {K::About, K::Question1},
         .actions = {solve(K::Question1), click(K::Question1, ControlRole::Grade)},
         .whileBoxIsUp = {latePress(K::Question1, ControlRole::Forward),
                          latePress(K::Question1, ControlRole::Clear), lateClose(K::Question1),
                          lateClose(K::About), lateMenu(K::Question1, design::MenuRole::FileExit)},
         .open = {K::Question1, K::About},
         .messages = {"Perfect"},
         .rows = question(1).expected},
        {.what = "the frame closes after the box as ever",
         .opened = {K::Question1, K::About},
         .actions = {click(K::Question1, ControlRole::Previous), close(K::Question1)},
         .whileBoxIsUp = {lateClose(K::Question1), lateClose(K::About)},
         .open = {K::About},
         .messages = {first}},
        // The end: File/Exit ends the program with every window, and so does closing the last.
        {.what = "File/Exit with the About window open",
         .opened = {K::Question1, K::About},
         .actions = {{Input::Menu, K::Question1, ControlRole::None, 0, design::MenuRole::FileExit}},
         .ended = true},
        {.what = "File/Exit on a question behind another",
         .opened = {K::Question1, K::Question3},
         .actions = {{Input::Menu, K::Question1, ControlRole::None, 0, design::MenuRole::FileExit}},
         .ended = true},
        {.what = "a question's frame while the About window is open",
         .opened = {K::Question1, K::About},
         .actions = {close(K::Question1)},
         .open = {K::About}},
        {.what = "the About window's frame over a question",
         .opened = {K::Question1, K::About},
         .actions = {close(K::About)},
         .open = {K::Question1}},
        {.what = "the last window's frame",
         .opened = {K::Question1, K::About},
         .actions = {close(K::Question1), close(K::About)},
         .ended = true},
    };
    all.insert(all.end(), others.begin(), others.end());

    // Every question in turn, solved and Next, and Restart after the last: question 1 comes
    // back fresh, with no rows and every answer to pick, and no box on the way.
    Scenario pass{
        .what = "a full pass and Restart", .opened = {K::Question1}, .open = {K::Question1}};
    for (int k = 1; k <= questionCount; ++k) {
        pass.actions.push_back(solve(questionWindow(k)));
        pass.actions.push_back(click(questionWindow(k), ControlRole::Forward));
    }
    all.push_back(pass);
    // Next does nothing on a question not solved, before and after a pick; Restart neither.
    for (int k : {2, 7}) {
        const K q = questionWindow(k);
        all.push_back({.what = "Next on question " + std::to_string(k) + " unsolved",
                       .opened = {q},
                       .actions = {click(q, ControlRole::Forward), click(q, ControlRole::Answer, 2),
                                   click(q, ControlRole::Forward)},
                       .open = {q},
                       .rows = {question(k).choices[2].entry}});
    }
    // Previous opens the question before afresh, whatever was done on it.
    all.push_back({.what = "Previous from question 5 to a fresh question 4",
                   .opened = {K::Question4},
                   .actions = {solve(K::Question4), click(K::Question4, ControlRole::Forward),
                               click(K::Question5, ControlRole::Answer, 0),
                               click(K::Question5, ControlRole::Previous)},
                   .open = {K::Question4}});
    // Exit only says to wait, up to the last question, where it ends the program with every
    // window.
    for (int k = 1; k < questionCount; ++k) {
        const K q = questionWindow(k);
        all.push_back({.what = "Exit on question " + std::to_string(k),
                       .opened = {q},
                       .actions = {click(q, ControlRole::Exit)},
                       .open = {q},
                       .messages = {question(k).exitMessage}});
    }
    all.push_back({.what = "Exit on question 7 with the About window open",
                   .opened = {K::Question7, K::About},
                   .actions = {click(K::Question7, ControlRole::Exit)},
                   .ended = true});
    // One About window, whichever way it is asked for again, and it stays over the move to
    // the next question.
    all.push_back(
        {.what = "the About window asked for again, and Next",
         .opened = {K::Question1},
         .actions = {{Input::Delete, K::Question1},
                     {Input::Delete, K::Question1},
                     {Input::Menu, K::Question1, ControlRole::None, 0, design::MenuRole::About},
                     solve(K::Question1),
                     click(K::Question1, ControlRole::Forward)},
         .open = {K::Question2, K::About}});

    // Each way to raise a box, and while it is up every command of every open window.
    struct Raiser {
        K window;
        ControlRole role;
        std::optional<K> alsoOpen;
        std::string message;
    };
    const std::vector<Raiser> raisers = {
        {K::Start, ControlRole::Unassigned, std::nullopt, sorry},
        {K::Question1, ControlRole::Previous, K::About, first},
        {K::Question2, ControlRole::Exit, K::About, question(2).exitMessage},
        {K::Question4, ControlRole::Grade, K::About, question(4).failureMessage},
        {K::About, ControlRole::SysInfo, K::Question1, unavailable},
    };
    for (const Raiser &raiser : raisers) {
        Scenario s{.what = "every command while the box of " +
                           design::layoutOf(raiser.window).find(raiser.role)->name + " on " +
                           design::layoutOf(raiser.window).name + " is up"};
        if (raiser.alsoOpen)
            s.opened.push_back(*raiser.alsoOpen);
        s.opened.push_back(raiser.window);
        // A question has a row, which is to stay.
        if (const std::optional<int> k = questionNumber(raiser.window)) {
            const std::size_t pick = solvingPicks(question(*k)).front();
            s.actions.push_back(click(raiser.window, ControlRole::Answer, pick));
            if (raiser.role != ControlRole::Grade) // a wrong order's rows go after the box
                s.rows = {question(*k).choices[pick].entry};
        }
        s.actions.push_back(click(raiser.window, raiser.role));
        s.whileBoxIsUp = everyCommandOf(s.opened);
        for (int k = 0; k <= int(K::About); ++k)
            if (std::count(s.opened.begin(), s.opened.end(), K(k)))
                s.open.push_back(K(k));
        s.messages = {raiser.message};
        all.push_back(s);
    }
    return all;
}

std::string play(Driver &driver, const Scenario &scenario)
{
    driver.restart(scenario.opened);
    const WindowKind window = scenario.opened.back();
    if (scenario.focus) {
        // Tab round the window until the control has the focus: the first answer, for answers.
        for (int tab = 0; tab < 30; ++tab) {
            const std::optional<Focus> focus = driver.focusIn(window);
            if (focus && focus->role == *scenario.focus && focus->choice == 0)
                break;
            driver.perform({Input::Tab, window}, [] {});
        }
        const std::optional<Focus> focus = driver.focusIn(window);
        if (!focus || focus->role != *scenario.focus)
            return "Tab never reached " + design::layoutOf(window).find(*scenario.focus)->name;
    }

    std::string differs;
    bool lateSent = false;
    for (const Action &action : scenario.actions) {
        // A window gone or never come: what follows cannot be done.
        if (driver.ended() || !driver.shell().window(action.window)) {
            differs += " " + design::layoutOf(action.window).name + " is not open for " +
                       action.describe() + ";";
            break;
        }
        const std::size_t boxesBefore = driver.boxes().size();
        driver.perform(action, [&] {
            if (std::exchange(lateSent, true))
                return;
            for (const LateCommand &late : scenario.whileBoxIsUp)
                driver.performLate(late);
        });
        const std::vector<Box> boxes = driver.boxes();
        for (std::size_t i = boxesBefore; i < boxes.size(); ++i)
            differs += checkBox(boxes[i], action);
        // Once its box is gone, the window that raised it takes the keyboard again.
        if (boxes.size() > boxesBefore && action.input != Input::TwoAccessKeys &&
            driver.shell().window(action.window) && !driver.becomesActive(action.window))
            differs += " " + design::layoutOf(action.window).name +
                       " does not take the keyboard after its box;";
        if (!driver.ended())
            if (const std::string fault = driver.checkFace(); !fault.empty())
                differs += " after " + action.describe() + ": " + fault + ";";
    }
    if (!scenario.whileBoxIsUp.empty() && !lateSent)
        differs += " no box came up for what was to arrive while one is;";

    std::vector<WindowKind> open;
    for (int k = 0; k <= int(WindowKind::About); ++k)
        if (driver.shell().window(WindowKind(k)))
            open.push_back(WindowKind(k));
    if (driver.ended() != scenario.ended)
        differs += driver.ended() ? " the program ended;" : " the program goes on;";
    if (open != scenario.open)
        differs += " open " + listed(open) + ", not " + listed(scenario.open) + ";";
    const Texts messages = driver.keysFollowTheFocus() && scenario.messagesWhereKeysFollowTheFocus
                               ? *scenario.messagesWhereKeysFollowTheFocus
                               : scenario.messages;
    if (driver.messages() != messages)
        differs += " messages " + listed(driver.messages()) + ", not " + listed(messages) + ";";
    if (scenario.rowsWhileBoxIsUp && !driver.boxes().empty() &&
        driver.boxes().front().ownerRows != *scenario.rowsWhileBoxIsUp)
        differs += " rows " + listed(driver.boxes().front().ownerRows) +
                   " while the box was up, not " + listed(*scenario.rowsWhileBoxIsUp) + ";";
    const bool questionOpen =
        questionNumber(window) && std::count(open.begin(), open.end(), window);
    if (questionOpen && driver.rows(window) != scenario.rows)
        differs += " rows " + listed(driver.rows(window)) + ", not " + listed(scenario.rows) + ";";
    return differs;
}

} // namespace trivell::walk
