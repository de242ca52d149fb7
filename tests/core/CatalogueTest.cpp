#include "core/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace trivell {
namespace {

// The failure message lists the expected order in the form the user is shown everywhere.
TEST(Catalogue, EveryQuestionIsWellFormed)
{
    const std::size_t choiceCounts[] = {6, 8, 5, 4, 6, 8, 8};
    const std::size_t descriptionCounts[] = {0, 8, 5, 4, 6, 0, 0};
    for (int n = 1; n <= questionCount; ++n) {
        SCOPED_TRACE(n);
        const QuestionDefinition &q = question(n);
        EXPECT_EQ(q.number, n);
        EXPECT_EQ(q.choices.size(), choiceCounts[n - 1]);
        EXPECT_EQ(q.expected.size(), q.choices.size());
        EXPECT_EQ(q.descriptions.size(), descriptionCounts[n - 1]);
        EXPECT_TRUE(q.failureMessage.starts_with("Right answer should be: "));
        EXPECT_TRUE(q.failureMessage.ends_with("! Try Again!"));

        // Each expected row is some choice's entry, as often as the choices offer it.
        for (const std::string &row : q.expected) {
            auto offered = std::count_if(q.choices.begin(), q.choices.end(),
                                         [&](const Choice &c) { return c.entry == row; });
            EXPECT_EQ(offered, std::count(q.expected.begin(), q.expected.end(), row)) << row;
        }
    }
}

TEST(Catalogue, QuestionThreeFailureNamesTheOrder)
{
    EXPECT_EQ(question(3).failureMessage,
              "Right answer should be: L2, Pentium Pro, Pentium, L1 and Pentium 2! Try Again!");
}

TEST(Catalogue, TextsKeepTheirTrailingBlanks)
{
    EXPECT_EQ(question(2).prompt, "There are many modem commands from Hayes that you must know. ");
    EXPECT_EQ(question(5).prompt, "You must know the 6 different RAID types. ");
}

TEST(Catalogue, QuestionFourHasNoCommand7)
{
    std::vector<std::string> names;
    for (const Choice &c : question(4).choices)
        names.push_back(c.controlName);
    EXPECT_EQ(names, (std::vector<std::string>{"Command10", "Command9", "Command8", "Command6"}));
}

TEST(Catalogue, RecordsAreSharedAndNumbersOutsideTheQuizAreRejected)
{
    EXPECT_EQ(&question(1), &question(1));
    EXPECT_THROW(question(0), std::out_of_range);
    EXPECT_THROW(question(questionCount + 1), std::out_of_range);
}

} // namespace
} // namespace trivell
