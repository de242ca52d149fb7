#pragma once

#include "core/QuizFlow.h"
#include "ui/design/Layouts.h"

#include <cstddef>
#include <optional>

namespace trivell::design {

// What a window does for the commands that stay inside it; each face's window implements it.
class WindowActions {
public:
    virtual ~WindowActions() = default;
    virtual void pick(std::size_t choice) = 0; // questions
    virtual void grade() = 0;
    virtual void clear() = 0;
    virtual void startSysInfo() = 0; // About
};

// What using a control of that role does, the same on every face: the window's own actions,
// or a command of the quiz flow. `question` is the window's question number, if it has one.
void dispatch(ControlRole role, std::size_t choice, std::optional<int> question, QuizFlow &flow,
              WindowActions &window);
void dispatch(MenuRole role, int question, QuizFlow &flow);

} // namespace trivell::design
