#pragma once

#include <optional>

namespace trivell {

// Each kind has at most one open window at a time.
enum class WindowKind {
    Start,
    Question1,
    Question2,
    Question3,
    Question4,
    Question5,
    Question6,
    Question7,
    About,
};

// Question number (1 to 7) to its window kind, and back.
WindowKind questionWindow(int number);
std::optional<int> questionNumber(WindowKind kind);

} // namespace trivell
