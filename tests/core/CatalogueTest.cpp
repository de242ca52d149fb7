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

        // Each expected row is some choice's entry, as often as the choices offer it.
        for (const std::string &row : q.expected) {
            auto offered = std::count_if(q.choices.begin(), q.choices.end(),
                                         [&](const Choice &c) { return c.entry == row; });
            EXPECT_EQ(offered, std::count(q.expected.begin(), q.expected.end(), row)) << row;
        }
    }
}

// "Right answer should be: A, B and C! Try Again!" to {A, B, C}; the last two may be joined
// by " and " or by a comma.
std::vector<std::string> namedOrder(const std::string &message)
{
    const std::string head = "Right answer should be: ", tail = "! Try Again!";
    if (!message.starts_with(head) || !message.ends_with(tail))
        return {};
    std::string list = message.substr(head.size(), message.size() - head.size() - tail.size());
    if (const auto last = list.rfind(" and "); last != std::string::npos)
        list.replace(last, 5, ", ");
    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(", ", start);
        names.push_back(list.substr(start, comma - start));
        if (comma == std::string::npos)
            return names;
        start = comma + 2;
    }
}

// Question 6's message names the entries ("Serial Port 1"), not the captions ("Com1, Com3").
TEST(Catalogue, FailureMessagesNameTheExpectedOrder)
{
    for (int n = 1; n <= questionCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(namedOrder(question(n).failureMessage), question(n).expected);
    }
}

TEST(Catalogue, ExitWaitsWithTheWordOfEachQuestion)
{
    const std::string exit = "Wait to the last question before you Exit, please";
    const std::string quit = "Wait to the last question before you Quit, please";
    const std::string words[] = {exit, quit, exit, quit, exit, quit, ""};
    for (int n = 1; n <= questionCount; ++n)
        EXPECT_EQ(question(n).exitMessage, words[n - 1]) << n;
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
