/*
 * Holds the picked rows and one availability flag for each choice, and changes the two together.
 * Picking adds a row and uses up its choice; grading compares the rows, reports, and frees the
 * choices. After a right answer the rows stay, so isSolved still holds when the quiz flow asks.
 */
#include "core/OrderingQuestion.h"

#include <algorithm>

namespace trivell {

// Only a reference to the definition is kept, so it must outlive the attempt.
OrderingQuestion::OrderingQuestion(const QuestionDefinition &definition)
    : m_definition(definition), m_available(definition.choices.size(), true)
{
}

void OrderingQuestion::pick(std::size_t choiceIndex)
{
    if (!isAvailable(choiceIndex))
        return;
    m_answers.push_back(m_definition.choices[choiceIndex].entry);
    m_available[choiceIndex] = false;
}

void OrderingQuestion::clear()
{
    m_answers.clear();
    makeAllAvailable();
}

bool OrderingQuestion::isSolved() const
{
    // Only the first N rows count; a missing row reads as the empty text.
    const auto &expected = m_definition.expected;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The const reference keeps the conditional's temporary alive through the comparison.
        const std::string &row = i < m_answers.size() ? m_answers[i] : std::string();
        if (row != expected[i])
            return false;
    }
    return true;
}

bool OrderingQuestion::grade(const MessageSink &showMessage)
{
    // Taken before the rows are dropped, since the choice of message and the return value both
    // depend on it.
    const bool solved = isSolved();
    showMessage(solved ? m_definition.successMessage : m_definition.failureMessage);
    if (!solved)
        m_answers.clear();
    makeAllAvailable();
    return solved;
}

bool OrderingQuestion::isAvailable(std::size_t choiceIndex) const
{
    return choiceIndex < m_available.size() && m_available[choiceIndex];
}

void OrderingQuestion::makeAllAvailable()
{
    std::fill(m_available.begin(), m_available.end(), true);
}

} // namespace trivell
