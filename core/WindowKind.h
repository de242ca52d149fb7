#pragma once

#include "core/Catalogue.h"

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

static_assert(int(WindowKind::Question7) - int(WindowKind::Question1) + 1 == questionCount,
              "one window kind per question");

// Question number (1 to 7) to its window kind, and back.
WindowKind questionWindow(int number);
std::optional<int> questionNumber(WindowKind kind);

} // namespace trivell
