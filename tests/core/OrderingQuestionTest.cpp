/*
 * Takes attempts at ordering questions through picking, grading and clearing, first for each
 * question of the catalogue and then for single ones with peculiar choices. Orders are written as
 * row texts, while an attempt is given choice indexes, so pickRows translates through picksFor
 * before it picks. Grading hands its message to a sink, which the tests use to collect the text or
 * to look at the attempt in that very moment. A right order keeps its rows and a wrong or short
 * one empties the list; either way the choices become available again.
 */
#include "core/Catalogue.h"
#include "core/OrderingQuestion.h"
#include "core/PickOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trivell {
namespace {

// Picks the choices whose entries make up `rows`, in that order, each choice at most once.
void pickRows(OrderingQuestion &attempt, const std::vector<std::string> &rows)
{
    const auto picks = picksFor(attempt.definition(), rows);
    // A failed assertion leaves only this helper: the calling test goes on with nothing picked.
    ASSERT_TRUE(picks) << "no picks give those rows";
    for (std::size_t choice : *picks)
        attempt.pick(choice);
}

bool allAvailable(const OrderingQuestion &attempt)
{
    for (std::size_t i = 0; i < attempt.definition().choices.size(); ++i)
        if (!attempt.isAvailable(i))
            return false;
    return true;
}

// A fresh fixture is built for each question and test, so the list of messages starts empty. The
// definition must stay declared before the attempt, which is initialised from it.
class EveryQuestion : public ::testing::TestWithParam<int> {
protected:
    const QuestionDefinition &definition = question(GetParam());
    OrderingQuestion attempt{definition};
    std::vector<std::string> shown;
    OrderingQuestion::MessageSink record = [this](const std::string &t) { shown.push_back(t); };
};

TEST_P(EveryQuestion, ExpectedOrderSolvesAndKeepsItsRows)
{
    pickRows(attempt, definition.expected);
    EXPECT_TRUE(attempt.isSolved());
    EXPECT_TRUE(attempt.grade(record));
    EXPECT_EQ(shown, std::vector<std::string>{definition.successMessage});
    EXPECT_EQ(attempt.answers(), definition.expected);
    EXPECT_TRUE(allAvailable(attempt));

    // More picks go below the graded rows and are never looked at.
    attempt.pick(0);
    attempt.pick(1);
    // For question 4 that makes 4 + 2 = 6 rows, of which the first 4 still decide.
    EXPECT_EQ(attempt.answers().size(), definition.expected.size() + 2);
    EXPECT_TRUE(attempt.isSolved());
    EXPECT_FALSE(attempt.isAvailable(0));
    EXPECT_TRUE(attempt.grade(record));
}

TEST_P(EveryQuestion, SwappedRowsFailAndEmptyTheList)
{
    std::vector<std::string> rows = definition.expected;
    // Swap the first two rows that differ (question 7 has a repeated text).
    auto second = std::find_if(rows.begin(), rows.end(), [&](auto &r) { return r != rows[0]; });
    // This needs a question with at least two different rows; otherwise there is no second row to
    // swap with.
    std::iter_swap(rows.begin(), second);
    pickRows(attempt, rows);
    EXPECT_FALSE(attempt.isSolved());
    EXPECT_FALSE(attempt.grade(record));
    EXPECT_EQ(shown, std::vector<std::string>{definition.failureMessage});
    EXPECT_TRUE(attempt.answers().empty());
    EXPECT_TRUE(allAvailable(attempt));
}

TEST_P(EveryQuestion, ShortListFailsAndEmpties)
{
    // All rows but the last, each in its right place: a correct beginning is not enough.
    std::vector<std::string> rows(definition.expected.begin(), definition.expected.end() - 1);
    pickRows(attempt, rows);
    EXPECT_FALSE(attempt.grade(record));
    EXPECT_TRUE(attempt.answers().empty());
}

TEST_P(EveryQuestion, EmptyListNeverSolves)
{
    EXPECT_FALSE(attempt.isSolved());
    EXPECT_FALSE(attempt.grade(record));
    EXPECT_EQ(shown, std::vector<std::string>{definition.failureMessage});
}

// Range leaves out its end, hence the + 1: a count of 7 gives questions 1 to 7.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryQuestion, ::testing::Range(1, questionCount + 1));

TEST(OrderingQuestion, MessageIsShownWhileGradedRowsAndFlagsAreInPlace)
{
    for (const bool right : {true, false}) {
        const QuestionDefinition &q4 = question(4);
        OrderingQuestion attempt(q4);
        // The wrong order must still use the entries of question 4, or picksFor would find no
        // picks for it.
        const std::vector<std::string> rows =
            right ? q4.expected : std::vector<std::string>{"Red", "Blue", "White", "Yellow"};
        pickRows(attempt, rows);
        bool called = false;
        attempt.grade([&](const std::string &text) {
            called = true;
            EXPECT_EQ(text, right ? "Yes!" : q4.failureMessage);
            EXPECT_EQ(attempt.answers(), rows);
            // All four choices were picked, so each must still be unavailable here; grading frees
            // them only after the sink returns.
            for (std::size_t i = 0; i < q4.choices.size(); ++i)
                EXPECT_FALSE(attempt.isAvailable(i)) << "flag " << i << " changed before the box";
        });
        // Without this, a sink that was not called would skip the checks inside it unnoticed.
        EXPECT_TRUE(called);
    }
}

TEST(OrderingQuestion, PickedChoiceCannotBePickedTwiceUntilCleared)
{
    OrderingQuestion attempt(question(1));
    attempt.pick(2);
    // The repeated pick and the index beyond the choices are both ignored, so one row remains.
    attempt.pick(2);
    attempt.pick(99);
    EXPECT_EQ(attempt.answers(), std::vector<std::string>{"2F8H"});
    attempt.clear();
    EXPECT_TRUE(attempt.answers().empty());
    EXPECT_TRUE(allAvailable(attempt));
}

TEST(OrderingQuestion, QuestionSixListsEntriesNotCaptions)
{
    OrderingQuestion attempt(question(6));
    attempt.pick(3); // "Com1, Com3"
    attempt.pick(5); // "Floppy Disk Controller"
    attempt.pick(6); // "Com2, Com4"
    EXPECT_EQ(attempt.answers(),
              (std::vector<std::string>{"Serial Port 1", "FDD", "Serial Port 2"}));
}

TEST(OrderingQuestion, QuestionSevensTwoAvailableChoicesAreInterchangeable)
{
    // Real-Time Clock, Cascade to IRQ 2, then the two "Available" buttons in either order.
    for (const auto &[first, second] : {std::pair{5u, 6u}, std::pair{6u, 5u}}) {
        OrderingQuestion attempt(question(7));
        // Indexes count from 0, and each of the eight is used once. Both orders solve the question
        // because 5 and 6 give the same row text.
        for (std::size_t index : {3u, 4u, first, second, 1u, 7u, 2u, 0u})
            attempt.pick(index);
        EXPECT_TRUE(attempt.isSolved());
    }
}

TEST(PicksFor, UsesEachChoiceOnceAndRefusesRowsNoChoiceGives)
{
    const QuestionDefinition &q7 = question(7);
    const auto available = picksFor(q7, {"Available", "Available"});
    ASSERT_TRUE(available);
    // Equal rows take the matching choices in ascending order, 5 and then 6; a third "Available"
    // finds none left, and the whole request is refused.
    EXPECT_EQ(*available, (std::vector<std::size_t>{5, 6}));
    EXPECT_FALSE(picksFor(q7, {"Available", "Available", "Available"}));
    EXPECT_FALSE(picksFor(question(6), {"Com1, Com3"})) << "captions are not entries";
    // No rows is a valid request with an empty list of picks, unlike a refusal, which has no
    // value.
    EXPECT_EQ(picksFor(q7, {}), std::vector<std::size_t>{});
}

} // namespace
} // namespace trivell
