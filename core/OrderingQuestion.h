#pragma once

#include "core/AnswerList.h"
#include "core/QuestionDefinition.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace trivell {

// One attempt at one question: the rows picked so far and which choices may still be picked.
class OrderingQuestion {
public:
    using MessageSink = std::function<void(const std::string &)>;

    explicit OrderingQuestion(const QuestionDefinition &definition);

    // Appends the choice's entry and makes the choice unavailable. Picking a choice that is
    // not available (or does not exist) changes nothing, so the rows always match the flags.
    void pick(std::size_t choiceIndex);
    void clear();
    bool isSolved() const;

    // Shows the outcome while the graded rows are still in place, then drops the rows if the
    // order was wrong and makes every choice available again.
    bool grade(const MessageSink &showMessage);

    const QuestionDefinition &definition() const { return m_definition; }
    const AnswerList &answers() const { return m_answers; }
    bool isAvailable(std::size_t choiceIndex) const;

private:
    void makeAllAvailable();

    const QuestionDefinition &m_definition;
    AnswerList m_answers;
    std::vector<bool> m_available;
};

} // namespace trivell
