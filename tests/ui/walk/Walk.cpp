/*
 * Walks a face at random and checks it against a small model of what the user should see. For each
 * step, run picks an action, moves m_expected on to where that action should lead, has the driver
 * perform it and then compares the two. The model moves first because it reads the live focus and
 * attempts, which the action may change. Driver and model restart together, so their box counts
 * stay in step. The random choices here all draw on m_random, so on a face that behaves the same,
 * a seed gives the same walk.
 */
#include "Walk.h"

#include "core/Catalogue.h"
#include "core/OrderingQuestion.h"

#include <cctype>
#include <cstdlib>

namespace trivell::walk {
namespace {

using design::ControlRole;

// The design name of the control of that role (and choice) on the window.
std::string controlName(WindowKind window, ControlRole role, std::size_t choice)
{
    // The choice matters for answers only; for another role the first control that has it is
    // taken.
    for (const design::ControlLayout &control : design::layoutOf(window).controls)
        if (control.role == role && (role != ControlRole::Answer || control.choice == choice))
            return control.name;
    // Action::describe looks a name up for every input, even Tab or Close, so a role without a
    // control has to give some text too.
    return "?";
}

std::string windowName(WindowKind window)
{
    return design::layoutOf(window).name;
}

// A new role counts as pressable until it is listed here, and expect, expectSecondKey and
// pickLateCommand then treat it as a button.
bool pressable(ControlRole role)
{
    switch (role) {
    case ControlRole::None:
    case ControlRole::List:
    case ControlRole::Title:
    case ControlRole::Version:
    case ControlRole::AboutIcon:
        return false;
    default:
        return true;
    }
}

} // namespace

std::string Action::describe() const
{
    const std::string on = windowName(window) + ": ";
    const std::string control = controlName(window, role, choice);
    switch (input) {
    case Input::Click:
        return on + "click " + control;
    case Input::Press:
        return on + "press " + control;
    case Input::AccessKey:
        return on + "access key of " + control;
    case Input::TwoAccessKeys:
        return on + "access key of " + control + ", then of " + controlName(window, second, 0);
    case Input::Space:
        return on + "Space";
    case Input::Enter:
        return on + "Enter";
    case Input::KeypadEnter:
        return on + "the number pad's Enter";
    case Input::Esc:
        return on + "Esc";
    case Input::Tab:
        return on + "Tab";
    case Input::Delete:
        return on + "Del";
    case Input::Menu:
        return on + (menu == design::MenuRole::FileExit ? "File/Exit" : "Info/About");
    case Input::Close:
        return on + "close";
    case Input::Solve:
        return on + "answers in the expected order";
    }
    return on + "?";
}

std::string LateCommand::describe() const
{
    const std::string on = windowName(window);
    switch (kind) {
    case Close:
        return "close " + on;
    case Click:
        return "late click on " + on + "/" + controlName(window, role, choice);
    case Press:
        return "press " + on + "/" + controlName(window, role, choice);
    case Menu:
        return on + (menu == design::MenuRole::FileExit ? ": File/Exit" : ": Info/About");
    }
    return "?";
}

// Built from boxes(), so a driver supplies the boxes and gets their texts for free.
std::vector<std::string> Driver::messages() const
{
    std::vector<std::string> texts;
    for (const Box &box : boxes())
        texts.push_back(box.text);
    return texts;
}

// The driver is held by reference and has to outlive the walk. The log is still empty here, so
// this first restart leaves no marker in it.
Walk::Walk(unsigned seed, Driver &driver) : m_seed(seed), m_random(seed), m_driver(driver)
{
    restart();
}

std::string Walk::report(const std::string &fault) const
{
    std::string report = "seed " + std::to_string(m_seed) + ", " + fault + "\nactions so far:\n";
    for (const std::string &action : m_log)
        report += "  " + action + "\n";
    return report;
}

// An even draw from 0 to n - 1, so n has to be at least 1. The standard leaves the distribution's
// algorithm open, so a seed can give a different walk with another standard library.
int Walk::below(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(m_random);
}

void Walk::restart()
{
    if (!m_log.empty())
        m_log.push_back("-- fresh program");
    m_driver.restart({});
    // The default expectation, with the start page open and no boxes yet, matches what restart({})
    // shows. m_random is not seeded again, so the walk goes on with new choices.
    m_expected = {};
}

std::string Walk::run(int steps)
{
    for (int step = 0; step < steps; ++step) {
        if (m_expected.ended)
            restart();
        const Action action = pickAction();
        m_log.push_back(action.describe());
        bool lateSent = false;
        // The late command is not passed to expect: it must be refused, so a window or box it
        // changes shows up as a difference in check. lateSent keeps it to one per action, even if
        // the callback runs again.
        m_driver.perform(action, [&] {
            if (!action.lateCommand || lateSent)
                return;
            lateSent = true;
            const LateCommand late = pickLateCommand();
            m_log.push_back("   while the box is up: " + late.describe());
            m_driver.performLate(late);
        });
        if (const std::string fault = check(); !fault.empty())
            return "step " + std::to_string(step) + " (" + action.describe() + "): " + fault;
    }
    return {};
}

// Needs a window open in m_expected. The set is empty exactly when ended is true, and run restarts
// in that case. When this returns, m_expected already describes the outcome of the returned
// action.
Action Walk::pickAction()
{
    const std::vector<WindowKind> open(m_expected.open.begin(), m_expected.open.end());
    const WindowKind window = open[std::size_t(below(int(open.size())))];
    std::vector<Action> accessKeys, others;
    for (Action &action : actionsOn(window)) {
        const bool accessKey =
            action.input == Input::AccessKey || action.input == Input::TwoAccessKeys;
        (accessKey ? accessKeys : others).push_back(action);
    }
    // An access key's click lands a moment after the key, so they come up less often.
    std::vector<Action> &from = !accessKeys.empty() && below(24) == 0 ? accessKeys : others;
    // Each entry of the chosen list is equally likely, so an action listed twice comes up twice as
    // often.
    Action action = from[std::size_t(below(int(from.size())))];

    const std::size_t messagesBefore = m_expected.messages;
    expect(action);
    // Something else arrives while this action's box is up; it must not run.
    if (m_expected.messages > messagesBefore && below(8) == 0)
        action.lateCommand = true;
    return action;
}

// Repeated entries act as weights. Some entries draw random numbers while the list is built,
// whether they are picked or not, so a change to a list also changes the walk that a given seed
// produces.
std::vector<Action> Walk::actionsOn(WindowKind window)
{
    using R = ControlRole;
    const auto click = [window](R role, std::size_t choice = 0) {
        return Action{Input::Click, window, role, choice};
    };
    const auto key = [window](R role) { return Action{Input::AccessKey, window, role}; };
    // The first key has to raise a box, close its window or end the program, because
    // expectSecondKey expects nothing of the second key while the window stays open. Clear does
    // none of these, so it is never a first key.
    const auto keys = [this, window](R role, std::vector<R> then) {
        Action action{Input::TwoAccessKeys, window, role};
        action.second = then[std::size_t(below(int(then.size())))];
        return action;
    };
    const auto plain = [window](Input input) { return Action{input, window}; };
    std::vector<Action> actions = {plain(Input::Tab), plain(Input::Space), plain(Input::Enter)};

    // Apart from access keys this page gets 14 entries, 8 of them the logo, so more than half of
    // the plain picks lead on to question 1.
    if (window == WindowKind::Start) {
        const std::vector<R> second = {R::StartExit, R::Unassigned};
        actions.insert(actions.end(),
                       {click(R::StartExit), key(R::StartExit), keys(R::StartExit, second),
                        click(R::Unassigned), keys(R::Unassigned, second), plain(Input::Close)});
        // The logo comes up more often than the ways out, so walks get past the start page.
        actions.insert(actions.end(), 8, click(R::Logo));
        return actions;
    }
    if (window == WindowKind::About) {
        const std::vector<R> second = {R::SysInfo, R::Ok};
        actions.insert(actions.end(),
                       {click(R::Ok), click(R::SysInfo), key(R::SysInfo), keys(R::SysInfo, second),
                        // After "I've got it", "I" would open question 1's Info menu.
                        key(R::Ok), keys(R::Ok, {R::SysInfo}), plain(Input::Esc),
                        plain(Input::Close)});
        return actions;
    }

    // Start and About have returned above, so this window is a question and has a number.
    const int k = *questionNumber(window);
    const OrderingQuestion *attempt = m_driver.shell().attempt(k);
    const std::size_t choices = question(k).choices.size();
    const std::vector<R> second = {R::Grade, R::Clear, R::Exit, R::Forward, R::Previous};
    actions.insert(actions.end(),
                   {click(R::Answer, std::size_t(below(int(choices)))), click(R::Answer, 0),
                    plain(Input::Solve), click(R::Grade), key(R::Grade), keys(R::Grade, second),
                    click(R::Clear), key(R::Clear), click(R::Exit), keys(R::Exit, second),
                    click(R::Forward), key(R::Forward), click(R::Previous), key(R::Previous),
                    keys(R::Previous, second), plain(Input::Esc)});
    // The window has moved on by the time the second key's click lands.
    if (attempt && attempt->isSolved())
        actions.push_back(keys(R::Forward, second));
    // Menu items, Del and Close are offered on question 1 alone among the questions, so expect
    // handles them without asking which question it is.
    if (k == 1) {
        Action fileExit = plain(Input::Menu), about = plain(Input::Menu);
        about.menu = design::MenuRole::About;
        actions.insert(actions.end(), {fileExit, about, plain(Input::Delete), plain(Input::Close)});
    }
    return actions;
}

void Walk::expect(const Action &action)
{
    Expectation &e = m_expected;
    switch (action.input) {
    case Input::Click:
    case Input::Press:
    case Input::AccessKey:
        expectUse(action.window, action.role);
        break;
    case Input::TwoAccessKeys: {
        // Kept so that expectSecondKey can tell which boxes and windows the first key brought.
        const Expectation before = e;
        expectUse(action.window, action.role);
        expectSecondKey(action, before);
        break;
    }
    case Input::Space:
    case Input::Enter:
    case Input::KeypadEnter: {
        // This also puts the keyboard in the window, so it acts on the face as well as asking it.
        const std::optional<Focus> focus = m_driver.focusIn(action.window);
        // A focused answer passes this test too, but expectUse changes nothing for it. With the
        // focus on something not pressable, Space does nothing, while either Enter on About falls
        // back to Ok.
        if (focus && pressable(focus->role))
            expectUse(action.window, focus->role);
        else if (action.input != Input::Space && action.window == WindowKind::About)
            expectUse(action.window, ControlRole::Ok); // the default button
        break;
    }
    case Input::Esc:
        if (action.window == WindowKind::About)
            expectUse(action.window, ControlRole::Ok);
        break;
    case Input::Delete:
        e.open.insert(WindowKind::About);
        break;
    case Input::Menu:
        if (action.menu == design::MenuRole::About) {
            e.open.insert(WindowKind::About);
        } else {
            e.open.clear();
            e.ended = true;
        }
        break;
    case Input::Close:
        e.open.erase(action.window);
        // Closing one of several windows leaves the program running; closing the last one ends it.
        e.ended = e.open.empty();
        break;
    case Input::Tab:
    case Input::Solve:
        break;
    }
}

void Walk::expectUse(WindowKind window, ControlRole role)
{
    Expectation &e = m_expected;
    // As open is a set, moving to a question that is already open leaves it there once.
    const auto move = [&e](WindowKind from, WindowKind to) {
        e.open.insert(to);
        e.open.erase(from);
    };
    const auto end = [&e] {
        e.open.clear();
        e.ended = true;
    };
    // Empty for Start and About. Comparing an empty k with a number is just false, but *k needs a
    // question window, so Forward and Previous may be expected on questions only.
    const std::optional<int> k = questionNumber(window);
    switch (role) {
    case ControlRole::Logo:
        move(WindowKind::Start, WindowKind::Question1);
        break;
    case ControlRole::StartExit:
        end();
        break;
    case ControlRole::Unassigned:
    case ControlRole::Grade:
    case ControlRole::SysInfo: // the walk's platform has no tool
        ++e.messages;
        break;
    case ControlRole::Exit:
        if (k == questionCount)
            end();
        else
            ++e.messages;
        break;
    case ControlRole::Forward:
        // Without a solved attempt Forward has no effect. With one it goes to the next question,
        // and from the last it wraps round to question 1, whereas Previous on question 1 raises a
        // box.
        if (const OrderingQuestion *attempt = m_driver.shell().attempt(*k);
            attempt && attempt->isSolved())
            move(window, questionWindow(*k == questionCount ? 1 : *k + 1));
        break;
    case ControlRole::Previous:
        if (k == 1)
            ++e.messages;
        else
            move(window, questionWindow(*k - 1));
        break;
    case ControlRole::Ok:
        e.open.erase(WindowKind::About);
        // About can be the only window left, and then Ok ends the program.
        e.ended = e.open.empty();
        break;
    default:
        break; // answers and Clear change the question window only
    }
}

// Take Ok and then SysInfo on About while question 1 is open too: the first key closes About and
// opens nothing, so the landing window is question 1, and the letter of SysInfo is looked up among
// the captions there.
void Walk::expectSecondKey(const Action &action, const Expectation &before)
{
    // While the first key's box is up, the second goes to the box or is refused; once the
    // program has ended, or where the keys stay with their window, it is refused too.
    const Expectation &e = m_expected;
    if (e.messages > before.messages || e.ended || !m_driver.keysFollowTheFocus() ||
        e.open.count(action.window))
        return;
    // The window that has the keyboard now: the one moved to, else the shell's next.
    std::optional<WindowKind> landing;
    for (WindowKind kind : e.open)
        if (!before.open.count(kind))
            landing = kind;
    // Takes the first open window in WindowKind order, and About only if nothing else is open.
    if (!landing)
        for (WindowKind kind : e.open)
            if (!landing || *landing == WindowKind::About)
                landing = kind;
    const design::WindowLayout typedOn = design::layoutOf(action.window);
    const std::string &caption = typedOn.find(action.second)->text;
    // The letter behind the "&", in lower case so that the match ignores case: "E&xit" would give
    // x.
    const char letter = char(std::tolower(caption[caption.find('&') + 1]));
    for (const design::ControlLayout &control : design::layoutOf(*landing).controls) {
        const std::size_t amp = control.text.find('&');
        // The first pressable control with that letter gets the key. If there is none, the second
        // key is expected to do nothing.
        if (amp != std::string::npos && pressable(control.role) &&
            char(std::tolower(control.text[amp + 1])) == letter) {
            expectUse(*landing, control.role);
            return;
        }
    }
}

LateCommand Walk::pickLateCommand()
{
    // Asks the shell what is open at this moment, inside the box, since m_expected already stands
    // for the end of the whole action.
    std::vector<WindowKind> open;
    for (int k = 0; k <= int(WindowKind::About); ++k)
        if (m_driver.shell().window(WindowKind(k)))
            open.push_back(WindowKind(k));
    const WindowKind window = open[std::size_t(below(int(open.size())))];
    // These point into layout, which therefore has to stay alive until the button has been read.
    std::vector<const design::ControlLayout *> buttons;
    const design::WindowLayout layout = design::layoutOf(window);
    for (const design::ControlLayout &control : layout.controls)
        if (pressable(control.role))
            buttons.push_back(&control);
    const design::ControlLayout &button = *buttons[std::size_t(below(int(buttons.size())))];
    // Yields Close, Click or Press, the first three kinds; Menu is not drawn. For Close, the role
    // and choice of the button go along unused.
    const auto kind = LateCommand::Kind(below(3));
    return {kind, window, button.role, button.choice};
}

// Reports the first difference it finds, with the program's end and the box count ahead of the
// single windows.
std::string Walk::check() const
{
    if (m_driver.ended() != m_expected.ended)
        return std::string("program ended: ") + (m_driver.ended() ? "yes" : "no") +
               ", expected the opposite";
    if (m_driver.messages().size() != m_expected.messages)
        return std::to_string(m_driver.messages().size()) + " message boxes, expected " +
               std::to_string(m_expected.messages);
    // Relies on the WindowKind values running from 0 to About without a gap.
    for (int k = 0; k <= int(WindowKind::About); ++k) {
        const bool open = m_driver.shell().window(WindowKind(k)) != nullptr;
        if (open != (m_expected.open.count(WindowKind(k)) > 0))
            return windowName(WindowKind(k)) + (open ? " is open" : " is not open") +
                   ", expected the opposite";
    }
    // By now the boxes are gone, so what was wrong while one was up can only be read from the note
    // it carries.
    for (const Box &box : m_driver.boxes())
        if (!box.whileUp.empty())
            return "while \"" + box.text + "\" was up: " + box.whileUp;
    return m_expected.ended ? std::string() : m_driver.checkFace();
}

std::vector<unsigned> walkSeeds(const std::vector<unsigned> &defaults)
{
    // When set, this replaces the whole list with a single seed; text that does not start with a
    // number gives seed 0.
    if (const char *seed = std::getenv("TRIVELL_WALK_SEED"))
        return {unsigned(std::strtoul(seed, nullptr, 10))};
    return defaults;
}

int walkSteps(int defaultSteps)
{
    // With 0, or text that is not a number, run takes no step and returns no fault.
    if (const char *steps = std::getenv("TRIVELL_WALK_STEPS"))
        return std::atoi(steps);
    return defaultSteps;
}

} // namespace trivell::walk
