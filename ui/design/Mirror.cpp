/*
 * Works out what a question window must change to match its attempt, without touching the window
 * itself.
 */
#include "ui/design/Mirror.h"

namespace trivell::design {

Mirror mirror(const OrderingQuestion &attempt, std::size_t rowsShown)
{
    Mirror change;
    const AnswerList &rows = attempt.answers();
    if (rowsShown > rows.size()) {
        change.emptyList = true;
        // Appending then starts at the first row: 5 shown against 2 held empties the list and adds
        // both.
        rowsShown = 0;
    }
    change.append.assign(rows.begin() + std::ptrdiff_t(rowsShown), rows.end());
    for (std::size_t i = 0; i < attempt.definition().choices.size(); ++i)
        change.answerEnabled.push_back(attempt.isAvailable(i));
    return change;
}

} // namespace trivell::design
