/*
 * Turns a sequence of row texts into choice indices by giving each row the first unused choice
 * with that entry.
 */
#include "core/PickOrder.h"

namespace trivell {

std::optional<std::vector<std::size_t>> picksFor(const QuestionDefinition &question,
                                                 const std::vector<std::string> &rows)
{
    std::vector<bool> used(question.choices.size(), false);
    std::vector<std::size_t> picks;
    for (const std::string &row : rows) {
        std::size_t i = 0;
        // With entries A, B, A and rows A, A, the first row takes index 0 and the second skips it
        // for 2.
        while (i < question.choices.size() && (used[i] || question.choices[i].entry != row))
            ++i;
        if (i == question.choices.size())
            return std::nullopt;
        used[i] = true;
        picks.push_back(i);
    }
    return picks;
}

std::vector<std::size_t> solvingPicks(const QuestionDefinition &question)
{
    // The catalogue's expected rows are always some order of its entries.
    return picksFor(question, question.expected).value();
}

} // namespace trivell
