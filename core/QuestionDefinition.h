#pragma once

#include "core/Choice.h"

#include <string>
#include <vector>

namespace trivell {

// One question of the quiz. The catalogue owns the records; attempts only refer to them.
struct QuestionDefinition {
    int number = 0;
    std::string prompt;
    std::vector<Choice> choices;           // in screen order, top to bottom
    std::vector<std::string> descriptions; // hints beside the choices; never graded
    std::vector<std::string> expected;     // as many rows as choices; texts may repeat
    std::string successMessage;
    std::string failureMessage;
    // What Exit says on this question; empty on the last question, whose Exit ends the program.
    std::string exitMessage;
};

} // namespace trivell
