#pragma once

#include "core/QuestionDefinition.h"

namespace trivell {

inline constexpr int questionCount = 7;

// The quiz's questions, numbered 1 to questionCount; built once and shared read-only.
// Throws std::out_of_range for any other number.
const QuestionDefinition &question(int number);

} // namespace trivell
