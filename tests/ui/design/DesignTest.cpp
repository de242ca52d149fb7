// The design every face shares: how a window mirrors its attempt, the window table's rules, and
// the tables' own consistency. Runs natively and under Wine.
#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "ui/design/KeyRoles.h"
#include "ui/design/Layouts.h"
#include "ui/design/Mirror.h"
#include "ui/design/WindowTable.h"

#include <gtest/gtest.h>

#include <set>

namespace trivell::design {
namespace {

TEST(Mirror, AppendsNewRowsAndEmptiesOnlyWhenRowsWereDropped)
{
    const QuestionDefinition &q4 = question(4);
    OrderingQuestion attempt(q4);
    const std::vector<std::size_t> picks = solvingPicks(q4);
    attempt.pick(picks[0]);
    attempt.pick(picks[1]);
    Mirror change = mirror(attempt, 1);
    EXPECT_FALSE(change.emptyList);
    EXPECT_EQ(change.append, std::vector<std::string>{"Red"});
    EXPECT_EQ(change.answerEnabled, (std::vector<bool>{false, true, true, false}));

    attempt.grade([](const std::string &) {}); // wrong: the rows go
    change = mirror(attempt, 2);
    EXPECT_TRUE(change.emptyList);
    EXPECT_TRUE(change.append.empty());
    EXPECT_EQ(change.answerEnabled, std::vector<bool>(4, true));
}

// Every face finds its controls by role: the roles that act are there once each, and every
// answer is there, on every window.
TEST(Layouts, EveryWindowHasEachActingRoleOnceAndEveryAnswer)
{
    for (int k = 0; k <= int(WindowKind::About); ++k) {
        const WindowLayout layout = layoutOf(WindowKind(k));
        SCOPED_TRACE(layout.name);
        std::multiset<ControlRole> roles;
        std::set<std::size_t> answers;
        for (const ControlLayout &control : layout.controls) {
            if (control.role == ControlRole::Answer)
                answers.insert(control.choice);
            else if (control.role != ControlRole::None)
                roles.insert(control.role);
        }
        for (ControlRole role : roles)
            EXPECT_EQ(roles.count(role), 1u) << int(role);
        if (auto number = questionNumber(WindowKind(k))) {
            EXPECT_EQ(answers.size(), question(*number).choices.size());
        }
    }
}

// The keyboard on each window: which control has the focus at open, what Enter presses and
// which button shows the default frame with the focus there and elsewhere, and what Esc presses.
struct KeyCase {
    WindowKind kind;
    const char *focusedAtOpen;
    const char *cancel;    // pressed by Esc; null for nothing
    const char *elsewhere; // another control with the focus (null: no control has it)
    const char *enterThere;
    const char *frameThere;
};

const KeyCase keyCases[] = {
    {WindowKind::Start, "Command2", nullptr, "Command3", "Command3", "Command3"},
    {WindowKind::Start, "Command2", nullptr, "Image5", "Image5", nullptr}, // a picture, no frame
    {WindowKind::Start, "Command2", nullptr, nullptr, nullptr, nullptr},
    {WindowKind::Question1, "Command1", nullptr, "Command4", "Command4", "Command4"},
    {WindowKind::Question1, "Command1", nullptr, "Command6", "Command6", "Command6"},
    {WindowKind::Question4, "Command1", nullptr, "List1", nullptr, nullptr},
    {WindowKind::Question7, "Command1", nullptr, "Command5", "Command5", "Command5"},
    {WindowKind::About, "cmdOK", "cmdOK", "cmdSysInfo", "cmdSysInfo", "cmdSysInfo"},
    {WindowKind::About, "cmdOK", "cmdOK", nullptr, "cmdOK", "cmdOK"},
};

const ControlLayout *named(const WindowLayout &layout, const char *name)
{
    if (!name)
        return nullptr;
    for (const ControlLayout &control : layout.controls)
        if (control.name == name)
            return &control;
    ADD_FAILURE() << layout.name << " has no " << name;
    return nullptr;
}

std::string nameOf(const ControlLayout *control)
{
    return control ? control->name : "nothing";
}

TEST(KeyRoles, FocusDefaultFrameAndCancelOnEachWindow)
{
    for (const KeyCase &c : keyCases) {
        const WindowLayout layout = layoutOf(c.kind);
        SCOPED_TRACE(layout.name + " with the focus on " + (c.elsewhere ? c.elsewhere : "nothing"));
        const ControlLayout *atOpen = initialFocus(layout);
        EXPECT_EQ(nameOf(atOpen), c.focusedAtOpen);
        // From the first moment, the button with the focus shows the default frame.
        EXPECT_EQ(nameOf(defaultFrame(layout, atOpen)), c.focusedAtOpen);
        EXPECT_EQ(nameOf(enterPresses(layout, atOpen)), c.focusedAtOpen);
        EXPECT_EQ(nameOf(cancelButton(layout)), nameOf(named(layout, c.cancel)));
        const ControlLayout *elsewhere = named(layout, c.elsewhere);
        EXPECT_EQ(nameOf(enterPresses(layout, elsewhere)), nameOf(named(layout, c.enterThere)));
        EXPECT_EQ(nameOf(defaultFrame(layout, elsewhere)), nameOf(named(layout, c.frameThere)));
    }
}

// On every window Enter presses the focused button, which shows the default frame; labels and
// lines never take the focus.
TEST(KeyRoles, EnterPressesTheFocusedButtonOnEveryWindow)
{
    for (int k = 0; k <= int(WindowKind::About); ++k) {
        const WindowLayout layout = layoutOf(WindowKind(k));
        SCOPED_TRACE(layout.name);
        for (const ControlLayout &control : layout.controls) {
            SCOPED_TRACE(control.name);
            if (control.kind == ControlKind::Button) {
                EXPECT_TRUE(takesFocus(control.kind));
                EXPECT_EQ(enterPresses(layout, &control), &control);
                EXPECT_EQ(defaultFrame(layout, &control), &control);
            } else if (control.kind == ControlKind::Label || control.kind == ControlKind::Line ||
                       control.kind == ControlKind::Icon) {
                EXPECT_FALSE(takesFocus(control.kind));
            }
        }
    }
}

struct FakeWindow {
    int id;
};

TEST(WindowTable, OneWindowPerKindAndTheEndOnceNoneIsLeft)
{
    WindowTable<FakeWindow> table;
    FakeWindow start{1}, q1{2}, about{3};
    table.open(WindowKind::Start, &start);
    EXPECT_EQ(table.find(WindowKind::Start), &start);
    EXPECT_FALSE(table.endsNow());
    table.open(WindowKind::Question1, &q1); // the target first, then the source goes
    EXPECT_EQ(table.close(WindowKind::Start), &start);
    EXPECT_FALSE(table.isOpen(&start));
    EXPECT_FALSE(table.endsNow());
    table.open(WindowKind::About, &about);
    EXPECT_EQ(table.windows(), (std::vector<FakeWindow *>{&q1, &about}));
    EXPECT_EQ(table.nextActive(), &q1) << "the question before the About window";
    EXPECT_EQ(table.closeAll(), (std::vector<FakeWindow *>{&q1, &about}));
    EXPECT_TRUE(table.endsNow());
    EXPECT_FALSE(table.endsNow()) << "the program ends once";
    EXPECT_TRUE(table.hasEnded());
}

TEST(WindowTable, NoCommandRunsWhileABoxIsUpOrFromAClosedWindow)
{
    WindowTable<FakeWindow> table;
    FakeWindow q1{1}, gone{2};
    table.open(WindowKind::Question1, &q1);
    std::vector<std::string> ran;
    table.run(&q1, [&] {
        EXPECT_EQ(table.commandSource(), &q1);
        table.showingMessage([&] { table.run(&q1, [&] { ran.push_back("during the box"); }); });
        table.run(&q1, [&] { ran.push_back("inside another command"); });
        ran.push_back("first");
    });
    table.run(&gone, [&] { ran.push_back("closed window"); });
    table.run(nullptr, [&] { ran.push_back("deleted window"); });
    table.run(&q1, [&] { ran.push_back("after"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after"}));
    EXPECT_EQ(table.commandSource(), nullptr);
}

} // namespace
} // namespace trivell::design
