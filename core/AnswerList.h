#pragma once

#include <string>
#include <vector>

namespace trivell {

// Rows picked so far; only ever appended to or emptied at once.
using AnswerList = std::vector<std::string>;

} // namespace trivell
