#pragma once

#include "core/WindowKind.h"

#include <string>

namespace trivell {

class OrderingQuestion;

// What the quiz flow needs of the application shell.
class QuizShell {
public:
    virtual ~QuizShell() = default;

    virtual void showWindow(WindowKind kind) = 0;
    virtual void closeWindow(WindowKind kind) = 0;
    virtual void showMessage(const std::string &text) = 0; // returns once dismissed
    virtual void endProgram() = 0;
    // The attempt of an open question window, or nullptr when that question is not open.
    virtual const OrderingQuestion *attempt(int questionNumber) const = 0;
};

} // namespace trivell
