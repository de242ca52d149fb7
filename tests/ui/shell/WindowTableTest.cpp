// The shell's rules for its windows, on windows that are only numbers: one of each kind, the end
// once none is left, and no command while a box is up or from a closed window.
#include "ui/shell/WindowTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trivell::shell {
namespace {

struct NumberedWindow {
    int id;
};

TEST(WindowTable, OneWindowPerKindAndTheEndOnceNoneIsLeft)
{
    WindowTable<NumberedWindow> table;
    NumberedWindow start{1}, q1{2}, about{3};
    table.open(WindowKind::Start, &start);
    EXPECT_EQ(table.find(WindowKind::Start), &start);
    EXPECT_FALSE(table.endIfNoneIsOpen());
    table.open(WindowKind::Question1, &q1); // the target first, then the source goes
    EXPECT_EQ(table.close(WindowKind::Start), &start);
    EXPECT_FALSE(table.isOpen(&start));
    EXPECT_FALSE(table.endIfNoneIsOpen());
    table.open(WindowKind::About, &about);
    EXPECT_EQ(table.windows(), (std::vector<NumberedWindow *>{&q1, &about}));
    EXPECT_EQ(table.nextActive(), &q1) << "the question before the About window";
    EXPECT_EQ(table.closeAll(), (std::vector<NumberedWindow *>{&q1, &about}));
    EXPECT_TRUE(table.endIfNoneIsOpen());
    EXPECT_FALSE(table.endIfNoneIsOpen()) << "the program ends once";
    EXPECT_TRUE(table.hasEnded());
}

TEST(WindowTable, NoCommandRunsWhileABoxIsUpOrFromAClosedWindow)
{
    WindowTable<NumberedWindow> table;
    NumberedWindow q1{1}, gone{2};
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
} // namespace trivell::shell
