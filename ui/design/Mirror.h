#pragma once

#include "core/OrderingQuestion.h"

#include <cstddef>
#include <string>
#include <vector>

namespace trivell::design {

// What a question window changes so that it shows its attempt: rows are only ever appended or
// all removed, so the list is emptied only when it shows more rows than the attempt has, and
// otherwise just gains the new rows. Once it has gained rows, the list shows the newest one: the
// user sees the row that a click has just added, however long the list has grown.
struct Mirror {
    bool emptyList = false;
    std::vector<std::string> append;
    std::vector<bool> answerEnabled; // one per choice
};

Mirror mirror(const OrderingQuestion &attempt, std::size_t rowsShown);

} // namespace trivell::design
