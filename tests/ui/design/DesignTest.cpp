// The design every face shares: how a window mirrors its attempt, the window table's rules, and
// the tables' own consistency. Runs natively and under Wine.
#include "core/Catalogue.h"
#include "core/PickOrder.h"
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

// What a window needs to show to show every control whole: less than its design's client where
// the design leaves room at the right and the bottom, and each edge where its control ends,
// rounded as the control is placed.
TEST(Layouts, TheControlsExtentEndsAtTheFarthestControls)
{
    const struct {
        WindowKind kind;
        int dpi;
        PixelSize extent;
    } cases[] = {
        {WindowKind::Start, 96, {641, 433}}, // the labels' right edge, Exit's bottom
        {WindowKind::Start, 144, {962, 650}},
        {WindowKind::Question2, 96, {689, 585}},   // the prompt's right edge, Next's bottom
        {WindowKind::Question2, 144, {1034, 878}}, // 12 + 1022 (10215 twips) across
        {WindowKind::About, 96, {377, 228}},       // the separator's end, Useless's bottom
        {WindowKind::About, 120, {472, 285}},
    };
    for (const auto &c : cases) {
        const WindowLayout layout = layoutOf(c.kind);
        SCOPED_TRACE(layout.name + " at " + std::to_string(c.dpi));
        EXPECT_EQ(controlsExtent(layout, c.dpi), c.extent);
        EXPECT_LE(c.extent.width, twipsToPixels(layout.clientWidth, c.dpi));
        EXPECT_LE(c.extent.height, twipsToPixels(layout.clientHeight, c.dpi));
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
