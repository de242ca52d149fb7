#pragma once

#include "core/QuestionDefinition.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace trivell {

// For the tests and the developers' tools; the program has no use for these.

// The choices to pick, in order, so that the answer list reads `rows`; each choice is used at
// most once, so a text offered twice (question 7's "Available") is taken from each in turn.
// Nothing when no such picks exist.
std::optional<std::vector<std::size_t>> picksFor(const QuestionDefinition &question,
                                                 const std::vector<std::string> &rows);

// The picks that answer the question rightly.
std::vector<std::size_t> solvingPicks(const QuestionDefinition &question);

} // namespace trivell
