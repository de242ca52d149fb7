#include "Scenarios.h"

#include "core/Catalogue.h"
#include "sysinfo/SystemInfoLauncher.h"

#include <algorithm>

namespace trivell::walk {
namespace {

using design::ControlRole;

std::string listed(const std::vector<WindowKind> &kinds)
{
    std::string names;
    for (WindowKind kind : kinds)
        names += (names.empty() ? "" : ", ") + design::layoutOf(kind).name;
    return "{" + names + "}";
}

std::string listed(const std::vector<std::string> &texts)
{
    std::string all;
    for (const std::string &text : texts)
        all += (all.empty() ? "\"" : ", \"") + text + "\"";
    return "{" + all + "}";
}

} // namespace

std::vector<Scenario> scenarios()
{
    using K = WindowKind;
    const std::string sorry =
        "Sorry but this button doesn't work. Write to me if you know what I shall put here!";
    const std::string unavailable(sysinfo::unavailableMessage);
    // Enter and Space press the focused control, on every window; on the About window Enter
    // presses "I've got it" unless another button has the focus.
    struct Press {
        K window;
        ControlRole focus;
        std::vector<K> open;
        std::vector<std::string> messages;
        bool ended;
        std::vector<std::string> rows;
    };
    const std::vector<Press> presses = {
        {K::Start, ControlRole::StartExit, {}, {}, true, {}},
        {K::Start, ControlRole::Unassigned, {K::Start}, {sorry}, false, {}},
        {K::Start, ControlRole::Logo, {K::Question1}, {}, false, {}},
        {K::Question2, ControlRole::Grade, {K::Question2}, {question(2).failureMessage}, false, {}},
        {K::Question2, ControlRole::Answer, {K::Question2}, {}, false, {"ATA"}},
        {K::Question2, ControlRole::Exit, {K::Question2}, {question(2).exitMessage}, false, {}},
        {K::Question2, ControlRole::Previous, {K::Question1}, {}, false, {}},
        {K::Question1,
         ControlRole::Previous,
         {K::Question1},
         {"This is the first question"},
         false,
         {}},
        {K::Question7, ControlRole::Exit, {}, {}, true, {}},
        {K::About, ControlRole::Ok, {K::Question3}, {}, false, {}},
        {K::About, ControlRole::SysInfo, {K::Question3, K::About}, {unavailable}, false, {}},
    };
    std::vector<Scenario> all;
    for (const Press &press : presses) {
        // The About window opens over a question, so that closing it ends nothing.
        const std::vector<K> opened = press.window == K::About
                                          ? std::vector<K>{K::Question3, K::About}
                                          : std::vector<K>{press.window};
        for (Input key : {Input::Enter, Input::KeypadEnter, Input::Space}) {
            Scenario s{"",         opened,         press.focus, Action{key, press.window},
                       press.open, press.messages, press.ended, press.rows};
            s.what = s.action.describe() + " on " +
                     design::layoutOf(press.window).find(press.focus)->name;
            all.push_back(s);
        }
    }
    const auto scenario = [](std::string what, std::vector<K> opened,
                             std::optional<ControlRole> focus, Action action, std::vector<K> open,
                             std::vector<std::string> messages = {}, bool ended = false) {
        return Scenario{std::move(what), std::move(opened),   focus, action,
                        std::move(open), std::move(messages), ended, {}};
    };
    // Esc closes the About window whichever control has the focus.
    all.push_back(scenario("Esc on Useless", {K::Question3, K::About}, ControlRole::SysInfo,
                           {Input::Esc, K::About}, {K::Question3}));
    all.push_back(scenario("Esc on a question", {K::Question3}, std::nullopt,
                           {Input::Esc, K::Question3}, {K::Question3}));
    // Access keys and the shortcut, whichever control has the focus.
    all.push_back(scenario("Del on question 1", {K::Question1}, std::nullopt,
                           {Input::Delete, K::Question1}, {K::Question1, K::About}));
    all.push_back(scenario("Alt+X on question 7", {K::Question7}, std::nullopt,
                           {Input::AccessKey, K::Question7, ControlRole::Exit}, {}, {}, true));
    all.push_back(scenario("Alt+P on question 3", {K::Question3}, std::nullopt,
                           {Input::AccessKey, K::Question3, ControlRole::Previous},
                           {K::Question2}));
    all.push_back(scenario("Alt+U on the About window", {K::Question1, K::About}, std::nullopt,
                           {Input::AccessKey, K::About, ControlRole::SysInfo},
                           {K::Question1, K::About}, {unavailable}));
    all.push_back(scenario("Alt+I on the About window", {K::Question1, K::About}, std::nullopt,
                           {Input::AccessKey, K::About, ControlRole::Ok}, {K::Question1}));
    all.push_back(scenario("Alt+? on the start page", {K::Start}, std::nullopt,
                           {Input::AccessKey, K::Start, ControlRole::Unassigned}, {K::Start},
                           {sorry}));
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
    driver.perform(scenario.action, [] {});

    std::vector<WindowKind> open;
    for (int k = 0; k <= int(WindowKind::About); ++k)
        if (driver.shell().window(WindowKind(k)))
            open.push_back(WindowKind(k));
    std::string differs;
    if (driver.ended() != scenario.ended)
        differs += driver.ended() ? " the program ended;" : " the program goes on;";
    if (open != scenario.open)
        differs += " open " + listed(open) + ", not " + listed(scenario.open) + ";";
    if (driver.messages() != scenario.messages)
        differs +=
            " messages " + listed(driver.messages()) + ", not " + listed(scenario.messages) + ";";
    const bool questionOpen =
        questionNumber(window) && std::count(open.begin(), open.end(), window);
    if (questionOpen && driver.rows(window) != scenario.rows)
        differs += " rows " + listed(driver.rows(window)) + ", not " + listed(scenario.rows) + ";";
    return differs;
}

} // namespace trivell::walk
